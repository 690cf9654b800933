/*
 * Stores a local pose per object and derives world values only when they are read. Setters write
 * local values and then touch(), which stamps the shared clock and marks the subtree stale; the
 * next world read rebuilds the matrix and the summed angles, refreshing stale parents on the way.
 * World setters convert into the parent's space and store the result as local values. Hierarchy
 * calls are forwarded to the game object, which holds the tree.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"

namespace rb {

void Transform::reflect(Fields& f) {
    f("localPosition", localPosition_, kPositionRange);
    f("localEulerAngles", localEuler_, kAngleRange);
    f("localScale", localScale_, kScaleRange);
    // Loading writes the fields directly, past the setters, so the stamp and the stale mark have
    // to be made here.
    if (f.mode() == Fields::Mode::Load) touch();
}

void Transform::markDirty() {
    // This holds because localToWorld() refreshes the parent before it clears its own flag, so a
    // clean transform never sits below a stale one.
    if (dirty_) return;  // a dirty transform's descendants are dirty already
    dirty_ = true;
    for (const auto& child : gameObject().children()) child->transform().markDirty();
}

// Setting what is already there moves nothing: no stamp, so that code holding
// an object still every frame does not make the physics bridge look at bodies.
void Transform::setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    touch();
}
void Transform::setLocalEulerAngles(Vec3 e) {
    if (e == localEuler_) return;
    localEuler_ = e;
    touch();
}
void Transform::setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    touch();
}

// A setter stamps only its own transform, not the descendants it moves, so the newest stamp has to
// be searched for up to the root.
std::uint64_t Transform::chainTouched() const {
    std::uint64_t latest = touched_;
    for (const GameObject* p = gameObject().parent(); p; p = p->parent())
        latest = std::max(latest, p->transform().touched_);
    return latest;
}

const Mat34& Transform::localToWorld() const {
    if (dirty_) {
        const Mat34 local = Mat34::trs(localPosition_, localEuler_, localScale_);
        const Transform* p = parent();
        world_ = p ? p->localToWorld() * local : local;
        // Angles are summed rather than taken from the matrix: a parent at 30 degrees and a local
        // 15 give 45.
        worldEuler_ = p ? p->worldEuler() + localEuler_ : localEuler_;
        dirty_ = false;
    }
    return world_;
}

const Vec3& Transform::worldEuler() const {
    localToWorld();
    return worldEuler_;
}

Vec3 Transform::position() const {
    return localToWorld().t;
}
Vec3 Transform::eulerAngles() const {
    return worldEuler();
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    const Vec3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

void Transform::setPosition(Vec3 p) {
    const Transform* parentT = parent();
    // Under an unrotated, unscaled parent at x 10, a world x of 12 is stored as local x 2.
    setLocalPosition(parentT ? parentT->localToWorld().inverse().apply(p) : p);
}

void Transform::setEulerAngles(Vec3 e) {
    const Transform* parentT = parent();
    setLocalEulerAngles(parentT ? e - parentT->worldEuler() : e);
}

void Transform::setPositionAndAngle(Vec2 p, float zDegrees) {
    setPoseValues(p, zDegrees);
    touch();
}

void Transform::setPoseFromSimulation(Vec2 p, float zDegrees) {
    setPoseValues(p, zDegrees);
    // The one allowed quiet watcher is the body being written back; watchedTouched_ advances only
    // if a second one watches this transform too.
    touch(1);
}

// Writes the fields without stamping or marking anything stale, so each caller must touch()
// afterwards.
void Transform::setPoseValues(Vec2 p, float zDegrees) {
    const Transform* parentT = parent();
    if (!parentT) {
        localPosition_ = {p.x, p.y, localPosition_.z};
        localEuler_.z = zDegrees;
    } else {
        // The world z as position() would give it, without rebuilding this
        // transform's own matrix (its sines and cosines) only for that.
        const Mat34& parentWorld = parentT->localToWorld();
        const Vec3 world{p.x, p.y, parentWorld.apply(localPosition_).z};
        localPosition_ = parentWorld.inverse().apply(world);
        // With the parent at 30 degrees, a requested world angle of 90 is stored as 60.
        localEuler_.z = zDegrees - parentT->worldEuler().z;
    }
}

Vec3 Transform::right() const {
    return Mat34::trs({}, worldEuler(), {1, 1, 1}).applyVector({1, 0, 0});
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return localToWorld().inverse().apply(world);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* newParent, bool worldStays) {
    GameObject& self = gameObject();
    if (newParent == parent()) return;
    // Refuse cycles: an object cannot go under its own descendant.
    for (Transform* t = newParent; t; t = t->parent())
        if (t == this) return;
    // An object that becomes a root stays in its present scene; otherwise it joins the new
    // parent's.
    Scene* scene = newParent ? newParent->gameObject().scene() : self.scene();
    if (!worldStays) {
        self.reparent(newParent ? &newParent->gameObject() : nullptr, scene);
        return;
    }
    // The world pose must be read before reparent(), because afterwards these calls would go
    // through the new parent.
    const Vec3 pos = position();
    const Vec3 euler = eulerAngles();
    const Vec3 scale = lossyScale();
    self.reparent(newParent ? &newParent->gameObject() : nullptr, scene);
    setPosition(pos);
    setEulerAngles(euler);
    if (newParent) {
        const Vec3 ps = newParent->lossyScale();
        // A world scale of 6 under a parent scale of 3 becomes a local 2; on an axis where the
        // parent's scale is 0, the world value is kept to avoid dividing by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    } else {
        setLocalScale(scale);
    }
}

int Transform::childCount() const {
    return static_cast<int>(gameObject().children().size());
}

Transform* Transform::child(int index) const {
    const auto& ch = gameObject().children();
    return index >= 0 && index < static_cast<int>(ch.size()) ? &ch[index]->transform() : nullptr;
}

int Transform::siblingIndex() const {
    return gameObject().indexInParent();
}
void Transform::setSiblingIndex(int index) {
    gameObject().moveToIndex(index);
}

// Descends one name per turn and stops at the first missing child. An empty path gives this
// transform itself, and "Arm/" ends at the same place as "Arm".
Transform* Transform::find(std::string_view path) const {
    const GameObject* at = &gameObject();
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        at = at->findChild(part);
        if (!at) return nullptr;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return &at->transform();
}

}  // namespace rb
