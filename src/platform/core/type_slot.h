#pragma once
// A small number for each concrete component class, handed out the first
// time the class is seen. Asking whether a component is a T then becomes a
// look-up in T's table by that number (componentCast) instead of a
// dynamic_cast walking the class hierarchy by name.
#include <typeinfo>

namespace rb {

class TypeSlots {
public:
    // The slot of a class; the same class always gets the same slot.
    static int of(const std::type_info& type);
};

// The slot of T itself, looked up once.
template <class T>
int typeSlotOf() {
    static const int slot = TypeSlots::of(typeid(T));
    return slot;
}

}  // namespace rb
