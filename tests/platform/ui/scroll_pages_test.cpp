// A scroll view with a page width: released drags and the mouse wheel
// settle on whole pages.
#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

namespace rb::testing {
namespace {

// A viewport 1000 wide at x 460..1460 over four pages of 1000, left aligned.
class PagesTest : public UiTest {
protected:
    PagesTest() {
        GameObject& root = canvas();
        GameObject& viewport = object("Strip", &root.transform());
        viewport.transform().setPosition({960, 540, 0});
        viewport.addComponent<UIRect>().size = {1000, 400};
        view = &viewport.addComponent<ScrollView>();
        view->pageWidth = 1000;
        content = &object("Content", &viewport.transform());
        UIRect& r = content->addComponent<UIRect>();
        r.size = {4000, 400};
        r.pivot = {0, 0.5f};
        content->transform().setLocalPosition({-500, 0, 0});
        view->content = Ref<Transform>(content->transform());
    }
    float contentLeft() const { return content->transform().position().x; }
    void settle() {
        for (int i = 0; i < 120; ++i) frame();
    }
    void wheel(float notches, Vec2 at = {960, 540}) {
        send(InputEvent::Kind::PointerMove, ref(at));
        InputEvent e;
        e.kind = InputEvent::Kind::Wheel;
        e.pos = {notches, 0};
        input->queue(e);
        frame();
    }
    // A drag from x `from` to `to` (canvas), in `steps` frames.
    void drag(float from, float to, int steps) {
        press(ref({from, 540}));
        for (int i = 1; i <= steps; ++i) move(ref({from + (to - from) * i / steps, 540}));
        release(ref({to, 540}));
    }

    ScrollView* view = nullptr;
    GameObject* content = nullptr;
};

TEST_F(PagesTest, AReleasedDragSettlesOnAWholePage) {
    struct Case {
        const char* what;
        float from, to;
        int steps;
        int page;
    };
    const Case cases[] = {
        {"a slow drag of 0.4 page goes back", 1200, 800, 40, 0},
        {"a slow drag of 0.6 page goes on", 1200, 600, 40, 1},
        {"a quick flick of 0.2 page turns one", 1200, 1000, 2, 1},
    };
    for (const Case& c : cases) {
        view->setHorizontalNormalizedPosition(0);
        drag(c.from, c.to, c.steps);
        settle();
        EXPECT_EQ(view->page(), c.page) << c.what;
        EXPECT_FLOAT_EQ(contentLeft(), 460 - 1000.0f * c.page) << c.what;
        EXPECT_FALSE(view->moving()) << c.what;
    }
}

TEST_F(PagesTest, TheWheelTurnsAPageANotchWithinTheEnds) {
    wheel(1);
    settle();
    EXPECT_EQ(view->page(), 1);
    // Notches of one turn add up while the view is still moving.
    wheel(1);
    wheel(1);
    settle();
    EXPECT_EQ(view->page(), 3);
    wheel(5);
    settle();
    EXPECT_EQ(view->page(), 3);
    EXPECT_FLOAT_EQ(contentLeft(), 460 - 3000);
    wheel(-2);
    settle();
    EXPECT_EQ(view->page(), 1);
    // Away from the view the wheel moves nothing.
    wheel(1, {100, 540});
    settle();
    EXPECT_EQ(view->page(), 1);
}

TEST_F(PagesTest, WithoutPagesTheWheelScrollsAStretch) {
    view->pageWidth = 0;
    wheel(1);
    EXPECT_FLOAT_EQ(contentLeft(), 460 - 160);
    wheel(-3);
    EXPECT_FLOAT_EQ(contentLeft(), 460);
}

}  // namespace
}  // namespace rb::testing
