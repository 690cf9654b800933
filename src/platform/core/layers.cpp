/*
 * Keeps layer names in a vector where a name's position is its index; define adds a name only
 * after indexOf fails to find it.
 */
#include "platform/core/layers.h"

namespace rb {

int Layers::indexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

int Layers::define(std::string_view name) {
    if (const int i = indexOf(name); i >= 0) return i;
    if (static_cast<int>(names_.size()) >= kMax) return -1;
    names_.emplace_back(name);
    return static_cast<int>(names_.size()) - 1;
}

const std::string& Layers::nameOf(int index) const {
    // Outlives the call, so an index out of range can still return a reference.
    static const std::string none;
    return index >= 0 && index < static_cast<int>(names_.size()) ? names_[index] : none;
}

Layers& Layers::shared() {
    static Layers layers;
    return layers;
}

}  // namespace rb
