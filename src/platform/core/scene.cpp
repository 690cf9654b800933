/*
 * Finds roots by exact name, skipping destroyed ones, and hands the rest of a slash path to
 * Transform::find.
 */
#include "platform/core/scene.h"

#include "platform/core/game_object.h"

namespace rb {

Scene::~Scene() {
    // Shared pointers held elsewhere can keep a root alive past its scene, so its back pointer is
    // cleared.
    for (auto& r : roots_) r->scene_ = nullptr;
}

GameObject* Scene::findRoot(const std::string& name) const {
    for (const auto& r : roots_)
        if (!r->destroyed() && r->name() == name) return r.get();
    return nullptr;
}

GameObject* Scene::findPath(const std::string& path) const {
    const auto slash = path.find('/');
    GameObject* root = findRoot(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    Transform* t = root->transform().find(std::string_view(path).substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
}

}  // namespace rb
