#pragma once
// Registers every game behaviour and data asset by its own name: one line
// each, grouped by subsystem.
#include "platform/core/component_types.h"

void registerGameBehaviours(rb::ComponentTypes& types, rb::AssetTypes& assets);
