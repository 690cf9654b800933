// The pointer, touches, keys and taps as game code reads them in a frame.
#include "ui_fixture.h"

namespace rb::testing {
namespace {

using Kind = InputEvent::Kind;

std::string phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
    }
    return "?";
}

class InputTest : public UiTest {
protected:
    void queue(Kind kind, Vec2 windowPos = {}, long long id = 0, std::string key = "") {
        InputEvent e;
        e.kind = kind;
        e.pos = windowPos;
        e.id = id;
        e.key = std::move(key);
        input->queue(e);
    }
    // "id:Phase" for each touch of the frame.
    std::vector<std::string> touches() const {
        std::vector<std::string> out;
        for (const Touch& t : input->touches())
            out.push_back(std::to_string(t.id) + ":" + phaseName(t.phase));
        return out;
    }
    std::string pointer() const {
        return std::string(input->pointerPressed() ? "P" : "-") +
               (input->pointerHeld() ? "H" : "-") + (input->pointerReleased() ? "R" : "-");
    }
};

using Strings = std::vector<std::string>;

TEST_F(InputTest, MouseShowsAsTouchZeroThroughItsPhasesWithYUp) {
    struct Step {
        std::vector<std::pair<Kind, Vec2>> events;
        std::string pointer;
        Strings touches;
    };
    const Step steps[] = {
        {{{Kind::PointerMove, {50, 60}}}, "---", {}},  // hovering is no touch
        {{{Kind::PointerDown, {100, 80}}}, "PH-", {"0:Began"}},
        {{}, "-H-", {"0:Stationary"}},
        {{{Kind::PointerMove, {130, 80}}}, "-H-", {"0:Moved"}},
        {{{Kind::PointerUp, {130, 80}}}, "--R", {"0:Ended"}},
        {{}, "---", {}},
        // A tap inside one frame counts as both, and touch readers still see
        // it begin, then end.
        {{{Kind::PointerDown, {10, 10}}, {Kind::PointerUp, {10, 10}}}, "P-R", {"0:Began"}},
        {{}, "---", {"0:Ended"}},
        {{}, "---", {}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        for (const auto& [kind, pos] : steps[i].events) queue(kind, pos);
        frame();
        EXPECT_EQ(pointer(), steps[i].pointer) << "step " << i;
        EXPECT_EQ(touches(), steps[i].touches) << "step " << i;
    }
    // Window pixels have y down; the game reads y up from the bottom edge.
    queue(Kind::PointerDown, {100, 80});
    frame();
    EXPECT_EQ(input->pointerPosition(), (Vec2{100, 1080 - 80}));
    EXPECT_EQ(input->touches()[0].position, (Vec2{100, 1000}));
    queue(Kind::PointerMove, {110, 70});
    frame();
    EXPECT_EQ(input->touches()[0].deltaPosition, (Vec2{10, 10}));
}

TEST_F(InputTest, FirstFingerIsThePrimaryPointerAndOthersFollowIt) {
    queue(Kind::TouchDown, {10, 10}, 77);
    queue(Kind::TouchDown, {500, 500}, 78);
    frame();
    EXPECT_EQ(pointer(), "PH-");
    EXPECT_EQ(input->pointerPosition(), (Vec2{10, 1070}));
    EXPECT_EQ(touches(), (Strings{"0:Began", "1:Began"}));

    // The second finger moving does not move the pointer.
    queue(Kind::TouchMove, {520, 500}, 78);
    frame();
    EXPECT_EQ(input->pointerPosition(), (Vec2{10, 1070}));
    EXPECT_EQ(touches(), (Strings{"0:Stationary", "1:Moved"}));

    // Lifting the first finger releases the pointer; the second is not promoted.
    queue(Kind::TouchUp, {10, 10}, 77);
    frame();
    EXPECT_EQ(pointer(), "--R");
    EXPECT_EQ(touches(), (Strings{"0:Ended", "1:Stationary"}));
    queue(Kind::TouchUp, {520, 500}, 78);
    frame();
    EXPECT_EQ(pointer(), "---");
    EXPECT_EQ(touches(), (Strings{"1:Ended"}));
    frame();
    EXPECT_TRUE(touches().empty());

    // While the mouse is held, a finger is only a touch, not the pointer.
    queue(Kind::PointerDown, {300, 300});
    queue(Kind::TouchDown, {900, 900}, 5);
    queue(Kind::TouchMove, {950, 900}, 5);
    frame();
    EXPECT_EQ(input->pointerPosition(), (Vec2{300, 780}));
    EXPECT_EQ(touches(), (Strings{"0:Began", "1:Began"}));
}

TEST_F(InputTest, KeysCountOnlyInTheFrameTheyArePressedInEitherCase) {
    queue(Kind::Key, {}, 0, "Escape");
    queue(Kind::Key, {}, 0, "a");
    frame();
    EXPECT_TRUE(input->keyPressed("Escape"));
    EXPECT_TRUE(input->keyPressed("A"));
    EXPECT_FALSE(input->keyPressed("G"));
    frame();
    EXPECT_FALSE(input->keyPressed("Escape"));
}

TEST_F(InputTest, WindowEventsResizeTheScreenAndAskToQuit) {
    queue(Kind::Resize, {1280, 720});
    queue(Kind::PointerDown, {0, 20});
    frame();
    EXPECT_EQ(runtime->screenWidth(), 1280);
    EXPECT_EQ(input->pointerPosition(), (Vec2{0, 700}));  // flipped with the new height
    queue(Kind::Resize, {0, 0});                          // nonsense sizes are ignored
    queue(Kind::Quit);
    frame();
    EXPECT_EQ(runtime->screenHeight(), 720);
    EXPECT_TRUE(runtime->quitRequested());
}

TEST_F(InputTest, UpdateAppliesEventsOncePerFrameWhoeverCallsIt) {
    queue(Kind::PointerDown, {1, 1});
    frame();
    input->update();  // a second call in the same frame changes nothing
    EXPECT_TRUE(input->pointerPressed());
    // Events queued during a frame wait for the next one.
    queue(Kind::PointerUp, {1, 1});
    input->update();
    EXPECT_TRUE(input->pointerHeld());
    frame();
    EXPECT_TRUE(input->pointerReleased());
}

// Counts taps on its object.
class TapCounter : public Behaviour {
public:
    const char* typeName() const override { return "TapCounter"; }
    void onTapped() override { ++taps; }
    int taps = 0;
};

TEST_F(InputTest, APressTapsTheFirstObjectAResolverFinds) {
    GameObject& first = object("First");
    GameObject& second = object("Second");
    TapCounter& a = first.addComponent<TapCounter>();
    TapCounter& a2 = first.addComponent<TapCounter>();
    TapCounter& disabled = first.addComponent<TapCounter>();
    disabled.setEnabled(false);
    TapCounter& b = second.addComponent<TapCounter>();

    Vec2 askedAt;
    const int none = input->addTapResolver([&](Vec2 p) -> GameObject* {
        askedAt = p;
        return nullptr;
    });
    input->addTapResolver([&](Vec2) { return &first; });
    input->addTapResolver([&](Vec2) { return &second; });

    queue(Kind::PointerDown, {40, 30});
    frame();
    EXPECT_EQ(askedAt, (Vec2{40, 1050}));
    EXPECT_EQ(a.taps, 1);
    EXPECT_EQ(a2.taps, 1);  // every behaviour of the object
    EXPECT_EQ(disabled.taps, 0);
    EXPECT_EQ(b.taps, 0);  // only the first answer counts

    // Holding and releasing tap nothing more.
    frame();
    queue(Kind::PointerUp, {40, 30});
    frame();
    EXPECT_EQ(a.taps, 1);

    input->removeTapResolver(none);
    queue(Kind::PointerDown, {40, 30});
    frame();
    EXPECT_EQ(a.taps, 2);
}

}  // namespace
}  // namespace rb::testing
