#pragma once
// One stored value and the row that carries it between memory and the file.
#include <string>
#include <variant>

namespace rb {

using PrefValue = std::variant<int, std::string>;

struct PrefRow {
    std::string key;
    PrefValue value;
};

}  // namespace rb
