#pragma once
// Everything a run of the game needs, wired together: the store, the clocks,
// the runtime and the engine's subsystems in frame order. Used by the window,
// the scenario runner, tests and benchmarks alike.
#include <memory>
#include <string>

#include "platform/core/clocks.h"
#include "platform/core/reference_canvas.h"
#include "platform/core/runtime.h"
#include "platform/prefs/pref_store.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/push_sdk.h"

namespace rb {
class Input;
class RenderSystem;
class UISystem;
class TweenSystem;
class SceneFade;
class PhysicsWorld;
class AdScreen;
}  // namespace rb

namespace rb {

struct GameHostOptions {
    std::string assetsDir;
    // Where the store, the analytics log and the debug log file live; empty:
    // a fresh store in memory and no files.
    std::string dataDir;
    bool verbose = false;                  // the whole debug log to standard error
    const WallClock* wallClock = nullptr;  // default: system clocks
    const DeviceClock* deviceClock = nullptr;
    int screenWidth = kReferenceWidth;
    int screenHeight = kReferenceHeight;
};

class GameHost {
public:
    explicit GameHost(const GameHostOptions& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    Runtime& runtime() { return *runtime_; }
    PrefStore& prefs() { return *prefs_; }
    AnalyticsSdk& analytics() { return *analytics_; }
    Input& input() { return *input_; }
    RenderSystem& render() { return *render_; }
    UISystem& ui() { return *ui_; }
    TweenSystem& tweens() { return *tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    AdsSdk& ads() { return *ads_; }
    PushSdk& push() { return *push_; }

    // The final save, while the debug log still listens: false (and a log line)
    // when changes of this run did not reach the store file.
    bool saveProgress(std::string& error);

    // The default asset folder of this build.
    static std::string defaultAssetsDir();
    // The debug log file of a data directory (the previous run's: + ".1").
    static std::string logFilePath(const std::string& dataDir);

private:
    bool captureOffscreen(const std::string& path, int scale, std::string& why);

    struct StoreLog;
    struct StoreGroups;
    std::shared_ptr<StoreLog> storeLog_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<AnalyticsSdk> analytics_;
    std::unique_ptr<Runtime> runtime_;
    // Subsystems, in the order they join the frame.
    std::unique_ptr<StoreGroups> storeGroups_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<UISystem> ui_;
    std::unique_ptr<SceneFade> fade_;  // over everything, the UI included
    // The SDKs answer on the main thread's queue, so they go before the runtime.
    std::unique_ptr<AdsSdk> ads_;
    std::unique_ptr<AdScreen> adScreen_;
    std::unique_ptr<PushSdk> push_;
};

// The simulated ads SDK's fill and timing from the configuration; absent
// settings keep the defaults (every load fills at once, a shown ad closes
// after 0.5 s).
AdsSdk::Settings adsSettingsFromConfig();

// Registers the engine's own component types, once.
void registerEngineComponents();

}  // namespace rb
