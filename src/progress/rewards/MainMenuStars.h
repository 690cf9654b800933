#pragma once
// The main menu's star total and its top-ups: a free heart every 30 minutes
// up to 5, and three rewarded-ad buttons (one star, then 12 hours to wait;
// two hearts, then 1 hour; one heart in the no-hearts window, no wait).
// Cooldowns are worked out from clock stamps when the menu opens and when a
// reward is granted; they do not count down while the menu stays open.
#include "ads/RewardedADS.h"
#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class MainMenuStars : public rb::Behaviour {
public:
    const char* typeName() const override { return "MainMenuStars"; }
    void reflect(rb::Fields& f) override;
    void onCreated() override;
    void onEnabled() override;
    void onPhysicsStep() override;

    rb::Ref<rb::Button> _addStars;     // an ad for one star
    rb::Ref<rb::Button> _addHealth;    // an ad for two hearts
    rb::Ref<rb::Button> _addNoHealth;  // an ad for one heart, in the no-hearts window
    rb::Ref<rb::Text> _textStars;      // the star total
    rb::Ref<RewardedADS> _rewardedADS;
    // Cooldown labels; each sits in a badge shown only while its cooldown runs.
    rb::Ref<rb::Text> _textTimer;
    rb::Ref<rb::Text> _textTimerHealth;
    rb::Ref<rb::Text> _textDayTimerHealth;  // minutes to the next free heart

    // Every level's best rating plus the bonus stars; stored in "Star".
    int SumStars();
    void Timer(rb::Button* button, rb::Text* label, int oldMonth, int oldDay, int oldHour,
               int maxHour);
    void ActiveButton(rb::Button* button, rb::Text* label, bool isActive, int hour);
    void FreeTimerForHealth(int oldMonth, int oldDay, int oldHour, int oldMin);
    void AddStars(bool isAdd);
    void AddHealth(bool isAdd);
    void AddOneHealth(bool isAdd);
    rb::Routine RealtimeTimer();

private:
    rb::Async SetUp();
    void BindButtons();
    bool bound_ = false;
};
