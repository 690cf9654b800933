// The level selection's act panels number their buttons, and each button
// shows its level's best rating.
#include "level/hud/StarsForLeveling.h"
#include "level/hud/UpdateLevelButton.h"
#include "game/level_fixture.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace game_test {
namespace {

class LevelSelectTest : public GameTest {
protected:
    void SetUp() override { load("MainMenu"); }

    // An act panel laid out like the first act's: buttons Level1 .. Level10,
    // each with a lock icon and its number label last, and three star images.
    rb::GameObject& panel(const std::string& name, const std::string& levelName = "") {
        rb::GameObject& p = object(name);
        p.setActive(false);
        std::vector<rb::Ref<rb::GameObject>> buttons;
        for (int i = 1; i <= 10; ++i) {
            rb::GameObject& b = object("Level" + std::to_string(i), &p.transform());
            std::vector<rb::Ref<rb::UIImage>> stars;
            for (int s = 0; s < 3; ++s)
                stars.emplace_back(&object("Star" + std::to_string(s), &b.transform())
                                        .addComponent<rb::UIImage>());
            object("Lock", &b.transform());
            object("Number", &b.transform()).addComponent<rb::Text>().text = std::to_string(i);
            StarsForLeveling& row = b.addComponent<StarsForLeveling>();
            row._standartStars = stars;
            row._levelName = levelName;
            buttons.emplace_back(&b);
        }
        p.addComponent<UpdateLevelButton>().Levels = buttons;
        p.setActive(true);
        return p;
    }
    static const rb::GameObject& button(const rb::GameObject& p, int i) { return *p.children()[i]; }
    static std::string label(const rb::GameObject& b) {
        return b.children().back()->getComponent<rb::Text>()->text;
    }
    static int starsShown(const rb::GameObject& b) {
        int n = 0;
        for (int s = 0; s < 3; ++s) n += b.children()[s]->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(LevelSelectTest, ActPanelsRenameTheirButtonsAfterTheirAct) {
    struct Case {
        const char* panel;
        int first;
    };
    const Case cases[] = {{"Act (1)", 1}, {"Act (2)", 11}, {"Act (3)", 21}, {"Act (9)", 81}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        const rb::GameObject& p = panel(c.panel);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(button(p, i).name(), "Level" + std::to_string(c.first + i));
            EXPECT_EQ(label(button(p, i)), std::to_string(c.first + i));
        }
    }
}

TEST_F(LevelSelectTest, APanelWithoutAnActDigitKeepsItsNames) {
    const rb::GameObject& p = panel("Levels");
    EXPECT_EQ(button(p, 9).name(), "Level10");
    EXPECT_TRUE(logged("UpdateLevelButton: panel 'Levels' has no act digit"));
}

TEST_F(LevelSelectTest, ButtonsShowTheBestRatingOfTheirRenamedLevel) {
    prefs.setInt("Level11_stars", 2);
    prefs.setInt("Level12_stars", 3);
    prefs.setInt("Level13_stars", 4);  // the four-star reward: as many as there are images
    prefs.setInt("Level1_stars", 3);   // the designer name, read only before the renaming
    const rb::GameObject& p = panel("Act (2)");
    // For 10 ms the buttons show what they were laid out with.
    EXPECT_EQ(starsShown(button(p, 3)), 3);
    frame();
    EXPECT_EQ(starsShown(button(p, 0)), 2);
    EXPECT_EQ(starsShown(button(p, 1)), 3);
    EXPECT_EQ(starsShown(button(p, 2)), 3);
    EXPECT_EQ(starsShown(button(p, 3)), 0);  // never won
}

TEST_F(LevelSelectTest, ADesignerSetLevelNameWinsOverTheButtonName) {
    prefs.setInt("Level7_stars", 2);
    prefs.setInt("Level1_stars", 3);
    const rb::GameObject& named = panel("Act (1)", "Level7");
    const rb::GameObject& single = panel("Act (1)", "x");  // too short: the button's name
    runFor(0.05f);
    EXPECT_EQ(starsShown(button(named, 0)), 2);
    EXPECT_EQ(starsShown(button(named, 5)), 2);
    EXPECT_EQ(starsShown(button(single, 0)), 3);
    EXPECT_EQ(starsShown(button(single, 1)), 0);
}

}  // namespace
}  // namespace game_test
