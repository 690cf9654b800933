#pragma once
// The game's one entry into the engine. The app calls it for each physics
// world it makes: the first call fills the engine's registries (every
// behaviour and data asset, the collision layers, the pictures and sounds,
// the buttons' click); every call tells the world which layers touch.
namespace rb {
class PhysicsWorld;
}

void installGame(rb::PhysicsWorld& physics);
