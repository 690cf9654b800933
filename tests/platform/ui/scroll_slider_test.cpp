// Scroll views and sliders driven from code and by dragging.
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace rb::testing {
namespace {

class StripTest : public UiTest {
protected:
    // A viewport 1000 wide at x 460..1460 with content 3000 wide, left aligned.
    StripTest() {
        GameObject& root = canvas();
        GameObject& viewport = object("Strip", &root.transform());
        viewport.transform().setPosition({960, 540, 0});
        viewport.addComponent<UIRect>().size = {1000, 400};
        view = &viewport.addComponent<ScrollView>();
        content = &object("Content", &viewport.transform());
        UIRect& r = content->addComponent<UIRect>();
        r.size = {3000, 400};
        r.pivot = {0, 0.5f};
        content->transform().setLocalPosition({-500, 0, 0});
        view->content = Ref<Transform>(content->transform());
    }
    float contentLeft() const { return content->transform().position().x; }

    ScrollView* view = nullptr;
    GameObject* content = nullptr;
};

TEST_F(StripTest, NormalizedPositionRoundTripsAndStaysWithinTheEnds) {
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0);
    struct Case {
        float set, get, left;
    };
    const Case cases[] = {
        {0.4f, 0.4f, 460 - 800},                         // 40 % of the 2000 units that do not fit
        {1, 1, 460 - 2000},      {1.2f, 1, 460 - 2000},  // past the end
        {24, 1, 460 - 2000},     {-0.5f, 0, 460},       {0.2f, 0.2f, 460 - 400},
    };
    for (const Case& c : cases) {
        view->setHorizontalNormalizedPosition(c.set);
        EXPECT_NEAR(view->horizontalNormalizedPosition(), c.get, 1e-5f) << c.set;
        EXPECT_NEAR(contentLeft(), c.left, 1e-3f) << c.set;
    }
    // Content that fits shows from its left end and has nowhere to go.
    content->getComponent<UIRect>()->size.x = 600;
    view->setHorizontalNormalizedPosition(0.7f);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(contentLeft(), 460);
}

TEST_F(StripTest, DraggingScrollsAndTakesThePressFromTheButtonUnderIt) {
    Button& act = button("Act", *content, {900, 540});
    view->inertia = false;
    press(ref({900, 540}));
    move(ref({895, 540}));  // within the threshold: still a press
    EXPECT_TRUE(act.held());
    move(ref({700, 540}));
    move(ref({500, 540}));
    release(ref({500, 540}));
    EXPECT_TRUE(clicks.empty());
    // The content follows the pointer from where it went down.
    EXPECT_NEAR(contentLeft(), 460 - 400, 1e-3f);
    frame();
    EXPECT_NEAR(contentLeft(), 460 - 400, 1e-3f);

    // A fling glides on, slowing, and stops at the end.
    view->inertia = true;
    press(ref({1400, 540}));
    move(ref({1300, 540}));
    move(ref({1000, 540}));
    release(ref({1000, 540}));
    const float atRelease = contentLeft();
    frame();
    EXPECT_LT(contentLeft(), atRelease);
    for (int i = 0; i < 600 && view->velocity() != 0; ++i) frame();
    EXPECT_EQ(view->velocity(), 0);
    EXPECT_GE(contentLeft(), 460 - 2000);

    // Dragging past the start stops at the start.
    press(ref({600, 540}));
    move(ref({1400, 540}));
    move(ref({1450, 540}));
    move(ref({2400, 540}));
    release(ref({2400, 540}));
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FLOAT_EQ(contentLeft(), 460);
}

TEST_F(UiTest, SliderValueStaysInRangeAndListenersHearChanges) {
    GameObject& root = canvas();
    GameObject& bar = panel("Bar", root, {960, 540}, {600, 40});  // x 660..1260
    Slider& slider = bar.addComponent<Slider>();
    slider.maxValue = 30;
    GameObject& fill = panel("Fill", bar, {960, 540}, {600, 40});
    slider.fillRect = Ref<UIRect>(fill.getComponent<UIRect>());

    std::vector<float> heard;
    slider.onValueChanged().add([&](float v) { heard.push_back(v); });
    slider.setValue(15);
    slider.setValue(15);  // no change, no call
    slider.setValue(45);
    slider.setValue(-3);
    EXPECT_EQ(heard, (std::vector<float>{15, 30, 0}));

    // Half full: the fill covers the left half of the bar.
    slider.setNormalizedValue(0.5f);
    DrawList list;
    ui->draw(list);
    const CanvasQuad q = canvasQuadOf(fill);
    EXPECT_FLOAT_EQ(q.min().x, 660);
    EXPECT_FLOAT_EQ(q.max().x, 960);
    slider.setValue(0);
    ui->draw(list);
    EXPECT_FLOAT_EQ(canvasQuadOf(fill).max().x, 660);

    // Dragging sets the value under the pointer; a locked slider ignores it.
    press(ref({1110, 540}));
    EXPECT_FLOAT_EQ(slider.value, 22.5f);
    move(ref({2000, 540}));
    EXPECT_FLOAT_EQ(slider.value, 30);
    release(ref({2000, 540}));
    slider.interactable = false;
    click(ref({700, 540}));
    EXPECT_FLOAT_EQ(slider.value, 30);
}

}  // namespace
}  // namespace rb::testing
