#pragma once
// A designer-set reference to a template (or any object) whose root must
// carry a component of type T. Content that points it at an object without
// one is refused at load, naming the file, the object and the field:
//
//     rb::TemplateRef<SoundControl> SoundControllerPrefab;
//     if (rb::GameObject* t = SoundControllerPrefab.get()) runtime().instantiate(*t);
//
// In JSON and dumps it reads exactly like a reference to the object.
#include <string>
#include <typeinfo>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace rb {

template <class T>
class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(std::nullptr_t) {}
    // Code and tests may point it anywhere; only content is checked.
    TemplateRef(GameObject* object) : object_(object) {}
    TemplateRef(GameObject& object) : object_(&object) {}

    GameObject* get() const { return object_.get(); }
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The object as a plain reference, for code that takes one.
    operator const Ref<GameObject>&() const { return object_; }
    // The component the object must carry; null when unset or missing.
    T* carried() const {
        GameObject* o = get();
        return o ? o->getComponent<T>() : nullptr;
    }

private:
    Ref<GameObject> object_;
};

template <class T>
struct FieldCodec<TemplateRef<T>> {
    static Json save(const TemplateRef<T>& r, Fields& f) {
        return FieldCodec<Ref<GameObject>>::save(r, f);
    }
    static void load(const Json& j, TemplateRef<T>& r, Fields& f) {
        Ref<GameObject> object = r;
        const size_t errorsBefore = f.errors().size();
        FieldCodec<Ref<GameObject>>::load(j, object, f);
        if (f.errors().size() != errorsBefore) return;
        GameObject* o = object.get();
        if (o && !o->getComponent<T>()) {
            f.error("'" + o->name() + "' must carry a " + prettyTypeName(typeid(T)));
            return;
        }
        r = TemplateRef<T>(o);
    }
};

// Cloning: a reference like any other.
template <class T>
struct FieldCopier<TemplateRef<T>> {
    using Held = Object*;
    static void capture(const TemplateRef<T>& r, Held& held, FieldCopy&) { held = r.get(); }
    static void apply(const Held& held, TemplateRef<T>& r, FieldCopy& copy, Fields&) {
        r = TemplateRef<T>(held ? refTarget<GameObject>(copy.remapped(held)) : nullptr);
    }
};

}  // namespace rb
