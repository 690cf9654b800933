#pragma once
// The common part of hinge and distance joints: a joint ties the rigid body on
// its own object to the connected body, or to a fixed point of the world when
// there is none. Anchors are local points of each object (a world point for
// the world). Disabling a joint frees the bodies; enabling it ties them again
// where they are. A joint whose connected body is destroyed lets go for good,
// until it is given a new one.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class b2Joint;
class b2World;
class b2Body;

namespace rb {

class Rigidbody2D;
class PhysicsBody;

class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    // With autoConfigureConnectedAnchor the connected anchor is worked out
    // when the joint is made, so that both anchors start on the same point.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    // Whether the two tied bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);

    // The rigid body on the joint's own object, which it moves.
    Rigidbody2D* attachedRigidbody() const;
    // True while the joint holds (it exists in the simulation).
    bool holds() const { return joint_ != nullptr; }

    void reflect(Fields& f) final;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

protected:
    virtual void reflectJoint(Fields& f) = 0;
    // The Box2D joint between the bodies; the anchors are world points.
    virtual b2Joint* createJoint(b2World& world, b2Body& own, b2Body& other, Vec2 ownAnchor,
                                 Vec2 otherAnchor) = 0;
    b2Joint* joint() const { return joint_; }
    // The joint is made again at the next step (or query).
    void changed();

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;

    // True when settled (made, or impossible for now); false while it waits
    // for the connected body to come into being.
    bool rebuild();
    void destroyJoint();
    // A body the joint hangs on is going away.
    void bodyGone(PhysicsBody& body);
    void forgetWorld();

    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
    bool enableCollision_ = false;

    b2Joint* joint_ = nullptr;
    bool registered_ = false;
    bool queued_ = false;
    bool connectedLost_ = false;
    bool warnedSelf_ = false;
};

}  // namespace rb
