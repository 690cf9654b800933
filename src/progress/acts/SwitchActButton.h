#pragma once
// Sits on the act strip's content and moves it so that an act is in view:
// each act has a reference object inside the content, and the content goes
// to its resting x minus the reference's local x.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class SwitchActButton : public rb::Behaviour {
public:
    const char* typeName() const override { return "SwitchActButton"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;

    std::vector<rb::Ref<rb::Transform>> _centralsObject;  // act k at index k - 1
    float originalPos = 0;  // the content's resting local x; 0: not recorded yet

    // Acts are numbered from 1.
    void SwitchAct(int actNumber);

private:
    void RecordOriginalPos();
};
