#pragma once
// Each act's progress towards the 30 stars that open the next one, as a bar
// and a label.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

class StarsSlider : public rb::Behaviour {
public:
    const char* typeName() const override { return "StarsSlider"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;

    std::vector<rb::Ref<rb::Slider>> sliders;    // in act order
    std::vector<rb::Ref<rb::Text>> sliderTexts;  // in act order

    void UpdateSlider(rb::Slider* slider, int actNumber);
};
