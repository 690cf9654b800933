#include "shooting/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/helpers.h"
#include "game/self_launching.h"
#include "game/shared_words.h"
#include "level/SoundControl.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_system.h"

namespace {

constexpr float kMinShotStrength = 0.2f;
// The launch force factors: an arrow's push is small beside its own impulse.
constexpr float kArrowPush = 0.1f;
constexpr float kShotPush = 2.0f;
// The preview's dots are made ahead of the first aim, this many a frame after
// the level's first few (its loading and first physics step).
constexpr int kQuietFrames = 2;
constexpr int kDotsPerFrame = 3;
constexpr int kHelpDotsPerFrame = 5;
const rb::Color kHelpDotColor{0, 1, 0.050980393f, 0.54509807f};

// The tutorial scenes that draw the green help line while aiming.
bool hasHelpLine(const std::string& scene) {
    return scene == scenes::Level1 || scene == scenes::Level3 || scene == scenes::Level7 ||
           scene == scenes::Level18;
}

// A shot template as the plain object reference the preview works with.
template <class T>
const rb::Ref<rb::GameObject>& plain(const rb::TemplateRef<T>& shot) {
    return shot;
}

float templateMass(const rb::Ref<rb::GameObject>& prefab) {
    const rb::GameObject* t = prefab.get();
    const rb::Rigidbody2D* body = t ? t->getComponent<rb::Rigidbody2D>() : nullptr;
    return body ? body->mass() : 1.0f;
}

// Whether the object's up points down in the world.
bool upsideDown(const rb::Ref<rb::GameObject>& o) {
    const rb::GameObject* g = o.get();
    if (!g) return false;
    const rb::Transform& t = g->transform();
    return t.transformPoint({0, 1, 0}).y < t.position().y;
}

float gravity() {
    return rb::PhysicsWorld::exists() ? rb::PhysicsWorld::current().gravity().length() : 0.0f;
}

}  // namespace

void PlayerController::reflect(rb::Fields& f) {
    f("LineObject", LineObject);
    f("LineBombObject", LineBombObject);
    f("LineSphereObject", LineSphereObject);
    f("ArrowPrefab", ArrowPrefab);
    f("BaloonPrefab", BaloonPrefab);
    f("Granade", Granade);
    f("UltraKnife", UltraKnife);
    f("touchCircleBegin", touchCircleBegin);
    f("touchCircleEnd", touchCircleEnd);
    f("touchesLineRenderer", touchesLineRenderer);
    f("startPosition", startPosition);
    f("endPosition", endPosition);
    f("length", length);
    f("aimObject", aimObject);
    f("transformForArrow", transformForArrow);
    f("bowBody", bowBody);
    f("TargetRemaining", TargetRemaining);
    f("Aiming", Aiming);
    f("ForceShow", ForceShow);
    f("gameManager", gameManager);
    f("head", head);
    f("pos", pos);
    f("stickmanHead", stickmanHead);
    f("sp", sp);
    f("ep", ep);
    f("_isTurn", _isTurn);
    f("isSpawnLine", isSpawnLine);
    f("dotsList", dotsList);
    f("helpDotsList", helpDotsList);
    f("timeStamp", timeStamp);
    f("dotsParent", dotsParent);
    f("helpDotsParent", helpDotsParent);
    // Each dot is an object spawned while aiming: a few hundred at most.
    f("dotsListLength", dotsListLength, rb::Range{0, 500});
    f("helpDotsListLength", helpDotsListLength, rb::Range{0, 500});
    f("SpawnHelpLine", SpawnHelpLine);
}

// ---- engine callbacks

void PlayerController::onEnabled() {
    isEnd = false;
}

void PlayerController::onFirstFrame() {
    if (rb::GameObject* end = touchCircleEnd.get())
        touchesLineRenderer = end->getComponent<rb::LineRenderer>();
    setActive(Aiming, false);
    rb::Runtime& rt = rb::runtime();
    gameManager = rt.findObjectOfType<GameManager>();
    keys::Level7Right.set(0);
    keys::Level7Left.set(0);
}

