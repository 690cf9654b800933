/*
 * Maintains the object tree and the active state derived from it. An object is listed by its
 * parent, by its scene's roots, or by neither, and structural changes relink it before the active
 * state is worked out again. When a runtime exists it is told of these changes and takes over
 * activation; otherwise the flags are updated here.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace rb {

// The transform is wired by hand, not through attach, so it is the first component and no runtime
// call is made.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    transform_ = std::make_shared<Transform>();
    transform_->owner_ = this;
    transform_->created_ = true;
    components_.push_back(transform_);
}

GameObject::~GameObject() = default;

bool GameObject::scene_live() const {
    return scene_ && scene_->live();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(true);
}

// A child reads its parent's cached flag and a root asks its scene, so parents must be settled
// before children. An unchanged result stops the walk, leaving the subtree unvisited.
void GameObject::refreshActive(bool notify) {
    const bool should =
        activeSelf_ && !destroyed() && (parent_ ? parent_->activeInHierarchy_ : scene_live());
    if (should == activeInHierarchy_) return;
    if (notify && Runtime::exists()) {
        if (should)
            Runtime::current().activated(*this);
        else
            Runtime::current().deactivated(*this);
        return;
    }
    // No runtime: flags only.
    activeInHierarchy_ = should;
    for (auto& ch : children_) ch->refreshActive(false);
}

void GameObject::attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move below empties the pointer.
    Component& c = *component;
    components_.push_back(std::move(component));
    if (Runtime::exists()) {
        Runtime::current().hierarchyChanged(*this);
        if (activeInHierarchy_) Runtime::current().componentAdded(c);
    }
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& ch : children_)
        if (!ch->destroyed() && ch->name() == name) return ch.get();
    return nullptr;
}

void GameObject::setSceneOfSubtree(Scene* scene) {
    scene_ = scene;
    for (const auto& ch : children_) ch->setSceneOfSubtree(scene);
}

void GameObject::reparent(GameObject* newParent, Scene* sceneIfRoot) {
    // Keeps the object alive while it is in no list; the erase could otherwise drop its last
    // owner.
    std::shared_ptr<GameObject> self =
        std::static_pointer_cast<GameObject>(weak_from_this().lock());
    if (!self) return;
    // Out of the old container.
    auto& from = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    if (parent_ || scene_) std::erase(from, self);
    // Into the new one.
    parent_ = newParent;
    Scene* scene = newParent ? newParent->scene_ : sceneIfRoot;
    if (newParent)
        newParent->children_.push_back(self);
    else if (scene)
        scene->roots_.push_back(self);
    // Runs before refreshActive, which reads the new parent and scene.
    if (scene != scene_) setSceneOfSubtree(scene);
    transform_->forceDirty();
    if (Runtime::exists()) Runtime::current().hierarchyChanged();
    refreshActive(true);
}

int GameObject::indexInParent() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    // An unlisted object also gets 0, the same as a first child.
    return 0;
}

void GameObject::moveToIndex(int index) {
    auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    const int from = indexInParent();
    // Catches an empty list, for which the clamp's upper bound would be -1.
    if (from >= static_cast<int>(list.size())) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == from) return;
    auto self = list[from];
    // The index counts positions after removal: moving a to 2 in [a, b, c] leaves [b, c], then
    // gives [b, c, a].
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, self);
    if (Runtime::exists()) Runtime::current().hierarchyChanged();
}

}  // namespace rb
