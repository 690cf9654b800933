#include "infinite/EndlessRun.h"

#include <algorithm>
#include <string>

#include "game/helpers.h"
#include "game/shared_words.h"
#include "infinite/endless_rules.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody2d.h"
#include "projectiles/ArrowScript.h"
#include "shooting/PlayerController.h"

namespace {

constexpr float kResting = 2;  // units/s: slower is lying about, not flying

void setText(const rb::Ref<rb::Text>& label, const std::string& value) {
    if (rb::Text* t = label.get()) t->text = value;
}

}  // namespace

void EndlessRun::reflect(rb::Fields& f) {
    f("EnemyPrefab", EnemyPrefab);
    f("FriendPrefab", FriendPrefab);
    f("spots", spots);
    f("gameManager", gameManager);
    f("ScoreText", ScoreText);
    f("ArrowsText", ArrowsText);
    f("BestText", BestText);
    f("PlayHud", PlayHud);
    f("EndUi", EndUi);
    f("FinalScore", FinalScore);
    f("BestScore", BestScore);
    f("Reason", Reason);
    f("startArrows", startArrows);
    f("spawnDelay", spawnDelay);
    f("endDelay", endDelay);
    f("fieldHalfWidth", fieldHalfWidth);
    f("fieldBottom", fieldBottom);
    f("friendHurt", friendHurt);
    f("outOfArrows", outOfArrows);
    f("Score", Score);
    f("Best", Best);
    f("bestBefore", bestBefore);
    f("seed", seed);
    f("enemiesSent", enemiesSent);
    f("lastSpot", lastSpot);
    f("Over", Over);
    f("spawnIn", spawnIn);
    f("endIn", endIn);
    f("enemy", enemy);
    f("fallen", fallen);
    f("friendInWay", friendInWay);
    f.operation("Again", [this] { Again(); });
    f.operation("HomeButton", [this] { HomeButton(); });
}

void EndlessRun::onEnabled() {
    setActive(PlayHud, true);
    setActive(EndUi, false);
}

void EndlessRun::onFirstFrame() {
    // Each run its own order of enemies; a fresh store plays the same run.
    seed = keys::inf_Runs.get();
    keys::inf_Runs.set(keys::inf_Runs.get() + 1);
    Best = bestBefore = keys::inf_Score.get();
    gameManager = rb::runtime().findObjectOfType<GameManager>();
    if (GameManager* gm = gameManager.get()) {
        gm->IsKnife = true;
        gm->KnifeOfLevel = startArrows;
    }
    SpawnNext();
    Refresh();
}

void EndlessRun::onUpdate() {
    if (rb::Input::exists() && rb::Input::current().keyPressed("Escape")) {
        HomeButton();
        return;
    }
    GameManager* gm = gameManager.get();
    if (!gm || Over) return;
    CountKill();
    if (spawnIn >= 0 && (spawnIn -= rb::deltaTime()) < 0) SpawnNext();
    const bool inFlight = ClearArrows(false);
    Refresh();
    // Over only when it still holds after the delay: an arrow at the top of
    // its climb may fall onto the enemy yet.
    if (!endless::runOver(gm->GameOver, gm->KnifeOfLevel, inFlight)) {
        endIn = -1;
        return;
    }
    if (endIn < 0) endIn = endDelay;
    if ((endIn -= rb::deltaTime()) > 0) return;
    Over = true;
    PlayerController::isEnd = true;
    ShowEnd();
}

void EndlessRun::CountKill() {
    EnemyScript* e = enemy.get();
    if (!e || !e->IsDead) return;
    fallen = &e->gameObject();
    enemy = nullptr;
    Score += 1;
    // Raised at once, so leaving mid-run keeps it.
    Best = endless::raisedBest(keys::inf_Score.get(), Score);
    keys::inf_Score.set(Best);
    if (GameManager* gm = gameManager.get(); gm && !gm->GameOver) gm->KnifeOfLevel += 1;
    spawnIn = spawnDelay;
}

void EndlessRun::SpawnNext() {
    spawnIn = -1;
    rb::Runtime& rt = rb::runtime();
    // The fallen and the friend who stood by him go; so do the arrows on the ground.
    if (rb::GameObject* old = fallen.get()) rt.destroy(*old);
    fallen = nullptr;
    if (rb::GameObject* f = friendInWay.get()) rt.destroy(*f);
    friendInWay = nullptr;
    ClearArrows(true);
    const rb::GameObject* prefab = EnemyPrefab.get();
    const int count = static_cast<int>(spots.size());
    if (!prefab || count == 0) {
        rt.log().warn("EndlessRun: no enemy template or no spots to stand him on");
        return;
    }
    const int n = enemiesSent++;
    const int s = endless::nextSpot(static_cast<std::uint32_t>(seed), n, lastSpot, count);
    lastSpot = s;
    const rb::Transform* spot = spots[s].get();
    if (!spot) return;
    rb::GameObject& e = rt.instantiate(*prefab, spot->position(), rb::Vec3{0, 0, 0});
    enemy = e.getComponent<EnemyScript>();
    // The shared count, as in a level: the kill's shake reads it going down.
    if (GameManager* gm = gameManager.get()) gm->BadPeopleInScene = 1;
    const rb::GameObject* friendPrefab = FriendPrefab.get();
    if (friendPrefab && spot->childCount() > 0 &&
        endless::friendInFront(static_cast<std::uint32_t>(seed), n))
        friendInWay = &rt.instantiate(*friendPrefab, spot->child(0)->position(), rb::Vec3{0, 0, 0});
}

// Whether an arrow is still on its way; arrows that left the field go, and
// with landedToo those stuck in the ground and platforms as well.
bool EndlessRun::ClearArrows(bool landedToo) {
    std::vector<ArrowScript*> arrows;
    rb::Runtime& rt = rb::runtime();
    rt.findObjectsOfType(arrows);
    bool inFlight = false;
    for (ArrowScript* a : arrows) {
        if (a->isHit) {
            if (landedToo) rt.destroy(a->gameObject());
            continue;
        }
        const rb::Rigidbody2D* body = a->thisrigidbody.get();
        const rb::Vec3 p = a->transform().position();
        if (p.x < -fieldHalfWidth || p.x > fieldHalfWidth || p.y < fieldBottom) {
            rt.destroy(a->gameObject());
            continue;
        }
        // One lying still on something it does not stick in is down too.
        if (body && body->velocity().length() >= kResting) inFlight = true;
    }
    return inFlight;
}

void EndlessRun::ShowEnd() {
    endIn = -1;
    const GameManager* gm = gameManager.get();
    // A hurt friend marks the store so a level's loss skips its offer; not
    // this mode's business, so the mark goes with the run.
    keys::NoShop.set(0);
    setText(Reason, gm && gm->GameOver ? friendHurt : outOfArrows);
    setText(FinalScore, std::to_string(Score));
    setText(BestScore, Score > bestBefore ? "New best!" : "Best: " + std::to_string(Best));
    setActive(PlayHud, false);
    setActive(EndUi, true);
}

void EndlessRun::Refresh() {
    setText(ScoreText, std::to_string(Score));
    setText(BestText, "Best " + std::to_string(Best));
    if (const GameManager* gm = gameManager.get())
        setText(ArrowsText, std::to_string(std::max(0, gm->KnifeOfLevel)));
}

void EndlessRun::Again() {
    rb::runtime().loadScene(scenes::InfiniteMode);
}

// Back to where the run was entered: the menu's level selection.
void EndlessRun::HomeButton() {
    keys::Act.set(std::max(1, keys::OldAct.get()));
    rb::runtime().loadScene(scenes::MainMenu);
}
