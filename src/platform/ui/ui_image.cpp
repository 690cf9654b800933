#include "platform/ui/ui_image.h"

#include "platform/core/fields.h"

namespace rb {

void UIImage::reflect(Fields& f) {
    f("picture", picture);
    f("overridePicture", overridePicture);
    f("color", color_);
    f("fillAmount", fillAmount);
    f("fillMethod", fillMethod);
    f("type", type);
    f("preserveAspect", preserveAspect);
    f("raycastTarget", raycastTarget);
}

}  // namespace rb
