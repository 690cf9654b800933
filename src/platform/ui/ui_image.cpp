#include "platform/ui/ui_image.h"

#include "platform/core/fields.h"

namespace rb {

void UIImage::reflect(Fields& f) {
    f("picture", picture);
    f("overridePicture", overridePicture);
    f("color", color_);
    f("fillAmount", fillAmount);
    f("fillMethod", fillMethod);
    f("imageType", type);  // "type" names the component in content
    f("preserveAspect", preserveAspect);
    f("raycastTarget", raycastTarget);
}

}  // namespace rb
