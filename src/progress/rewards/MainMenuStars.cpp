/*
 * Keeps the menu's star total, its ad reward buttons and the free-heart refill in step with the
 * store. A routine started on creation checks the refill every second, while each enable waits
 * briefly, redraws the total, binds the buttons once and works out both cooldowns from their
 * stamps. A press asks for an ad, whose callback runs a grant method that changes the stored
 * amounts; two of the three also start a cooldown. Physics steps refresh the star label and the
 * timer badge.
 */
#include "progress/rewards/MainMenuStars.h"

#include <algorithm>
#include <string>

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "progress/free_heart_clock.h"
#include "progress/rewards/menu_clock.h"
#include "progress/rewards/star_total.h"
#include "progress/widgets/CloseThisWindow.h"

namespace {

constexpr int kStarCooldownHours = 12;
constexpr int kHealthCooldownHours = 1;
constexpr int kFreeHeartMinutes = 30;
// Limits the free refill only; the ad grants add hearts without checking it.
constexpr int kFreeHeartsUpTo = 5;

void setText(const rb::Ref<rb::Text>& label, const std::string& text) {
    if (rb::Text* t = label.get()) t->text = text;
}

// The badge a cooldown label sits in.
rb::GameObject* badgeOf(rb::Text* label) {
    // The result can be null, so callers test it before use.
    return label ? label->gameObject().parent() : nullptr;
}

}  // namespace

void MainMenuStars::reflect(rb::Fields& f) {
    f("_addStars", _addStars);
    f("_addHealth", _addHealth);
    f("_addNoHealth", _addNoHealth);
    f("_textStars", _textStars);
    f("_rewardedADS", _rewardedADS);
    f("_textTimer", _textTimer);
    f("_textTimerHealth", _textTimerHealth);
    f("_textDayTimerHealth", _textDayTimerHealth);
}

void MainMenuStars::onCreated() {
    startRoutine(RealtimeTimer());
}

void MainMenuStars::onEnabled() {
    SetUp();
}

void MainMenuStars::onPhysicsStep() {
    setText(_textStars, std::to_string(SumStars()));
    // The free-heart timer shows only while the refill still has hearts to give.
    if (rb::GameObject* badge = badgeOf(_textDayTimerHealth.get()))
        badge->setActive(keys::Health.get() < kFreeHeartsUpTo);
}

// The total is stored as well as returned, so each call also refreshes the cached value that other
// displays read.
int MainMenuStars::SumStars() {
    return storeStarTotal();
}

rb::Async MainMenuStars::SetUp() {
    co_await rb::WaitMs{20};
    // The object may be destroyed during the wait, so this is checked before the labels and
    // buttons are touched.
    if (destroyed() || gameObject().destroyed()) co_return;
    setText(_textStars, std::to_string(SumStars()));
    BindButtons();
    const StampTime stars = readStamp(keys::TimerMainMenuAddStars);
    Timer(_addStars.get(), _textTimer.get(), stars.month, stars.day, stars.hour,
          kStarCooldownHours);
    const StampTime health = readStamp(keys::TimerMainMenuAddHealth);
    Timer(_addHealth.get(), _textTimerHealth.get(), health.month, health.day, health.hour,
          kHealthCooldownHours);
    // Written only when no stamp is stored; an unconditional write would restart the wait for a
    // heart on each enable.
    if (!keys::FreeTimerMainMenuAddHealth.month().stored())
        writeStamp(keys::FreeTimerMainMenuAddHealth, true);
}

// Once per scene: a second set of listeners would ask for two ads a press.
void MainMenuStars::BindButtons() {
    if (bound_) return;
    bound_ = true;
    using Gif = RewardedADS::RewardGif;
    // The listeners and the ad callback hold a reference and look it up when they run, since an ad
    // can finish after the menu has gone.
    const rb::Ref<MainMenuStars> self(this);
    // Ties one button to an ad kind and to the method that receives the ad's outcome; a button
    // that is not wired is skipped.
    auto request = [self](const rb::Ref<rb::Button>& button, Gif kind,
                          void (MainMenuStars::*grant)(bool)) {
        rb::Button* b = button.get();
        if (!b) return;
        b->onClick().add([self, kind, grant] {
            MainMenuStars* menu = self.get();
            RewardedADS* ads = menu ? menu->_rewardedADS.get() : nullptr;
            if (!ads) return;
            ads->ShowReward(kind, [self, grant](bool earned) {
                if (MainMenuStars* m = self.get()) (m->*grant)(earned);
            });
        });
    };
    request(_addStars, Gif::OneStar, &MainMenuStars::AddStars);
    // Both heart buttons ask for the same ad kind. The amount comes from the grant method:
    // AddHealth gives 2 and starts a cooldown, AddOneHealth gives 1 without one.
    request(_addHealth, Gif::OneHealth, &MainMenuStars::AddHealth);
    request(_addNoHealth, Gif::OneHealth, &MainMenuStars::AddOneHealth);
    // The no-hearts window closes at the press, whether or not the ad pays.
    rb::Button* noHealth = _addNoHealth.get();
    rb::GameObject* window = noHealth ? noHealth->gameObject().parent() : nullptr;
    if (!window || window->children().empty()) return;
    // The closing behaviour is taken from the window's last child, so that child has to stay last
    // in the scene; otherwise the press requests the ad but leaves the window open.
    const rb::Ref<CloseThisWindow> close(
        window->children().back()->getComponent<CloseThisWindow>());
    if (close)
        noHealth->onClick().add([close] {
            if (CloseThisWindow* c = close.get()) c->Close();
        });
}

