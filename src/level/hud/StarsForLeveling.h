#pragma once
// A level button's star row: as many stars as the level's best rating.
#include <string>
#include <vector>

#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_image.h"

class StarsForLeveling : public rb::Behaviour {
public:
    const char* typeName() const override { return "StarsForLeveling"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;

    // The level's scene name; empty or one character: the button's own name.
    std::string _levelName;
    std::vector<rb::Ref<rb::UIImage>> _standartStars;

private:
    rb::Async ShowStars();
};
