// The star track: the latest level, how many slots of a node are filled,
// and the one-at-a-time placement of new stars.
#include "game/game_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "progress/selection/MetaLevelst.h"

namespace game_test {
namespace {

// Checks how MetaLevelst turns stored star counts into filled slots. The preferences are the
// shared state: LevelN_stars holds a level's result, Star the total, Use_Star how many of those
// are placed, and LastLevelNumber the latest level found. The nodes read them as frames run; a
// click on the button places the remaining stars at once in the preferences, while the pictures
// catch up over the next fractions of a second.
class StarTrackTest : public GameTest {
protected:
    void SetUp() override { load("MainMenu"); }

    void stars(int fromLevel, int toLevel, int each) {
        for (int n = fromLevel; n <= toLevel; ++n)
            prefs.setInt("Level" + std::to_string(n) + "_stars", each);
    }
    MetaLevelst& node(int n) {
        // The first node makes the button and later nodes share it, so one click reaches all the
        // nodes of a test.
        if (!useStars) useStars = &object("UseStars").addComponent<rb::Button>();
        rb::GameObject& o = object("Node" + std::to_string(n));
        std::vector<rb::Ref<rb::UIImage>> slots;
        for (int i = 0; i < 3; ++i) {
            rb::UIImage& image = object("Slot", &o.transform()).addComponent<rb::UIImage>();
            image.picture = rb::Picture("StarEmpty");
            slots.emplace_back(&image);
        }
        return add<MetaLevelst>(o, [&](MetaLevelst& m) {
            m._oneLevelNumber = n;
            m._openStar = rb::Picture("StarFull");
            m._stars = slots;
            m._useStarsButton = useStars;
        });
    }
    static std::string placed(const MetaLevelst& m) {
        std::string s;
        // One character for each slot, in order: "**." means the first two are filled.
        for (const auto& slot : m._stars) s += slot->picture.name() == "StarFull" ? '*' : '.';
        return s;
    }
    rb::Button* useStars = nullptr;
};

TEST_F(StarTrackTest, TheLatestLevelIsTheOneBeforeTheFirstUnstarredOneFromTwoOn) {
    stars(2, 4, 3);
    stars(5, 5, 2);
    // Levels 2 to 5 have stars and level 6 has none, so the search stops at 6 and gives 5, with
    // that level's 2 stars as the new ones.
    EXPECT_EQ(MetaLevelst::LatestLevel().level, 5);
    EXPECT_EQ(MetaLevelst::LatestLevel().newStars, 2);
    prefs.setInt("Level2_stars", 0);
    // The search begins at level 2, so a gap right there gives 1, although nothing is stored for
    // level 1.
    EXPECT_EQ(MetaLevelst::LatestLevel().level, 1);
    stars(2, 60, 3);
    // With stars on every level from 2 to 60 there is no gap to stop at, and 0 stands for no
    // latest level.
    EXPECT_EQ(MetaLevelst::LatestLevel().level, 0);
    EXPECT_EQ(MetaLevelst::LatestLevel().newStars, 0);
}

TEST_F(StarTrackTest, ANodeFillsAsManySlotsAsPlacedStarsReachIt) {
    MetaLevelst& second = node(2);  // stars 4 to 6
    stars(2, 60, 3);                // no latest level: nothing is made pending
    prefs.setInt("Star", 10);
    struct Case {
        int used;
        const char* slots;
    };
    // Used star 3 is still node 1's last, 4 fills the first slot here, 6 the third, and 10 lies
    // beyond the node, which stays at three.
    for (const Case c : {Case{3, "..."}, Case{4, "*.."}, Case{6, "***"}, Case{10, "***"}}) {
        prefs.setInt("Use_Star", c.used);
        runFor(0.05f);
        EXPECT_EQ(placed(second), c.slots) << c.used;
    }
}

TEST_F(StarTrackTest, PlacingNewStarsPopsEachNodesSlotsInTurn) {
    // Star 7 with 3 new stars (level 3's): node 2 pops slots 0, 1, 2 and
    // node 3 slot 0 only, 0.2 s apart.
    prefs.setInt("Level1_stars", 1);
    prefs.setInt("Level2_stars", 3);
    prefs.setInt("Level3_stars", 3);
    MetaLevelst& second = node(2);
    MetaLevelst& third = node(3);
    prefs.setInt("Star", 7);
    prefs.setInt("LastLevelNumber", 0);
    runFor(0.05f);
    EXPECT_EQ(prefs.getInt("LastLevelNumber", 0), 3);
    // 7 stars less the 3 new ones leaves 4 placed. Node 2 starts at star 4, so it shows one filled
    // slot and node 3 none.
    EXPECT_EQ(prefs.getInt("Use_Star", 0), 4);
    EXPECT_TRUE(useStars->gameObject().activeSelf());
    EXPECT_EQ(placed(second), "*..");
    EXPECT_EQ(placed(third), "...");

    useStars->click();
    EXPECT_EQ(prefs.getInt("Use_Star", 0), 7);
    EXPECT_FALSE(second.isActive);
    EXPECT_EQ(placed(third), "...");
    // The checks fall at 0.22, 0.42 and 0.62 s, just past each 0.2 s pop, so that a frame more or
    // less does not change the result.
    const std::pair<float, const char*> steps[] = {{0.22f, "*.."}, {0.2f, "**."}, {0.2f, "***"}};
    for (const auto& [wait, expected] : steps) {
        runFor(wait);
        EXPECT_EQ(placed(second), expected);
        EXPECT_EQ(placed(third), "*..") << "node 3 has one slot to pop";
    }
    runFor(0.1f);
    EXPECT_TRUE(second.isActive);
    EXPECT_FALSE(useStars->gameObject().activeSelf());
}

TEST_F(StarTrackTest, AllStarredPlacesWithoutChangingTheLatestLevel) {
    stars(1, 60, 3);
    prefs.setInt("Star", 180);
    prefs.setInt("LastLevelNumber", 42);
    MetaLevelst& first = node(1);
    runFor(0.05f);
    EXPECT_EQ(prefs.getInt("LastLevelNumber", 0), 0);
    // Stored again because the frames above wrote 0 over it; only then can the check tell whether
    // UseStars touches it.
    prefs.setInt("LastLevelNumber", 42);
    first.UseStars(true);
    EXPECT_EQ(prefs.getInt("LastLevelNumber", 0), 42);
    EXPECT_EQ(prefs.getInt("Use_Star", 0), 180);
    EXPECT_TRUE(first.isActive) << "no new stars: nothing to animate";
}

TEST_F(StarTrackTest, ANodeClosedWhileItsStarsPopIsNotLeftFrozen) {
    prefs.setInt("Level2_stars", 3);
    prefs.setInt("Star", 6);
    MetaLevelst& first = node(1);
    runFor(0.05f);
    useStars->click();
    runFor(0.05f);
    first.gameObject().setActive(false);
    first.gameObject().setActive(true);
    EXPECT_TRUE(first.isActive);
    runFor(0.2f);
    EXPECT_EQ(placed(first), "***");
    // A slot stopped in the middle of its pop could keep an odd size, so the scale is checked as
    // well as the picture.
    for (const auto& slot : first._stars) EXPECT_FLOAT_EQ(slot->transform().localScale().x, 1);
}

}  // namespace
}  // namespace game_test
