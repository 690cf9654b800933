// The menu widgets: close buttons, window reports, the endless score, the
// background's scale by screen shape, and the tap-to-dismiss overlay.
#include "game/game_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "progress/widgets/AdaptiveBackgraund.h"
#include "progress/widgets/CloseThisWindow.h"
#include "progress/widgets/Intro31.h"
#include "progress/widgets/QuizWindow.h"
#include "progress/widgets/Stats.h"

namespace game_test {
namespace {

// Tests each menu widget alone, on objects built in the MainMenu scene. A widget is set off by
// what it reacts to, such as a click, its object being switched on, a passing frame or a tap, and
// the result is read from the window's active state, a label, a scale, an alpha value or the
// recorded analytics.
class WidgetsTest : public GameTest {
protected:
    void SetUp() override { load("MainMenu"); }
};

TEST_F(WidgetsTest, ACloseButtonHidesItsWholeWindow) {
    rb::GameObject& window = object("Window");
    rb::GameObject& other = object("Other", &window.transform());
    other.addComponent<rb::Button>();
    rb::GameObject& close = object("Close", &window.transform());
    rb::Button& button = close.addComponent<rb::Button>();
    close.addComponent<CloseThisWindow>();
    // One frame passes before the click so that the new component is already running when the
    // button fires.
    frame();
    button.click();
    EXPECT_FALSE(window.activeSelf());
    EXPECT_TRUE(other.activeSelf());
    EXPECT_TRUE(close.activeSelf());
}

TEST_F(WidgetsTest, AWindowReportsEveryOpening) {
    rb::GameObject& window = object("Window");
    window.setActive(false);
    // Added while the window is closed, so adding it is not itself an opening and the three loops
    // give exactly 3 reports.
    add<QuizWindow>(window, [](QuizWindow& q) { q._windowName = "daily"; });
    for (int i = 0; i < 3; ++i) {
        window.setActive(true);
        window.setActive(false);
    }
    EXPECT_EQ(analytics.count("menu_first_daily"), 3);
}

TEST_F(WidgetsTest, TheEndlessScoreShowsZeroWhenNoneIsStored) {
    rb::Text& label = object("Score").addComponent<rb::Text>();
    label.text = "?";
    add<Stats>(object("Stats"), [&](Stats& s) { s.InfiniteScore = &label; });
    frame();
    EXPECT_EQ(label.text, "0");
    prefs.setInt("inf_Score", 1234);
    rb::Text& again = object("Score2").addComponent<rb::Text>();
    // A second component with its own label reads the new score; the first is not expected to
    // follow a later change.
    add<Stats>(object("Stats2"), [&](Stats& s) { s.InfiniteScore = &again; });
    frame();
    EXPECT_EQ(again.text, "1234");
}

TEST_F(WidgetsTest, TheBackgroundScalesWithTheScreensShape) {
    struct Case {
        int w, h;
        float scale;
    };
    rb::GameObject& background = object("Background");
    background.setActive(false);
    background.addComponent<AdaptiveBackgraund>();
    // The expected scale is width / height divided by 1.7: 1920 / 1080 is 1.7778, which gives
    // 1.0458, and 1700 x 1000 gives exactly 1. Narrower screens shrink the background below 1.
    for (const Case c : {Case{1920, 1080, 1.0458f}, Case{2400, 1080, 1.3072f},
                         Case{1700, 1000, 1.0f}, Case{1440, 1080, 0.7843f}}) {
        runtime->setScreenSize(c.w, c.h);
        background.setActive(true);
        EXPECT_NEAR(background.transform().localScale().x, c.scale, 1e-4f) << c.w;
        EXPECT_NEAR(background.transform().localScale().z, c.scale, 1e-4f) << c.w;
        background.setActive(false);
    }
    // A window that changes its shape while it shows is followed.
    background.setActive(true);
    runtime->setScreenSize(1920, 1080);
    frame();
    EXPECT_NEAR(background.transform().localScale().y, 1.0458f, 1e-4f);
}

TEST_F(WidgetsTest, TheOverlayFadesOnlyAfterATapAndStaysGone) {
    rb::GameObject& overlay = object("Intro");
    rb::UIImage& image = overlay.addComponent<rb::UIImage>();
    Intro31& intro = add<Intro31>(overlay, [&](Intro31& i) { i.FadeImage = &image; });
    runFor(3);
    EXPECT_FLOAT_EQ(image.color().a, 1);
    EXPECT_TRUE(overlay.activeSelf());
    intro.onTapped();
    int frames = 0;
    // The cap of 1000 ends the loop if the overlay never hides. After 137 frames x is about
    // 0.100001, still a hair above the limit, so the count depends on x losing exactly 1/60 of
    // itself in a frame.
    while (overlay.activeSelf() && frames < 1000) {
        frame();
        ++frames;
    }
    // x = (59/60)^n first drops below 0.1 at n = 138.
    EXPECT_EQ(frames, 138);
    EXPECT_TRUE(intro.Once);
    overlay.setActive(true);
    EXPECT_LT(image.color().a, 0.1f) << "enabled again, it does not show";
    EXPECT_LT(intro.x, 0.1f);
}

}  // namespace
}  // namespace game_test
