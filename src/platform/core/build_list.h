#pragma once
// The scenes of the game by build index: 0 "MainMenu", N "Level"+N for
// 1..60, then "InfiniteMode". Read from assets/build.json.
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class BuildList {
public:
    // False and an error naming the file when it is missing or malformed.
    bool load(const std::string& path, std::string& error);
    void set(std::vector<std::string> names) { names_ = std::move(names); }
    int indexOf(std::string_view name) const;
    // The build index a scene name or a decimal build index names; -1 if none.
    int resolve(std::string_view nameOrIndex) const;
    // "" when out of range.
    const std::string& nameAt(int index) const;
    int size() const { return static_cast<int>(names_.size()); }

private:
    std::vector<std::string> names_;
};

}  // namespace rb
