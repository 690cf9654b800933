#pragma once
// The words the game's behaviours share, each spelt once: every key of the
// preference store with the value its readers assume when it is absent, the
// builders of the per-level keys, the name and tag words that the contact
// rules test, and the scene names the rules compare against.
//
// Everything the game remembers lives in the store under these keys; nothing
// is ever deleted. Flags are 0 (or absent) for no and 1 for yes; tutorial
// steps add 2 (0 = pending, 1 = reached, 2 = done).
#include <string>
#include <string_view>

// A store key holding a 32-bit integer, and what a reader assumes when it is
// absent. Reads and writes go to the running game's store.
struct IntKey {
    std::string name;
    int absent = 0;

    int get() const;
    void set(int value) const;
    // Whether the key was ever written.
    bool stored() const;
};

// A store key holding a text.
struct TextKey {
    std::string name;
    std::string absent;

    std::string get() const;
    void set(std::string_view value) const;
};

// A clock stamp: the device's local month, day, hour (and once the minute)
// of a moment, in keys that share a prefix. No year is stored.
struct ClockStamp {
    std::string prefix;

    IntKey month() const { return {prefix + "_Month"}; }
    IntKey day() const { return {prefix + "_Day"}; }
    IntKey hour() const { return {prefix + "_Hour"}; }
    IntKey minute() const { return {prefix + "_Min"}; }
};

namespace keys {

// ---- player resources and totals
inline const IntKey Health{"Health", 0};  // hearts; a level starts only while above 0
// The loss and restart charges read absent hearts as 1, so a first charge stores 0.
inline const IntKey HealthToCharge{"Health", 1};
inline const IntKey Gold{"Gold", 0};          // gold coins
inline const IntKey ADSStars{"ADSStars", 0};  // bonus stars not tied to a level
// Total stars: every level's best rating plus ADSStars, cached by the main menu.
inline const IntKey Star{"Star", 0};
inline const IntKey FirstOpen{"FirstOpen", 0};  // 1 once the first-run defaults are written

// ---- per level; S is the scene name "Level" + N
inline IntKey levelWon(const std::string& S) {  // 1 once won; never reset
    return {S};
}
inline IntKey levelStars(const std::string& S) {  // best rating 2..4, only raised
    return {S + "_stars"};
}
inline IntKey successAttempts(const std::string& S) {  // wins of the level
    return {S + "_Success_Attem"};
}
inline IntKey failedAttempts(const std::string& S) {  // losses of the level
    return {S + "_Failed_Attem"};
}
inline IntKey restartAttempts(const std::string& S) {  // restarts of the level
    return {S + "_Restart_Attem"};
}
// The restart mark: 1 once restarted, until a start on a later day; a win
// under it earns two stars instead of three.
inline IntKey restartMark(const std::string& S) {
    return {S + "_Restart"};
}
// When the restart mark was set (month and day).
inline ClockStamp restartStamp(const std::string& S) {
    return {S + "TimerRestart"};
}

// ---- level play and navigation
// 1 once this visit of a level was won or paid its heart; a restart is then free.
inline const IntKey NoRemoveHealth{"NoRemoveHealth", 0};
// 1 when an ally was harmed: the loss skips the extra-shot offer and clears it.
inline const IntKey NoShop{"NoShop", 0};
inline const IntKey Fail{"Fail", 0};  // losses counted modulo 2
inline const IntKey Next{"Next", 0};  // next-level presses counted modulo 2
inline const IntKey Act{"Act", 0};    // the act the main menu opens next; 0 = none
// The act the main menu most recently opened through Act.
inline const IntKey OldAct{"OldAct", 1};
inline const TextKey LevelLoad{"LevelLoad", ""};  // the scene a loading screen loads
inline const IntKey inf_Score{"inf_Score", 0};    // the infinite mode's score
inline const IntKey inf_Runs{"inf_Runs", 0};      // endless runs begun: the next one's seed
inline const IntKey Music{"Music", 1};            // background music: 1 on, 0 muted

// ---- main-menu rewards, refill timers and the daily reward
inline const ClockStamp TimerMainMenuAddStars{"TimerMainMenuAddStars"};    // 12-hour cooldown
inline const ClockStamp TimerMainMenuAddHealth{"TimerMainMenuAddHealth"};  // 1-hour cooldown
// The last free heart refill; its month key's absence marks the first run.
inline const ClockStamp FreeTimerMainMenuAddHealth{"FreeTimerMainMenuAddHealth"};
// When the daily reward window last opened (month and day); month 0 = never.
inline const ClockStamp Daily{"Daily"};
inline const IntKey Dayily{"Dayily", 0};  // the daily streak's day, 1 = first day

// ---- star track
inline const IntKey Use_Star{"Use_Star", 0};                // stars already placed on the track
inline const IntKey LastLevelNumber{"LastLevelNumber", 0};  // level whose stars were last new

// ---- tutorials: step keys, 0 pending, 1 reached, 2 done
inline const IntKey Level1Tutor2{"Level1Tutor2", 0};    // the aiming dots were shown
inline const IntKey Level1Tutor3{"Level1Tutor3", 0};    // an enemy died in Level1
inline const IntKey Level3Tutor2{"Level3Tutor2", 0};    // the bomb button was tried
inline const IntKey Level7Tutor2{"Level7Tutor2", 0};    // the balloon button was tried
inline const IntKey Level7Tutor3{"Level7Tutor3", 0};    // a balloon touched something
inline const IntKey Level18Tutor1{"Level18Tutor1", 0};  // an arrow was fired in Level18
// Step k of a tutorial: its designer-set level name + "Tutor" + k.
inline IntKey tutorStep(const std::string& levelName, int k) {
    return {levelName + "Tutor" + std::to_string(k)};
}
// Which side a dead enemy of the balloon tutorial lay on.
inline const IntKey Level7Left{"Level7Left", 0};
inline const IntKey Level7Right{"Level7Right", 0};

// ---- ads
inline const IntKey Interstitial{"Interstitial", 0};  // 1 = the main menu shows an interstitial
inline const IntKey Interstitial_level{"Interstitial_level", 0};  // level interstitial pacing
// The level in which the level-interstitial rule last ran.
inline const TextKey LastLevelName{"LastLevelName", "Level"};
inline const IntKey IntersitADS{"IntersitADS", 0};  // 1 once a level interstitial was shown
// 1 once a rewarded ad of that kind first granted its reward.
inline const IntKey FirstRewardFourStars{"FirstRewardFourStars", 0};
inline const IntKey FirstRewardOneStar{"FirstRewardOneStar", 0};
inline const IntKey FirstRewardOneHealth{"FirstRewardOneHealth", 0};

// ---- analytics once-only flags, by the level-name argument as passed
inline IntKey StartLevel(const std::string& levelName) {
    return {"StartLevel" + levelName};
}
inline IntKey HelpStartLevel(const std::string& levelName) {
    return {"HelpStartLevel" + levelName};
}
inline IntKey HelpCompleteLevel(const std::string& levelName) {
    return {"HelpCompleteLevel" + levelName};
}
// levelName is the level number text + "_Step_1", "_Step_2" or "_Step_3".
inline IntKey HelpTuthideLevel(const std::string& levelName) {
    return {"HelpTuthideLevel" + levelName};
}

// ---- services
inline const IntKey number{"number", 0};  // the running number of the next screenshot

}  // namespace keys

