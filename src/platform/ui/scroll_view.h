#pragma once
// A horizontal scroll view: its own rectangle is the viewport, and the
// content object (usually a child, wider than the viewport) slides along x.
// Position 0 shows the content's left end, 1 its right end; setting the
// position and dragging keep the content within those limits (moving the
// content object directly is left alone). Dragging moves it with the pointer, and with
// inertia it glides on after the release, slowing down. With a page width it
// is a row of pages instead: a released drag or a turn of the mouse wheel
// settles on a whole page.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace rb {

class Transform;

class ScrollView final : public Component {
public:
    const char* typeName() const override { return "ScrollView"; }
    void reflect(Fields& f) override;
    void onDisabled() override {
        velocity_ = 0;
        settling_ = false;
    }

    Ref<Transform> content;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    bool clip = true;                 // hide content outside the viewport
    float pageWidth = 0;              // canvas units; 0: no pages

    // 0..1; 0 when the content is no wider than the viewport.
    float horizontalNormalizedPosition() const;
    // Limited to 0..1.
    void setHorizontalNormalizedPosition(float n);

    // Moves the content by dx canvas units, within the limits.
    void scrollBy(float dx);
    // After a drag is released: the content glides on at the release speed,
    // slowing down, until it stops or reaches a limit.
    void glide(float seconds);
    void setVelocity(float unitsPerSecond) { velocity_ = unitsPerSecond; }
    float velocity() const { return velocity_; }
    // Gliding or settling on a page.
    bool moving() const { return velocity_ != 0 || settling_; }

    // Pages: the one nearest the view (0 = the first), and a glide to one
    // (limited to the pages there are). Without a page width, page 0.
    int page() const;
    void glideToPage(int page);
    // A drag was let go: a row of pages settles on the page the fling points at.
    void released();
    // The mouse wheel turned (positive towards the end): a page a notch, or
    // a stretch of content.
    void wheel(float notches);

private:
    struct Extent {
        float viewLeft = 0, viewWidth = 0, contentLeft = 0, contentWidth = 0;
        float slack() const { return contentWidth - viewWidth; }
    };
    bool extent(Extent& e) const;
    void moveContentLeftTo(const Extent& e, float left);
    void settle(float seconds);

    float velocity_ = 0;
    bool settling_ = false;
    float settleOffset_ = 0;  // view left minus content left, once settled
};

}  // namespace rb
