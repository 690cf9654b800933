// The designed levels on every window shape: the archer, every stickman and
// every ring or relauncher are on screen and under no part of the HUD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_host.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_system.h"

namespace rb {
namespace {

// Builds a new game host for each of 50 levels at five window sizes, lets it run, then walks the
// scene's active roots whose names start with a listed prefix. Each active object below them that
// has a sprite is projected by the main camera; its position must lie inside the window and the UI
// hit test must find nothing there. Only that one point counts, not the sprite's extent.
bool mustBeSeen(const std::string& name) {
    for (const char* start : {"Player", "Enemy", "Ally", "Relauncher", "ExtraArrow"})
        if (name.rfind(start, 0) == 0) return true;
    return false;
}

TEST(HudClearTest, WhatThePlayerMustSeeIsOnScreenAndClearOfTheHud) {
    const std::pair<int, int> shapes[] = {
        {1920, 1080}, {1280, 720}, {1024, 768}, {2520, 1080}, {1200, 1000}};
    const int lastDesignedLevel = 50;
    for (const auto& [w, h] : shapes)
        for (int n = 1; n <= lastDesignedLevel; ++n) {
            const std::string level = "Level" + std::to_string(n);
            SCOPED_TRACE(level + " at " + std::to_string(w) + "x" + std::to_string(h));
            ManualWallClock wall;
            ManualDeviceClock device;
            GameHostOptions options;
            options.wallClock = &wall;
            options.deviceClock = &device;
            options.screenWidth = w;
            options.screenHeight = h;
            GameHost host(options);
            std::string error;
            ASSERT_TRUE(host.runtime().loadSceneNow(level, &error)) << error;
            // Past the level label's fade; the HUD is laid out for this screen.
            for (int i = 0; i < 150; ++i) host.runtime().runFrame(1.0f / 60);
            // Fetched after the 150 frames, 2.5 seconds of game time, so camera and objects are
            // read at the same moment.
            const Camera* camera = Camera::main();
            ASSERT_TRUE(camera);
            int looked = 0;
            for (const auto& root : host.runtime().activeScene().roots()) {
                if (!mustBeSeen(root->name()) || !root->activeInHierarchy()) continue;
                // Every sprite of it, at its centre.
                std::vector<const GameObject*> parts{root.get()};
                // The list grows while it is walked. The index and the re-read size() stay valid
                // when push_back moves the storage; a range-for would not.
                for (size_t i = 0; i < parts.size(); ++i)
                    for (const auto& c : parts[i]->children())
                        if (c->activeInHierarchy()) parts.push_back(c.get());
                for (const GameObject* part : parts) {
                    if (!part->getComponent<SpriteRenderer>()) continue;
                    const Vec2 s = camera->worldToScreen(part->transform().position());
                    const std::string what = root->name() + "/" + part->name();
                    EXPECT_TRUE(s.x > 0 && s.x < w && s.y > 0 && s.y < h) << what << " off screen";
                    // Takes the same pixel point as the window check above; null means no UI
                    // element was hit.
                    EXPECT_EQ(host.ui().hitTest(s), nullptr) << what << " under the HUD";
                    ++looked;
                }
            }
            // At least nine sprites must have been checked, or a renamed root could empty the loop
            // and let the level pass.
            EXPECT_GT(looked, 8);
        }
}

}  // namespace
}  // namespace rb
