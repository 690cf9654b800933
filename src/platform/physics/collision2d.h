#pragma once
// What a behaviour learns about a new contact. Seen from the receiving side:
// `otherCollider` is its own collider, `collider` the one it touched.
#include <vector>

#include "platform/core/math.h"

namespace rb {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body; null when static
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's own body; null when static
    std::vector<Vec2> contacts;             // world points where they touch
    // The other body's velocity minus the own one's, as they met.
    Vec2 relativeVelocity;

    // The other collider's object and transform (the contact rules test its name).
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace rb
