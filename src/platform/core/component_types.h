#pragma once
// The registry of component types by name, for loading content and for the
// scenario runner's `Type.field` names. Each module registers its types once
// at start-up (registerCoreComponents, registerPhysicsComponents, ...).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/fields.h"

namespace rb {

class GameObject;

class ComponentTypes {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    using StaticsFn = std::function<void(Fields&)>;
    struct Entry {
        std::string name;
        Factory create;
        StaticsFn statics;  // static fields of the class, if any
        std::function<bool(const Component&)> isInstance;
    };

    template <class T>
    void add(const std::string& name, StaticsFn statics = {}) {
        entries_[name] = Entry{name, [] { return std::make_shared<T>(); }, std::move(statics),
                               [](const Component& c) { return componentCast<T>(&c) != nullptr; }};
    }
    const Entry* find(const std::string& name) const;
    std::shared_ptr<Component> create(const std::string& name) const;
    // The first live component of the named type on the object ("Transform"
    // included), or null.
    Component* findOn(GameObject& object, const std::string& name) const;

    static ComponentTypes& shared();

private:
    std::map<std::string, Entry> entries_;
};

// Data assets (designer-edited records such as the level table).
class Asset : public Object {
public:
    virtual const char* typeName() const = 0;
    virtual void reflect(Fields&) {}
    std::string assetName;
};

class AssetTypes {
public:
    using Factory = std::function<std::shared_ptr<Asset>()>;
    template <class T>
    void add(const std::string& name) {
        factories_[name] = [] { return std::make_shared<T>(); };
    }
    std::shared_ptr<Asset> create(const std::string& name) const;
    static AssetTypes& shared();

private:
    std::map<std::string, Factory> factories_;
};

void registerCoreComponents(ComponentTypes& types);

}  // namespace rb
