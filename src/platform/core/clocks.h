#pragma once
// The two clocks besides game time: wall-clock milliseconds (asynchronous
// steps) and the device's local calendar clock (stamps in the store). Both are
// injectable so that runs are repeatable.
#include <cstdint>

namespace rb {

struct LocalTime {
    int year = 2026, month = 6, day = 15, hour = 12, minute = 0;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t nowMs() const = 0;
};

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual LocalTime now() const = 0;
};

// Milliseconds since the program started (steady).
class SystemWallClock final : public WallClock {
public:
    std::int64_t nowMs() const override;
};

class SystemDeviceClock final : public DeviceClock {
public:
    LocalTime now() const override;
};

// A wall clock that moves only when told to.
class ManualWallClock final : public WallClock {
public:
    std::int64_t nowMs() const override { return ms_; }
    void advanceMs(double ms);
    void set(std::int64_t ms) {
        ms_ = ms;
        fraction_ = 0;
    }

private:
    std::int64_t ms_ = 0;
    double fraction_ = 0;
};

// A calendar clock set by hand that runs on with advanceSeconds.
class ManualDeviceClock final : public DeviceClock {
public:
    explicit ManualDeviceClock(LocalTime start = {}) { set(start); }
    LocalTime now() const override;
    void set(LocalTime t);
    void advanceSeconds(double seconds) { seconds_ += seconds; }

private:
    std::int64_t epochDay_ = 0;  // days since 1970-01-01
    double seconds_ = 0;         // seconds into that day, may run past 86400
};

// Calendar arithmetic (proleptic Gregorian).
std::int64_t daysFromCivil(int year, int month, int day);
void civilFromDays(std::int64_t days, int& year, int& month, int& day);

}  // namespace rb
