#pragma once
// Which edge of a text sits on its anchor; world labels and UI labels share it.
#include <array>

namespace rb {

enum class TextAlignment { Left, Center, Right };
constexpr auto enumNames(TextAlignment) {
    return std::array{"Left", "Center", "Right"};
}

}  // namespace rb