void PlayerController::onUpdate() {
    if (isEnd) return;
    if (rb::GameObject* bar = ForceShow.get()) bar->transform().setLocalScale({length, 1, 1});
    if (!rb::Input::exists()) return;
    const rb::Input& input = rb::Input::current();
    const rb::Vec2 p = input.pointerPosition();
    // A press on a button (or a window over the level) is the button's, not an aim.
    if (input.pointerPressed())
        pressOnWidget_ = rb::UISystem::exists() && rb::UISystem::current().pressStartedOnWidget();
    if (pressOnWidget_) return;
    // The dots all made at the first aim made it one of the level's slowest
    // frames: they are made a few a frame beforehand, once the level's first
    // frames are over, out of sight until an aim shows them.
    if (!input.pointerHeld() && !input.pointerPressed() &&
        static_cast<int>(dotsList.size()) < dotsListLength && ++framesSeen_ > kQuietFrames) {
        if (dotsList.empty()) setActive(dotsParent, false);
        MakeDots(kDotsPerFrame);
    } else if (!input.pointerHeld() && !input.pointerPressed() && framesSeen_ > kQuietFrames &&
               static_cast<int>(helpDotsList.size()) < helpDotsListLength && helpDotsParent.get() &&
               hasHelpLine(sceneName())) {
        if (helpDotsList.empty()) setActive(helpDotsParent, false);
        MakeHelpDots(kHelpDotsPerFrame);
    }
    if (input.pointerPressed()) {
        if (!input.pointerReleased()) {
            TouchBegan(p, true);
            return;
        }
        // A click or a fast tap: the press where it went down, then the release.
        TouchBegan(input.pointerPressPosition(), true);
    } else if (input.pointerHeld()) {
        TouchMoved(p, true);
        return;
    }
    if (input.pointerReleased()) {
        TouchEnded(p, true);
        startPosition = {0, 0};
        endPosition = {0, 0};
    }
}

// Help-line upkeep: the line stays only while the tutorial step matches the kind.
void PlayerController::onAfterUpdate() {
    const GameManager* gm = gameManager.get();
    TypeLine kind = TypeLine::Arrow;
    if (gm) {
        if (gm->IsKnife)
            kind = TypeLine::Arrow;
        else if (gm->IsBaloon)
            kind = TypeLine::Ballon;
        else if (gm->IsBomb)
            kind = TypeLine::Bomb;
        else if (gm->isUltraKnife)
            kind = TypeLine::Ultra;
    }
    const std::string& scene = sceneName();
    if (kind == TypeLine::Arrow && keys::Level1Tutor2.get() > 0 && scene == scenes::Level1) return;
    if (kind == TypeLine::Bomb && keys::Level3Tutor2.get() > 0 && scene == scenes::Level3) return;
    if (kind == TypeLine::Ballon && keys::Level7Tutor2.get() > 0 && scene == scenes::Level7) return;
    if (scene != scenes::Level18) DeleteHelpLine();
}

// ---- the drag

void PlayerController::TouchBegan(rb::Vec2 point, bool needConvert) {
    if (isEnd) return;
    length = 0;
    startPosition = endPosition = toWorld(point, needConvert);
    if (touchCircleBegin.get() && touchCircleEnd.get()) {
        setActive(touchCircleBegin, true);
        setActive(touchCircleEnd, true);
    }
    prepareArrow();
}

void PlayerController::TouchMoved(rb::Vec2 point, bool needConvert) {
    if (isEnd) return;
    endPosition = toWorld(point, needConvert);
    // The previous phase's strength: the bow follows from the second held frame on.
    if (length >= 0.001f) {
        rb::GameObject* bow = bowBody.get();
        const rb::Transform* arrowPoint = transformForArrow.get();
        if (bow && arrowPoint) bow->transform().setEulerAngles(arrowPoint->eulerAngles());
    }
    HeadMoved();
    prepareArrow();
    if (isSpawnLine && length >= kMinShotStrength) {
        setActive(dotsParent, true);
        InstArrowLine();
        if (keys::Level1Tutor2.get() != 2) keys::Level1Tutor2.set(1);
    } else {
        setActive(dotsParent, false);
    }
}

void PlayerController::TouchEnded(rb::Vec2 point, bool needConvert) {
    if (isEnd) return;
    endPosition = toWorld(point, needConvert);
    prepareArrow();
    FireArrow();
    if (touchCircleBegin.get() && touchCircleEnd.get()) {
        setActive(touchCircleBegin, false);
        setActive(touchCircleEnd, false);
        setActive(dotsParent, false);
    }
}

rb::Vec3 PlayerController::GetWorldPositionOnPlane(rb::Vec3 screenPosition, float z) {
    const rb::Ray ray = rb::Camera::mainView().screenPointToRay(screenPosition.xy());
    rb::Vec3 hit;
    return rb::intersectPlaneZ(ray, z, hit) ? hit : ray.origin;
}

