/*
 * Carries one enemy from the killing hit to its removal from the level. A hit raises IsDead and
 * forCount, through Kill or directly; onAfterUpdate then takes the enemy off GameManager's count,
 * runs Fade each frame, and stores tutorial progress unless Fade stopped early. Dead is separate:
 * it swaps body parts and depends on its own flag isDead, not on IsDead.
 */
#include "world/EnemyScript.h"

#include "game/shared_words.h"
#include "level/GameManager.h"
#include "level/enemy_count.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider2d.h"

void EnemyScript::reflect(rb::Fields& f) {
    f("IsDead", IsDead);
    f("forCount", forCount);
    f("a", a);
    f("connectedbaloons", connectedbaloons);
    f("isDead", isDead);
    f.operation("Dead", [this] { Dead(); });
}

void EnemyScript::onEnabled() {
    a = 1;
}

void EnemyScript::onAfterUpdate() {
    rb::Runtime& rt = rb::runtime();
    if (forCount) {
        // Cleared before the lookup, so one death lowers the count at most once, even while the
        // fade goes on for many frames.
        forCount = false;
        if (GameManager* gm = rt.findObjectOfType<GameManager>()) gm->BadPeopleInScene -= 1;
    }
    if (!IsDead) return;
    if (!Fade()) return;
    StoreTutorialFacts();
}

bool EnemyScript::Fade() {
    renderers_.clear();
    gameObject().getComponentsInChildren(renderers_, false);
    const float frameTime = rb::deltaTime();
    for (rb::SpriteRenderer* r : renderers_) {
        // The step is taken once per renderer, so more sprites fade faster: with 5 renderers,
        // opacity falls by 5/10 per second and reaches 0 after about 2 s.
        a -= frameTime / 10;
        r->setColor({1, 1, 1, a});
        if (a > 0) continue;
        gameObject().setActive(false);
        for (const auto& baloon : connectedbaloons) {
            rb::GameObject* b = baloon.get();
            if (!b) return false;
            rb::runtime().destroy(*b);
        }
    }
    return true;
}

void EnemyScript::StoreTutorialFacts() {
    const std::string& scene = rb::runtime().activeScene().name();
    if (keys::Level7Tutor2.get() > 0 && scene == scenes::Level7) {
        if (transform().position().x > 0)
            keys::Level7Right.set(1);
        else
            keys::Level7Left.set(1);
    }
    if (scene == scenes::Level1) keys::Level1Tutor3.set(1);
}

void EnemyScript::Dead() {
    if (!isDead) return;
    // Disarms the swap, so later calls return at once.
    isDead = false;
    for (const auto& child : gameObject().children()) {
        auto* c1 = child->getComponent<rb::BoxCollider2D>();
        // A part is swapped only if both it and its first child have a box collider; others stay
        // as they are.
        if (!c1 || child->children().empty()) continue;
        rb::GameObject& alt = *child->children().front();
        auto* c2 = alt.getComponent<rb::BoxCollider2D>();
        if (!c2) continue;
        c1->setEnabled(false);
        if (auto* r1 = child->getComponent<rb::SpriteRenderer>()) r1->setEnabled(false);
        c2->setEnabled(true);
        if (auto* r2 = alt.getComponent<rb::SpriteRenderer>()) r2->setEnabled(true);
    }
}

void EnemyScript::Kill(EnemyScript* enemy) {
    if (!enemy || enemy->IsDead) return;
    enemy->IsDead = true;
    enemy->forCount = true;
}

// Does not look at IsDead, so a fading enemy still counts as long as the runtime finds it.
int countActiveEnemies() {
    std::vector<EnemyScript*> enemies;
    rb::runtime().findObjectsOfType(enemies);
    return static_cast<int>(enemies.size());
}
