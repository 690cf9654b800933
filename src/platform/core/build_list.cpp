/*
 * Reads the ordered scene names from a JSON file and translates between a name and its position.
 * load gathers the names aside and moves them in at the end, so a failed load leaves the earlier
 * list in place.
 */
#include "platform/core/build_list.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

namespace rb {

bool BuildList::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open the build list";
        return false;
    }
    nlohmann::json j;
    try {
        in >> j;
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return false;
    }
    // The file may also hold the bare array. An object without "scenes" yields null here, which
    // the array check refuses.
    const auto& scenes = j.is_object() ? j.value("scenes", nlohmann::json()) : j;
    if (!scenes.is_array()) {
        error = path + ": expected \"scenes\": [names...]";
        return false;
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (!scenes[i].is_string()) {
            error = path + ": scene " + std::to_string(i) + " is not a name";
            return false;
        }
        names.push_back(scenes[i].get<std::string>());
    }
    names_ = std::move(names);
    return true;
}

int BuildList::indexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

// A name wins over an index, so a scene called "3" is found before position 3 is tried. "3x" gives
// -1 because parsing stops short of the end, and the empty test is needed since strtol reads "" as
// 0.
int BuildList::resolve(std::string_view nameOrIndex) const {
    if (const int i = indexOf(nameOrIndex); i >= 0) return i;
    const std::string s(nameOrIndex);
    char* end = nullptr;
    const long n = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && end && *end == 0 && n >= 0 && n < size() ? static_cast<int>(n) : -1;
}

const std::string& BuildList::nameAt(int index) const {
    static const std::string none;
    return index >= 0 && index < size() ? names_[index] : none;
}

}  // namespace rb
