// The window's event translation and capture, on SDL's dummy video driver so
// that it runs without a display.
#include <SDL.h>
#include <gtest/gtest.h>

#include "pixel_checks.h"
#include "platform/render/picture_library.h"
#include "platform/sdl/screen_capture.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace rb::testing {
namespace {

using Kind = InputEvent::Kind;

class WindowTest : public ::testing::Test {
protected:
    // Held by pointer so that TearDown can close the window at a chosen moment, ahead of resetting
    // the hint.
    std::unique_ptr<SdlWindow> window;

    void SetUp() override {
        // SDL reads this hint when its video part starts, so it has to be set before the window is
        // opened.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        std::string error;
        SdlWindowOptions options;
        options.width = 320;
        options.height = 200;
        window = SdlWindow::open(options, error);
        ASSERT_TRUE(window) << error;
        // Discards whatever opening the window queued; the tests below check exact event counts.
        drain();
    }
    void TearDown() override {
        window.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    std::vector<InputEvent> drain() {
        std::vector<InputEvent> out;
        window->pollEvents(out);
        return out;
    }
    Uint32 windowId() const { return SDL_GetWindowID(window->sdlWindow()); }

    // `which` names the mouse. SDL_TOUCH_MOUSEID there marks a mouse event that SDL made up from a
    // touch.
    void mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = windowId();
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        // SDL copies the event into its queue, so a local variable is enough.
        SDL_PushEvent(&e);
    }
    void mouseMove(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowId();
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    // Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
    void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // A nonzero repeat marks the key-downs sent while a key is held.
    void key(SDL_Keycode k, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = windowId();
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowTest, MouseLeftButtonIsThePointerAndSyntheticMouseIsIgnored) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    mouseMove(30, 40);
    mouseMove(31, 41);  // collapses into one move
    mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    // The same touch also arrives as finger events, so passing this on would report one tap twice.
    mouseButton(SDL_MOUSEBUTTONDOWN, 7, 7, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    mouseMove(70, 70, SDL_TOUCH_MOUSEID);
    mouseButton(SDL_MOUSEBUTTONUP, 50, 60);
    const auto events = drain();
    // Fatal on purpose: the indexing below would read past the end of a shorter list.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::PointerDown);
    EXPECT_EQ(events[0].pos, Vec2(10, 20));
    EXPECT_EQ(events[1].kind, Kind::PointerMove);
    EXPECT_EQ(events[1].pos, Vec2(31, 41));
    EXPECT_EQ(events[2].kind, Kind::PointerUp);
    EXPECT_EQ(events[2].pos, Vec2(50, 60));
}

TEST_F(WindowTest, FingersBecomeTouchesInDrawablePixels) {
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f);
    finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f);
    finger(SDL_FINGERDOWN, 3, 0.2f, 0.2f, SDL_MOUSE_TOUCHID);  // the mouse posing as a finger
    finger(SDL_FINGERUP, 7, 1.0f, 1.0f);
    finger(SDL_FINGERMOTION, 7, 0.3f, 0.3f);  // already up
    const auto events = drain();
    // Six events go in. The down that came from the mouse and the motion after finger 7 was lifted
    // are dropped, which leaves four.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::TouchDown);
    EXPECT_EQ(events[0].id, 7);
    // In a 320 by 200 window (0.5, 0.25) becomes (0.5 * 320, 0.25 * 200) = (160, 50).
    EXPECT_EQ(events[0].pos, Vec2(160, 50));
    EXPECT_EQ(events[1].kind, Kind::TouchDown);
    EXPECT_EQ(events[1].id, 9);
    EXPECT_EQ(events[2].kind, Kind::TouchMove);
    EXPECT_EQ(events[2].pos, Vec2(240, 100));
    EXPECT_EQ(events[3].kind, Kind::TouchUp);
    // A finger at 1.0 maps to the full size, one past the last pixel, and is not pulled back to
    // 319 and 199.
    EXPECT_EQ(events[3].pos, Vec2(320, 200));
}

TEST_F(WindowTest, KeysAreNamedAndRepeatsDropped) {
    const std::pair<SDL_Keycode, const char*> table[] = {
        {SDLK_ESCAPE, "Escape"}, {SDLK_SPACE, "Space"},
        {SDLK_RETURN, "Return"}, {SDLK_BACKSPACE, "Backspace"},
        {SDLK_g, "G"},           {SDLK_a, "A"},
        {SDLK_z, "Z"},           {SDLK_0, "0"},
        {SDLK_9, "9"},
    };
    for (const auto& [k, name] : table) key(k);
    key(SDLK_g, 1);
    // F5 is not in the table and must give no event, so the count below stays at the table's nine.
    key(SDLK_F5);
    const auto events = drain();
    ASSERT_EQ(events.size(), std::size(table));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, Kind::Key);
        EXPECT_EQ(events[i].key, table[i].second);
    }
}

