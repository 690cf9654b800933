#pragma once
// A level button whose level is still being built: it shows its badge
// instead of its lock and stars and takes no presses, whatever opens it.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class ComingSoonLevel : public rb::Behaviour {
public:
    const char* typeName() const override { return "ComingSoonLevel"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onUpdate() override;

    rb::Ref<rb::GameObject> _badge;  // "soon"; shown only for a level not built yet

private:
    void Show();
    bool soon_ = false;
};
