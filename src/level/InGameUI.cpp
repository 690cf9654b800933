/*
 * Runs the HUD of a level: it copies the counters of GameManager to the labels every frame and
 * decides from them whether the level is lost or won. Both outcomes are delayed calls by name, and
 * PlayerController::isEnd is raised as soon as one is scheduled. The shot buttons write the
 * selection flags back into GameManager, so that object is the only link between HUD and play.
 * Without it the frame update does nothing and no outcome is reached.
 */
#include "level/InGameUI.h"

#include <string>

#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/prefs/pref_store.h"
#include "shooting/PlayerController.h"

namespace {

// A reference that resolves to nothing is skipped, so a screen that is not assigned does no harm.
void setActive(const rb::Ref<rb::GameObject>& o, bool active) {
    if (rb::GameObject* g = o.get()) g->setActive(active);
}

// A missing object counts as inactive.
bool activeSelf(const rb::Ref<rb::GameObject>& o) {
    const rb::GameObject* g = o.get();
    return g && g->activeSelf();
}

void setText(const rb::Ref<rb::Text>& label, int value) {
    if (rb::Text* t = label.get()) t->text = std::to_string(value);
}

const std::string& sceneName() {
    return rb::runtime().activeScene().name();
}

}  // namespace

void InGameUI::reflect(rb::Fields& f) {
    f("LevelNO", LevelNO);
    f("LevelModeHUD", LevelModeHUD);
    f("GameOverUi", GameOverUi);
    f("_shopObject", _shopObject);
    f("GameWonUi", GameWonUi);
    f("PauseUi", PauseUi);
    f("ScoreText", ScoreText);
    f("KnifeCount", KnifeCount);
    f("BaloonCount", BaloonCount);
    f("BombCount", BombCount);
    f("gameManager", gameManager);
    f("_badMan", _badMan);
    f("timeSec", timeSec);
    f("x", x);
    f("selectedknife", selectedknife);
    f("selectedbaloon", selectedbaloon);
    f("selectedbomb", selectedbomb);
    f("_selectedUltraKnife", _selectedUltraKnife);
    f.operation("ArrowButton", [this] { ArrowButton(); });
    f.operation("BombButton", [this] { BombButton(); });
    f.operation("BaloonButton", [this] { BaloonButton(); });
    f.operation("UltraArrowButton", [this] { UltraArrowButton(); });
    f.operation("TutorBomb", [this] { TutorBomb(); });
    f.operation("TutorBaloon", [this] { TutorBaloon(); });
    f.operation("PauseButton", [this] { PauseButton(); });
    f.operation("Resume", [this] { Resume(); });
    f.operation("Restart", [this] { Restart(); });
    f.operation("HomeButton", [this] { HomeButton(); });
    f.operation("NextLevel", [this] { NextLevel(); });
    // CheckWin and CheckLoss pass "Active" and "Gameover" to invoke as text, so these two names
    // must stay in step with those calls.
    f.operation("Active", [this] { Active(); });
    f.operation("Gameover", [this] { Gameover(); });
}

void InGameUI::onCreated() {
    setActive(LevelModeHUD, true);
    setActive(GameOverUi, false);
    setActive(PauseUi, false);
    setActive(GameWonUi, false);
    setActive(_shopObject, false);
    // GameManager creates the HUD while it is being enabled and loads its counters afterwards. The
    // reference can be taken here, but the counts must not be read before the first frame.
    gameManager = rb::runtime().findObjectOfType<GameManager>();
}

void InGameUI::onFirstFrame() {
    if (const GameManager* gm = gameManager.get()) {
        // The first kind in stock is selected, in the order arrows, bombs, balloons: with 0
        // arrows, 2 bombs and 1 balloon the level starts on bombs.
        if (gm->KnifeOfLevel > 0)
            ArrowButton();
        else if (gm->BombOfLevel > 0)
            BombButton();
        else if (gm->BaloonOfLevel > 0)
            BaloonButton();
    }
    startRoutine(SecondsTimer());
}

void InGameUI::onUpdate() {
    GameManager* gm = gameManager.get();
    if (!gm) return;
    setText(KnifeCount, gm->KnifeOfLevel);
    setText(BombCount, gm->BombOfLevel);
    setText(BaloonCount, gm->BaloonOfLevel);
    // The label loses a share of its opacity equal to the frame time: at 0.02 s a frame, 1 becomes
    // 0.98, then about 0.96. This only approaches zero, so below 0.1, after roughly 2.3 s from
    // full opacity, it is cut to 0.
    if (x < 0.1f) x = 0;
    x = x + (0 - x) * rb::clamp01(rb::runtime().time().frameTime);
    if (rb::Text* label = LevelNO.get()) {
        label->setColor({1, 1, 1, x});
        label->text = std::to_string(rb::runtime().activeScene().buildIndex());
    }
    setText(ScoreText, gm->BadPeopleInScene);
    CheckLoss(*gm);
    CheckWin(*gm);
}