TEST_F(WindowTest, F11IsReportedAndTogglesFullscreen) {
    const bool before = window->fullscreen();
    key(SDLK_F11);
    // The switch happens while events are read, so fullscreen() is compared only after this call.
    const auto events = drain();
    // No exact count here, because the switch may also bring a resize; the key has to come first.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].kind, Kind::Key);
    EXPECT_EQ(events[0].key, "F11");
    EXPECT_NE(window->fullscreen(), before);
}

TEST_F(WindowTest, TheDummyDriverIsHeadless) {
    EXPECT_TRUE(window->headless());
}

TEST_F(WindowTest, QuitAndResizeAreReported) {
    // Resizing queues its window events ahead of the quit pushed below, which fixes the order of
    // the two results.
    SDL_SetWindowSize(window->sdlWindow(), 400, 300);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const auto events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::Resize);
    EXPECT_EQ(events[0].pos, Vec2(400, 300));
    EXPECT_EQ(events[1].kind, Kind::Quit);
    EXPECT_EQ(window->drawableSize(), (PixelSize{400, 300}));
}

// A fullscreen switch may change the drawable after its window events were
// read; the size is reported once it has changed, whatever the events said.
TEST_F(WindowTest, ASizeChangeIsReportedWithoutItsWindowEvent) {
    SDL_SetWindowSize(window->sdlWindow(), 480, 270);
    // Moves pending window events into the queue so that the flush can remove them. What is left
    // to notice is the changed size itself.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    const auto events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Resize);
    EXPECT_EQ(events[0].pos, Vec2(480, 270));
    // The reported size has been remembered, so a second read does not report it again.
    EXPECT_TRUE(drain().empty());
}

TEST_F(WindowTest, LosingFocusReleasesWhatIsHeld) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = windowId();
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    mouseButton(SDL_MOUSEBUTTONUP, 10, 20);  // the late real release adds nothing
    const auto events = drain();
    // Two presses and two releases. The button-up pushed after the focus loss would be a fifth
    // event if the pointer still counted as held.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].kind, Kind::PointerUp);
    EXPECT_EQ(events[3].kind, Kind::TouchUp);
    // The made-up release carries the finger's own id, so a receiver can match it to the touch
    // that began.
    EXPECT_EQ(events[3].id, 4);
}

TEST_F(WindowTest, DrawnFrameCanBeCaptured) {
    PictureLibrary pictures;
    SdlRenderer renderer(window->sdlRenderer(), pictures);
    DrawList list;
    // The list has the size of the window, so its coordinates are window pixels.
    list.width = 320;
    list.height = 200;
    list.clearColor = {0, 0, 1, 1};
    DrawQuad q;
    q.corners[0] = {100, 50};
    q.corners[1] = {200, 50};
    q.corners[2] = {200, 150};
    q.corners[3] = {100, 150};
    // No picture is set, and the quad is expected to come out as a solid area of its tint.
    q.tint = {1, 0, 0, 1};
    list.add(q);
    renderer.draw(list);
    // The capture has to come before present(): SDL treats the contents of the back buffer as
    // undefined once it has been presented.
    const Image shot = captureWindow(*window);
    window->present();
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 200);
    // (150, 100) is the middle of the quad and (20, 20) lies outside it, where the clear colour
    // shows.
    EXPECT_TRUE(pixelNear(shot, 150, 100, {255, 0, 0}));
    EXPECT_TRUE(pixelNear(shot, 20, 20, {0, 0, 255}));
    // pixelNear ignores alpha, so opacity is checked on its own.
    EXPECT_EQ(shot.at(20, 20)[3], 255);
}

}  // namespace
}  // namespace rb::testing
