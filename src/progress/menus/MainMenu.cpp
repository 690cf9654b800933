/*
 * Switches between panels by activating and hiding their objects, and reads stored keys to decide
 * what to open. Creation sets the starting panels; enabling refreshes the star total, runs the
 * daily check and may reopen an act. Buttons reach the methods as named operations, while each
 * frame polls the no-hearts flag and the Escape key.
 */
#include "progress/menus/MainMenu.h"

#include "analytics/QuizAnalytics.h"
#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/device/app_config.h"
#include "platform/device/link_opener.h"
#include "platform/input/input.h"
#include "progress/built_levels.h"
#include "progress/rewards/menu_clock.h"
#include "progress/rewards/star_total.h"

// Static, so it can be raised without a reference to the menu; it stays set until a menu's
// onUpdate takes it.
bool MainMenu::isNoHearts = false;

void MainMenu::reflect(rb::Fields& f) {
    f("MenuUi", MenuUi);
    f("LevelSelectionUi", LevelSelectionUi);
    f("ExitUI", ExitUI);
    f("Loading", Loading);
    f("_noHearts", _noHearts);
    f("_dailyWindow", _dailyWindow);
    f("_levels", _levels);
    f("_switchAct", _switchAct);
    f.operation("PlayButton", [this] { PlayButton(); });
    f.operation("NewPlayNutton", [this] { NewPlayNutton(); });
    f.operation("LevelBackButton", [this] { LevelBackButton(); });
    f.operation("ExitButton", [this] { ExitButton(); });
    f.operation("ExitYes", [this] { ExitYes(); });
    f.operation("ExitNo", [this] { ExitNo(); });
    f.operation("MoreButton", [this] { MoreButton(); });
    f.operation("BackKey", [this] { BackKey(); });
}

void MainMenu::onCreated() {
    setActive(MenuUi, true);
    setActive(ExitUI, false);
    setActive(Loading, false);
    setActive(LevelSelectionUi, false);
    QuizAnalytics::LogStart();
}

// After an act's last level the outcome flow leaves the act in "Act": the
// player lands on that act's level grid.
void MainMenu::onEnabled() {
    // A level won since the last visit is not in the cached total yet, and the
    // level selection's displays read it as they open, before the menu's own
    // refresh: a finished act would still look locked.
    storeStarTotal();
    ActiveDaily();
    const int act = keys::Act.get();
    // Act 0 means there is nothing to reopen. Any other value is copied to OldAct and cleared at
    // the end, so the grid opens by itself once and not on each return to the menu.
    if (act == 0) return;
    setActive(LevelSelectionUi, true);
    keys::OldAct.set(act);
    setActive(_levels, true);
    if (SwitchActButton* strip = _switchAct.get()) strip->SwitchAct(act);
    keys::Act.set(0);
}

void MainMenu::onUpdate() {
    if (isNoHearts) {
        // Cleared as the window is shown; otherwise the window would reopen every frame after
        // being closed.
        isNoHearts = false;
        setActive(_noHearts, true);
    }
    if (rb::Input::exists() && rb::Input::current().keyPressed("Escape")) BackKey();
}

void MainMenu::PlayButton() {
    setActive(LevelSelectionUi, true);
}

int MainMenu::NextUnfinishedLevel() {
    // The won mark is tested first, so the content is asked only about levels not yet won.
    for (int n = 1; n <= scenes::kLevelCount; ++n)
        if (keys::levelWon(scenes::level(n)).get() == 0 && levelIsBuilt(n)) return n;
    return 0;
}

void MainMenu::NewPlayNutton() {
    QuizAnalytics::LogPlay();
    const int n = NextUnfinishedLevel();
    if (n == 0) return;
    // Hearts are checked before stars, so a player short of both sees the no-hearts window.
    if (keys::Health.get() <= 0) {
        setActive(_noHearts, true);
        return;
    }
    // The next level may belong to an act the stars do not open yet; the press then leads to the
    // level selection instead of into the level.
    if (keys::Star.get() >= scenes::starsToOpenAct(scenes::actOf(n)))
        rb::runtime().loadScene(scenes::level(n));
    else
        setActive(LevelSelectionUi, true);
}

void MainMenu::LevelBackButton() {
    setActive(MenuUi, true);
    setActive(LevelSelectionUi, false);
}

void MainMenu::ExitButton() {
    setActive(ExitUI, true);
    setActive(MenuUi, false);
}

void MainMenu::ExitYes() {
    rb::runtime().quit();
}

void MainMenu::ExitNo() {
    setActive(MenuUi, true);
    setActive(ExitUI, false);
}

// The store's page of the maker's other games, in the system's browser.
void MainMenu::MoreButton() {
    rb::AppConfig& config = rb::AppConfig::shared();
    const std::string host = config.text("storeHost");
    // The host goes into the address unescaped, so it has to be a plain host name; the developer
    // id is passed through queryValue instead.
    if (!rb::LinkOpener::plainHost(host)) {
        rb::runtime().log().write("MainMenu: the store host setting '" + host +
                                  "' is not a host name");
        return;
    }
    rb::LinkOpener::open("https://" + host + "/store/apps/dev?id=" +
                         rb::LinkOpener::queryValue(config.text("developerId")) + "&hl=en");
}

void MainMenu::ActiveDaily() {
    const StampTime now = clockNow();
    // Records today as the last visit. It runs only inside the cases, after the old date has been
    // compared; stamping earlier would make every visit look like the same day.
    auto stamp = [] {
        keys::Daily.month().set(clockNow().month);
        keys::Daily.day().set(clockNow().day);
    };
    switch (dailyVisit(keys::Daily.month().get(), keys::Daily.day().get(), now)) {
        case DailyVisit::FirstRun:
            stamp();
            setActive(_dailyWindow, false);
            return;
        case DailyVisit::NextDay:
            // Showing the window enables its gifts, but they wait 10 ms before reading Dayily, so
            // they see the streak set on the next line.
            setActive(_dailyWindow, true);
            keys::Dayily.set(keys::Dayily.get() + 1);
            stamp();
            return;
        case DailyVisit::AfterGap:
            setActive(_dailyWindow, true);
            // A missed day starts the streak again at 1, the day of the first gift.
            keys::Dayily.set(1);
            stamp();
            return;
        case DailyVisit::SameDay:
            setActive(_dailyWindow, false);
            return;
    }
}

// Back, from the topmost thing open. The loading screen cannot be left.
void MainMenu::BackKey() {
    if (activeInHierarchy(Loading)) return;
    // One press closes one thing. These two windows come first because they can be open over the
    // other panels.
    for (const rb::Ref<rb::GameObject>* window : {&_dailyWindow, &_noHearts})
        if (activeInHierarchy(*window)) {
            setActive(*window, false);
            return;
        }
    // The grid is tested before the level selection because both are active while a grid is open;
    // in the other order the press would leave the selection at once instead of stepping back to
    // its acts.
    if (activeInHierarchy(ExitUI)) {
        ExitNo();
    } else if (activeInHierarchy(_levels)) {
        setActive(_levels, false);
    } else if (activeInHierarchy(LevelSelectionUi)) {
        LevelBackButton();
    } else {
        ExitButton();
    }
}
