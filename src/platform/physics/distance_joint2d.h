#pragma once
// A rod (or string pulled tight) of fixed length between the two anchors.
// With autoConfigureDistance the length is the anchors' distance when the
// joint is made. With maxDistanceOnly it is a rope instead: the anchors may
// come closer, never further apart.
#include "platform/physics/joint2d.h"

namespace rb {

class DistanceJoint2D final : public Joint2D {
public:
    const char* typeName() const override { return "DistanceJoint2D"; }

    float distance() const { return distance_; }
    void setDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void setAutoConfigureDistance(bool on);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void setMaxDistanceOnly(bool on);

protected:
    void reflectJoint(Fields& f) override;
    b2Joint* createJoint(b2World& world, b2Body& own, b2Body& other, Vec2 ownAnchor,
                         Vec2 otherAnchor) override;

private:
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

}  // namespace rb
