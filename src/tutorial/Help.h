#pragma once
// The tutorial of one level: up to three hint objects shown in turn as the
// player does each step. The behaviour that sees a step done stores 1 under
// the step's key; the step function of this level reads it each frame, swaps
// the hints and stores 2.
#include <array>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Help : public rb::Behaviour {
public:
    const char* typeName() const override { return "Help"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onUpdate() override;

    std::string levelname;  // the scene this tutorial belongs to
    // The three hints, in every tutorial level whatever their names say.
    rb::Ref<rb::GameObject> Level1Tutor1;
    rb::Ref<rb::GameObject> Level1Tutor2;
    rb::Ref<rb::GameObject> Level1Tutor3;
    int secTimer = 0;                 // seconds since enabled, or since the last step report
    std::array<bool, 3> isOpen{};     // steps reached
    std::array<bool, 3> isOneOpen{};  // steps reported

    // Step functions, one per tutorial level, run each frame.
    void Level1();
    void Level3();
    void Level7();
    void Level18();
    // Reports each step reached, once, with the seconds it took.
    void ReportSteps();

private:
    rb::Routine SecondsTimer();
};
