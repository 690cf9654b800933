#pragma once
// Turns one UI object's image and text into draw commands.
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/ui/image_geometry.h"
#include "platform/ui/ui_walk.h"

namespace rb {

class GameObject;

// Colour factors of a button's own image.
constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f, 0.75f};
constexpr Color kPressedTint{0.8f, 0.8f, 0.8f, 1};

// `pieces` is room for an image's pieces, kept by the caller.
void paintWidgets(const GameObject& o, const WalkState& state, DrawList& list,
                  std::vector<LocalQuad>& pieces);

}  // namespace rb
