// The main menu's rewards: what each granted ad gives and the cooldown it
// starts; a gift granted once per opening of the daily window.
#include "game/game_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/rewards/AddGift.h"
#include "progress/rewards/MainMenuStars.h"

namespace game_test {
namespace {

// Builds the reward panel from bare objects and runs it against a device clock fixed at 5 June
// 2026, 10:00, so that every stamp and cooldown text has one expected value. Results are read back
// from the preferences, which both the menu and the gift write to, and from the labels and badges.
// One test calls the granting methods directly, as if an ad had been watched; another goes through
// the buttons and gets no further than the request for an ad.
class RewardsTest : public GameTest {
protected:
    void SetUp() override {
        load("MainMenu");
        // The free-heart stamp set below equals this time, so 0 minutes have elapsed and no refill
        // can add to the Health that the tests count.
        device.set({2026, 6, 5, 10, 0});
        // Rewards fully wait: the free hearts are not due.
        prefs.setInt("FreeTimerMainMenuAddHealth_Month", 6);
        prefs.setInt("FreeTimerMainMenuAddHealth_Day", 5);
        prefs.setInt("FreeTimerMainMenuAddHealth_Hour", 10);
        prefs.setInt("FreeTimerMainMenuAddHealth_Min", 0);
    }
    // The label hangs two levels down, button > Cooldown > Time, because the tests find the badge
    // as the label's parent. The label comes back through the reference, the button as the result.
    rb::Button& button(const std::string& name, rb::Text*& timer) {
        rb::GameObject& b = object(name);
        rb::GameObject& badge = object("Cooldown", &b.transform());
        timer = &object("Time", &badge.transform()).addComponent<rb::Text>();
        return b.addComponent<rb::Button>();
    }
    MainMenuStars& menu() {
        rb::Text *starTimer = nullptr, *heartTimer = nullptr;
        rb::Button& stars = button("AddStars", starTimer);
        rb::Button& hearts = button("AddHealth", heartTimer);
        rb::Text& total = object("Total").addComponent<rb::Text>();
        rb::GameObject& ads = object("Ads");
        RewardedADS& rewarded = ads.addComponent<RewardedADS>();
        return add<MainMenuStars>(object("Menu"), [&](MainMenuStars& m) {
            m._addStars = &stars;
            m._addHealth = &hearts;
            m._textStars = &total;
            m._textTimer = starTimer;
            m._textTimerHealth = heartTimer;
            m._rewardedADS = &rewarded;
        });
    }
};

TEST_F(RewardsTest, EachRewardGivesItsPrizeAndStartsItsCooldown) {
    prefs.setInt("Health", 3);
    prefs.setInt("Level4_stars", 3);
    MainMenuStars& m = menu();
    runFor(0.1f);
    EXPECT_TRUE(m._addStars->interactable);
    EXPECT_FALSE(m._textTimer->gameObject().parent()->activeSelf());

    m.AddStars(true);
    EXPECT_EQ(prefs.getInt("ADSStars", 0), 1);
    // Level4's 3 stars and the 1 star from the ad make the total of 4 that the label shows.
    EXPECT_EQ(prefs.getInt("Star", 0), 4);
    EXPECT_EQ(m._textStars->text, "4");
    EXPECT_FALSE(m._addStars->interactable);
    EXPECT_TRUE(m._textTimer->gameObject().parent()->activeSelf());
    // No time has passed since the stamp, so the whole cooldown is shown: 12 hours for stars, 1
    // hour for hearts.
    EXPECT_EQ(m._textTimer->text, "12 h");
    EXPECT_EQ(prefs.getInt("TimerMainMenuAddStars_Day", 0), 5);
    EXPECT_EQ(prefs.getInt("TimerMainMenuAddStars_Hour", 0), 10);

    m.AddHealth(true);
    EXPECT_EQ(prefs.getInt("Health", 0), 5);
    EXPECT_FALSE(m._addHealth->interactable);
    EXPECT_EQ(m._textTimerHealth->text, "1 h");
    EXPECT_EQ(prefs.getInt("TimerMainMenuAddHealth_Month", 0), 6);

    // The one-heart reward has no cooldown, and hearts may pass 5.
    m.AddOneHealth(true);
    m.AddOneHealth(true);
    EXPECT_EQ(prefs.getInt("Health", 0), 7);
    EXPECT_FALSE(prefs.has("TimerMainMenuAddHealth_Min"));
}

TEST_F(RewardsTest, APressAsksTheAdsForItsKindOnce) {
    MainMenuStars& m = menu();
    runFor(0.1f);
    m._addStars->click();
    EXPECT_EQ(runtime->log().count("Loading the rewarded ad."), 1);
    m._addHealth->click();
    EXPECT_EQ(runtime->log().count("Loading the rewarded ad."), 2);
    // Enabled again, the menu does not bind its buttons a second time.
    m.gameObject().setActive(false);
    m.gameObject().setActive(true);
    runFor(0.1f);
    // A second handler would make one press ask for two ads.
    EXPECT_EQ(m._addStars->onClick().count(), 1);
    // Nothing is granted without an ads SDK.
    EXPECT_EQ(prefs.getInt("ADSStars", 0), 0);
}

TEST_F(RewardsTest, AGiftIsGrantedEachTimeItsWindowOpensOnItsDay) {
    prefs.setInt("Dayily", 2);
    prefs.setInt("Health", 1);
    rb::GameObject& window = object("Daily");
    window.setActive(false);
    rb::GameObject& light = object("Light", &window.transform());
    rb::GameObject& shadow = object("Shadow", &window.transform());
    add<AddGift>(window, [&](AddGift& g) {
        g._day = 2;
        g._heal = 1;
        g._gold = 20;
        g._light = &light;
        g._shadow = &shadow;
    });
    // Health starts at 1, so opening n begins with n hearts and ends with n + 1. Gold starts from
    // nothing and reaches 20, then 40.
    for (int opening = 1; opening <= 2; ++opening) {
        window.setActive(true);
        EXPECT_EQ(prefs.getInt("Health", 0), opening) << "not before 10 ms";
        runFor(0.05f);
        EXPECT_EQ(prefs.getInt("Health", 0), 1 + opening);
        EXPECT_EQ(prefs.getInt("Gold", 0), 20 * opening);
        EXPECT_TRUE(light.activeSelf());
        EXPECT_FALSE(shadow.activeSelf());
        window.setActive(false);
    }
    struct Case {
        int streak;
        bool light, shadow;
    };
    // The gift belongs to day 2. A streak of 3 is past it and shows the shadow; a streak of 1 has
    // not reached it and shows neither mark.
    for (const Case c : {Case{3, false, true}, Case{1, false, false}}) {
        prefs.setInt("Dayily", c.streak);
        window.setActive(true);
        runFor(0.05f);
        EXPECT_EQ(light.activeSelf(), c.light) << c.streak;
        EXPECT_EQ(shadow.activeSelf(), c.shadow) << c.streak;
        window.setActive(false);
    }
    // Still the 3 hearts left by the two openings on day 2: the openings at streaks 3 and 1
    // granted nothing.
    EXPECT_EQ(prefs.getInt("Health", 0), 3);
}

}  // namespace
}  // namespace game_test
