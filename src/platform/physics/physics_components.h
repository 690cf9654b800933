#pragma once
// Registers the physics components by name for content and cloning.
namespace rb {

class ComponentTypes;

void registerPhysicsComponents(ComponentTypes& types);

}  // namespace rb
