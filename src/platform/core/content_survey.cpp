// Questions about content that do not build it: what a scene places.
#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/core/content_library.h"
#include "platform/core/runtime.h"

namespace rb {

namespace {

// The name becomes part of a file path, so dots and slashes are refused: "Enemy (2)" passes,
// "../Enemy" does not.
bool plainName(const std::string& name) {
    return !name.empty() && name.size() <= 100 &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) {
               // Taken as unsigned because isalnum is undefined for negative values, which bytes
               // above 127 can be in a plain char.
               return std::isalnum(c) || c == '_' || c == '-' || c == ' ' || c == '(' || c == ')';
           });
}

bool readQuietly(const std::string& path, Json& out) {
    std::ifstream in(path);
    if (!in) return false;
    // Parsing with exceptions off turns a syntax error into a discarded value, tested below; the
    // last argument lets files contain comments.
    out = Json::parse(in, nullptr, false, true);
    return !out.is_discarded();
}

// Templates may place templates; a chain deeper than this is a loop.
constexpr int kMaxDepth = 16;

bool objectUses(const std::string& dir, const Json& o, const std::string& type, int depth) {
    // This also ends template loops: one that places itself is read again a level deeper each
    // time, until depth 17 answers false.
    if (!o.is_object() || depth > kMaxDepth) return false;
    if (const auto c = o.find("components"); c != o.end() && c->is_array())
        for (const Json& comp : *c)
            if (comp.is_object() && comp.value("type", "") == type) return true;
    // An object's own components come first because they need no file; a template is read from
    // disk at each place that names it.
    if (const auto t = o.find("template"); t != o.end() && t->is_string()) {
        const std::string name = t->get<std::string>();
        Json templ;
        if (plainName(name) && readQuietly(dir + "/templates/" + name + ".json", templ) &&
            objectUses(dir, templ, type, depth + 1))
            return true;
    }
    if (const auto ch = o.find("children"); ch != o.end() && ch->is_array())
        for (const Json& child : *ch)
            if (objectUses(dir, child, type, depth + 1)) return true;
    return false;
}

}  // namespace

bool ContentLibrary::sceneUses(const std::string& scene, const std::string& componentType) {
    const auto key = std::make_pair(scene, componentType);
    // A stored false counts as an answer too, so later changes on disk go unnoticed for this pair.
    if (const auto it = surveyed_.find(key); it != surveyed_.end()) return it->second;
    bool uses = false;
    Json j;
    // The build list is asked first, so a scene outside it is never opened.
    if (runtime_.buildList().indexOf(scene) >= 0 &&
        readQuietly(dir_ + "/scenes/" + scene + ".json", j))
        if (const auto objects = j.find("objects"); objects != j.end() && objects->is_array())
            uses = std::any_of(objects->begin(), objects->end(), [&](const Json& o) {
                return objectUses(dir_, o, componentType, 0);
            });
    // Failures to read are stored as well, and are not retried.
    surveyed_[key] = uses;
    return uses;
}

}  // namespace rb
