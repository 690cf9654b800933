#pragma once
// The infinite mode's score on a label.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class Stats : public rb::Behaviour {
public:
    const char* typeName() const override { return "Stats"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;

    rb::Ref<rb::Text> InfiniteScore;
};
