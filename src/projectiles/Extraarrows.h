#pragma once
// An extra arrow: an arrow passing through it flies on and a second one is
// shot from here; no counter changes.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class Extraarrows : public rb::Behaviour {
public:
    const char* typeName() const override { return "Extraarrows"; }
    void reflect(rb::Fields& f) override;
    void onTriggerEnter(rb::Collider2D& other) override;

    rb::Ref<rb::GameObject> ArrowPrefab;
};
