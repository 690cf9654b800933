#pragma once
// A component lives on one scene object. Built-in components (transform,
// bodies, colliders, renderers, widgets) and the game's behaviours share this
// base: an enabled flag, the lifecycle hooks and the declared fields.
#include <string>

#include "platform/core/object.h"
#include "platform/core/type_slot.h"

namespace rb {

class GameObject;
class Transform;
class Fields;

class Component : public Object {
public:
    // The object this component lives on. Valid for the component's whole life.
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    // Runs the enabled or disabled hook at once when the object is active.
    void setEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The registered type name ("GameManager", "SpriteRenderer").
    virtual const char* typeName() const = 0;
    // Declares the designer-set fields and named operations, once. The same
    // declaration serves loading, cloning, the scenario runner and dumps.
    virtual void reflect(Fields&) {}

    // Lifecycle hooks, called by the runtime (see Runtime for the order).
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    virtual void onDestroyed() {}

    virtual bool isBehaviour() const { return false; }

    // The slot of this component's concrete class (see type_slot.h).
    int typeSlot() const {
        if (typeSlot_ < 0) typeSlot_ = TypeSlots::of(typeid(*this));
        return typeSlot_;
    }

private:
    friend class GameObject;
    friend class Runtime;
    friend class ContentLibrary;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;      // onCreated has run
    bool enabledHook_ = false;  // onEnabled ran without a matching onDisabled
    bool destroyQueued_ = false;
    mutable int typeSlot_ = -1;

protected:
    bool enabledHookRan() const { return enabledHook_; }
};

}  // namespace rb
