#pragma once
// Registers the render module's component types for content and cloning.
namespace rb {

class ComponentTypes;
void registerRenderComponents(ComponentTypes& types);

}  // namespace rb