void PlayerController::HeadMoved() {
    const float d = startPosition.x - endPosition.x;
    if (rb::GameObject* h = head.get()) {
        stickmanHead = h->transform().eulerAngles();
        stickmanHead.y = d >= 0 ? 0 : 180;
        h->transform().setEulerAngles(stickmanHead);
    }
    _isTurn = d < 0;
}

void PlayerController::prepareArrow() {
    if (!activeSelf(touchCircleBegin) || !activeSelf(touchCircleEnd)) return;
    RefreshTouchCircles();
    const float dx = endPosition.x - startPosition.x;
    const float dy = endPosition.y - startPosition.y;
    float angle = normalizeAngle(std::atan2(-dy, -dx) * rb::kRadToDeg);
    if (!(transform().localScale().x > 0)) {
        // A mirrored archer only takes aims that point back over its shoulder.
        if (angle < 120 || angle > 180) {
            setActive(Aiming, true);
            return;
        }
        angle -= 180;
    }
    if (rb::GameObject* aim = aimObject.get()) aim->transform().setEulerAngles({0, 0, angle});
    length = strengthOf(std::sqrt(dx * dx + dy * dy));
    setActive(Aiming, true);
}

float PlayerController::normalizeAngle(float angle) {
    while (angle > 360) angle -= 360;
    while (angle < 0) angle += 360;
    return angle;
}

void PlayerController::RefreshTouchCircles() {
    rb::GameObject* begin = touchCircleBegin.get();
    rb::GameObject* end = touchCircleEnd.get();
    if (!begin || !end || !touchesLineRenderer.get()) return;
    begin->transform().setPosition({startPosition.x, startPosition.y, 0});
    end->transform().setPosition({endPosition.x, endPosition.y, 0});
}

void PlayerController::FireArrow() {
    if (length >= kMinShotStrength) SetArroMotion();
    if (rb::GameObject* aim = aimObject.get()) aim->transform().setEulerAngles({0, 0, 0});
    length = 0;
    setActive(Aiming, false);
    SoundControl::Play(&SoundControl::ShootSound);
}

// Four independent tests; the HUD keeps at most one selection flag set.
void PlayerController::SetArroMotion() {
    GameManager* gm = gameManager.get();
    if (!gm) return;
    if (gm->IsKnife && gm->KnifeOfLevel > 0 && Launch(ArrowPrefab, {}, true, kArrowPush, false))
        gm->KnifeOfLevel -= 1;
    if (gm->IsBaloon && gm->BaloonOfLevel > 0 &&
        Launch(BaloonPrefab, {0.4f, 0.4f, 0.4f}, false, kShotPush, false))
        gm->BaloonOfLevel -= 1;
    if (gm->IsBomb && gm->BombOfLevel > 0 &&
        Launch(Granade, {0.8f, 0.8f, 0.8f}, false, kShotPush, true))
        gm->BombOfLevel -= 1;
    if (gm->isUltraKnife && gm->UltraOfLevel > 0 && Launch(UltraKnife, {}, true, kShotPush, false))
        gm->UltraOfLevel -= 1;
}

rb::GameObject* PlayerController::Launch(const rb::Ref<rb::GameObject>& prefab, rb::Vec3 scale,
                                         bool keepScale, float k, bool isBomb) {
    const rb::GameObject* original = prefab.get();
    const rb::Transform* arrowPoint = transformForArrow.get();
    if (!original || !arrowPoint) return nullptr;
    rb::Runtime& rt = rb::runtime();
    rb::GameObject& copy = rt.instantiate(*original, rb::Vec3{0, 0, 0}, rb::Vec3{0, 0, 0});
    if (isBomb) {
        if (GameManager* gm = gameManager.get())
            gm->bombs.emplace_back(copy.getComponent<BombScript>());
    }
    copy.transform().setPosition(arrowPoint->position());
    copy.transform().setEulerAngles(arrowPoint->eulerAngles());
    if (!keepScale) copy.transform().setLocalScale(scale);
    float a = copy.transform().eulerAngles().z;
    if (mirrored()) a -= 180;
    const float rad = a * rb::kDegToRad;
    if (auto* body = copy.getComponent<rb::Rigidbody2D>())
        body->addForce(rb::Vec2{std::cos(rad), std::sin(rad)} * (length * 1200 * k));
    return &copy;
}

// ---- the preview

