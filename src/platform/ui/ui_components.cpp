/*
 * Ties the UI component classes to the type names that content uses to ask for them. A new UI
 * component needs an entry here to be available under a name.
 */
#include "platform/ui/ui_components.h"

#include "platform/core/component_types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/timed_event.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace rb {

void registerUiComponents(ComponentTypes& types) {
    types.add<Canvas>("Canvas");
    types.add<UIRect>("UIRect");
    types.add<UIAnchor>("UIAnchor");
    // The name differs from the class and matches what UIImage::typeName() returns.
    types.add<UIImage>("Image");
    types.add<Text>("Text");
    types.add<Button>("Button");
    types.add<Slider>("Slider");
    types.add<ScrollView>("ScrollView");
    types.add<TimedEvent>("TimedEvent");
}

}  // namespace rb
