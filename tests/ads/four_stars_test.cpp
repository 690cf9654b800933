// The four-star window on a win screen's tree: the standard stars a level
// had not earned light one at a time from the third, each moving into the
// container of lit stars; then the fourth, and 4 is stored.
#include "ads/FourStarsADS.h"
#include "ads_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace game_test {
namespace {

class FourStarsTest : public AdsTest {
protected:
    FourStarsTest() {
        load("Level7");
        rb::GameObject& panel = object("Panel");
        for (const char* name : {"Ribbon", "Name", "Glow", "Lit"}) object(name, &panel.transform());
        lit = panel.transform().child(3);
        rb::GameObject& row = object("Stars", &panel.transform());
        for (int i = 0; i < 3; ++i) {
            rb::GameObject& star = object("Star" + std::to_string(i + 1), &row.transform());
            stars.push_back(&image(star, "StarEmpty"));
            object("Unearned", &star.transform());
        }
        rb::GameObject& offer = object("FourStars", &panel.transform());
        fourth = &image(object("Star4", &offer.transform()), "StarEmpty");
        button = &object("Offer", &offer.transform());
        button->addComponent<rb::Button>();
        for (const char* name : {"Face", "Bow", "Light"}) object(name, &button->transform());
        window = &add<FourStarsADS>(offer, [&](FourStarsADS& w) {
            w._ADSObject = button;
            for (rb::UIImage* s : stars) w._standartStars.emplace_back(s);
            w._star = fourth;
            w._activeStar = rb::Picture("StarFull");
        });
    }
    rb::UIImage& image(rb::GameObject& o, const char* picture) {
        o.addComponent<rb::UIRect>();
        rb::UIImage& i = o.addComponent<rb::UIImage>();
        i.picture = rb::Picture(picture);
        return i;
    }
    // Which of the three are lit, as "LL-" for the first two.
    std::string litStars() const {
        std::string out;
        for (const rb::UIImage* s : stars)
            out += s->shownPicture().name() == "StarFull" ? 'L' : '-';
        return out;
    }

    std::vector<rb::UIImage*> stars;
    rb::UIImage* fourth = nullptr;
    rb::GameObject* button = nullptr;
    rb::Transform* lit = nullptr;
    FourStarsADS* window = nullptr;
};

TEST_F(FourStarsTest, NoStarsYetLightsTheThirdSecondAndFirstThenTheFourth) {
    prefs.setInt("Level7_stars", 0);
    window->AddFourStar(true);
    EXPECT_EQ(litStars(), "--L");
    EXPECT_EQ(stars[2]->gameObject().transform().parent(), lit);
    EXPECT_FALSE(stars[2]->gameObject().children().front()->activeSelf());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(prefs.getInt("Level7_stars", 0), 4);
    // Each waits for the one before to finish its 0.5 s punch, looking again
    // every 100 ms: the second at 0.6 s, the first at 1.2 s.
    runFor(0.55f);
    EXPECT_EQ(litStars(), "--L");
    runFor(0.1f);
    EXPECT_EQ(litStars(), "-LL");
    runFor(0.5f);
    EXPECT_EQ(litStars(), "-LL");
    runFor(0.1f);
    EXPECT_EQ(litStars(), "LLL");
    EXPECT_EQ(stars[0]->gameObject().transform().parent(), lit);
    // The fourth, 1.5 s after the reward and 0.2 s into its pop.
    runFor(0.4f);
    EXPECT_EQ(fourth->shownPicture().name(), "StarEmpty");
    runFor(0.1f);
    EXPECT_EQ(fourth->shownPicture().name(), "StarFull");
    runFor(0.4f);
    EXPECT_EQ(fourth->gameObject().transform().parent(), lit);
}

TEST_F(FourStarsTest, NoRewardLightsNothingAndEachEnableAddsAHandler) {
    prefs.setInt("Level7_stars", 3);
    window->AddFourStar(false);
    runFor(1);
    EXPECT_EQ(litStars(), "---");
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(prefs.getInt("Level7_stars", 0), 3);
    rb::Button* b = button->getComponent<rb::Button>();
    EXPECT_EQ(b->onClick().count(), 1);
    window->gameObject().setActive(false);
    window->gameObject().setActive(true);
    EXPECT_EQ(b->onClick().count(), 2);
}

}  // namespace
}  // namespace game_test
