#pragma once
// Anything with a colour and an opacity that tweens can fade: sprite
// renderers, UI images, text labels.
#include "platform/core/math.h"

namespace rb {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color c) = 0;
};

}  // namespace rb
