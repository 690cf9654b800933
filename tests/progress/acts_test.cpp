// The act strip: moving it to an act, where it starts, the switch locks,
// and a level grid that stays open only while its panel shows.
#include "game/game_fixture.h"
#include "platform/ui/button.h"
#include "progress/acts/BlockSwitchAct.h"
#include "progress/acts/LevelingActs.h"
#include "progress/acts/SwitchAct.h"
#include "progress/acts/SwitchActButton.h"

namespace game_test {
namespace {

// Runs the act components on objects built by hand in the loaded MainMenu scene. The strip tests
// build a content object with one child per act, call SwitchAct and read back the content's local
// position. The star tests compare results on either side of each threshold, either directly or
// through the "Star" pref and the buttons it opens. The grid test clicks a card, hides the panel
// and lets time run, since the closing comes after a delay.
class ActsTest : public GameTest {
protected:
    void SetUp() override { load("MainMenu"); }

    // Strip content at local x `restingX` with act references at `xs`.
    SwitchActButton& strip(float restingX, std::vector<float> xs) {
        rb::GameObject& content = object("Content");
        // The non-zero y and z make it visible when a move resets them to 0.
        content.transform().setLocalPosition({restingX, 7, 3});
        std::vector<rb::Ref<rb::Transform>> centres;
        for (size_t i = 0; i < xs.size(); ++i) {
            rb::GameObject& c = object("Centre" + std::to_string(i + 1), &content.transform());
            c.transform().setLocalPosition({xs[i], 0, 0});
            centres.emplace_back(&c.transform());
        }
        // The callback holds the local list by reference, so it has to run before this method
        // returns.
        return add<SwitchActButton>(content,
                                    [&](SwitchActButton& s) { s._centralsObject = centres; });
    }
};

TEST_F(ActsTest, SwitchingMovesTheContentByTheActsReference) {
    SwitchActButton& s = strip(-960, {0, 900, 1800});
    s.originalPos = 100;
    s.SwitchAct(2);
    const rb::Vec3 p = s.transform().localPosition();
    // 100 - 900 = -800: the act's reference x is subtracted from originalPos, and the resting -960
    // plays no part because originalPos is already set.
    EXPECT_FLOAT_EQ(p.x, -800);
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_FLOAT_EQ(p.z, 0);
    // An act the strip does not have is reported and moves nothing.
    s.SwitchAct(4);
    // Acts count from 1, so 0 is out of range just as 4 is.
    s.SwitchAct(0);
    EXPECT_FLOAT_EQ(s.transform().localPosition().x, -800);
    EXPECT_TRUE(logged("SwitchActButton: no act 4 on the strip (it has 3)"));
}

TEST_F(ActsTest, ARestingPositionOfZeroIsReadAgainAtTheNextMove) {
    SwitchActButton& s = strip(-960, {0, 1920});
    EXPECT_FLOAT_EQ(s.originalPos, 0);
    frame();  // before its first frame the strip records where it rests
    EXPECT_FLOAT_EQ(s.originalPos, -960);
    s.SwitchAct(2);
    // -960 - 1920 = -2880.
    EXPECT_FLOAT_EQ(s.transform().localPosition().x, -2880);
    s.originalPos = 0;
    s.SwitchAct(1);  // records -2880 first: a resting x of 0 means none yet
    EXPECT_FLOAT_EQ(s.originalPos, -2880);
    // Act 1 has its reference at 0, so the strip stays at the newly recorded position.
    EXPECT_FLOAT_EQ(s.transform().localPosition().x, -2880);
}

TEST_F(ActsTest, TheStripStartsFurtherAlongWithMoreStars) {
    struct Case {
        int stars;
        float position;
    };
    // Pairs such as 19 and 20 pin the exact star count where the position steps up; the result is
    // not capped at 1.
    const Case cases[] = {{0, 0},      {19, 0},     {20, 0.2f},  {54, 0.2f},
                          {55, 0.4f},  {89, 0.4f},  {90, 1.2f},  {119, 1.2f},
                          {120, 4.8f}, {149, 4.8f}, {150, 24.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(SwitchAct::StartingPosition(c.stars), c.position, 1e-5f) << c.stars;
}

TEST_F(ActsTest, SwitchButtonsOpenAtThirtyStarsAStep) {
    struct Case {
        int stars;
        std::vector<bool> open;  // buttons 0..4
    };
    // Button i opens at 30 * (i + 1) stars, so 149 opens buttons 0 to 3 and the last one needs
    // 150.
    const Case cases[] = {{29, {false, false, false, false, false}},
                          {30, {true, false, false, false, false}},
                          {60, {true, true, false, false, false}},
                          {149, {true, true, true, true, false}},
                          {150, {true, true, true, true, true}}};
    for (const Case& c : cases) {
        // Stored before the component is added and gets its frame, because the locks are checked
        // after that single frame.
        prefs.setInt("Star", c.stars);
        std::vector<rb::Ref<rb::Button>> buttons, back;
        std::vector<rb::GameObject*> locks;
        for (int i = 0; i < 5; ++i) {
            rb::GameObject& b = object("Next" + std::to_string(i));
            // The component is handed only the buttons, so it must reach each lock through this
            // hierarchy; keep the nesting and the order of Arrow and Lock.
            rb::GameObject& face = object("Face", &b.transform());
            object("Arrow", &face.transform());
            locks.push_back(&object("Lock", &face.transform()));
            buttons.emplace_back(&b.addComponent<rb::Button>());
            back.emplace_back(&object("Back" + std::to_string(i)).addComponent<rb::Button>());
        }
        add<BlockSwitchAct>(object("Grids"), [&](BlockSwitchAct& block) {
            block._buttonsSwitchAct = buttons;
            block._buttonsBack = back;
        });
        frame();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(buttons[i]->interactable, c.open[i]) << c.stars << " button " << i;
            // A back button shares the threshold of the switch button with the same index.
            EXPECT_EQ(back[i]->interactable, c.open[i]) << c.stars << " back " << i;
            EXPECT_EQ(locks[i]->activeSelf(), !c.open[i]) << c.stars << " lock " << i;
        }
    }
}

TEST_F(ActsTest, AnOpenedGridClosesSoonAfterItsPanelIsHidden) {
    rb::GameObject& panel = object("LevelSelection");
    rb::GameObject& grid = object("Grid", &panel.transform());
    grid.setActive(false);
    rb::Button& card = object("Card", &panel.transform()).addComponent<rb::Button>();
    add<LevelingActs>(object("Act", &panel.transform()), [&](LevelingActs& act) {
        act._button = &card;
        act._levels = &grid;
        act._parent = &panel;
    });
    card.click();
    EXPECT_TRUE(grid.activeSelf());
    // Time alone must not close the grid while the panel shows.
    runFor(0.5f);
    EXPECT_TRUE(grid.activeSelf());
    panel.setActive(false);
    // activeSelf is the grid's own flag, so hiding the parent does not clear it at once.
    EXPECT_TRUE(grid.activeSelf());
    runFor(0.12f);
    EXPECT_FALSE(grid.activeSelf());
}

}  // namespace
}  // namespace game_test
