/*
 * Builds a whole game run and takes it apart again. The constructor opens the store and analytics,
 * then the runtime, then the subsystems, and last installs handlers that point back at the host.
 * Store log lines pass through a StoreLog shared with the store's callback: kept in a list until
 * the runtime exists, posted to its main thread afterwards. The destructor cuts the capture
 * handler and the log link, then drops the subsystems ahead of the runtime; the store and
 * analytics outlive both.
 */
#include "app/game_host.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

#include "game/install_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component_types.h"
#include "platform/device/app_config.h"
#include "platform/device/screen_capture.h"
#include "platform/input/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"
#include "platform/render/scene_fade.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/png_file.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_system.h"

namespace rb {

void registerEngineComponents() {
    // Each GameHost constructor calls this, so the flag keeps a second host in the same process
    // from registering the types again.
    static bool done = false;
    if (done) return;
    done = true;
    ComponentTypes& types = ComponentTypes::shared();
    registerCoreComponents(types);
    registerAudioComponents(types);
    registerRenderComponents(types);
    registerUiComponents(types);
    registerPhysicsComponents(types);
}

std::string GameHost::logFilePath(const std::string& dataDir) {
    return dataDir + "/ravelbrook.log";
}

std::string GameHost::defaultAssetsDir() {
    // A variable that is set but empty counts as not set, and the built-in folder is used.
    if (const char* env = std::getenv("RAVELBROOK_ASSETS"); env && *env) return env;
    return RB_ASSETS_DIR;
}

// The store may write log lines from its writer thread; they reach the debug
// log through the main-thread queue.
struct GameHost::StoreLog {
    std::mutex mutex;
    Runtime* runtime = nullptr;
    std::vector<std::string> early;

