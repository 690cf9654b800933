#pragma once
// The swept test that lets a fast body report a trigger area it passed
// through completely within one step. Box2D only reports sensors that overlap
// at the start of a step, so a bullet can skip a thin one.
#include <vector>

#include "platform/core/math.h"

class b2World;
class b2Fixture;

namespace rb {

class PhysicsBody;
class LayerTable;
class ContactRecorder;

struct SweepCandidate {
    PhysicsBody* body = nullptr;
    Vec2 position;    // before the step
    float angle = 0;  // radians, before the step
};

class TriggerSweep {
public:
    // Adds a trigger entry for each trigger area that a candidate's solid
    // shapes crossed during the step without touching it at either end (at
    // the start it would have been reported already, at the end it will be
    // at the next step).
    void run(b2World& world, const LayerTable& layers, const std::vector<SweepCandidate>& moved,
             ContactRecorder& out);

private:
    std::vector<b2Fixture*> found_;
};

}  // namespace rb
