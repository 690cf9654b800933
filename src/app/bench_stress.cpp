#include "app/bench_stress.h"

#include "app/bench_host.h"
#include "app/frame_meter.h"
#include "app/pointer_drag.h"
#include "game/shared_words.h"
#include "platform/core/content_library.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace rb {

namespace {

constexpr int kStickmen = 64;
constexpr int kRopes = 10;
constexpr int kRopePieces = 20;
constexpr int kImages = 1600;
constexpr float kPieceLength = 0.3f;
// As the levels' rope pieces have it.
constexpr float kPieceDamping = 2.0f;
// Above the level, clear of its border strips.
constexpr float kGroundY = 40;
constexpr float kHookY = 60;

void addStickmen(Runtime& rt, const GameObject& enemy) {
    GameObject& ground = rt.createObject("StressGround");
    ground.transform().setPosition({0, kGroundY, 0});
    ground.addComponent<BoxCollider2D>().setSize({70, 1});
    // A stickman's feet are 1.07 below its root; side by side, not touching.
    for (int i = 0; i < kStickmen; ++i) {
        const float x = -31.5f + static_cast<float>(i);
        rt.instantiate(enemy, {x, kGroundY + 0.5f + 1.1f, 0}, {0, 0, 0});
    }
}

void addRope(Runtime& rt, float x) {
    GameObject& rope = rt.createObject("StressRope");
    Rigidbody2D* above = nullptr;
    for (int i = 0; i < kRopePieces; ++i) {
        GameObject& piece = rt.createObject(std::string(tags::rope), &rope.transform());
        piece.transform().setPosition(
            {x, kHookY - kPieceLength * (static_cast<float>(i) + 0.5f), 0});
        Rigidbody2D& body = piece.addComponent<Rigidbody2D>();
        body.setMass(0.1f);
        body.setLinearDamping(kPieceDamping);
        piece.addComponent<BoxCollider2D>().setSize({0.08f, kPieceLength});
        HingeJoint2D& hinge = piece.addComponent<HingeJoint2D>();
        hinge.setAutoConfigureConnectedAnchor(false);
        hinge.setAnchor({0, kPieceLength / 2});
        hinge.setConnectedBody(above);
        hinge.setConnectedAnchor(above ? Vec2{0, -kPieceLength / 2} : Vec2{x, kHookY});
        above = &body;
    }
}

void addImages(Runtime& rt, Canvas& canvas) {
    // A band along the top of the screen, clear of the aiming press.
    for (int i = 0; i < kImages; ++i) {
        GameObject& o = rt.createObject("StressImage", &canvas.transform());
        o.transform().setLocalPosition({-900.0f + static_cast<float>(i % 80) * 22.5f,
                                        330.0f + static_cast<float>(i / 80) * 10.0f, 0});
        o.addComponent<UIRect>().size = {16, 8};
        UIImage& image = o.addComponent<UIImage>();
        image.picture = Picture("White");
        image.setColor({0.2f + 0.004f * static_cast<float>(i % 200), 0.5f, 0.8f, 0.6f});
    }
}

}  // namespace

bool addStressLoad(BenchHost& bench) {
    Runtime& rt = bench.host().runtime();
    std::string error;
    const GameObject* enemy = rt.content().findTemplate("Enemy", error);
    Canvas* canvas = rt.findObjectOfType<Canvas>();
    if (!enemy || !canvas) return false;
    addStickmen(rt, *enemy);
    for (int i = 0; i < kRopes; ++i) addRope(rt, -22.5f + 5.0f * static_cast<float>(i));
    addImages(rt, *canvas);
    return true;
}

StressBench benchStress(const std::string& assetsDir) {
    StressBench out;
    BenchHost bench(assetsDir);
    if (!bench.host().runtime().loadSceneNow(std::string(scenes::Level1)) || !addStressLoad(bench))
        return out;
    out.built = true;
    // Three seconds for the stickmen to stand and the ropes to hang: the
    // stickmen come to rest and sleep after about 2.3 s, the ropes by 3 s.
    for (int i = 0; i < 180; ++i) bench.frame();
    FrameMeter meter(bench.host().physics());
    PointerDrag drag(bench.host());
    constexpr int kFrames = 600;
    out.frames.seconds.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        // An aim held for a second and let go, every five seconds.
        drag.step(i % 300);
        meter.begin();
        bench.frame();
        meter.end(out.frames);
    }
    return out;
}

}  // namespace rb
