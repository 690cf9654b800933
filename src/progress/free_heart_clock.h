#pragma once
// The free heart's clock: minutes counted since the free-heart stamp by the
// main menu's refill rule (month term, day factor, and the hour and minute
// differences that are not negative), and what that leaves until the next
// heart. The refill itself belongs to the main menu; displays elsewhere only
// read the stamp.
#include "platform/core/clocks.h"

struct FreeHeartStamp {
    int month = 0, day = 0, hour = 0, minute = 0;
};

// Elapsed minutes T of the refill rule, from the stamp to `now`.
int freeHeartMinutes(const FreeHeartStamp& stamp, const rb::LocalTime& now);
// Minutes until the next free heart (1..30), or 0 when one is due now.
int minutesToFreeHeart(const FreeHeartStamp& stamp, const rb::LocalTime& now);
// The stamp as the store holds it (absent parts read 0).
FreeHeartStamp storedFreeHeartStamp();
