#pragma once
// A picture on the UI (content type "Image"). Without a picture it draws a
// flat rectangle in its colour. The override picture, when set, is shown in
// place of the picture.
//
// Simple images may be cut down by fillAmount: Horizontal fills from the
// left, Vertical from the bottom, Radial360 clockwise from the top. Sliced
// images keep the picture's nine-slice borders at their size and stretch the
// middle.
#include <array>

#include "platform/core/component.h"
#include "platform/render/picture.h"
#include "platform/render/tintable.h"

namespace rb {

enum class FillMethod { Horizontal, Vertical, Radial360 };
constexpr auto enumNames(FillMethod) {
    return std::array{"Horizontal", "Vertical", "Radial360"};
}

enum class ImageType { Simple, Sliced };
constexpr auto enumNames(ImageType) {
    return std::array{"Simple", "Sliced"};
}

class UIImage final : public Component, public Tintable {
public:
    const char* typeName() const override { return "Image"; }
    void reflect(Fields& f) override;

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    // What is drawn: the override picture when set, else the picture.
    const Picture& shownPicture() const {
        return overridePicture.empty() ? picture : overridePicture;
    }

    Picture picture;
    Picture overridePicture;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool raycastTarget = true;

private:
    Color color_;
};

}  // namespace rb
