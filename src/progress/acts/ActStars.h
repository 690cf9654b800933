#pragma once
// Each act's stars out of 40 (ten levels of at most 4); the buttons of acts
// without a star refuse presses, except the first act's.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class ActStars : public rb::Behaviour {
public:
    const char* typeName() const override { return "ActStars"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;

    std::vector<rb::Ref<rb::Text>> star_texts;  // in act order
    std::vector<rb::Ref<rb::Button>> buttons;   // in act order

    void UpdateText(rb::Text* text, int actNumber);
};
