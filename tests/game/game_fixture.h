/*
 * Builds a fresh runtime for each test and drives it by hand: a test loads a scene, adds objects
 * and components, then steps frames and looks at the result. The clocks, preferences and analytics
 * are members that the runtime or the SDK reaches through raw pointers, so the order of
 * construction and teardown matters. Component types and a few statics are shared by the whole
 * process and are registered once or reset here.
 */
#pragma once
// A headless runtime for the game's behaviours: manual clocks, an in-memory
// store and analytics, the primary pointer, and small level scenes named
// like the real ones ("Level7" at build index 7).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/game_registry.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component_types.h"
#include "platform/core/content_library.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/physics/physics_components.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/render_components.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/ui/ui_components.h"
#include "shooting/PlayerController.h"

namespace game_test {

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        // A static local runs its initialiser once per process, while the constructor runs for
        // each test, so the shared registries are filled only once.
        static const bool registered = [] {
            rb::ComponentTypes& types = rb::ComponentTypes::shared();
            rb::registerCoreComponents(types);
            rb::registerRenderComponents(types);
            rb::registerUiComponents(types);
            rb::registerAudioComponents(types);
            rb::registerPhysicsComponents(types);
            registerGameBehaviours(types, rb::AssetTypes::shared());
            return true;
        }();
        (void)registered;
        rb::AnalyticsSdk::setCurrent(&analytics);
        rb::RuntimeConfig config;
        config.assetsDir = std::string(RB_TESTS_DIR) + "/game/assets";
        config.prefs = &prefs;
        config.wallClock = &wall;
        config.deviceClock = &device;
        runtime = std::make_unique<rb::Runtime>(config);
        runtime->log().echoToStderr = false;
        input = std::make_unique<rb::Input>(*runtime);
        // This flag is static and would otherwise carry over from the previous test.
        PlayerController::isEnd = false;
    }
    ~GameTest() override {
        // Input was built on the runtime, so it goes first. Analytics is detached last, so it is
        // still current while the runtime shuts down.
        input.reset();
        runtime.reset();
        rb::AnalyticsSdk::setCurrent(nullptr);
    }

    void load(const std::string& scene) {
        std::string error;
        // A fatal failure returns from load only; the calling test carries on.
        ASSERT_TRUE(runtime->loadSceneNow(scene, &error)) << error;
    }
    void frame(float seconds = 1.0f / 60) {
        // The wall clock moves before the frame runs, so behaviours see the new time. The device
        // clock stays put unless a test moves it.
        wall.advanceMs(seconds * 1000.0);
        runtime->runFrame(seconds);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void runFor(float seconds) {
        // The margin absorbs float rounding in the running sum: 0.5 s gives 30 frames, not 31.
        // Part of a frame counts as a whole one, so 0.02 s gives 2.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) frame();
    }
    rb::GameObject& object(const std::string& name, rb::Transform* parent = nullptr) {
        return runtime->createObject(name, parent);
    }
    // Adds a component with its fields set before its created and enabled hooks run.
    template <class T>
    T& add(rb::GameObject& o, const std::function<void(T&)>& setup = {}) {
        // The object is switched off while the component is added and set up, then put back as it
        // was; one that was inactive stays inactive.
        const bool was = o.activeSelf();
        o.setActive(false);
        T& c = o.addComponent<T>();
        if (setup) setup(c);
        o.setActive(was);
        return c;
    }
    rb::GameObject& templ(const std::string& name, const rb::Json& j) {
        std::string error;
        rb::GameObject* t = runtime->content().addTemplate(name, j, error);
        EXPECT_TRUE(t) << error;
        return *t;
    }
    bool logged(const std::string& text) const { return runtime->log().contains(text); }

    // Members are destroyed in reverse order, so what the runtime points to is declared ahead of
    // it.
    rb::PrefStore prefs;
    rb::ManualWallClock wall;
    rb::ManualDeviceClock device;
    rb::AnalyticsSdk analytics;
    std::unique_ptr<rb::Runtime> runtime;
    std::unique_ptr<rb::Input> input;
};

}  // namespace game_test
