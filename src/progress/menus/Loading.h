#pragma once
// A loading screen: two seconds after it shows, it loads the scene named in
// "LevelLoad".
#include "platform/core/behaviour.h"

class Loading : public rb::Behaviour {
public:
    const char* typeName() const override { return "Loading"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;

    void LoadScene();
};
