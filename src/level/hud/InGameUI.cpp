#include "level/hud/InGameUI.h"

#include <string>

#include "analytics/QuizAnalytics.h"
#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "shooting/PlayerController.h"

namespace {

void setText(const rb::Ref<rb::Text>& label, int value) {
    if (rb::Text* t = label.get()) t->text = std::to_string(value);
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
    f.operation("Active", [this] { Active(); });
    f.operation("Gameover", [this] { Gameover(); });
}

void InGameUI::onCreated() {
    setActive(LevelModeHUD, true);
    setActive(GameOverUi, false);
    setActive(PauseUi, false);
    setActive(GameWonUi, false);
    setActive(_shopObject, false);
    gameManager = rb::runtime().findObjectOfType<GameManager>();
}

void InGameUI::onFirstFrame() {
    if (const GameManager* gm = gameManager.get()) {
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

// Balloons and ultra knives left do not keep a level alive. An ally hit ends
// the level even with no enemy left: the win check never fires after one.
void InGameUI::CheckLoss(GameManager& gm) {
    if (gm.KnifeOfLevel > 0 || gm.BombOfLevel > 0 || !gm.bombs.empty()) return;
    rb::runtime().log().write(std::string(gm.GameOver ? "True" : "False") + "  " +
                              std::to_string(gm.KnifeOfLevel) + "  " +
                              std::to_string(gm.BadPeopleInScene));
    if ((gm.BadPeopleInScene > 0 || gm.GameOver) && !PlayerController::isEnd) {
        PlayerController::isEnd = true;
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

rb::Routine InGameUI::SecondsTimer() {
    for (;;) {
        co_await rb::WaitSeconds{1};
        ++timeSec;
    }
}

void InGameUI::Select(bool GameManager::*flag, const rb::Ref<rb::GameObject>& highlight) {
    if (GameManager* gm = gameManager.get()) {
        gm->IsKnife = gm->IsBomb = gm->IsBaloon = gm->isUltraKnife = false;
        gm->*flag = true;
    }
    for (const auto* h : {&selectedknife, &selectedbomb, &selectedbaloon, &_selectedUltraKnife})
        setActive(*h, h == &highlight);
}

void InGameUI::ArrowButton() {
    // In the balloon tutorial arrows wait until balloons have been tried.
    if (sceneName() == scenes::Level7 && keys::Level7Tutor2.get() == 0) return;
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
    if (sceneName() == scenes::Level3) keys::Level3Tutor2.set(1);
}

void InGameUI::TutorBaloon() {
    if (sceneName() == scenes::Level7) keys::Level7Tutor2.set(1);
}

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

// ---- level start

void InGameUI::onEnabled() {
    // A restart mark lasts until the first start of the level on a later day.
    if (24 - HourTime() <= 0) keys::restartMark(sceneName()).set(0);
    keys::NoRemoveHealth.set(0);
}

int InGameUI::HourTime() const {
    const ClockStamp mark = keys::restartStamp(sceneName());
    const rb::LocalTime now = rb::runtime().deviceTime();
    return HourTime(mark.month().get(), mark.day().get(), now.month, now.day);
}

// No year is stored: a later month always counts as a month or more, and a
// month that reads earlier (December to January) as that many months.
int InGameUI::HourTime(int markMonth, int markDay, int month, int day) {
    const int days = day >= markDay ? day - markDay : 0;
    const int months = month >= markMonth ? month - markMonth : month;
    const int hours = (days + 30) * months * 24;
    return hours == 0 ? days * 24 : hours;
}

// ---- outcome

rb::Async InGameUI::Active() {
    if (activeSelf(GameWonUi)) co_return;
    const std::string s = sceneName();
    QuizAnalytics::LogLevelComplete(buildIndex());
    // The win screen rates the level and stores its stars as it opens.
    setActive(GameWonUi, true);
    if (GameManager* gm = gameManager.get()) gm->gamewin = true;
    keys::NoRemoveHealth.set(1);
    const IntKey successes = keys::successAttempts(s);
    const int wins = successes.get() + 1;
    successes.set(wins);
    QuizAnalytics::LogLevelSuccess(scenes::levelNumberText(s), wins, timeSec, false);
    keys::Gold.set(keys::Gold.get() + 10);
    if (scenes::isTutorialLevel(s))
        QuizAnalytics::LogHelpLevelComplete(scenes::levelNumberText(s), timeSec);
}

rb::Async InGameUI::Gameover() {
    const GameManager* gm = gameManager.get();
    // The last enemy died during the delay: a win after all, unless an ally
    // was hit, which decides.
    if (gm && gm->BadPeopleInScene <= 0 && !gm->GameOver) {
        co_await Active();
        co_return;
    }
    if (activeSelf(GameOverUi)) co_return;
    if (keys::NoShop.get() < 1) {
        setActive(_shopObject, true);
        co_await rb::WaitMs{10};
    } else {
        ShowGameOver();
    }
    // The offer closes itself, or the player closes it; an ally hit meanwhile ends it too.
    while (!gone() && activeInHierarchy(_shopObject) && keys::NoShop.get() == 0)
        co_await rb::WaitMs{10};
    if (gone()) co_return;
    if (keys::NoShop.get() < 1)
        co_await rb::WaitMs{100};
    else
        ShowGameOver();
    if (gone()) co_return;
    // Without the game-over screen the player bought a shot and plays on.
    if (activeInHierarchy(GameOverUi)) RecordLoss();
}

void InGameUI::ShowGameOver() {
    keys::NoShop.set(0);
    setActive(_shopObject, false);
    setActive(GameOverUi, true);
}

void InGameUI::RecordLoss() {
    const std::string s = sceneName();
    const int fail = keys::Fail.get() + 1;
    keys::Fail.set(fail == 2 ? 0 : fail);
    // Only a level never won costs a heart when it is lost; the restart is then free.
    // A restart that has already taken this attempt's heart pays for the loss too.
    if (keys::successAttempts(s).get() <= 0 && !restartPaid_) {
        keys::NoRemoveHealth.set(1);
        keys::Health.set(keys::HealthToCharge.get() - 1);
    }
    if (GameManager* gm = gameManager.get()) gm->GameOver = true;
    const IntKey failures = keys::failedAttempts(s);
    const int losses = failures.get() + 1;
    failures.set(losses);
    QuizAnalytics::LogLevelFail(scenes::levelNumberText(s), losses, timeSec, false);
}

rb::Async InGameUI::Restart() {
    rb::Runtime& rt = rb::runtime();
    const std::string s = sceneName();
    rt.setTimeScale(1);
    QuizAnalytics::LogLevelRestart(buildIndex());
    const IntKey restartCount = keys::restartAttempts(s);
    const int restarts = restartCount.get() + 1;
    restartCount.set(restarts);
    // The first restart of the day stamps the mark; later ones keep that stamp.
    if (keys::restartMark(s).get() <= 0) {
        const rb::LocalTime now = rt.deviceTime();
        const ClockStamp stamp = keys::restartStamp(s);
        keys::restartMark(s).set(1);
        stamp.month().set(now.month);
        stamp.day().set(now.day);
    }
    QuizAnalytics::LogLevelRestart(scenes::levelNumberText(s), restarts, timeSec, false);
    co_await rb::WaitMs{500};
    // A second press, or a scene that changed meanwhile, must not charge again.
    if (gone()) co_return;
    if (keys::Health.get() <= 0) {
        rt.loadScene(scenes::MainMenu);
        co_return;
    }
    if (keys::NoRemoveHealth.get() == 0) {
        keys::Health.set(keys::HealthToCharge.get() - 1);
        restartPaid_ = true;
    }
    rt.loadScene(s);
}

rb::Async InGameUI::HomeButton() {
    keys::Interstitial.set(1);
    co_await rb::WaitMs{10};
    if (gone()) co_return;
    rb::runtime().setTimeScale(1);
    rb::runtime().loadScene(scenes::MainMenu);
}

void InGameUI::NextLevel() {
    rb::Runtime& rt = rb::runtime();
    const int b = buildIndex();
    // After an act's last level the menu reopens that act, unless the player
    // has already been shown it.
    if (b % 10 != 0 || keys::OldAct.get() < b / 10) {
        rt.loadSceneInBackground(b + 1);
    } else {
        rt.loadSceneInBackground(0);
        keys::Act.set(b / 10);
    }
    const int next = keys::Next.get() + 1;
    keys::Next.set(next == 2 ? 0 : next);
}
