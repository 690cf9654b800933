#include "app/solver/level_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/scenario_script.h"
#include "app/solver/headless_game.h"
#include "app/solver/state_hasher.h"
#include "app/solver/world_hash.h"
#include "game/shared_words.h"
#include "level/GameManager.h"
#include "level/hud/InGameUI.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sdk/ads_sdk.h"
#include "shooting/PlayerController.h"
#include "world/EnemyScript.h"

namespace rb {

namespace {

// Far past the level's border (it stands about 25 units out on each side) a
// body never comes back into play: an arrow that flew over it.
bool outOfPlay(Vec2 p) {
    return std::fabs(p.x) > 36 || p.y < -25;
}

// A body at rest: Box2D put it to sleep, or it barely moves, or it left the level.
bool resting(const Rigidbody2D& b) {
    if (b.bodyType() != BodyType::Dynamic || !b.simulated() || !b.isAwake()) return true;
    if (outOfPlay(b.position())) return true;
    return b.velocity().length() < 0.3f && std::fabs(b.angularVelocity()) < 20;
}

bool& selectionFlag(GameManager& gm, ShotKind kind) {
    switch (kind) {
        case ShotKind::Bomb:
            return gm.IsBomb;
        case ShotKind::Ballon:
            return gm.IsBaloon;
        case ShotKind::Ultra:
            return gm.isUltraKnife;
        case ShotKind::Arrow:
            break;
    }
    return gm.IsKnife;
}

// A wait of exactly `frames` frames as the script parser reads it back:
// "wait 0.25" when two decimals say it, else "frames N".
std::string waitLine(int frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", frames * ScenarioScript::kFrameSeconds);
    ScenarioScript check;
    std::string error;
    if (check.parse(std::string("wait ") + text + "\n", error) &&
        check.commands()[0].frames == frames)
        return std::string("wait ") + text;
    return "frames " + std::to_string(frames);
}

// "12.5", "-3", "0.75": as few digits as the value needs, at most two decimals.
std::string numberText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

}  // namespace

struct LevelRun::Body {
    Ref<Rigidbody2D> body;
    Vec2 at;
};

LevelRun::LevelRun(std::string level) : level_(std::move(level)) {}

LevelRun::~LevelRun() = default;

bool LevelRun::load(std::string& error) {
    host_ = std::make_unique<HeadlessGame>();
    ScenarioScript script;
    if (!script.parse("load " + level_ + "\n", error)) return false;
    if (host_->runner().run(script) != 0 || host_->runtime().activeScene().name() != level_) {
        error = "cannot load the level " + level_;
        return false;
    }
    if (!host_->runtime().findObjectOfType<GameManager>()) {
        error = level_ + " has no level state (GameManager): not a designed level";
        return false;
    }
    lines_.push_back("load " + level_);
    std::vector<Rigidbody2D*> bodies;
    host_->runtime().findObjectsOfType(bodies);
    for (Rigidbody2D* b : bodies) levelBodies_.push_back({b, b->position()});
    if (auto* archer = host_->runtime().findObjectOfType<PlayerController>()) {
        const Vec3 p = archer->transform().position();
        archer_ = {p.x, p.y};
    }
    std::vector<EnemyScript*> enemies;
    host_->runtime().findObjectsOfType(enemies);
    for (EnemyScript* e : enemies) {
        const Vec3 p = e->transform().position();
        enemies_ += Vec2{p.x, p.y} * (1.0f / enemies.size());
    }
    return true;
}

void LevelRun::command(const std::string& line) {
    if (pendingWait_ > 0) lines_.push_back(waitLine(pendingWait_));
    pendingWait_ = 0;
    lines_.push_back(line);
    ScenarioScript script;
    std::string error;
    if (script.parse(line + "\n", error)) host_->runner().run(script);
}

void LevelRun::wait(int frames) {
    // Whole wait steps, so that the script says each wait in round seconds.
    frames = (frames + kFramesPerWaitStep - 1) / kFramesPerWaitStep * kFramesPerWaitStep;
    for (int i = 0; i < frames; ++i) host_->runner().frame();
    pendingWait_ += frames;
    framesRun_ += frames;
}

LevelStatus LevelRun::status() {
    LevelStatus s;
    Runtime& rt = host_->runtime();
    GameManager* gm = rt.findObjectOfType<GameManager>();
    if (!gm) return s;
    s.enemies = gm->BadPeopleInScene;
    s.shots[static_cast<int>(ShotKind::Arrow)] = gm->KnifeOfLevel;
    s.shots[static_cast<int>(ShotKind::Bomb)] = gm->BombOfLevel;
    s.shots[static_cast<int>(ShotKind::Ballon)] = gm->BaloonOfLevel;
    s.shots[static_cast<int>(ShotKind::Ultra)] = gm->UltraOfLevel;
    s.allyHit = gm->GameOver;
    s.ended = PlayerController::isEnd;
    // The loss comes 0.7 s after the last shot is fired, and a shot still
    // flying may yet win: the level is lost once the offer or the game-over
    // screen is open.
    bool lossShown = false;
    if (const auto* hud = rt.findObjectOfType<InGameUI>()) {
        auto open = [](const Ref<GameObject>& screen) {
            const GameObject* o = screen.get();
            return o && o->activeInHierarchy();
        };
        s.won = open(hud->GameWonUi);
        lossShown = open(hud->GameOverUi) || open(hud->_shopObject);
    }
    s.lost = s.allyHit || (s.ended && s.enemies > 0 && lossShown);
    return s;
}

bool LevelRun::fire(const Shot& shot) {
    LevelStatus s = status();
    if (s.ended || s.shots[static_cast<int>(shot.kind)] <= 0) return false;
    // A player waits out a full-screen ad (the level's interstitial): it takes the pointer.
    for (int waited = 0; adShowing() && waited < kMostAdFrames; waited += kFramesPerWaitStep)
        wait(kFramesPerWaitStep);
    GameManager* gm = host_->runtime().findObjectOfType<GameManager>();
    if (!gm || PlayerController::isEnd) return false;
    if (!selectionFlag(*gm, shot.kind)) command(std::string("click ") + buttonFor(shot.kind));
    noteBodies();
    command("aim " + numberText(shot.angle) + " " + numberText(shot.strength));
    return true;
}

bool LevelRun::adShowing() const {
    const AdsSdk* ads = AdsSdk::current();
    return ads && ads->showing();
}

void LevelRun::noteBodies() {
    bodies_.clear();
    host_->runtime().findObjectsOfType(bodies_);
    beforeShot_.assign(bodies_.begin(), bodies_.end());
    std::sort(beforeShot_.begin(), beforeShot_.end());
    for (Body& b : levelBodies_)
        if (Rigidbody2D* live = b.body.get()) b.at = live->position();
    effect_ = {};
}

bool LevelRun::quiet() {
    Runtime& rt = host_->runtime();
    if (GameManager* gm = rt.findObjectOfType<GameManager>(); gm && !gm->bombs.empty())
        return false;
    bodies_.clear();
    rt.findObjectsOfType(bodies_);
    return std::all_of(bodies_.begin(), bodies_.end(),
                       [](const Rigidbody2D* b) { return resting(*b); });
}

bool LevelRun::worldMoves() {
    std::vector<Rigidbody2D*> bodies;
    host_->runtime().findObjectsOfType(bodies);
    for (const Rigidbody2D* b : bodies) {
        if (b->bodyType() == BodyType::Kinematic && b->simulated() &&
            (b->velocity().length() > 0.01f || std::fabs(b->angularVelocity()) > 0.5f))
            return true;
        if (!resting(*b)) return true;
    }
    return false;
}

// The nearest the shot's bodies come to a living enemy.
void LevelRun::trackShot() {
    Runtime& rt = host_->runtime();
    bodies_.clear();
    rt.findObjectsOfType(bodies_);
    enemyScripts_.clear();
    rt.findObjectsOfType(enemyScripts_);
    parts_.clear();
    for (EnemyScript* e : enemyScripts_)
        if (!e->IsDead) e->gameObject().getComponentsInChildren(parts_);
    for (const Rigidbody2D* shot : bodies_) {
        if (std::binary_search(beforeShot_.begin(), beforeShot_.end(), shot)) continue;
        for (const Rigidbody2D* part : parts_)
            effect_.closestToEnemy =
                std::min(effect_.closestToEnemy, (shot->position() - part->position()).length());
    }
}

int LevelRun::settle(int most) {
    int ran = 0;
    int quietSteps = 0;
    while (ran < most) {
        wait(kFramesPerWaitStep);
        ran += kFramesPerWaitStep;
        trackShot();
        const LevelStatus s = status();
        if (s.lost || s.enemies == 0) break;
        // A body that passes through a moment of rest (the top of a bounce) is
        // not at rest: the world must stay still for a few steps.
        quietSteps = quiet() ? quietSteps + 1 : 0;
        // A loss on its way is not an outcome yet: a shot may still win.
        if (quietSteps >= 4 && !s.ended) break;
    }
    StateHasher h;
    for (const Body& b : levelBodies_) {
        const Rigidbody2D* live = b.body.get();
        h.add(live != nullptr);
        if (!live) {
            ++effect_.bodiesMoved;
            continue;
        }
        const Vec2 p = live->position();
        if ((p - b.at).length() > 1) ++effect_.bodiesMoved;
        h.add(static_cast<int>(std::floor(p.x)));
        h.add(static_cast<int>(std::floor(p.y)));
    }
    const LevelStatus s = status();
    h.add(s.enemies);
    for (int n : s.shots) h.add(n);
    effect_.signature = h.value();
    return ran;
}

void LevelRun::finish() {
    for (int i = 0; i < 50 && !status().won && !status().lost; ++i) wait(kFramesPerWaitStep);
}

std::uint64_t LevelRun::worldHash() {
    return rb::worldHash(host_->runtime());
}

std::string LevelRun::transcript() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    if (pendingWait_ > 0) text += waitLine(pendingWait_) + "\n";
    return text;
}

void LevelRun::expectWin() {
    if (pendingWait_ > 0) lines_.push_back(waitLine(pendingWait_));
    pendingWait_ = 0;
    lines_.push_back("expect field GameManager.BadPeopleInScene == 0");
    lines_.push_back("expect field GameManager.GameOver == false");
    lines_.push_back("expect active InGameUI.GameWonUi");
    lines_.push_back("expect pref " + keys::levelStars(level_).name + " == 3");
}

}  // namespace rb
