// The ads SDK answers on its own thread. With a main-thread queue every
// callback reaches the game on the main thread, when the frame drains the
// queue: no game state is ever touched from the SDK's thread. The test command
// also runs this under ThreadSanitizer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/async.h"
#include "platform/sdk/ads_sdk.h"

namespace rb {
namespace {

TEST(AdsHandOverTest, EveryCallbackRunsOnTheMainThreadWhenTheQueueIsDrained) {
    MainThreadQueue queue;
    AdsSdk::Settings settings;
    settings.latencyMs = 50;
    AdsSdk sdk(settings);
    sdk.deliverTo(&queue);
    const std::thread::id mainThread = std::this_thread::get_id();
    // Game state, as a behaviour's fields are: only the main thread may touch it.
    std::vector<std::string> seen;
    int gold = 0;
    const auto note = [&](const char* what) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread) << what;
        seen.emplace_back(what);
    };
    sdk.initialize([&] {
        note("initialized");
        sdk.load(AdFormat::Rewarded, "rewarded-unit", AdRequest{},
                 [&](AdHandle ad, std::optional<AdError> error) {
                     note(error ? "failed" : "loaded");
                     if (ad)
                         sdk.show(ad, [&] {
                             note("earned");
                             gold += 25;
                         });
                 });
    });
    for (std::int64_t ms = 0; ms <= 10000 && seen.size() < 3; ms += 16) {
        sdk.advance(ms);
        EXPECT_EQ(gold, seen.size() == 3 ? 25 : 0);  // read between frames, as the HUD does
        queue.drain();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"initialized", "loaded", "earned"}));
    EXPECT_EQ(gold, 25);
}

}  // namespace
}  // namespace rb
