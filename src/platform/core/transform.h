#pragma once
// Position, rotation and scale of a scene object, local to its parent, with
// world values derived through the parent chain.
//
// Rotations are Euler angles in degrees; z is the 2D angle. World rotation adds
// up the ancestors' angles and ignores the sign of their scales; world
// positions go through the full parent transforms, so a mirrored parent
// mirrors where its children are.
#include <cstdint>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/mat34.h"

namespace rb {

class Transform final : public Component {
public:
    const char* typeName() const override { return "Transform"; }
    void reflect(Fields& f) override;

    Vec3 localPosition() const { return localPosition_; }
    Vec3 localEulerAngles() const { return localEuler_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalEulerAngles(Vec3 e);
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    Vec3 eulerAngles() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setEulerAngles(Vec3 e);
    // Sets both at once (one walk up the parent chain).
    void setPositionAndAngle(Vec2 p, float zDegrees);

    // The object's own x axis in world space (unit length).
    Vec3 right() const;
    const Mat34& localToWorld() const;
    Vec3 transformPoint(Vec3 local) const { return localToWorld().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Hierarchy, forwarded to the object.
    Transform* parent() const;
    // Moves this object under `parent` (null: a root of its scene) as the last
    // child. With worldStays the world pose is kept, else the local one.
    void setParent(Transform* parent, bool worldStays = true);
    int childCount() const;
    Transform* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // The descendant at a slash-separated path of child names ("Arm/Hand").
    Transform* find(std::string_view path) const;

    // When this transform or one above it was last set (by anyone, or moved
    // to another parent), on one clock that all transforms share: whether
    // anything along a chain changed since a moment is a walk up comparing
    // numbers. The physics bridge uses it to look only at bodies code moved.
    std::uint64_t chainTouched() const;
    std::uint64_t touched() const { return touched_; }  // this one alone
    static std::uint64_t touchClock() { return touchClock_; }
    // Transforms that a physics body watches (its own, those above it, its
    // colliders'): the clock's reading at the latest setting of any of them.
    // While it stands still, no body can have been moved by code.
    void watch() { ++watchers_; }
    void unwatch() { --watchers_; }
    static std::uint64_t watchedTouched() { return watchedTouched_; }
    // The simulation writing a body's pose back: a setting like any other,
    // but not a move by code for the one body that watches it.
    void setPoseFromSimulation(Vec2 p, float zDegrees);

private:
    friend class GameObject;
    friend class Runtime;
    void markDirty();
    // Set by a setter: stamped, and the world values below are stale.
    void touch(int quietWatchers = 0) {
        touched_ = ++touchClock_;
        if (watchers_ > quietWatchers) watchedTouched_ = touched_;
        markDirty();
    }
    void setPoseValues(Vec2 p, float zDegrees);
    // After a parent change: this subtree's cached world values are stale.
    void forceDirty() {
        dirty_ = false;
        touch();
    }
    const Vec3& worldEuler() const;

    Vec3 localPosition_{0, 0, 0};
    Vec3 localEuler_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat34 world_;
    mutable Vec3 worldEuler_;
    mutable bool dirty_ = true;
    std::uint64_t touched_ = 0;
    int watchers_ = 0;
    static inline std::uint64_t touchClock_ = 0;
    static inline std::uint64_t watchedTouched_ = 0;
};

}  // namespace rb
