/*
 * Declares a behaviour that refreshes its one wired label when enabled, with no polling in
 * between.
 */
#pragma once
// The star total on a label.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class GlobalStars : public rb::Behaviour {
public:
    const char* typeName() const override { return "GlobalStars"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;

    rb::Ref<rb::Text> _globalStars;
};
