#pragma once
// The pause screen's music switch: mutes or unmutes the background music,
// remembered in the store, and says which it is.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class MusicToggle : public rb::Behaviour {
public:
    const char* typeName() const override { return "MusicToggle"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override { ShowState(); }

    rb::Ref<rb::Text> label;
    std::string onText = "Music: on";
    std::string offText = "Music: off";

    void ToggleMusic();

private:
    void ShowState();
};
