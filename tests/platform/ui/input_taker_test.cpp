// A screen over the game (a shown ad) takes the presses and keys meant for
// it: a taken press, with its moves and release, reaches neither the game
// nor the UI; a press the game already holds stays the game's.
#include "ui_fixture.h"

namespace rb::testing {
namespace {

using Kind = InputEvent::Kind;

class InputTakerTest : public UiTest {
protected:
    InputTakerTest() {
        GameObject& c = canvas();
        button("Under", c, {960, 540});
        input->setTaker([this](const InputEvent& e, Vec2) {
            seen.push_back(e.kind);
            return taking;
        });
    }
    ~InputTakerTest() override { input->setTaker(nullptr); }

    void key(const std::string& name) {
        InputEvent e;
        e.kind = Kind::Key;
        e.key = name;
        input->queue(e);
        frame();
    }

    bool taking = true;
    std::vector<Kind> seen;
};

TEST_F(InputTakerTest, ATakenPressReachesNeitherTheGameNorTheButtons) {
    send(Kind::PointerDown, {960, 540});
    frame();
    EXPECT_FALSE(input->pointerPressed());
    EXPECT_FALSE(input->pointerHeld());
    EXPECT_TRUE(input->touches().empty());
    // Still the taker's when it would take no more.
    taking = false;
    move({900, 540});
    release({960, 540});
    EXPECT_FALSE(input->pointerReleased());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(seen, (std::vector<Kind>{Kind::PointerDown, Kind::PointerMove, Kind::PointerUp}));
    // Declined, a press goes on as ever.
    click({960, 540});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
}

TEST_F(InputTakerTest, APressBegunBeforeStaysTheGames) {
    taking = false;
    press({960, 540});
    EXPECT_TRUE(input->pointerPressed());
    taking = true;
    release({960, 540});
    EXPECT_TRUE(input->pointerReleased());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
}

TEST_F(InputTakerTest, FingersAndKeysCanBeTakenToo) {
    send(Kind::TouchDown, {960, 540}, 7);
    frame();
    EXPECT_TRUE(input->touches().empty());
    send(Kind::TouchUp, {960, 540}, 7);
    frame();
    EXPECT_TRUE(input->touches().empty());
    EXPECT_TRUE(clicks.empty());
    key("Escape");
    EXPECT_FALSE(input->keyPressed("Escape"));
    taking = false;
    key("Escape");
    EXPECT_TRUE(input->keyPressed("Escape"));
}

}  // namespace
}  // namespace rb::testing
