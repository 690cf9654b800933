#pragma once
// The game's collision layers: the archer, its shots, the preview dots and
// the interface, and which of them touch.
namespace rb {
class PhysicsWorld;
}

// Names the layers content refers to; once per process.
void defineGameLayerNames();
// The archer, its markers and the preview dots never touch its own shots;
// the dots touch nothing at all.
void defineGameLayerTouches(rb::PhysicsWorld& physics);
