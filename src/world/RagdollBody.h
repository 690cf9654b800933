#pragma once
// Holds a set of body parts still until something switches them to full physics.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody2d.h"

class RagdollBody : public rb::Behaviour {
public:
    const char* typeName() const override { return "RagdollBody"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;

    std::vector<rb::Ref<rb::Rigidbody2D>> bodypart;

    void ActivateRigidbody();
};
