#pragma once
// Collision layer names. Index 0 is "Default"; the physics module says which
// layers touch.
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class Layers {
public:
    static constexpr int kMax = 32;
    // The index of a defined layer, -1 when unknown.
    int indexOf(std::string_view name) const;
    // Defines a layer (or returns the existing index); -1 when all are taken.
    int define(std::string_view name);
    const std::string& nameOf(int index) const;
    static Layers& shared();

private:
    std::vector<std::string> names_{"Default"};
};

}  // namespace rb
