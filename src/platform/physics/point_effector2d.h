#pragma once
// A radial force: each physics step it pushes every dynamic body that overlaps
// a trigger collider on its own object, away from the object's position
// (a negative magnitude pulls). The force acts like a one-step force: the
// body's velocity changes by F dt / m. With a falloff mode the force is the
// magnitude divided by the (scaled) distance or its square, at full strength
// within one unit. Each body is pushed once per step, whatever it overlaps.
#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Fixture;
class b2Body;

namespace rb {

class Collider2D;
class PhysicsWorld;

enum class EffectorForceMode { Constant, InverseLinear, InverseSquared };
constexpr auto enumNames(EffectorForceMode) {
    return std::array{"Constant", "InverseLinear", "InverseSquared"};
}

class PointEffector2D final : public Component {
public:
    ~PointEffector2D() override;

    const char* typeName() const override { return "PointEffector2D"; }
    void reflect(Fields& f) override;

    float forceMagnitude() const { return forceMagnitude_; }
    void setForceMagnitude(float f) { forceMagnitude_ = f; }
    // Kept for content; the push has no random part.
    float forceVariation() const { return forceVariation_; }
    void setForceVariation(float v) { forceVariation_ = v; }
    float distanceScale() const { return distanceScale_; }
    void setDistanceScale(float s) { distanceScale_ = s; }
    EffectorForceMode forceMode() const { return forceMode_; }
    void setForceMode(EffectorForceMode m) { forceMode_ = m; }

    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    friend class PhysicsWorld;

    void apply(PhysicsWorld& world, float dt);
    void push(b2Body& target, Vec2 source, float dt) const;
    void leaveWorld();

    float forceMagnitude_ = 0;
    float forceVariation_ = 0;
    float distanceScale_ = 1;
    EffectorForceMode forceMode_ = EffectorForceMode::Constant;

    bool registered_ = false;
    std::vector<Collider2D*> areas_;  // colliders of the object, refreshed when colliders change
    unsigned areasVersion_ = ~0u;
    std::vector<b2Fixture*> found_;
};

}  // namespace rb
