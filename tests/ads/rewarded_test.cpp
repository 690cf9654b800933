// Rewarded ads: a grant exactly once, after the reward's events; a fresh ad
// for every show; nothing without an ad.
#include "ads/RewardedADS.h"
#include "ads_fixture.h"

namespace game_test {
namespace {

class RewardedTest : public AdsTest {
protected:
    RewardedTest() {
        load("MainMenu");
        ads = &add<RewardedADS>(object("Rewards"));
        frames(3);  // started, initialised, its first ad loaded
    }
    RewardedADS* ads = nullptr;
};

TEST_F(RewardedTest, TheGrantComesOnceAndAfterTheRewardsEvents) {
    std::vector<std::string> grants;
    ads->ShowReward(RewardedADS::RewardGif::OneStar, [&](bool earned) {
        grants.push_back(std::string(earned ? "true" : "false") + " after " +
                         std::to_string(analytics.count("ads_rew_firts_mainmenu")) + "," +
                         std::to_string(analytics.count("ads_rew_mainmenu")));
    });
    runFor(0.4f);
    EXPECT_TRUE(grants.empty());
    runFor(0.2f);
    EXPECT_EQ(grants, (std::vector<std::string>{"true after 1,1"}));
    runFor(2);
    EXPECT_EQ(grants.size(), 1u);
    EXPECT_EQ(analytics.sent(),
              (std::vector<std::string>{"ads_rew_firts_mainmenu", "ads_rew_mainmenu"}));
}

TEST_F(RewardedTest, EveryShowDiscardsTheAdItHeldForAFreshOne) {
    const rb::AdHandle held = ads->_rewardedAd;
    ASSERT_TRUE(held);
    ads->ShowReward(RewardedADS::RewardGif::OneHealth, [](bool) {});
    EXPECT_EQ(held->state(), rb::Ad::State::Destroyed);
    frames(2);
    ASSERT_TRUE(sdk.showing());
    EXPECT_NE(sdk.showing()->ad, held);
    EXPECT_EQ(sdk.showing()->ad, ads->_rewardedAd);
}

TEST_F(RewardedTest, AFailedLoadGrantsNothingAndTheKindsKeepTheirOwnFirsts) {
    int grants = 0;
    sdk.script(rb::AdsSdk::Outcome::Fail);
    ads->ShowReward(RewardedADS::RewardGif::FourStars, [&](bool) { ++grants; });
    runFor(2);
    EXPECT_EQ(grants, 0);
    EXPECT_FALSE(sdk.showing());
    EXPECT_TRUE(analytics.sent().empty());
    // The retry a second later left an ad; it is not shown until asked.
    EXPECT_TRUE(ads->_rewardedAd);
    // First of its kind, whatever came before of other kinds.
    prefs.setInt("FirstRewardOneStar", 1);
    ads->ShowReward(RewardedADS::RewardGif::OneHealth, [&](bool) { ++grants; });
    runFor(0.6f);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(analytics.sent(),
              (std::vector<std::string>{"ads_rew_firts_addheart", "ads_rew_addheart"}));
    EXPECT_EQ(prefs.getInt("FirstRewardOneHealth", 0), 1);
}

}  // namespace
}  // namespace game_test
