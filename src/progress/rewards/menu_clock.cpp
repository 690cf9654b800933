/*
 * Reads the device clock, stores it under a stamp's keys and turns two such readings into elapsed
 * hours or a daily-visit verdict. elapsedHours and dailyVisit touch neither clock nor storage:
 * callers pass in what readStamp and clockNow returned.
 */
#include "progress/rewards/menu_clock.h"

#include "game/shared_words.h"
#include "platform/core/runtime.h"

StampTime clockNow() {
    const rb::LocalTime t = rb::runtime().deviceTime();
    return {t.month, t.day, t.hour, t.minute};
}

StampTime readStamp(const ClockStamp& stamp) {
    return {stamp.month().get(), stamp.day().get(), stamp.hour().get(), stamp.minute().get()};
}

void writeStamp(const ClockStamp& stamp, bool withMinute) {
    stamp.month().set(clockNow().month);
    stamp.day().set(clockNow().day);
    stamp.hour().set(clockNow().hour);
    // Without withMinute the stored minute keeps its earlier value.
    if (withMinute) stamp.minute().set(clockNow().minute);
}

namespace {
// From the start of the year when the clock shows an earlier month.
int monthTerm(const StampTime& then, const StampTime& now) {
    return now.month >= then.month ? now.month - then.month : now.month;
}
}  // namespace

int elapsedHours(const StampTime& then, const StampTime& now) {
    const int months = monthTerm(then, now);
    const int days = now.day >= then.day ? now.day - then.day : 0;
    const int hours = now.hour >= then.hour ? now.hour - then.hour : 0;
    // From day 10, 8:00 to day 12, 6:00 in one month gives 24 * 2 + 0 = 48; one month later on an
    // earlier day gives 24 * 30 = 720.
    return months == 0 ? 24 * days + hours : 24 * months * (days + 30) + hours;
}

DailyVisit dailyVisit(int lastMonth, int lastDay, const StampTime& now) {
    if (lastMonth == 0) return DailyVisit::FirstRun;
    const int months = now.month - lastMonth, days = now.day - lastDay;
    // Tested before the gap, so 31 March to 1 April (months 1, days -30) continues the streak.
    if (months == 1 || days == 1) return DailyVisit::NextDay;
    if (months > 1 || days >= 2) return DailyVisit::AfterGap;
    return DailyVisit::SameDay;
}
