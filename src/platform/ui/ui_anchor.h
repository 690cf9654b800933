#pragma once
// Keeps a UI object at its designed distance from one side or corner of the
// window. A canvas is fitted into the window whole (see CanvasMapping); on a
// window of another shape the canvas leaves margins, and an anchored object
// moves into them by as much as it needs to stay near its edge: a pause
// button stays in the top left corner on a 21:9 or a 4:3 screen.
//
// `anchor` is a point of the window, 0..1 from the bottom left: (1, 0) is the
// bottom right corner, (0.5, 1) the middle of the top edge; 0.5 on an axis
// keeps the object where it is along that axis. The object is moved by the
// change in its margin, so moves the game makes to it are kept.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace rb {

class UIAnchor final : public Component {
public:
    const char* typeName() const override { return "UIAnchor"; }
    void reflect(Fields& f) override;
    void onEnabled() override;
    void onDisabled() override;

    Vec2 anchor{0.5f, 0.5f};

    // Moves every enabled anchor's object into place for the current window.
    static void layoutAll();

private:
    void layout();
    static std::vector<UIAnchor*>& enabledAnchors();

    Vec2 applied_{0, 0};  // canvas units the object has been moved by
};

}  // namespace rb
