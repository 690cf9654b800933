// The simulated ads SDK: loads that fill or fail as configured or scripted,
// after their latency; shows that earn and close; banners; and callbacks
// handed to the main thread's queue, never run before it drains them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/async.h"
#include "platform/sdk/ads_sdk.h"

namespace rb {
namespace {

class AdsSdkTest : public ::testing::Test {
protected:
    AdsSdkTest() { sdk.deliverTo(&mainThread); }

    // One frame of the given length: the SDK's time moves on, then the main
    // thread runs what was handed to it.
    void frame(std::int64_t ms = 16) {
        now += ms;
        sdk.advance(now);
        mainThread.drain();
    }
    // Loads one ad; its outcome lands in `loaded` / `error`.
    void load(AdFormat format = AdFormat::Interstitial, const std::string& unit = "unit") {
        sdk.load(format, unit, AdRequest{{"archery"}},
                 [this](AdHandle ad, std::optional<AdError> e) {
                     ++callbacks;
                     loaded = std::move(ad);
                     error = std::move(e);
                     onMainThread = std::this_thread::get_id() == mainId;
                 });
    }

    MainThreadQueue mainThread;
    AdsSdk sdk;
    std::int64_t now = 0;
    int callbacks = 0;
    AdHandle loaded;
    std::optional<AdError> error;
    bool onMainThread = false;
    const std::thread::id mainId = std::this_thread::get_id();
};

TEST_F(AdsSdkTest, ALoadAnswersOnTheMainThreadInTheNextFrame) {
    bool initialised = false;
    sdk.initialize([&] { initialised = true; });
    load();
    EXPECT_EQ(callbacks, 0);
    // Delivered by the SDK thread, but run only when the main thread drains.
    sdk.advance(now + 16);
    EXPECT_EQ(callbacks, 0);
    mainThread.drain();
    EXPECT_TRUE(initialised);
    ASSERT_EQ(callbacks, 1);
    EXPECT_TRUE(onMainThread);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(error);
    EXPECT_TRUE(sdk.canShow(loaded));
    EXPECT_EQ(sdk.responseInfo(loaded),
              "simulated interstitial ad 1 for ad unit unit, keyword archery");
}

TEST_F(AdsSdkTest, WithoutAQueueCallbacksRunOnTheSdkThread) {
    AdsSdk raw;
    std::thread::id where;
    raw.load(AdFormat::Rewarded, "unit", {},
             [&](AdHandle, std::optional<AdError>) { where = std::this_thread::get_id(); });
    raw.advance(16);
    EXPECT_NE(where, std::thread::id());
    EXPECT_NE(where, mainId);
}

TEST_F(AdsSdkTest, LoadsFillOrFailAsScriptedThenByTheFillRate) {
    sdk.script(AdsSdk::Outcome::Fail);
    sdk.script(AdsSdk::Outcome::Fill);
    load();
    frame();
    EXPECT_FALSE(loaded);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text(), "Code: 3, Message: No fill.");
    load();
    frame();
    EXPECT_TRUE(loaded);
    // No unit identifier is a request error, whatever the script says.
    load(AdFormat::Interstitial, "");
    frame();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 1);
    // A fill rate of 0 fills nothing, 1 everything; in between some of each.
    for (const auto& [rate, fills] : {std::pair{0.0, 0}, std::pair{1.0, 40}}) {
        sdk.settings().fillRate = rate;
        int filled = 0;
        for (int i = 0; i < 40; ++i) {
            load();
            frame();
            filled += loaded ? 1 : 0;
        }
        EXPECT_EQ(filled, fills) << rate;
    }
    sdk.settings().fillRate = 0.5;
    int filled = 0;
    for (int i = 0; i < 200; ++i) {
        load();
        frame();
        filled += loaded ? 1 : 0;
    }
    EXPECT_GT(filled, 60);
    EXPECT_LT(filled, 140);
}

