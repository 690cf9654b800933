#pragma once
// The in-level HUD: counters, the fading level label, the shot buttons and
// the screens that end a level. Its frame check decides win and loss.
#include "level/GameManager.h"
#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/text.h"
#include "projectiles/BadMan.h"

class InGameUI : public rb::Behaviour {
public:
    const char* typeName() const override { return "InGameUI"; }
    void reflect(rb::Fields& f) override;
    void onCreated() override;
    void onEnabled() override;
    void onFirstFrame() override;
    void onUpdate() override;

    rb::Ref<rb::Text> LevelNO;
    rb::Ref<rb::GameObject> LevelModeHUD;
    rb::Ref<rb::GameObject> GameOverUi;
    rb::Ref<rb::GameObject> _shopObject;
    rb::Ref<rb::GameObject> GameWonUi;
    rb::Ref<rb::GameObject> PauseUi;
    rb::Ref<rb::Text> ScoreText;
    rb::Ref<rb::Text> KnifeCount;
    rb::Ref<rb::Text> BaloonCount;
    rb::Ref<rb::Text> BombCount;
    rb::Ref<GameManager> gameManager;
    rb::Ref<BadMan> _badMan;
    int timeSec = 0;  // whole seconds of game time since the first frame
    float x = 1;      // opacity of the level label
    rb::Ref<rb::GameObject> selectedknife;
    rb::Ref<rb::GameObject> selectedbaloon;
    rb::Ref<rb::GameObject> selectedbomb;
    rb::Ref<rb::GameObject> _selectedUltraKnife;

    // Shot selection, bound to the HUD's buttons.
    void ArrowButton();
    void BombButton();
    void BaloonButton();
    void UltraArrowButton();
    void TutorBomb();
    void TutorBaloon();
    void PauseButton();
    void Resume();

    // Outcome operations.
    rb::Async Restart();
    rb::Async HomeButton();
    void NextLevel();

    // Hours since the restart mark of the active scene, by the device clock.
    int HourTime() const;
    // The same from a mark's month and day and today's month and day.
    static int HourTime(int markMonth, int markDay, int month, int day);

private:
    // Delayed calls by name: the win flow and the loss flow.
    rb::Async Active();
    rb::Async Gameover();
    void ShowGameOver();
    void RecordLoss();
    // The HUD went away with its scene: a waiting step stops here.
    bool gone() const { return destroyed() || gameObject().destroyed(); }
    // The restart took this attempt's heart; the scene reloads at the frame's end.
    bool restartPaid_ = false;

    rb::Routine SecondsTimer();
    void Select(bool GameManager::*flag, const rb::Ref<rb::GameObject>& highlight);
    void CheckLoss(GameManager& gm);
    void CheckWin(const GameManager& gm);
};
