/*
 * Extends the headless runtime with what a level needs to start: HUD and sound templates built as
 * JSON, and a level table that tests fill one row at a time. A test loads a scene, places enemies,
 * then calls startLevel, which stores the row and creates the GameManager wired to the table and
 * both templates. Frames run after that let the game's behaviours act on the scene.
 */
#pragma once
// A level scene with its level state object, the HUD and sound templates and
// a level table, as the level designer lays them out.
#include <memory>

#include "game_fixture.h"
#include "level/GameManager.h"
#include "level/MyScriptableObjectClass.h"
#include "level/SoundControl.h"
#include "level/hud/InGameUI.h"
#include "world/EnemyScript.h"

namespace game_test {

// The string fields of InGameUI are paths below the HUD root, such as "Play/Score" for the Score
// child of Play. Renaming or moving a node means changing its path too.
inline rb::Json hudTemplate() {
    auto node = [](const char* name, bool active = true, rb::Json components = rb::Json::array()) {
        return rb::Json{{"name", name}, {"active", active}, {"components", components}};
    };
    const rb::Json text = rb::Json::array({{{"type", "Text"}}});
    rb::Json play = node("Play");
    // The four Sel nodes start inactive, so one found active in a test was switched on by the
    // game.
    play["children"] = rb::Json::array({node("Score", true, text), node("Knife", true, text),
                                        node("Baloon", true, text), node("Bomb", true, text),
                                        node("SelKnife", false), node("SelBaloon", false),
                                        node("SelBomb", false), node("SelUltra", false)});
    rb::Json hud = node("HUD", true,
                        rb::Json::array({{{"type", "InGameUI"},
                                          {"LevelNO", "Label"},
                                          {"LevelModeHUD", "Play"},
                                          {"GameOverUi", "Over"},
                                          {"_shopObject", "Shop"},
                                          {"GameWonUi", "Won"},
                                          {"PauseUi", "Pause"},
                                          {"ScoreText", "Play/Score"},
                                          {"KnifeCount", "Play/Knife"},
                                          {"BaloonCount", "Play/Baloon"},
                                          {"BombCount", "Play/Bomb"},
                                          {"selectedknife", "Play/SelKnife"},
                                          {"selectedbaloon", "Play/SelBaloon"},
                                          {"selectedbomb", "Play/SelBomb"},
                                          {"_selectedUltraKnife", "Play/SelUltra"}}}));
    // The end screens are active in this template, to show that the HUD hides them.
    hud["children"] = rb::Json::array(
        {node("Label", true, text), play, node("Over"), node("Won"), node("Shop"), node("Pause")});
    return hud;
}

inline rb::Json soundTemplate() {
    rb::Json sounds = {{"type", "SoundControl"}};
    rb::Json children = rb::Json::array();
    // Each name serves twice: as a child with an AudioSource and as the SoundControl field that
    // refers to that child. "ShootSound" thus becomes both the field and its value.
    for (const char* name :
         {"FruitSound", "RagdollHitSound", "ShootSound", "ObjectHitSound", "ExplosionSound"}) {
        children.push_back({{"name", name}, {"components", {{{"type", "AudioSource"}}}}});
        sounds[name] = name;
    }
    // The component is copied in here, after the loop has filled its fields.
    return {{"name", "Sounds"}, {"components", {sounds}}, {"children", children}};
}

class LevelTest : public GameTest {
protected:
    LevelTest() : table(std::make_shared<MyScriptableObjectClass>()) {
        // The base constructor has already created the runtime whose content library takes these
        // templates.
        hudPrefab = &templ("HUD", hudTemplate());
        soundPrefab = &templ("Sounds", soundTemplate());
    }

    // Loads the scene (unless it is the active one), puts `row` into the table at its build index
    // and starts the level state object (its enable step is the level start).
    GameManager& startLevel(const std::string& scene, LevelData row,
                            const std::function<void(GameManager&)>& setup = {}) {
        // Loading again would discard objects the test has already placed, such as the enemy that
        // keeps a level from being won at once.
        if (runtime->activeScene().name() != scene) load(scene);
        const int b = runtime->activeScene().buildIndex();
        // The table only grows: build index 7 needs 8 rows, and a table of 10 keeps its 10. Rows
        // set for other levels survive, and gaps are filled with default ones.
        table->Levels.resize(std::max<size_t>(table->Levels.size(), b + 1));
        // Written before the GameManager exists, because the level starts as soon as that
        // component is enabled.
        table->Levels[b] = row;
        rb::GameObject& o = object("GameManager");
        // The fields are set while the object is inactive. The caller's setup runs last, so it can
        // replace any of the three defaults.
        return add<GameManager>(o, [&](GameManager& gm) {
            gm.levelData = table.get();
            gm.InGameUiPrefab = hudPrefab;
            gm.SoundControllerPrefab = soundPrefab;
            if (setup) setup(gm);
        });
    }
    EnemyScript& enemy(const std::string& name = "Enemy", rb::Vec3 at = {}) {
        rb::GameObject& o = object(name);
        // Positioned before the script is added, so its first hooks already see the final place.
        o.transform().setPosition(at);
        return add<EnemyScript>(o);
    }
    // Searches the scene on each call, so it follows a scene change; it may be used only once a
    // HUD exists.
    InGameUI& hud() { return *runtime->findObjectOfType<InGameUI>(); }
    SoundControl& sounds() { return *runtime->findObjectOfType<SoundControl>(); }
    // Arrows are stored as KnifeForLevel: row(3, 1, 2) gives 3 knives, 1 bomb and 2 balloons.
    // Other fields keep their defaults.
    static LevelData row(int arrows, int bombs, int balloons) {
        LevelData r;
        r.KnifeForLevel = arrows;
        r.BombForLevel = bombs;
        r.BaloonForLevel = balloons;
        return r;
    }

    std::shared_ptr<MyScriptableObjectClass> table;
    rb::GameObject* hudPrefab = nullptr;
    rb::GameObject* soundPrefab = nullptr;
};

}  // namespace game_test