    void write(const std::string& line) {
        // Held across both the check and the post, so the destructor can't clear the pointer and
        // free the runtime in between.
        std::lock_guard lock(mutex);
        if (runtime)
            runtime->mainThread().post([rt = runtime, line] { rt->log().warn(line); });
        else if (early.size() < 100)
            early.push_back(line);
    }
};

// Each frame's writes reach the store file together (see PrefStore::setGrouped);
// a frame begins by ending the group of the one before.
struct GameHost::StoreGroups final : Subsystem {
    explicit StoreGroups(PrefStore& store) : prefs(store) { prefs.setGrouped(true); }
    void beginFrame() override { prefs.endGroup(); }
    PrefStore& prefs;
};

GameHost::GameHost(const GameHostOptions& options) : storeLog_(std::make_shared<StoreLog>()) {
    registerEngineComponents();
    if (options.dataDir.empty()) {
        prefs_ = std::make_unique<PrefStore>();
        analytics_ = std::make_unique<AnalyticsSdk>();
    } else {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        prefs_ = std::make_unique<PrefStore>(
            options.dataDir + "/" + PrefStore::kFileName,
            [log = storeLog_](const std::string& line) { log->write(line); });
        analytics_ = std::make_unique<AnalyticsSdk>(options.dataDir + "/analytics.jsonl");
    }
    AnalyticsSdk::setCurrent(analytics_.get());
    RuntimeConfig config;
    config.assetsDir = options.assetsDir.empty() ? defaultAssetsDir() : options.assetsDir;
    config.prefs = prefs_.get();
    config.wallClock = options.wallClock;
    config.deviceClock = options.deviceClock;
    config.screenWidth = options.screenWidth;
    config.screenHeight = options.screenHeight;
    runtime_ = std::make_unique<Runtime>(config);
    // Lines the store wrote while opening (a file moved aside) go to the debug log.
    std::lock_guard lock(storeLog_->mutex);
    runtime_->log().verbose = options.verbose;
    if (!options.dataDir.empty() && !runtime_->log().openFile(logFilePath(options.dataDir)))
        runtime_->log().warn("cannot write the log file " + logFilePath(options.dataDir));
    // The lock taken above lasts until the constructor returns. A line from the writer thread
    // therefore lands either in this list or, after waiting, in the runtime's queue, and the early
    // ones come first.
    for (const auto& line : storeLog_->early) runtime_->log().warn(line);
    storeLog_->early.clear();
    storeLog_->runtime = runtime_.get();
    storeGroups_ = std::make_unique<StoreGroups>(*prefs_);
    runtime_->addSubsystem(storeGroups_.get());
    input_ = std::make_unique<Input>(*runtime_);
    physics_ = std::make_unique<PhysicsWorld>(*runtime_);
    // The game joins the engine before any content loads.
    installGame(*physics_);
    tweens_ = std::make_unique<TweenSystem>(*runtime_);
    render_ = std::make_unique<RenderSystem>(*runtime_);
    ui_ = std::make_unique<UISystem>(*runtime_, *input_, render_.get());
    fade_ = std::make_unique<SceneFade>(*runtime_, *render_);
    // The ads SDK's callbacks come to the main thread; its ads show over the UI.
    ads_ = std::make_unique<AdsSdk>(adsSettingsFromConfig());
    ads_->deliverTo(&runtime_->mainThread());
    AdsSdk::setCurrent(ads_.get());
    adScreen_ = std::make_unique<AdScreen>(*runtime_, *input_, render_.get(), *ads_);
    push_ = std::make_unique<PushSdk>(runtime_->mainThread());
    PushSdk::setCurrent(push_.get());
    push_->start();
    // Headless, a screenshot is the frame drawn offscreen, kept in the data folder.
    ScreenCapture::setFolder(options.dataDir);
    ScreenCapture::setHandler([this](const std::string& path, int scale, std::string& why) {
        return captureOffscreen(path, scale, why);
    });
    // A press on a collider in the world reaches its object's "tapped" callback
    // (after the UI had its say).
    input_->addTapResolver([this](Vec2 screen) -> GameObject* {
        // Without a main camera, or a collider under the point, the tap names no object. The
        // lookup uses only the world x and y.
        const Camera* camera = Camera::main();
        if (!camera) return nullptr;
        const Vec3 world = camera->screenToWorld(screen);
        Collider2D* hit = physics_->overlapPoint({world.x, world.y});
        return hit ? &hit->gameObject() : nullptr;
    });
}

AdsSdk::Settings adsSettingsFromConfig() {
    AppConfig& config = AppConfig::shared();
    AdsSdk::Settings s;
    // Each default in s doubles as the fallback passed to the lookup. The cast below drops
    // fractions: a latency of 250.7 becomes 250.
    s.fillRate = config.number("adsFillRate", s.fillRate);
    s.latencyMs = static_cast<int>(config.number("adsLatencyMs", s.latencyMs));
    s.closeSeconds = config.number("adsCloseSeconds", s.closeSeconds);
    s.rewardSeconds = config.number("adsRewardSeconds", s.rewardSeconds);
    return s;
}

bool GameHost::captureOffscreen(const std::string& path, int scale, std::string& why) {
    // A host may run with drawing off, so the flag goes up just to build this list and is put back
    // before the early return. At scale 2, a 640 x 360 screen gives a 1280 x 720 picture.
    const bool drawing = render_->drawingEnabled;
    render_->drawingEnabled = true;
    render_->buildDrawList();
    render_->drawingEnabled = drawing;
    OffscreenTarget target(runtime_->screenWidth() * scale, runtime_->screenHeight() * scale);
    if (!target.ok()) {
        why = "cannot make an offscreen frame";
        return false;
    }
    return savePng(target.render(render_->drawList()), path, &why);
}

bool GameHost::saveProgress(std::string& error) {
    if (prefs_->close(error)) return true;
    runtime_->log().warn("prefs: " + error);
    return false;
}

GameHost::~GameHost() {
    // The handler holds this host's pointer, so it goes before the subsystems it draws with.
    ScreenCapture::setHandler(nullptr);
    ScreenCapture::setFolder({});
    {
        std::lock_guard lock(storeLog_->mutex);
        // prefs_ outlives the runtime, so lines it still writes must not be posted there; with
        // null they go to the early list.
        storeLog_->runtime = nullptr;
    }
    // storeGroups_ is destroyed after this body, so the runtime must let go of it here.
    runtime_->removeSubsystem(storeGroups_.get());
    // Subsystems leave the frame before the runtime goes.
    fade_.reset();
    // The ad screen was given *ads_, so it goes first; likewise the UI goes before the renderer
    // and input it was built with.
    adScreen_.reset();
    ads_.reset();
    push_.reset();
    ui_.reset();
    render_.reset();
    tweens_.reset();
    physics_.reset();
    input_.reset();
    runtime_.reset();
    // Cleared while analytics_ still exists: it is destroyed after this body, and the shared
    // pointer would otherwise dangle.
    AnalyticsSdk::setCurrent(nullptr);
}

}  // namespace rb
