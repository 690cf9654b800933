/*
 * Turns a stored stamp and a local time into elapsed minutes, comparing each date part on its own,
 * and from that into the minutes left until a heart is due.
 */
#include "progress/free_heart_clock.h"

#include "game/shared_words.h"

namespace {
constexpr int kMinutesPerHeart = 30;
}

int freeHeartMinutes(const FreeHeartStamp& s, const rb::LocalTime& now) {
    const int month = now.month >= s.month ? now.month - s.month : now.month;
    const int dayFactor = now.day >= s.day ? now.day - s.day + 30 : 30;
    const int hourMinutes = now.hour >= s.hour ? 60 * (now.hour - s.hour) : 0;
    const int minutes = now.minute >= s.minute ? now.minute - s.minute : 0;
    // The month term multiplies the day factor, so within one month the product is 0: 10:10 to
    // 11:25 gives 60 + 15 = 75.
    return 1440 * month * dayFactor + hourMinutes + minutes;
}

int minutesToFreeHeart(const FreeHeartStamp& stamp, const rb::LocalTime& now) {
    const int t = freeHeartMinutes(stamp, now);
    return t < kMinutesPerHeart ? kMinutesPerHeart - t : 0;
}

FreeHeartStamp storedFreeHeartStamp() {
    const ClockStamp& k = keys::FreeTimerMainMenuAddHealth;
    return {k.month().get(), k.day().get(), k.hour().get(), k.minute().get()};
}
