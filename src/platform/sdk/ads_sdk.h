#pragma once
// The ads SDK stand-in: initialisation; interstitial, rewarded and banner ads
// with their loads, shows and callbacks.
//
// Like a phone's SDK it answers on its own thread: every callback the game
// passes runs there, or, once deliverTo() names the runtime's main-thread
// queue, is posted from there to the main thread. The game's calls and the
// simulation's (script, advance, the shown ad) belong to the main thread.
//
// Loads fill or fail by the fill rate, or as a script says, after the
// latency. A shown ad closes by itself after closeSeconds (a rewarded ad earns
// its reward first), unless a player is there to close it: then a rewarded
// ad earns after its countdown and both wait for the close (closeShown()).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/sdk/ad.h"
#include "platform/sdk/sdk_thread.h"

namespace rb {

class MainThreadQueue;

struct AdsSettings {
    double fillRate = 1;        // share of loads that fill, 0..1
    int latencyMs = 0;          // initialisation and each load take this long
    double closeSeconds = 0.5;  // a shown ad closes by itself after this
    bool playerCloses = false;  // instead, a player closes it
    double rewardSeconds = 5;   // a watched rewarded video's countdown
    // Each frame waits for the callbacks due by then, so a run repeats
    // exactly; the window lets them come as they come.
    bool settleEachFrame = true;
};

class AdsSdk {
public:
    using Settings = AdsSettings;
    // What a script can say about the next load (Fill, Fail) or show (Earn:
    // watched to the end; Close: closed at once, earning nothing).
    enum class Outcome { Fill, Fail, Earn, Close };

    using Done = std::function<void()>;
    using Loaded = std::function<void(AdHandle ad, std::optional<AdError> error)>;
    using Failed = std::function<void(AdError error)>;
    using Earned = std::function<void()>;

    // The full-screen ad on screen.
    struct Showing {
        AdHandle ad;
        std::int64_t shownMs = 0;
        std::int64_t earnMs = -1;   // rewarded: when the reward is earned; -1 never
        std::int64_t closeMs = -1;  // when it closes by itself; -1 the player closes it
        bool earned = false;
        Earned onEarned;
    };

    // `runs`: where its answers are made (a thread of its own unless the
    // build has none; see SdkThread).
    explicit AdsSdk(Settings settings = {}, SdkThread::Runs runs = SdkThread::kDefaultRuns);
    ~AdsSdk();
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    Settings& settings() { return settings_; }
    // Null: callbacks run on the SDK's thread.
    void deliverTo(MainThreadQueue* queue) { queue_ = queue; }

    // ---- the game's calls
    // The callback runs once initialisation is complete (at once, a frame
    // later, once it is).
    void initialize(Done onComplete);
    // Interstitial or rewarded. The callback gets the ad, or none and the error.
    void load(AdFormat format, const std::string& unitId, const AdRequest& request, Loaded done);
    bool canShow(const AdHandle& ad) const;
    // A rewarded ad calls onEarned once the player has earned the reward.
    void show(const AdHandle& ad, Earned onEarned = {});
    void destroy(const AdHandle& ad);
    std::string responseInfo(const AdHandle& ad) const;

    AdHandle createBanner(const std::string& unitId, AdSize size, AdPosition position);
    void setLoadFailedHandler(const AdHandle& banner, Failed handler);
    // Loads the banner and shows it once loaded.
    void loadBanner(const AdHandle& banner, const AdRequest& request);

    // ---- the simulation
    void script(Outcome next);
    // Moves the SDK's time on, once a frame: a shown ad earns and closes when
    // due, and (settling) every callback due by now has been delivered on return.
    void advance(std::int64_t nowMs);
    const Showing* showing() const { return showing_ ? &*showing_ : nullptr; }
    // Seconds left of a watched rewarded video's countdown.
    double countdownSeconds() const;
    // The player closed the shown ad: a reward not yet earned is lost.
    void closeShown();
    // The banners on screen.
    std::vector<AdHandle> shownBanners() const;
    bool bannerShown() const;
    SdkThread& thread() { return thread_; }

    // The SDK of this run, or null (a run without ads).
    static AdsSdk* current();
    static void setCurrent(AdsSdk* sdk);

private:
    // Whether the next load fills (or the error it fails with).
    std::optional<AdError> nextLoadError(const std::string& unitId);
    // Runs fn on the SDK's thread when due, then hands it on.
    void deliver(std::int64_t dueMs, std::function<void()> fn);
    std::int64_t readyMs() const;

    Settings settings_;
    MainThreadQueue* queue_ = nullptr;
    std::int64_t now_ = 0;
    std::optional<std::int64_t> initializedMs_;  // when initialisation completes
    std::deque<Outcome> loadScript_;
    std::deque<Outcome> showScript_;
    std::minstd_rand fill_{20260615};
    int nextId_ = 0;
    std::map<int, Failed> bannerFailed_;
    std::vector<std::weak_ptr<Ad>> banners_;
    std::optional<Showing> showing_;
    SdkThread thread_;  // last: stops before the rest goes
};

}  // namespace rb
