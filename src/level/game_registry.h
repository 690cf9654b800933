#pragma once
// Registers the game's behaviours and data assets by their own names.
#include "platform/core/component_types.h"

void registerGameBehaviours(rb::ComponentTypes& types, rb::AssetTypes& assets);
