#pragma once
// A scene object: name, tag, layer, active flag, transform, children and
// components. It owns its children and its components.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace rb {

class Scene;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer != layer_) ++layerChanges_;
        layer_ = layer;
    }
    // How many times any object changed its layer: colliders look again only
    // when this moved.
    static std::uint64_t layerChanges() { return layerChanges_; }
    // Designer flag with no behaviour of its own ("static" in the editor).
    bool isStatic = false;

    bool activeSelf() const { return activeSelf_; }
    // Active itself, all its ancestors active, and in a live scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs created / enabled / disabled hooks at once, parent first.
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Components. The created and enabled hooks of an added component run at
    // once when the object is active.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    void attach(std::shared_ptr<Component> component);

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (T* t = componentCast<T>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (T* t = componentCast<T>(c.get()); t && !c->destroyed()) out.push_back(t);
    }
    // On this object or the nearest ancestor that has one.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // This object first, then its descendants depth first; inactive ones too
    // when includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && scene_live()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && scene_live()) return;
        getComponents(out);
        for (const auto& ch : children_) ch->getComponentsInChildren(out, includeInactive);
    }

    // A direct child by name, or null.
    GameObject* findChild(std::string_view name) const;

    // Hierarchy bookkeeping; Transform::setParent is the public way in.
    void reparent(GameObject* newParent, Scene* sceneIfRoot);
    void moveToIndex(int index);
    int indexInParent() const;

private:
    friend class Runtime;
    friend class Scene;
    friend class ContentLibrary;
    friend class Transform;
    bool scene_live() const;
    void refreshActive(bool notify);
    // This object and its descendants now belong to `scene`.
    void setSceneOfSubtree(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline std::uint64_t layerChanges_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::shared_ptr<Transform> transform_;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    // As a root: the runtime's collect that last listed its behaviours (0 once
    // its hierarchy changed), and where they sit in that list.
    unsigned long long behavioursListed_ = 0;
    size_t behavioursBegin_ = 0;
    size_t behavioursEnd_ = 0;
};

}  // namespace rb

namespace rb {

template <class T>
T* refFromObject(GameObject& go) {
    if constexpr (std::is_same_v<T, GameObject>)
        return &go;
    else if constexpr (std::is_same_v<T, Transform>)
        return &go.transform();
    else if constexpr (std::is_base_of_v<Component, T>)
        return go.getComponent<T>();
    else
        return nullptr;
}

}  // namespace rb