// Scene names. Level N is "Level" + N at build index N.
namespace scenes {

inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view InfiniteMode = "InfiniteMode";
// The four tutorial levels.
inline constexpr std::string_view Level1 = "Level1";
inline constexpr std::string_view Level3 = "Level3";
inline constexpr std::string_view Level7 = "Level7";
inline constexpr std::string_view Level18 = "Level18";

inline bool isTutorialLevel(std::string_view scene) {
    return scene == Level1 || scene == Level3 || scene == Level7 || scene == Level18;
}
// Whether a scene is a level: "Level" followed by its number.
inline bool isLevel(std::string_view scene) {
    return scene.size() > 5 && scene.starts_with("Level") &&
           scene.find_first_not_of("0123456789", 5) == std::string_view::npos;
}
// Levels 1 to 60, ten to an act: act k holds levels 10k - 9 to 10k.
inline constexpr int kLevelCount = 60;
inline constexpr int kLevelsPerAct = 10;
inline constexpr int kActCount = kLevelCount / kLevelsPerAct;
inline int actOf(int level) {
    return (level - 1) / kLevelsPerAct + 1;
}
// Stars that open act k: 30 for each act before it.
inline constexpr int kStarsPerAct = 30;
inline int starsToOpenAct(int act) {
    return kStarsPerAct * (act - 1);
}
// The scene name of level N.
inline std::string level(int n) {
    return "Level" + std::to_string(n);
}
// The level number text: the scene name without its first five characters.
inline std::string levelNumberText(const std::string& scene) {
    return scene.size() > 5 ? scene.substr(5) : std::string();
}

}  // namespace scenes

// The words of the contact rules. A rule tests whether the other object's
// name contains a word (case-sensitive), or, where said, compares a tag.
// Content names its objects by them; a copy's name begins with its template's.
namespace tags {

inline constexpr std::string_view Char = "Char";      // an enemy's body parts
inline constexpr std::string_view Allie = "Allie";    // an ally's body parts
inline constexpr std::string_view Arrow = "Arrow";    // copies of the arrow templates
inline constexpr std::string_view Baloon = "Baloon";  // a balloon once attached
inline constexpr std::string_view Bomb = "Bomb";      // copies of the bomb template
inline constexpr std::string_view TNT = "TNT";        // TNT crates
inline constexpr std::string_view Crate = "Crate";    // crates projectiles stick into
inline constexpr std::string_view Wall = "Wall";
inline constexpr std::string_view Stone = "Stone";
inline constexpr std::string_view Platform = "Platform";
inline constexpr std::string_view Wood = "Wood";  // wooden parts; also the tag of liftable wood
inline constexpr std::string_view Wheel = "Wheel";
inline constexpr std::string_view rope = "rope";    // rope pieces; their parent is the rope
inline constexpr std::string_view Knife = "Knife";  // also every "UltraKnife"
inline constexpr std::string_view UltraKnife = "UltraKnife";
inline constexpr std::string_view Obstacle = "Obstacle";  // fruit an arrow removes (trigger)
inline constexpr std::string_view Spike = "Spike";
inline constexpr std::string_view Ball = "Ball";
inline constexpr std::string_view Ultra = "Ultra";  // tag: an arrow tagged so is an ultra arrow
inline constexpr std::string_view empty = "empty";  // the name a started Baloon2 takes

// The name test of every contact rule.
inline bool named(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

}  // namespace tags
