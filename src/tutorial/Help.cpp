#include "tutorial/Help.h"

#include "analytics/QuizAnalytics.h"
#include "game/helpers.h"
#include "game/shared_words.h"
#include "level/GameManager.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"

namespace {

// Whether the first finger (the mouse, on a desktop) is lifted this frame.
bool firstTouchEnded() {
    if (!rb::Input::exists()) return false;
    const auto& touches = rb::Input::current().touches();
    return !touches.empty() && touches.front().phase == rb::TouchPhase::Ended;
}

}  // namespace

void Help::reflect(rb::Fields& f) {
    f("levelname", levelname);
    f("Level1Tutor1", Level1Tutor1);
    f("Level1Tutor2", Level1Tutor2);
    f("Level1Tutor3", Level1Tutor3);
    f("secTimer", secTimer);
    f("isOpen", isOpen);
    f("isOneOpen", isOneOpen);
}

// Each visit replays the tutorial from its first hint.
void Help::onEnabled() {
    if (sceneName() != levelname) {
        gameObject().setActive(false);
        return;
    }
    for (int k = 1; k <= 3; ++k) keys::tutorStep(levelname, k).set(0);
    QuizAnalytics::LogHelpLevelStart(scenes::levelNumberText(levelname));
    startRoutine(SecondsTimer());
}

void Help::onUpdate() {
    if (sceneName() != levelname) return;
    const GameManager* gm = rb::runtime().findObjectOfType<GameManager>();
    // Won or lost: the hints go, and this frame's step still runs.
    if (gm && (gm->GameOver || gm->gamewin)) gameObject().setActive(false);
    if (levelname == scenes::Level1)
        Level1();
    else if (levelname == scenes::Level3)
        Level3();
    else if (levelname == scenes::Level7)
        Level7();
    else if (levelname == scenes::Level18)
        Level18();
    ReportSteps();
}

// Aiming: hint 2 replaces hint 1 once the dots show, and goes when the finger
// is lifted; hint 3 goes when the enemy dies.
void Help::Level1() {
    isOpen[0] = true;
    if (keys::Level1Tutor2.get() == 1) {
        setActive(Level1Tutor1, false);
        setActive(Level1Tutor2, true);
        if (firstTouchEnded()) {
            setActive(Level1Tutor2, false);
            keys::Level1Tutor2.set(2);
            isOpen[1] = true;
        }
    }
    if (keys::Level1Tutor3.get() == 1) {
        setActive(Level1Tutor3, false);
        keys::Level1Tutor3.set(2);
        isOpen[2] = true;
    }
}

// The bomb: hint 2 replaces hint 1 once the bomb button was pressed.
void Help::Level3() {
    isOpen[0] = true;
    if (keys::Level3Tutor2.get() == 1) {
        setActive(Level1Tutor1, false);
        setActive(Level1Tutor2, true);
        keys::Level3Tutor2.set(2);
        isOpen[2] = true;
    }
}

// The balloon: hints 2 and 3 replace hint 1 once the balloon button was
// pressed, and go once a balloon has tied itself to something.
void Help::Level7() {
    isOpen[0] = true;
    if (keys::Level7Tutor2.get() == 1) {
        setActive(Level1Tutor1, false);
        setActive(Level1Tutor2, true);
        setActive(Level1Tutor3, true);
        keys::Level7Tutor2.set(2);
        isOpen[1] = true;
    }
    if (keys::Level7Tutor3.get() == 1) {
        setActive(Level1Tutor2, false);
        setActive(Level1Tutor3, false);
        keys::Level7Tutor3.set(2);
        isOpen[2] = true;
    }
}

// The help line: the hint closes once the first arrow is fired.
void Help::Level18() {
    isOpen[0] = true;
    if (keys::Level18Tutor1.get() == 1) {
        gameObject().setActive(false);
        keys::Level18Tutor1.set(2);
        isOpen[1] = true;
    }
}

void Help::ReportSteps() {
    static constexpr std::array<const char*, 3> kSteps{"_Step_1", "_Step_2", "_Step_3"};
    for (size_t i = 0; i < kSteps.size(); ++i) {
        if (!isOpen[i] || isOneOpen[i]) continue;
        isOneOpen[i] = true;
        QuizAnalytics::LogHelpLevelTuthide(scenes::levelNumberText(levelname) + kSteps[i],
                                           secTimer);
        secTimer = 0;
    }
}

rb::Routine Help::SecondsTimer() {
    for (;;) {
        co_await rb::WaitSeconds{1};
        ++secTimer;
    }
}