void MainMenuStars::Timer(rb::Button* button, rb::Text* label, int oldMonth, int oldDay,
                          int oldHour, int maxHour) {
    // With a 12 hour cooldown and 5 hours elapsed, the button stays disabled and the label reads 7
    // h; from 12 hours on it is enabled.
    const int hours = elapsedHours({oldMonth, oldDay, oldHour, 0}, clockNow());
    if (hours >= maxHour)
        ActiveButton(button, label, true, 0);
    else
        ActiveButton(button, label, false, maxHour - hours);
}

void MainMenuStars::ActiveButton(rb::Button* button, rb::Text* label, bool isActive, int hour) {
    if (!isActive && label) label->text = std::to_string(hour) + " h";
    // The badge and the button are opposites: the remaining hours show exactly while the button
    // cannot be pressed. The hour argument is unused when the button is active.
    if (rb::GameObject* badge = badgeOf(label)) badge->setActive(!isActive);
    if (button) button->interactable = isActive;
}

void MainMenuStars::FreeTimerForHealth(int oldMonth, int oldDay, int oldHour, int oldMin) {
    const int minutes =
        freeHeartMinutes({oldMonth, oldDay, oldHour, oldMin}, rb::runtime().deviceTime());
    // Until a heart is due only the label changes, and the stamp is left alone so that the count
    // goes on.
    if (minutes < kFreeHeartMinutes) {
        setText(_textDayTimerHealth, std::to_string(kFreeHeartMinutes - minutes) + " min");
        return;
    }
    // One heart for every full 30 minutes while there are at most 4; the
    // minutes beyond the last full 30 are not carried over.
    const int hearts = keys::Health.get();
    // With 2 hearts and 67 minutes, 67 / 30 = 2 whole hearts make 4; with 4 hearts and 95 minutes,
    // the 3 due are cut to 1 by the limit. A count already at 5 or more is skipped, because min
    // would pull hearts won from ads back down to 5.
    if (hearts < kFreeHeartsUpTo)
        keys::Health.set(std::min(hearts + minutes / kFreeHeartMinutes, kFreeHeartsUpTo));
    // Written even when no heart was added, so time spent with full hearts is not saved up for
    // later.
    writeStamp(keys::FreeTimerMainMenuAddHealth, true);
}

void MainMenuStars::AddStars(bool) {
    keys::ADSStars.set(keys::ADSStars.get() + 1);
    setText(_textStars, std::to_string(SumStars()));
    // Shows the full cooldown at once; the stamp written next lets SetUp work out what is left on
    // later enables.
    ActiveButton(_addStars.get(), _textTimer.get(), false, kStarCooldownHours);
    writeStamp(keys::TimerMainMenuAddStars, false);
}

void MainMenuStars::AddHealth(bool) {
    keys::Health.set(keys::Health.get() + 2);
    ActiveButton(_addHealth.get(), _textTimerHealth.get(), false, kHealthCooldownHours);
    writeStamp(keys::TimerMainMenuAddHealth, false);
}

void MainMenuStars::AddOneHealth(bool) {
    keys::Health.set(keys::Health.get() + 1);
}

rb::Routine MainMenuStars::RealtimeTimer() {
    for (;;) {
        // Read again each round, because a refill rewrites the stamp. The first check runs before
        // any wait.
        const StampTime stamp = readStamp(keys::FreeTimerMainMenuAddHealth);
        FreeTimerForHealth(stamp.month, stamp.day, stamp.hour, stamp.minute);
        co_await rb::WaitSeconds{1};
    }
}
