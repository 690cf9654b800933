#pragma once
// The archer laid out as in the levels: the controller's object is the aim
// pivot, the arrow point sits at it, the dot parents sit there unrotated.
// The default camera shows 40 pixels per world unit, centred on (0, 0).
#include "level_fixture.h"
#include "platform/input/input_event.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"

namespace game_test {

class ArcherTest : public LevelTest {
protected:
    ArcherTest() : physics(*runtime) {
        arrowPrefab = &templ("Arrow", {{"name", "Arrow"},
                                       {"components", {{{"type", "Rigidbody2D"}, {"mass", 1.5}}}}});
        dotPrefab = &templ(
            "Dot",
            {{"name", "Dot"},
             {"scale", 4},
             {"components",
              {{{"type", "Rigidbody2D"}, {"simulated", false}}, {{"type", "SpriteRenderer"}}}}});
    }

    // The scene's bodies go before the physics world does.
    ~ArcherTest() override { runtime->loadSceneNow("MainMenu"); }

    // Starts the level and builds the archer at `at`.
    PlayerController& archer(const std::string& scene, LevelData counters, rb::Vec3 at = {0, 0, 0},
                             float xScale = 1) {
        load(scene);
        enemy("Enemy", {20, 0, 0});  // keeps the level from being won at once
        GameManager& gm = startLevel(scene, counters);
        level = &gm;
        rb::GameObject& root = object("Archer");
        root.transform().setPosition(at);
        root.transform().setLocalScale({xScale, 1, 1});
        auto child = [&](const char* name) -> rb::GameObject& {
            return object(name, &root.transform());
        };
        rb::GameObject& begin = child("TouchBegin");
        rb::GameObject& end = child("TouchEnd");
        end.addComponent<rb::LineRenderer>();
        begin.setActive(false);
        end.setActive(false);
        rb::GameObject& arrowPoint = child("ArrowPoint");
        arrowPoint.transform().setLocalPosition({0.5f, 0.25f, 0});
        PlayerController& pc = add<PlayerController>(root, [&](PlayerController& p) {
            p.LineObject = dotPrefab;
            p.ArrowPrefab = arrowPrefab;
            p.touchCircleBegin = &begin;
            p.touchCircleEnd = &end;
            p.aimObject = &root;
            p.transformForArrow = &arrowPoint.transform();
            p.bowBody = &child("Bow");
            p.Aiming = &child("Aiming");
            p.ForceShow = &child("ForceShow");
            p.head = &child("Head");
            p.dotsParent = &child("Dots");
            p.helpDotsParent = &child("HelpDots");
        });
        frame();  // first frame: the HUD selects, the controller starts up
        return pc;
    }

    static rb::Vec2 window(rb::Vec2 world) { return {960 + world.x * 40, 540 - world.y * 40}; }
    void pointer(rb::InputEvent::Kind kind, rb::Vec2 world) {
        rb::InputEvent e;
        e.kind = kind;
        e.pos = window(world);
        input->queue(e);
        frame();
    }
    void press(rb::Vec2 world) { pointer(rb::InputEvent::Kind::PointerDown, world); }
    void move(rb::Vec2 world) { pointer(rb::InputEvent::Kind::PointerMove, world); }
    void release(rb::Vec2 world) { pointer(rb::InputEvent::Kind::PointerUp, world); }
    // Press, two held frames at the end point; the release is left to the test.
    void dragTo(rb::Vec2 from, rb::Vec2 to) {
        press(from);
        move(to);
        move(to);
    }
    // A drag whose aim (the direction from the finger back to the press) is
    // `angle` degrees and whose length is `units` world units.
    void aim(float angle, float units, rb::Vec2 from = {0, 0}) {
        const rb::Vec2 back = rb::rotate({units, 0}, angle);
        dragTo(from, from - back);
    }

    rb::PhysicsWorld physics;
    rb::GameObject* arrowPrefab = nullptr;
    rb::GameObject* dotPrefab = nullptr;
    GameManager* level = nullptr;
};

}  // namespace game_test
