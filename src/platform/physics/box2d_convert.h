#pragma once
// Conversions between our value types and Box2D's. Only the module's own
// sources include this (and through it Box2D).
#include <box2d/box2d.h>

#include <cstdint>

#include "platform/core/math.h"

namespace rb {

class Collider2D;
class PhysicsBody;
class Joint2D;

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// What our user-data slots hold.
inline Collider2D* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
inline PhysicsBody* bodyOf(b2Body* b) {
    return reinterpret_cast<PhysicsBody*>(b->GetUserData().pointer);
}
inline Joint2D* jointOf(b2Joint* j) {
    return reinterpret_cast<Joint2D*>(j->GetUserData().pointer);
}
template <class T>
std::uintptr_t userData(T* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

}  // namespace rb
