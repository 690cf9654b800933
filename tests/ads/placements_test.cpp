// The banner and interstitial placements: which instance stays, what one
// request shows, retries that end with their scene, and banners that go
// with theirs.
#include "ads/BannerADS.h"
#include "ads/IntersitADSLevel.h"
#include "ads/Interstitial.h"
#include "ads_fixture.h"

namespace game_test {
namespace {

TEST_F(AdsTest, TheFirstInterstitialStaysForTheRunALaterOneLivesWithItsScene) {
    load("MainMenu");
    Interstitial& first = add<Interstitial>(object("Interstitial"));
    EXPECT_EQ(Interstitial::Instance(), &first);
    load("Level1");
    EXPECT_EQ(Interstitial::Instance(), &first);
    load("MainMenu");
    add<Interstitial>(object("Interstitial"));
    EXPECT_EQ(Interstitial::Instance(), &first);
    // The later one goes with the menu and takes the request with it.
    prefs.setInt("Interstitial", 1);
    load("Level1");
    frame();
    EXPECT_EQ(prefs.getInt("Interstitial", -1), 0);
    EXPECT_EQ(Interstitial::Instance(), &first);
    runtime->destroy(first.gameObject());
    frame();
}

TEST_F(AdsTest, OneRequestShowsOneInterstitialHoweverOftenItWasMade) {
    load("MainMenu");
    Interstitial& menu = add<Interstitial>(object("Interstitial"));
    frames(3);
    prefs.setInt("Interstitial", 1);
    prefs.setInt("Interstitial", 1);
    menu.ShowAd();
    menu.ShowAd();
    EXPECT_EQ(logged("Showing interstitial ad."), 1);
    EXPECT_EQ(prefs.getInt("Interstitial", -1), 0);
    // No ad ready: the request is cleared all the same, and not tried again.
    frames(40);
    sdk.script(rb::AdsSdk::Outcome::Fail);
    menu.LoadInterstitialAd();
    frames(2);
    prefs.setInt("Interstitial", 1);
    menu.ShowAd();
    menu.ShowAd();
    EXPECT_EQ(logged("Interstitial ad is not ready yet."), 1);
    EXPECT_EQ(prefs.getInt("Interstitial", -1), 0);
    runtime->destroy(menu.gameObject());
    frame();
}

TEST_F(AdsTest, AFailedLevelLoadIsRetriedEverySecondWhileItsSceneLasts) {
    load("Level7");
    for (int i = 0; i < 3; ++i) sdk.script(rb::AdsSdk::Outcome::Fail);
    add<IntersitADSLevel>(object("Ads"));
    // First frame: the SDK starts; next: its answer and the load; next: the failure.
    frames(3);
    ASSERT_EQ(logged("interstitial ad failed to load an ad with error : "), 1);
    EXPECT_EQ(logged("Loading the interstitial ad."), 1);
    runFor(0.98f);
    EXPECT_EQ(logged("Loading the interstitial ad."), 1);
    runFor(0.04f);
    EXPECT_EQ(logged("Loading the interstitial ad."), 2);
    frames(2);
    EXPECT_EQ(logged("interstitial ad failed to load an ad with error : "), 2);
    // The level goes before the next try: there is none.
    load("Level8");
    runFor(3);
    EXPECT_EQ(logged("Loading the interstitial ad."), 2);
}

TEST_F(AdsTest, NoBannerInTheMainMenuAndALevelsBannerGoesWithIt) {
    load("MainMenu");
    add<BannerADS>(object("Banner"));
    frames(5);
    EXPECT_FALSE(sdk.bannerShown());
    EXPECT_EQ(analytics.count("banner_enable_0"), 2);
    load("Level7");
    add<BannerADS>(object("Banner"));
    frames(5);
    EXPECT_TRUE(sdk.bannerShown());
    EXPECT_EQ(analytics.count("banner_enable_1"), 1);
    load("MainMenu");
    frame();
    EXPECT_FALSE(sdk.bannerShown());
}

}  // namespace
}  // namespace game_test