// Balloons and ultra knives left do not keep a level alive.
void InGameUI::CheckLoss(GameManager& gm) {
    // A bomb still in the list can yet kill, so the level is not judged until the list is empty.
    if (gm.KnifeOfLevel > 0 || gm.BombOfLevel > 0 || !gm.bombs.empty()) return;
    rb::runtime().log().write(std::string(gm.GameOver ? "True" : "False") + "  " +
                              std::to_string(gm.KnifeOfLevel) + "  " +
                              std::to_string(gm.BadPeopleInScene));
    // The shared flag lets the loss be scheduled once, although this check runs every frame. It
    // also blocks a loss once CheckWin has scheduled a win.
    if (gm.BadPeopleInScene > 0 && !PlayerController::isEnd) {
        PlayerController::isEnd = true;
        // The enemy count can still fall during the delay, which is why Gameover checks it again.
        invoke("Gameover", 0.7f);
    }
}

// Scheduled on every frame of the condition; only the first call opens the screen.
void InGameUI::CheckWin(const GameManager& gm) {
    if (gm.GameOver || gm.BadPeopleInScene > 0) return;
    if (activeSelf(GameWonUi) || activeSelf(GameOverUi)) return;
    invoke("Active", 1.0f);
    PlayerController::isEnd = true;
}

// The loop has no exit of its own. Start it once per HUD, or timeSec would count several times a
// second.
rb::Routine InGameUI::SecondsTimer() {
    for (;;) {
        co_await rb::WaitSeconds{1};
        ++timeSec;
    }
}

// Clears all four flags before setting the chosen one, so two kinds of shot are not selected
// together.
void InGameUI::Select(bool GameManager::*flag, const rb::Ref<rb::GameObject>& highlight) {
    if (GameManager* gm = gameManager.get()) {
        gm->IsKnife = gm->IsBomb = gm->IsBaloon = gm->isUltraKnife = false;
        gm->*flag = true;
    }
    // Highlights are told apart by address, so callers must pass the member itself; a copy would
    // match none and switch all four off.
    for (const auto* h : {&selectedknife, &selectedbomb, &selectedbaloon, &_selectedUltraKnife})
        setActive(*h, h == &highlight);
}

// The early return leaves the current selection untouched. It also applies to the call from
// onFirstFrame, so Level7 can begin with no shot selected.
void InGameUI::ArrowButton() {
    // In the balloon tutorial arrows wait until balloons have been tried.
    if (sceneName() == "Level7" && rb::runtime().prefs().getInt("Level7Tutor2", 0) == 0) return;
    Select(&GameManager::IsKnife, selectedknife);
    if (BadMan* icon = _badMan.get()) icon->Switch(BadMan::Arrow::Arrow);
}

void InGameUI::BombButton() {
    Select(&GameManager::IsBomb, selectedbomb);
    if (BadMan* icon = _badMan.get()) icon->Switch(BadMan::Arrow::Bomb);
}

void InGameUI::BaloonButton() {
    Select(&GameManager::IsBaloon, selectedbaloon);
    if (BadMan* icon = _badMan.get()) icon->Switch(BadMan::Arrow::Boolon);
}

void InGameUI::UltraArrowButton() {
    Select(&GameManager::isUltraKnife, _selectedUltraKnife);
}

void InGameUI::TutorBomb() {
    if (sceneName() == "Level3") rb::runtime().prefs().setInt("Level3Tutor2", 1);
}

// Storing 1 here is what unlocks ArrowButton in Level7; in other scenes the call changes nothing.
void InGameUI::TutorBaloon() {
    if (sceneName() == "Level7") rb::runtime().prefs().setInt("Level7Tutor2", 1);
}

// The time scale belongs to the runtime, not to the HUD. Resume, Restart and HomeButton therefore
// each set it back to 1, the last two before they load a scene.
void InGameUI::PauseButton() {
    rb::runtime().setTimeScale(0);
    setActive(LevelModeHUD, false);
    setActive(PauseUi, true);
}

void InGameUI::Resume() {
    rb::runtime().setTimeScale(1);
    setActive(LevelModeHUD, true);
    setActive(PauseUi, false);
}

void InGameUI::Restart() {
    rb::runtime().setTimeScale(1);
    rb::runtime().loadScene(sceneName());
}

void InGameUI::HomeButton() {
    rb::runtime().setTimeScale(1);
    rb::runtime().loadScene("MainMenu");
}

void InGameUI::NextLevel() {
    // Relies on the levels standing in build order: index 4 leads to index 5.
    rb::runtime().loadScene(rb::runtime().activeScene().buildIndex() + 1);
}

void InGameUI::Active() {
    // Calls can arrive from both outcomes. If the last enemy dies 0.3 s after a loss was
    // scheduled, Gameover opens the win screen at 0.7 s, and the calls from CheckWin, due from
    // about 1.3 s, stop here.
    if (activeSelf(GameWonUi)) return;
    setActive(GameWonUi, true);
    if (GameManager* gm = gameManager.get()) gm->gamewin = true;
}

void InGameUI::Gameover() {
    const GameManager* gm = gameManager.get();
    // The last enemy died during the delay: a win after all.
    if (gm && gm->BadPeopleInScene <= 0) {
        Active();
        return;
    }
    if (activeSelf(GameOverUi)) return;
    setActive(GameOverUi, true);
}
