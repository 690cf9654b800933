#pragma once
// Position, rotation and scale of a scene object, local to its parent, with
// world values derived through the parent chain.
//
// Rotations are Euler angles in degrees; z is the 2D angle. World rotation adds
// up the ancestors' angles and ignores the sign of their scales; world
// positions go through the full parent transforms, so a mirrored parent
// mirrors where its children are.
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

private:
    friend class GameObject;
    friend class Runtime;
    void markDirty();
    // After a parent change: this subtree's cached world values are stale.
    void forceDirty() {
        dirty_ = false;
        markDirty();
    }
    const Vec3& worldEuler() const;

    Vec3 localPosition_{0, 0, 0};
    Vec3 localEuler_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat34 world_;
    mutable Vec3 worldEuler_;
    mutable bool dirty_ = true;
};

}  // namespace rb
