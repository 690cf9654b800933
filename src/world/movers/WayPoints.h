#pragma once
// A closed path: its own children, in child order. The path is shared by the
// whole game: every WayMovement follows the last WayPoints created.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class WayPoints : public rb::Behaviour {
public:
    const char* typeName() const override { return "WayPoints"; }
    void reflect(rb::Fields& f) override;
    void onCreated() override;

    static std::vector<rb::Ref<rb::Transform>> points;
};
