#pragma once
// Every analytics event of the game goes through these operations. Each sends
// at most one event, named by a prefix and the variable part; four of them send
// only once per device, guarded by a flag in the store.
#include <string>

struct IntKey;

class QuizAnalytics {
public:
    static void LogStart();
    static void LogPlay();
    static void LogLevelStart(const std::string& levelName);
    static void LogLevelStart(int level);
    static void LogHelpLevelStart(const std::string& levelName);
    static void LogHelpLevelTuthide(const std::string& levelName, int elapsedTimeInSec);
    static void LogLevelComplete(int level);
    static void LogLevelSuccess(const std::string& levelName, int numberOfAttemps,
                                int elapsedTimeInSec, bool hintUsed);
    static void LogHelpLevelComplete(const std::string& levelName, int elapsedTimeInSec);
    static void LogLevelFail(const std::string& levelName, int numberOfAttempts,
                             int elapsedTimeInSec, bool hintUsed);
    static void LogLevelRestart(int level);
    static void LogLevelRestart(const std::string& levelName, int numberOfAttempts,
                                int elapsedTimeInSec, bool hintUsed);
    static void LogLevelArrow(int level);
    static void LogLowMoney();
    static void LogLowHealth();
    static void LogMenuWindow(const std::string& windowName);
    static void LogInBanner(bool active);
    static void LogIntersitADS();
    static void LogFirsIntersitADS();
    static void LogRewardADS(const std::string& name);
    static void LogFirstRewardADS(const std::string& name);

private:
    static void send(const std::string& name);
    // The flag is stored before the event is sent: a dropped event stays sent.
    static void sendOnce(const IntKey& flag, const std::string& name);
};
