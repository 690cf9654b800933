// The tutorial levels' hints on every window shape: with every hint shown and
// moving through its loop, no hint picture or caption covers the archer, a
// stickman or a TNT crate, and every one of them is on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace rb {
namespace {

// Loads a few tutorial levels into a fresh game host at five window sizes, switches on every hint
// and compares screen rectangles while the game runs. World sprites go through the camera and UI
// quads through the canvas mapping, so both end up as pixel boxes that can be compared directly. A
// box starts inside out, so the first point added sets both of its corners; boxes that only share
// an edge do not overlap.
struct Box {
    Vec2 min{1e9f, 1e9f};
    Vec2 max{-1e9f, -1e9f};
    void add(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    bool overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    std::string text() const {
        return "(" + std::to_string(int(min.x)) + "," + std::to_string(int(min.y)) + ")-(" +
               std::to_string(int(max.x)) + "," + std::to_string(int(max.y)) + ")";
    }
};

// A prefix test: rfind with position 0 can only match at the very start, so "Enemy (2)" counts and
// "BigEnemy" does not.
bool mustStayUncovered(const std::string& name) {
    for (const char* start : {"Player", "Enemy", "Ally", "TNT"})
        if (name.rfind(start, 0) == 0) return true;
    return false;
}

// Appends the object and its descendants, parent first, and cuts off a whole branch at an inactive
// object, so hidden parts never enter the comparison.
void collect(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.activeInHierarchy()) return;
    out.push_back(&o);
    for (const auto& c : o.children()) collect(*c, out);
}

// Screen boxes (pixels, origin bottom left) of the sprites that must stay uncovered.
std::vector<std::pair<std::string, Box>> targets(Runtime& rt, const Camera& camera) {
    std::vector<std::pair<std::string, Box>> out;
    for (const auto& root : rt.activeScene().roots()) {
        // Only the root's name decides; the parts below it are taken whatever they are called.
        if (!mustStayUncovered(root->name())) continue;
        std::vector<GameObject*> parts;
        collect(*root, parts);
        for (GameObject* part : parts) {
            const SpriteRenderer* sprite = part->getComponent<SpriteRenderer>();
            if (!sprite || !sprite->enabled()) continue;
            const Vec2 s = sprite->drawnSize();
            const PictureInfo* info = sprite->picture.info();
            const Vec2 pivot = info ? info->pivot : Vec2{0.5f, 0.5f};
            Box b;
            // All four corners are needed because a rotated part tilts its rectangle; the box is
            // the upright frame around the result. With a centred pivot and a drawn size of 2 by
            // 1, corner (1, 0) becomes local (1, -0.5).
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
                const Vec3 local{(corner.x - pivot.x) * s.x, (corner.y - pivot.y) * s.y, 0};
                b.add(camera.worldToScreen(part->transform().transformPoint(local)));
            }
            out.push_back({root->name() + "/" + part->name(), b});
        }
    }
    return out;
}

// Screen boxes of the hint pictures and captions.
std::vector<std::pair<std::string, Box>> hintBoxes(GameObject& tutorial) {
    const Canvas* canvas = tutorial.getComponent<Canvas>();
    std::vector<std::pair<std::string, Box>> out;
    // The empty list leads to a failure through the count at the end of the level.
    if (!canvas) return out;
    const CanvasMapping m = canvas->mapping();
    std::vector<GameObject*> parts;
    collect(tutorial, parts);
    for (GameObject* part : parts) {
        const UIImage* image = part->getComponent<UIImage>();
        if (!image || !image->enabled()) continue;
        const CanvasQuad q = canvasQuadOf(*part);
        Box b;
        for (const Vec2 c : q.corners) b.add(m.canvasToScreen(c));
        out.push_back({part->transform().parent()->gameObject().name() + "/" + part->name(), b});
    }
    return out;
}

TEST(HintClearTest, HintsCoverNoStickmanNoCrateAndStayOnScreen) {
    const std::pair<int, int> shapes[] = {
        {1920, 1080}, {1280, 720}, {1024, 768}, {2520, 1080}, {1200, 1000}};
    for (const auto& [w, h] : shapes)
        for (const char* level : {"Level1", "Level3", "Level7", "Level18"}) {
            SCOPED_TRACE(std::string(level) + " at " + std::to_string(w) + "x" + std::to_string(h));
            // The clocks are declared before the host, which is given their addresses, so they
            // outlive it.
            ManualWallClock wall;
            ManualDeviceClock device;
            GameHostOptions options;
            options.wallClock = &wall;
            options.deviceClock = &device;
            options.screenWidth = w;
            options.screenHeight = h;
            GameHost host(options);
            Runtime& rt = host.runtime();
            std::string error;
            ASSERT_TRUE(rt.loadSceneNow(level, &error)) << error;
            GameObject* tutorial = rt.activeScene().findRoot("Tutorial");
            ASSERT_TRUE(tutorial);
            // Every hint at once, through two seconds of their loops.
            for (const auto& hint : tutorial->children()) hint->setActive(true);
            const Camera* camera = nullptr;
            int looked = 0;
            for (int i = 0; i < 120; ++i) {
                rt.runFrame(1.0f / 60);
                // Measures frames 0, 4, 8 up to 116, 30 in all; the frames between only move the
                // loops on.
                if (i % 4) continue;
                camera = Camera::main();
                ASSERT_TRUE(camera);
                const auto stickmen = targets(rt, *camera);
                // With no targets found, the overlap loop below would have nothing to fail on.
                ASSERT_GT(stickmen.size(), 8u);
                for (const auto& [hint, box] : hintBoxes(*tutorial)) {
                    EXPECT_TRUE(box.min.x >= 0 && box.max.x <= w && box.min.y >= 0 &&
                                box.max.y <= h)
                        << hint << " " << box.text() << " off screen";
                    for (const auto& [what, target] : stickmen)
                        EXPECT_FALSE(box.overlaps(target))
                            << hint << " " << box.text() << " covers " << what << " "
                            << target.text() << " at frame " << i;
                    ++looked;
                }
                // The first bad frame reports all its boxes and then ends the whole test, so one
                // misplaced hint does not repeat its message on later frames.
                if (HasFailure()) return;
            }
            // One box in each of the 30 measured frames gives only 30, so some frame must have had
            // more.
            EXPECT_GT(looked, 30);
        }
}

}  // namespace
}  // namespace rb
