#pragma once
// The main menu's clock stamps and the arithmetic that turns them into time
// passed (the free heart's minutes are in progress/free_heart_clock.h). A stamp keeps the device's
// local month, day, hour and minute, and no year; the rules below use plain differences of those
// numbers, and a difference that would be negative (the clock set back, a new year) counts as 0 or
// starts again from the new month, so nothing already given is taken back.
struct ClockStamp;

struct StampTime {
    int month = 0;  // 1..12; 0 in a stamp never written
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// The device's local clock now.
StampTime clockNow();
// A stamp as stored; absent parts read 0.
StampTime readStamp(const ClockStamp& stamp);
// Stores the clock's month, day and hour (and minute), each read anew.
void writeStamp(const ClockStamp& stamp, bool withMinute);

// Hours since a stamp for the reward cooldowns. Within a month only the day
// and hour count; any later month adds 24 hours for every day of a 30-day
// month and more, so a stamp never written (month 0) is long past.
int elapsedHours(const StampTime& then, const StampTime& now);

// What a visit to the menu means for the daily reward, from the month and
// day the window last opened.
enum class DailyVisit {
    FirstRun,  // never set up: the stamp is written, no window
    NextDay,   // the streak goes on
    AfterGap,  // the streak starts again at 1
    SameDay,   // nothing: the same day or an earlier date
};
DailyVisit dailyVisit(int lastMonth, int lastDay, const StampTime& now);
