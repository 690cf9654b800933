#pragma once
// The screen of a scene whose content is not built yet: it says so and leads
// back to the main menu, so no road through the game ends on an empty screen.
#include "platform/core/behaviour.h"

class ComingSoon : public rb::Behaviour {
public:
    static constexpr const char* kTypeName = "ComingSoon";
    const char* typeName() const override { return kTypeName; }
    void reflect(rb::Fields& f) override;

    void HomeButton();
};
