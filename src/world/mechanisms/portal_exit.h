#pragma once
// What every portal's shooting operation does: a fresh arrow at the exit
// point, turned as the portal is, so it launches itself out along the
// portal's x axis. No arrow counter changes.
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

void shootFromPortal(const rb::Ref<rb::GameObject>& arrowTemplate,
                     const rb::Ref<rb::Transform>& exitPoint, const rb::Transform& portal);
