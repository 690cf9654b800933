#pragma once
// The game's runtime with the simulated ads SDK as the game runs it: its
// callbacks handed to the main thread, its time moved on each frame by the
// ad screen (headless here), and tweens for the win screen's stars.
#include <memory>

#include "game/game_fixture.h"
#include "platform/device/app_config.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/tween/tween_system.h"

namespace game_test {

class AdsTest : public GameTest {
protected:
    AdsTest() {
        // The game's own ad units and keyword.
        rb::AppConfig::shared().setSources(RB_ASSETS_DIR, {});
        sdk.deliverTo(&runtime->mainThread());
        rb::AdsSdk::setCurrent(&sdk);
        screen = std::make_unique<rb::AdScreen>(*runtime, *input, nullptr, sdk);
        tweens = std::make_unique<rb::TweenSystem>(*runtime);
    }
    ~AdsTest() override {
        runtime->loadSceneNow("MainMenu");
        tweens.reset();
        screen.reset();
        rb::AdsSdk::setCurrent(nullptr);
        rb::AppConfig::shared().setSources({}, {});
    }
    long long logged(const std::string& text) const { return runtime->log().count(text); }

    rb::AdsSdk sdk;
    std::unique_ptr<rb::AdScreen> screen;
    std::unique_ptr<rb::TweenSystem> tweens;
};

}  // namespace game_test
