// Widgets anchored to an edge of the window stay there on every window
// shape, and presses know whether they started on a widget.
#include "platform/ui/ui_anchor.h"
#include "ui_fixture.h"

namespace rb::testing {
namespace {

class AnchorTest : public UiTest {
protected:
    // A group in the bottom right corner of the reference canvas, anchored there.
    GameObject& corner() {
        GameObject& c = canvas();
        GameObject& group = object("Shots", &c.transform());
        group.transform().setPosition({1800, 100, 0});
        group.addComponent<UIAnchor>().anchor = {1, 0};
        button("Arrow", group, {1800, 100}, {100, 100});
        return group;
    }
};

TEST_F(AnchorTest, AnAnchoredGroupKeepsToItsCornerOnEveryWindowShape) {
    GameObject& group = corner();
    struct Shape {
        int width, height;
        Vec2 at;  // canvas position of the group
    };
    const Shape shapes[] = {
        {1920, 1080, {1800, 100}},
        {2520, 1080, {2100, 100}},  // 21:9: 300 canvas units more on each side
        {1440, 1080, {1800, -80}},  // 4:3: canvas scale 0.75, 180 units more above and below
        {1920, 1080, {1800, 100}},  // and back
    };
    for (const Shape& s : shapes) {
        runtime->setScreenSize(s.width, s.height);
        frame();
        const std::string at = std::to_string(s.width) + "x" + std::to_string(s.height);
        EXPECT_NEAR(group.transform().position().x, s.at.x, 1e-3f) << at;
        EXPECT_NEAR(group.transform().position().y, s.at.y, 1e-3f) << at;
        // 120 x 80 window pixels in from the bottom right corner, at any canvas scale.
        const CanvasMapping m = CanvasMapping::fit({1920, 1080}, s.width, s.height);
        const Vec2 near{s.width - 120 * m.scale, 80 * m.scale};
        EXPECT_NE(ui->hitTest(near), nullptr) << at;
    }
}

TEST_F(AnchorTest, MovesTheGameMakesAreKept) {
    GameObject& group = corner();
    runtime->setScreenSize(2520, 1080);
    frame();
    group.transform().setLocalPosition(group.transform().localPosition() + Vec3{-50, 20, 0});
    frame();
    EXPECT_NEAR(group.transform().position().x, 2050, 1e-3f);
    runtime->setScreenSize(1920, 1080);
    frame();
    EXPECT_NEAR(group.transform().position().x, 1750, 1e-3f);
    EXPECT_NEAR(group.transform().position().y, 120, 1e-3f);
}

TEST_F(AnchorTest, PressKnowsWhetherItStartedOnAWidget) {
    GameObject& c = canvas();
    button("Button", c, {960, 540});
    press(ref({960, 540}));
    EXPECT_TRUE(ui->pressStartedOnWidget());
    release(ref({960, 540}));
    EXPECT_TRUE(ui->pressStartedOnWidget());  // until the next press
    press(ref({100, 100}));
    EXPECT_FALSE(ui->pressStartedOnWidget());
}

}  // namespace
}  // namespace rb::testing
