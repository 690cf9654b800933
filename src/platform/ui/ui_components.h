#pragma once
// Registers the UI's component types for content: Canvas, UIRect, Image,
// Text, Button, Slider, ScrollView.
namespace rb {

class ComponentTypes;

void registerUiComponents(ComponentTypes& types);

}  // namespace rb
