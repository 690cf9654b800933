/*
 * On the first frame, cuts the star total into consecutive slices of kStarsPerAct and shows each
 * slice on the slider and label with the same index.
 */
#include "progress/acts/StarsSlider.h"

#include <algorithm>
#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"

void StarsSlider::reflect(rb::Fields& f) {
    f("sliders", sliders);
    f("sliderTexts", sliderTexts);
}

void StarsSlider::onFirstFrame() {
    for (size_t i = 0; i < sliders.size(); ++i)
        UpdateSlider(sliders[i].get(), static_cast<int>(i) + 1);
}

void StarsSlider::UpdateSlider(rb::Slider* slider, int a) {
    const float per = scenes::kStarsPerAct;
    // x is negative for acts not reached and above per for finished ones, hence the clamps. With
    // 45 stars, act 1 shows 30/30, act 2 shows 15/30 with its bar at 0.5, and act 3 shows 0/30.
    const float x = static_cast<float>(keys::Star.get()) - per * static_cast<float>(a - 1);
    if (a - 1 < static_cast<int>(sliderTexts.size()))
        if (rb::Text* label = sliderTexts[a - 1].get())
            label->text = std::to_string(static_cast<int>(std::clamp(x, 0.0f, per))) + "/30";
    if (slider) slider->setValue(std::clamp(x / per, 0.0f, 1.0f));
}
