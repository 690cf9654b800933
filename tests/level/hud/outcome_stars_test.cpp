// The win screen's rating and its star animation: stored stars replay first,
// the rating pops what is new, one star at a time, each out of its row.
#include <memory>

#include "level/hud/LevelComplete.h"
#include "game/level_fixture.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace game_test {
namespace {

class StarsTest : public GameTest {
protected:
    StarsTest() : tweens(std::make_unique<rb::TweenSystem>(*runtime)) {}
    ~StarsTest() override { tweens.reset(); }

    // The win screen's panel: a grandparent of the slots whose child 3
    // receives the popping stars.
    LevelComplete& winScreen() {
        rb::GameObject& panel = object("Panel");
        panel.setActive(false);
        panel.transform().setPosition({960, 520, 0});
        object("Ribbon", &panel.transform());
        rb::Text& name = object("LevelName", &panel.transform()).addComponent<rb::Text>();
        object("Glow", &panel.transform());
        stage = &object("StarPop", &panel.transform());
        rb::GameObject& row = object("Stars", &panel.transform());
        row.transform().setLocalPosition({0, 120, 0});
        std::vector<rb::Ref<rb::GameObject>> slots;
        for (int i = 0; i < 3; ++i) {
            rb::GameObject& slot = object("Star" + std::to_string(i + 1), &row.transform());
            slot.transform().setLocalPosition({(i - 1) * 200.0f, 0, 0});
            slot.addComponent<rb::UIImage>().picture = rb::Picture("StarEmpty");
            object("Unearned", &slot.transform());
            slots.emplace_back(&slot);
            stars[i] = &slot;
        }
        LevelComplete& screen = panel.addComponent<LevelComplete>();
        screen._winStar = rb::Picture("StarFull");
        screen._objectsStars = slots;
        screen._levelName = &name;
        return screen;
    }
    int popping() const {
        int n = 0;
        for (const rb::GameObject* s : stars) n += s->transform().localScale().x > 1.0001f ? 1 : 0;
        return n;
    }
    bool earned(int i) const {
        const rb::UIImage* image = stars[i]->getComponent<rb::UIImage>();
        return image->picture.name() == "StarFull" && image->overridePicture.name() == "StarFull" &&
               !stars[i]->children().front()->activeSelf();
    }

    std::unique_ptr<rb::TweenSystem> tweens;
    rb::GameObject* stage = nullptr;
    rb::GameObject* stars[3] = {};
};

TEST_F(StarsTest, ReplayAndRatingPopEachEarnedStarOnceAndKeepTheBest) {
    struct Case {
        const char* scene;
        int restarted;
        int stored;  // -1: never rated
        int storedAfter;
        int pops;
    };
    const Case cases[] = {
        {"Level3", 0, -1, 3, 3},  // first win
        {"Level4", 1, -1, 2, 2},  // after a restart that day
        {"Level5", 1, 3, 3, 3},   // a stored 3 stays and replays
        {"Level6", 0, 3, 3, 3},   // the rating's own calls find the stars shown
        {"Level7", 1, 4, 4, 3},   // the four-star reward replays three
        {"Level8", 0, 2, 3, 3},   // replay two, the rating pops the third
        {"Level9", 1, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        load(c.scene);
        prefs.setInt(std::string(c.scene) + "_Restart", c.restarted);
        if (c.stored >= 0) prefs.setInt(std::string(c.scene) + "_stars", c.stored);
        LevelComplete& screen = winScreen();
        const rb::Vec3 before[3] = {stars[0]->transform().position(),
                                    stars[1]->transform().position(),
                                    stars[2]->transform().position()};
        screen.gameObject().setActive(true);
        EXPECT_EQ(prefs.getInt(c.scene, 0), 1);
        EXPECT_EQ(prefs.getInt(std::string(c.scene) + "_stars", 0), c.storedAfter);
        EXPECT_EQ(screen._levelName->text, "Level " + std::string(c.scene + 5));
        int pops = 0;
        bool wasPopping = false;
        std::vector<int> order;
        for (int f = 0; f < 300; ++f) {
            frame();
            ASSERT_LE(popping(), 1) << "frame " << f;
            for (int i = 0; i < 3; ++i)
                if (stars[i]->transform().localScale().x > 1.0001f &&
                    (order.empty() || order.back() != i))
                    order.push_back(i);
            if (popping() == 1 && !wasPopping) ++pops;
            wasPopping = popping() == 1;
        }
        EXPECT_EQ(pops, c.pops);
        EXPECT_FALSE(screen._isAnimation);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const bool popped = i < c.pops;
            if (popped) {
                ASSERT_LT(i, static_cast<int>(order.size()));
                EXPECT_EQ(order[i], i);
            }
            EXPECT_EQ(earned(i), popped);
            // A popped star left its row for the panel's child 3, where it stays put.
            EXPECT_EQ(stars[i]->parent() == stage, popped);
            EXPECT_NEAR(stars[i]->transform().position().x, before[i].x, 1e-3);
            EXPECT_NEAR(stars[i]->transform().position().y, before[i].y, 1e-3);
            EXPECT_NEAR(stars[i]->transform().localScale().x, 1, 1e-4);
        }
    }
}

TEST_F(StarsTest, StarsWaitForEachOtherInPolls) {
    load("Level2");
    LevelComplete& screen = winScreen();
    screen.gameObject().setActive(true);
    // The first star starts on the next frame; the others poll every 100 ms.
    frame();
    EXPECT_TRUE(screen._isAnimation);
    EXPECT_TRUE(earned(0));
    EXPECT_FALSE(earned(1));
    runFor(0.45f);
    EXPECT_FALSE(earned(1));
    runFor(0.2f);
    EXPECT_TRUE(earned(1));
    EXPECT_FALSE(earned(2));
}

}  // namespace
}  // namespace game_test
