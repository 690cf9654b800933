/*
 * Builds event names and hands them to the analytics SDK through send, the single way out. Methods
 * that keep a flag go through sendOnce; the others send on every call.
 */
#include "analytics/QuizAnalytics.h"

#include "game/shared_words.h"
#include "platform/sdk/analytics_sdk.h"

void QuizAnalytics::send(const std::string& name) {
    rb::AnalyticsSdk::current().send(name);
}

void QuizAnalytics::sendOnce(const IntKey& flag, const std::string& name) {
    // The first call finds 0, stores 1 and sends; later calls with the same flag find 1 and stop.
    if (flag.get() != 0) return;
    flag.set(1);
    send(name);
}

void QuizAnalytics::LogStart() {
    send("onboarding_start");
}
void QuizAnalytics::LogPlay() {
    send("onboarding_play");
}

void QuizAnalytics::LogLevelStart(const std::string& levelName) {
    // The flag is looked up by level name, so each level gets its own single event.
    sendOnce(keys::StartLevel(levelName), "level_start_" + levelName);
}
// The argument type picks the event: 3 sends onboarding_level_start_3 on every call, while "3"
// sends level_start_3 once.
void QuizAnalytics::LogLevelStart(int level) {
    send("onboarding_level_start_" + std::to_string(level));
}
void QuizAnalytics::LogHelpLevelStart(const std::string& levelName) {
    sendOnce(keys::HelpStartLevel(levelName), "tutorial_level_start_" + levelName);
}
// The unnamed time is accepted but does not reach the event.
void QuizAnalytics::LogHelpLevelTuthide(const std::string& levelName, int) {
    sendOnce(keys::HelpTuthideLevel(levelName), "tutorial_level_tuthide_" + levelName);
}
void QuizAnalytics::LogLevelComplete(int level) {
    send("onboarding_level_complete_" + std::to_string(level));
}
// Unlike the start, a completion has no flag, so replays are sent too.
void QuizAnalytics::LogLevelSuccess(const std::string& levelName, int, int, bool) {
    send("level_complete_" + levelName);
}
void QuizAnalytics::LogHelpLevelComplete(const std::string& levelName, int) {
    sendOnce(keys::HelpCompleteLevel(levelName), "tutorial_level_complete_" + levelName);
}
void QuizAnalytics::LogLevelFail(const std::string& levelName, int, int, bool) {
    send("level_fail_" + levelName);
}
void QuizAnalytics::LogLevelRestart(int level) {
    send("onboarding_level_restart_" + std::to_string(level));
}
void QuizAnalytics::LogLevelRestart(const std::string& levelName, int, int, bool) {
    send("level_restart_" + levelName);
}
void QuizAnalytics::LogLevelArrow(int level) {
    send("onboarding_level_arrowbuy_" + std::to_string(level));
}
void QuizAnalytics::LogLowMoney() {
    send("res_zerocoins");
}
void QuizAnalytics::LogLowHealth() {
    send("res_zerohearts");
}
// No flag is kept here, so every call sends the event.
void QuizAnalytics::LogMenuWindow(const std::string& windowName) {
    send("menu_first_" + windowName);
}
void QuizAnalytics::LogInBanner(bool active) {
    send(std::string("banner_enable_") + (active ? "1" : "0"));
}
void QuizAnalytics::LogIntersitADS() {
    send("ads_int");
}
// The once-only rule is kept by IntersitADSLevel::ShowAd, which checks its stored flag before
// calling.
void QuizAnalytics::LogFirsIntersitADS() {
    send("ads_int_first");
}
void QuizAnalytics::LogRewardADS(const std::string& name) {
    send("ads_rew_" + name);
}
// The prefix is part of the event's identity: changing a letter would start a separate event.
void QuizAnalytics::LogFirstRewardADS(const std::string& name) {
    send("ads_rew_firts_" + name);
}
