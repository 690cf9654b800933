#pragma once
// The rectangle of a UI object, in its own local units: size and the pivot
// (0..1 from the bottom left) that sits at the object's position. Position,
// rotation and scale come from the ordinary transform, so the game's moves,
// tweens and re-parenting apply to UI as to anything else.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace rb {

class GameObject;

class UIRect final : public Component {
public:
    const char* typeName() const override { return "UIRect"; }
    void reflect(Fields& f) override;

    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
};

// A widget's rectangle in canvas space: corners top left, top right, bottom
// right, bottom left (the order of a DrawQuad).
struct CanvasQuad {
    Vec2 corners[4];

    Vec2 centre() const { return (corners[0] + corners[2]) * 0.5f; }
    Vec2 min() const;  // of the bounding box
    Vec2 max() const;
};

// The rectangle of the UIRect on `o`, or the 100 x 100 default, placed by
// o's transform.
CanvasQuad canvasQuadOf(const GameObject& o);
// Local size and pivot used for `o` (its UIRect's, or the defaults).
Vec2 rectSizeOf(const GameObject& o);
Vec2 rectPivotOf(const GameObject& o);
// Whether a canvas-space point lies inside (or on the edge of) a quad; a
// quad squashed to nothing contains no point.
bool quadContains(const CanvasQuad& q, Vec2 p);
// Whether a canvas-space point lies inside o's rectangle (rotation and
// scale included).
bool rectContains(const GameObject& o, Vec2 canvasPoint);

}  // namespace rb
