/*
 * Looks up component and asset factories by registered name, in two separate registries that are
 * each created on first use. An unknown name gives null, which callers have to check.
 */
#include "platform/core/component_types.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace rb {

const ComponentTypes::Entry* ComponentTypes::find(const std::string& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::shared_ptr<Component> ComponentTypes::create(const std::string& name) const {
    const Entry* e = find(name);
    return e ? e->create() : nullptr;
}

// "Transform" is answered straight from the object, without the registry. Other names go through
// the entry's isInstance, a cast test, so a component of a derived class also matches its base
// type's name; the first live match in component order wins.
Component* ComponentTypes::findOn(GameObject& object, const std::string& name) const {
    if (name == "Transform") return &object.transform();
    const Entry* entry = find(name);
    if (!entry) return nullptr;
    for (const auto& c : object.components())
        if (!c->destroyed() && entry->isInstance(*c)) return c.get();
    return nullptr;
}

ComponentTypes& ComponentTypes::shared() {
    static ComponentTypes types;
    return types;
}

std::shared_ptr<Asset> AssetTypes::create(const std::string& name) const {
    const auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

AssetTypes& AssetTypes::shared() {
    static AssetTypes types;
    return types;
}

void registerCoreComponents(ComponentTypes& types) {
    types.add<Transform>("Transform");
}

}  // namespace rb