TEST_F(AdsSdkTest, LatencyHoldsInitialisationAndLoadsBack) {
    sdk.settings().latencyMs = 500;
    bool initialised = false;
    sdk.initialize([&] { initialised = true; });
    load();
    frame(400);
    EXPECT_FALSE(initialised);
    frame(100);
    EXPECT_TRUE(initialised);
    // The load waited for the initialisation, then took its own time.
    EXPECT_EQ(callbacks, 0);
    frame(499);
    EXPECT_EQ(callbacks, 0);
    frame(1);
    EXPECT_EQ(callbacks, 1);
    // Once initialised, a new caller hears so in the next frame.
    bool again = false;
    sdk.initialize([&] { again = true; });
    frame();
    EXPECT_TRUE(again);
}

TEST_F(AdsSdkTest, AShownAdClosesByItselfAndARewardedOneEarnsFirst) {
    load(AdFormat::Rewarded);
    frame();
    AdHandle ad = loaded;
    int earned = 0;
    sdk.show(ad, [&] { ++earned; });
    ASSERT_TRUE(sdk.showing());
    EXPECT_FALSE(sdk.canShow(ad));
    frame(499);
    EXPECT_EQ(earned, 0);
    frame(1);
    EXPECT_EQ(earned, 1);
    EXPECT_FALSE(sdk.showing());
    frame(1000);
    EXPECT_EQ(earned, 1);
    // Shown once, it cannot be shown again.
    sdk.show(ad, [&] { ++earned; });
    EXPECT_FALSE(sdk.showing());
}

TEST_F(AdsSdkTest, AnAdClosedEarlyEarnsNothing) {
    // Scripted: closed at once.
    load(AdFormat::Rewarded);
    frame();
    int earned = 0;
    sdk.script(AdsSdk::Outcome::Close);
    sdk.show(loaded, [&] { ++earned; });
    frame();
    EXPECT_FALSE(sdk.showing());
    // A player closing before the countdown ends; another who waits it out
    // is paid then, and the ad stays until closed.
    sdk.settings().playerCloses = true;
    sdk.settings().rewardSeconds = 5;
    for (const bool waits : {false, true}) {
        load(AdFormat::Rewarded);
        frame();
        sdk.show(loaded, [&] { ++earned; });
        frame(waits ? 5000 : 4000);
        EXPECT_EQ(sdk.countdownSeconds(), waits ? 0 : 1);
        EXPECT_TRUE(sdk.showing());
        sdk.closeShown();
        frame();
        EXPECT_EQ(earned, waits ? 1 : 0);
    }
}

TEST_F(AdsSdkTest, ABannerShowsOnceLoadedAndReportsAFailedLoad) {
    AdHandle banner = sdk.createBanner("banner", AdSize::fullWidthAdaptive(), AdPosition::Bottom);
    std::vector<std::string> failures;
    sdk.setLoadFailedHandler(banner, [&](AdError e) { failures.push_back(e.text()); });
    sdk.loadBanner(banner, {});
    EXPECT_FALSE(sdk.bannerShown());
    frame();
    EXPECT_TRUE(sdk.bannerShown());
    sdk.destroy(banner);
    EXPECT_FALSE(sdk.bannerShown());

    AdHandle failing = sdk.createBanner("banner", {}, AdPosition::Bottom);
    sdk.setLoadFailedHandler(failing, [&](AdError e) { failures.push_back(e.text()); });
    sdk.script(AdsSdk::Outcome::Fail);
    sdk.loadBanner(failing, {});
    frame();
    EXPECT_EQ(failures, (std::vector<std::string>{"Code: 3, Message: No fill."}));
    EXPECT_FALSE(sdk.bannerShown());

    // Destroyed while it loads, a banner stays gone; dropped, it goes too.
    AdHandle quick = sdk.createBanner("banner", {}, AdPosition::Bottom);
    sdk.loadBanner(quick, {});
    sdk.destroy(quick);
    frame();
    EXPECT_FALSE(sdk.bannerShown());
    AdHandle dropped = sdk.createBanner("banner", {}, AdPosition::Bottom);
    sdk.loadBanner(dropped, {});
    frame();
    EXPECT_TRUE(sdk.bannerShown());
    dropped.reset();
    EXPECT_FALSE(sdk.bannerShown());
}

}  // namespace
}  // namespace rb