void PlayerController::InstArrowLine() {
    isSpawnLine = false;
    float a = transform().eulerAngles().z;
    if (mirrored()) a -= 180;
    const GameManager* gm = gameManager.get();
    if (!gm) {
        isSpawnLine = true;
        return;
    }
    TypeLine kind;
    float k = 0.05f;
    const rb::Ref<rb::GameObject>* massOf = &ArrowPrefab;
    float forceMult = 24;
    const rb::Ref<rb::GameObject>* fired = &ArrowPrefab;
    float push = kArrowPush;
    if (gm->IsKnife && gm->KnifeOfLevel > 0) {
        kind = TypeLine::Arrow;
    } else if (gm->IsBaloon && gm->BaloonOfLevel > 0) {
        kind = TypeLine::Ballon;
        k = 0.02f;
        massOf = fired = &plain(BaloonPrefab);
        forceMult = 60;
        push = kShotPush;
    } else if (gm->IsBomb && gm->BombOfLevel > 0) {
        kind = TypeLine::Bomb;
        massOf = fired = &plain(Granade);
        push = kShotPush;
    } else if (gm->isUltraKnife && gm->UltraOfLevel > 0) {
        kind = TypeLine::Ultra;  // dots weighted as the arrow
        fired = &plain(UltraKnife);
        push = kShotPush;
    } else {
        isSpawnLine = true;
        return;
    }
    const float rad = a * rb::kDegToRad;
    rb::Vec2 forceApplied = rb::Vec2{std::cos(rad), std::sin(rad)} * (length * 1200 * k);
    // The table's speed holds only for a shot the push alone launches: one that
    // launches itself (an arrow, at nearly full speed whatever the pull) is
    // drawn at the velocity it really leaves with.
    if (const rb::GameObject* shot = fired->get(); shot && selfLaunchingOn(*shot))
        forceApplied = LaunchVelocity(*shot, push, rad);
    const rb::Transform* arrowPoint = transformForArrow.get();
    const rb::Vec2 ballPos = arrowPoint ? arrowPoint->localPosition().xy() : rb::Vec2{};
    UpdateDots(kind, ballPos, forceApplied, templateMass(*massOf), forceMult);
    isSpawnLine = true;
}

// What Launch gives a copy of `shot` by its first physics step: the push for
// one step and the shot's own impulse along its x axis, over its mass.
rb::Vec2 PlayerController::LaunchVelocity(const rb::GameObject& shot, float push, float rad) const {
    const rb::Rigidbody2D* body = shot.getComponent<rb::Rigidbody2D>();
    const float mass = body && body->mass() > 0 ? body->mass() : 1.0f;
    rb::Vec2 v = rb::Vec2{std::cos(rad), std::sin(rad)} * (length * 1200 * push * rb::kFixedStep);
    if (const SelfLaunching* self = selfLaunchingOn(shot))
        if (const rb::Transform* arrowPoint = transformForArrow.get())
            v += arrowPoint->right().xy() * self->launchImpulse();
    return v / mass;
}

void PlayerController::UpdateDots(TypeLine name, rb::Vec2 ballPos, rb::Vec2 forceApplied,
                                  float mass, float forceMult) {
    const std::string& scene = sceneName();
    if ((name == TypeLine::Arrow && keys::Level1Tutor2.get() >= 1 && scene == scenes::Level1) ||
        (name == TypeLine::Bomb && keys::Level3Tutor2.get() >= 1 && scene == scenes::Level3) ||
        (name == TypeLine::Ballon && keys::Level7Tutor2.get() >= 1 && scene == scenes::Level7) ||
        scene == scenes::Level18)
        UpdateHelpDots(ballPos, forceApplied, mass, forceMult);
    else
        DeleteHelpLine();
    const float step = forceMult * 0.001f;
    MakeDots(dotsListLength);
    // The turned sign is for a dots parent that turns upside down with the
    // archer; one that stays upright (as here) keeps the dots falling, or a
    // shot to the left would be drawn rising.
    PlaceDots(dotsList, ballPos, forceApplied, mass, step, _isTurn && upsideDown(dotsParent));
}

