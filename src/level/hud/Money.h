#pragma once
// A gold display: the balance, and a popup each time it changes.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/sequence.h"
#include "platform/tween/sequence_field.h"
#include "platform/ui/text.h"

class Money : public rb::Behaviour {
public:
    const char* typeName() const override { return "Money"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onPhysicsStep() override;

    rb::Ref<rb::Text> textMoney;
    rb::Ref<rb::GameObject> _sellAnimation;  // the popup template, kept inactive
    rb::Sequence sequence;                   // popups play one after another
    int money = 0;                           // the balance last shown

private:
    void Refresh();
};
