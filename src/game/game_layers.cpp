/*
 * Defines the collision layers by name and switches off contacts between them; the names come
 * first, since the touch rules refer to them.
 */
#include "game/game_layers.h"

#include "platform/core/layers.h"
#include "platform/physics/physics_world.h"

void defineGameLayerNames() {
    for (const char* layer : {"Player", "Shot", "Dots", "UI"}) rb::Layers::shared().define(layer);
}

void defineGameLayerTouches(rb::PhysicsWorld& physics) {
    physics.setLayersTouch("Player", "Shot", false);
    for (int layer = 0; layer < rb::Layers::kMax; ++layer)
        physics.setLayersTouch(rb::Layers::shared().indexOf("Dots"), layer, false);
}
