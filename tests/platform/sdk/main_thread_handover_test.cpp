// The ads SDK's callbacks come from its own thread while the main thread goes
// on with its frames, as in the window; handed over through the main
// thread's queue, they touch main-thread state only there. Run under
// ThreadSanitizer by the test command.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/async.h"
#include "platform/sdk/ads_sdk.h"

namespace rb {
namespace {

TEST(MainThreadHandoverTest, CallbacksFromTheSdkThreadRunOnlyOnTheMainThread) {
    MainThreadQueue mainThread;
    AdsSettings settings;
    settings.settleEachFrame = false;  // the SDK thread runs alongside the frames
    settings.fillRate = 0.7;
    AdsSdk sdk(settings);
    sdk.deliverTo(&mainThread);
    const std::thread::id mainId = std::this_thread::get_id();

    // Main-thread state, unguarded: only handed-over callbacks may touch it.
    std::vector<AdHandle> held;
    int answers = 0, failures = 0, rewards = 0, initialised = 0;
    bool offThread = false;
    constexpr int kLoads = 300;
    sdk.initialize([&] { ++initialised; });
    const auto start = std::chrono::steady_clock::now();
    std::int64_t now = 0;
    // Each show lasts 0.5 s, so rewards come every 30 frames or so.
    for (int frame = 0; (answers < kLoads || rewards < 5) && frame < 100000; ++frame) {
        if (frame < kLoads) {
            sdk.load(frame % 2 ? AdFormat::Rewarded : AdFormat::Interstitial, "unit", {},
                     [&](AdHandle ad, std::optional<AdError> error) {
                         offThread = offThread || std::this_thread::get_id() != mainId;
                         ++answers;
                         if (error) ++failures;
                         if (ad) held.push_back(std::move(ad));
                     });
        }
        // Show what came, as the game does between frames.
        for (AdHandle& ad : held)
            if (sdk.canShow(ad)) sdk.show(ad, [&] { ++rewards; });
        now += 16;
        sdk.advance(now);
        mainThread.drain();
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) break;
    }
    // The last answers may still be on their way.
    for (int i = 0; i < 2000 && answers < kLoads; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mainThread.drain();
    }
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(answers, kLoads);
    EXPECT_GT(failures, 0);
    EXPECT_GT(rewards, 0);
    EXPECT_FALSE(offThread);
}

// Without threads the answers are made inside advance(), yet they still wait
// for the main thread's turn to drain its queue, as they would from a thread.
TEST(MainThreadHandoverTest, WithoutThreadsAnswersStillWaitForTheQueuesTurn) {
    MainThreadQueue mainThread;
    AdsSettings settings;
    settings.latencyMs = 100;
    AdsSdk sdk(settings, SdkThread::Runs::inAdvance);
    sdk.deliverTo(&mainThread);
    int initialised = 0, answers = 0;
    sdk.initialize([&] { ++initialised; });
    sdk.load(AdFormat::Interstitial, "unit", {},
             [&](AdHandle ad, std::optional<AdError> error) { answers += ad && !error; });
    sdk.advance(99);
    mainThread.drain();
    EXPECT_EQ(initialised, 0);  // not due yet
    sdk.advance(100);
    EXPECT_EQ(initialised, 0);  // made, but handed over
    mainThread.drain();
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(answers, 0);  // a load waits for the initialisation, then takes its own time
    sdk.advance(200);
    EXPECT_EQ(answers, 0);
    mainThread.drain();
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace rb
