/*
 * Sets up the shared state of a level when its object is enabled. The build index of the active
 * scene selects both the background picture and the row of the level table. The HUD and the sound
 * holder are replaced by fresh copies, then the shot counts are copied from the table and the
 * enemies counted. After that, the frame update only lifts a negative enemy count back to zero.
 */
#include "level/GameManager.h"

#include <cmath>
#include <string>
#include <typeinfo>

#include "analytics/QuizAnalytics.h"
#include "game/shared_words.h"
#include "level/enemy_count.h"
#include "platform/core/runtime.h"

namespace {

// Replaces the live object of the template's kind (the behaviour on its
// root: the HUD, the sound holder), if any, by a fresh copy.
template <class T>
void respawn(const rb::TemplateRef<T>& prefab) {
    const rb::GameObject* t = prefab.get();
    if (!t) return;
    rb::Runtime& rt = rb::runtime();
    // When the template carries no behaviour there is nothing to match by, so the copy is made
    // without looking for an old one.
    if (const T* kind = prefab.carried()) {
        rb::GameObject* existing = nullptr;
        rt.forEachActiveObject([&](rb::GameObject& o) {
            for (const auto& c : o.components()) {
                const rb::Component& component = *c;
                // The exact dynamic types are compared, not T: InGameUiPrefab is declared as a
                // plain Behaviour, which would fit every behaviour in the scene.
                if (!component.destroyed() && typeid(component) == typeid(*kind)) existing = &o;
            }
            return existing == nullptr;
        });
        // Destroying waits until the walk is over, so the objects are not changed from inside
        // their own iteration.
        if (existing) rt.destroy(*existing);
    }
    rt.instantiate(*t);
}

}  // namespace

void GameManager::reflect(rb::Fields& f) {
    f("KnifeOfLevel", KnifeOfLevel);
    f("GameOver", GameOver);
    f("IsBaloon", IsBaloon);
    f("IsBomb", IsBomb);
    f("IsKnife", IsKnife);
    f("isUltraKnife", isUltraKnife);
    f("BombOfLevel", BombOfLevel);
    f("BaloonOfLevel", BaloonOfLevel);
    f("UltraOfLevel", UltraOfLevel);
    f("InGameUiPrefab", InGameUiPrefab);
    f("SoundControllerPrefab", SoundControllerPrefab);
    f("BadPeopleInScene", BadPeopleInScene);
    f("levelData", levelData);
    f("gamewin", gamewin);
    f("_backgraunds", _backgraunds);
    f("BgImages", BgImages);
    f("bombs", bombs);
}

void GameManager::onEnabled() {
    rb::Runtime& rt = rb::runtime();
    const std::string scene = rt.activeScene().name();
    const int b = rt.activeScene().buildIndex();
    QuizAnalytics::LogLevelStart(scenes::levelNumberText(scene));
    QuizAnalytics::LogLevelStart(b);
    if (scenes::isTutorialLevel(scene))
        QuizAnalytics::LogHelpLevelStart(scenes::levelNumberText(scene));
    ShowBackground(b);
    // The HUD finds this object while it is created, before the counters load.
    respawn(InGameUiPrefab);
    respawn(SoundControllerPrefab);
    LoadCounters(b);
    BadPeopleInScene = countActiveEnemies();
}

void GameManager::onUpdate() {
    if (BadPeopleInScene < 0) BadPeopleInScene = 0;
}

void GameManager::ShowBackground(int buildIndex) {
    rb::SpriteRenderer* bg = BgImages.get();
    if (!bg) return;
    bg->setColor({1, 1, 1, 1});
    // Ten build indices share one picture: 1 to 10 give 0, 11 gives ceil(1.1) - 1 = 1. Index 0
    // gives -1 and ends in the warning.
    const int k = static_cast<int>(std::ceil(static_cast<float>(buildIndex) / 10.0f)) - 1;
    if (k >= 0 && k < static_cast<int>(_backgraunds.size())) {
        bg->picture = _backgraunds[k];
    } else {
        rb::runtime().log().warn("GameManager: no background picture for act " +
                                 std::to_string(k + 1));
    }
}

void GameManager::LoadCounters(int buildIndex) {
    const MyScriptableObjectClass* table = levelData.get();
    // The build index is the row number itself, without an offset. On failure the counters keep
    // the values they had.
    if (!table || buildIndex < 0 || buildIndex >= static_cast<int>(table->Levels.size())) {
        rb::runtime().log().warn("GameManager: the level table has no row " +
                                 std::to_string(buildIndex));
        return;
    }
    const LevelData& row = table->Levels[buildIndex];
    // The row holds no ultra count, so UltraOfLevel is left as it was.
    KnifeOfLevel = row.KnifeForLevel;
    BombOfLevel = row.BombForLevel;
    BaloonOfLevel = row.BaloonForLevel;
}
