#pragma once
// The main menu's panels: the main panel, the level selection on top of it,
// the exit window and the no-hearts window. New play jumps into the next
// level not yet won; after an act's last level the menu reopens that act;
// each visit on a new day opens the daily reward. Escape is the back button:
// it closes the topmost window, then the level grid and the level selection,
// and on the bare main panel asks whether to leave.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "progress/acts/SwitchActButton.h"

class MainMenu : public rb::Behaviour {
public:
    const char* typeName() const override { return "MainMenu"; }
    void reflect(rb::Fields& f) override;
    void onCreated() override;
    void onEnabled() override;
    void onUpdate() override;

    rb::Ref<rb::GameObject> MenuUi;            // the main panel
    rb::Ref<rb::GameObject> LevelSelectionUi;  // acts and level buttons
    rb::Ref<rb::GameObject> ExitUI;            // "leave the game?"
    rb::Ref<rb::GameObject> Loading;           // hidden when the menu starts
    rb::Ref<rb::GameObject> _noHearts;
    rb::Ref<rb::GameObject> _dailyWindow;
    rb::Ref<rb::GameObject> _levels;  // the act strip's level grids
    rb::Ref<SwitchActButton> _switchAct;

    // Set by a level button pressed with no hearts; the menu shows its
    // no-hearts window in its next frame.
    static bool isNoHearts;

    void PlayButton();
    void NewPlayNutton();
    void LevelBackButton();
    void ExitButton();
    void ExitYes();
    void ExitNo();
    void MoreButton();
    void ActiveDaily();
    void BackKey();

    // The level new play aims at: the first one neither won nor still being
    // built; 0 when there is none.
    static int NextUnfinishedLevel();
};