void PlayerController::MakeDots(int count) {
    const rb::GameObject* dot = LineObject.get();
    if (!dot) return;
    rb::Transform* parent = dotsParent.get() ? &dotsParent->transform() : nullptr;
    const float shrink = 4.0f / static_cast<float>(dotsListLength);
    for (; count > 0 && static_cast<int>(dotsList.size()) < dotsListLength; --count) {
        rb::Transform& t = rb::runtime().instantiate(*dot, parent).transform();
        if (!dotsList.empty())
            if (const rb::Transform* last = dotsList.back().get()) {
                const rb::Vec3 s = last->localScale();
                t.setLocalScale({s.x - shrink, s.y - shrink, s.z - shrink});
            }
        dotsList.emplace_back(&t);
    }
}

void PlayerController::UpdateHelpDots(rb::Vec2 ballPos, rb::Vec2 forceApplied, float mass,
                                      float forceMult) {
    const std::string& scene = sceneName();
    rb::GameObject* parent = helpDotsParent.get();
    bool gravityUp = _isTurn;
    auto turnParent = [&](float z) {
        if (parent) parent->transform().setEulerAngles({0, 0, z});
    };
    if (scene == scenes::Level1) {
        turnParent(-2);
        forceApplied = {60, 0};
        gravityUp = false;
    } else if (scene == scenes::Level3) {
        turnParent(60);
        forceApplied = {60, 0};
        gravityUp = false;
    } else if (scene == scenes::Level7) {
        // Once the enemy on one side is dead, aiming that way leaves the line alone.
        if ((keys::Level7Right.get() >= 1 && !_isTurn) || (keys::Level7Left.get() >= 1 && _isTurn))
            return;
        turnParent(0);
        const float s = _isTurn ? -1.0f : 1.0f;
        if (parent) parent->transform().setLocalScale({s, s, s});
        forceApplied = {24, 0};
    } else if (scene == scenes::Level18) {
        turnParent(-6);
        forceApplied = {60, 0};
        gravityUp = false;
    }
    const float step = forceMult * 0.001f;
    setActive(helpDotsParent, true);
    MakeHelpDots(helpDotsListLength);
    PlaceDots(helpDotsList, ballPos, forceApplied, mass, step, gravityUp);
    SpawnHelpLine = true;
}

void PlayerController::MakeHelpDots(int count) {
    const rb::GameObject* dot = LineObject.get();
    if (!dot) return;
    rb::Transform* into = helpDotsParent.get() ? &helpDotsParent->transform() : nullptr;
    for (; count > 0 && static_cast<int>(helpDotsList.size()) < helpDotsListLength; --count) {
        rb::GameObject& copy = rb::runtime().instantiate(*dot, into);
        if (auto* sprite = copy.getComponent<rb::SpriteRenderer>()) sprite->setColor(kHelpDotColor);
        helpDotsList.emplace_back(&copy.transform());
    }
}

// The line is put out of sight, kept for the next aim that shows it; without
// a parent to hide them by, its dots go.
void PlayerController::DeleteHelpLine() {
    if (helpDotsList.empty()) return;
    if (helpDotsParent.get()) {
        setActive(helpDotsParent, false);
        return;
    }
    for (const auto& dot : helpDotsList)
        if (rb::Transform* t = dot.get()) rb::runtime().destroy(t->gameObject());
    helpDotsList.clear();
}

void PlayerController::PlaceDots(std::vector<rb::Ref<rb::Transform>>& dots, rb::Vec2 ballPos,
                                 rb::Vec2 forceApplied, float mass, float step, bool gravityUp) {
    const float g = gravity();
    const float sign = gravityUp ? 1.0f : -1.0f;
    timeStamp = step;
    bool first = true;
    for (const auto& ref : dots) {
        rb::Transform* dot = ref.get();
        if (!dot) continue;
        if (auto* body = dot->gameObject().getComponent<rb::Rigidbody2D>();
            body && body->mass() != mass)
            body->setMass(mass);
        if (first) {
            if (const rb::Transform* arrowPoint = transformForArrow.get()) {
                const rb::Vec3 p = arrowPoint->position();
                pos.y = p.y;
                pos.z = p.z;
            }
            first = false;
        }
        pos.x = ballPos.x + forceApplied.x * timeStamp;
        pos.y = ballPos.y + forceApplied.y * timeStamp + sign * 0.5f * g * timeStamp * timeStamp;
        dot->setLocalPosition(pos);
        timeStamp += step;
    }
}

// ---- helpers

rb::Vec2 PlayerController::toWorld(rb::Vec2 point, bool needConvert) const {
    return needConvert ? GetWorldPositionOnPlane({point.x, point.y, 0}, 0).xy() : point;
}

bool PlayerController::mirrored() const {
    return transform().localScale().x < 0;
}
