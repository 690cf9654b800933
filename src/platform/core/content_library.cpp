/*
 * Turns JSON scenes, templates and data assets into live objects. A build runs in stages that
 * share one Build record: makeObject creates the object tree and queues each component's fields,
 * loadPendingFields fills them once the objects exist, and a scene applies its overrides last.
 * References inside fields go through FileRefCodec, which may load further templates and assets on
 * the way. Templates and assets are kept by name after their first load, and clone makes the
 * instances. Failures come back as false or null with an error text.
 */
#include "platform/core/content_library.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <unordered_map>

#include "platform/core/component_types.h"
#include "platform/core/game_object.h"
#include "platform/core/json_reader.h"
#include "platform/core/layers.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace rb {

namespace {

// Walks upwards and puts each parent in front: "Gun", then "Tank/Gun", then "Yard/Tank/Gun". A
// stopAt object ends the walk and is itself left out of the path.
std::string objectPathOf(const GameObject& o, const GameObject* stopAt = nullptr) {
    std::string path = o.name();
    for (const GameObject* p = o.parent(); p && p != stopAt; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

// References in a content file: paths from the file's roots.
class FileRefCodec final : public RefCodec {
public:
    FileRefCodec(ContentLibrary& lib, Scene* scene, GameObject* templateRoot)
        : lib_(lib), scene_(scene), root_(templateRoot) {}

    Json encode(Object* target) override {
        if (auto* o = dynamic_cast<GameObject*>(target)) return objectPathOf(*o);
        return nullptr;
    }

    // A plain text is the path of an object. The object form is tried as template, then asset,
    // then ref, so a description holding both "template" and "ref" yields the template. Looking up
    // a template or asset can load it from its file.
    Object* decode(const Json& j, std::string& error) override {
        if (j.is_string()) return resolvePath(j.get<std::string>(), error);
        if (!j.is_object()) {
            error = "a reference must be a path or {\"ref\"|\"template\"|\"asset\": name}, got " +
                    jsonText(j);
            return nullptr;
        }
        if (j.contains("template") && j["template"].is_string())
            return lib_.findTemplate(j["template"].get<std::string>(), error);
        if (j.contains("asset") && j["asset"].is_string())
            return static_cast<Object*>(lib_.findAsset(j["asset"].get<std::string>(), error));
        if (j.contains("ref") && j["ref"].is_string()) {
            Object* o = resolvePath(j["ref"].get<std::string>(), error);
            if (!o || !j.contains("component")) return o;
            const std::string type =
                j["component"].is_string() ? j["component"].get<std::string>() : "";
            // resolvePath finds nothing but game objects, which is what makes this downcast valid.
            Component* c = ComponentTypes::shared().findOn(*static_cast<GameObject*>(o), type);
            if (!c)
                error =
                    "object '" + j["ref"].get<std::string>() + "' has no component '" + type + "'";
            return c;
        }
        error = "a reference must be a path or {\"ref\"|\"template\"|\"asset\": name}, got " +
                jsonText(j);
        return nullptr;
    }

private:
    // Inside a template, "." or an empty path is the root itself, and other paths are searched
    // from it. In a scene the path is looked up in the scene. With neither, as when an asset is
    // loaded, no path resolves, so assets can refer only to templates and other assets.
    Object* resolvePath(const std::string& path, std::string& error) {
        GameObject* found = nullptr;
        if (root_) {
            if (path == "." || path.empty()) {
                found = root_;
            } else {
                Transform* t = root_->transform().find(path);
                found = t ? &t->gameObject() : nullptr;
            }
        } else if (scene_) {
            found = scene_->findPath(path);
        }
        if (!found) error = "no object at path '" + path + "'";
        return found;
    }

    ContentLibrary& lib_;
    Scene* scene_;
    GameObject* root_;
};

// Leaves v untouched when it refuses. The range is tested on the double, so the check sees the
// value before it is rounded to a float.
bool readFloat(const Json& j, float& v, Range range) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (!(d >= range.min && d <= range.max)) return false;  // also refuses NaN
    v = static_cast<float>(d);
    return true;
}

// A number stands for x and y alike.
bool readVec3(const Json& j, Vec3& v, float defaultZ, Range range) {
    // defaultZ fills in a missing z: with 1, as for scales, 2 becomes {2, 2, 1} and [2, 3] becomes
    // {2, 3, 1}. v is written only after every part has passed.
    float x = 0, y = 0, z = defaultZ;
    if (readFloat(j, x, range)) {
        v = {x, x, defaultZ};
        return true;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    if (!readFloat(j[0], x, range) || !readFloat(j[1], y, range)) return false;
    if (j.size() == 3 && !readFloat(j[2], z, range)) return false;
    v = {x, y, z};
    return true;
}

// Deeper content is refused before anything walks it recursively.
constexpr int kMaxContentDepth = 100;

// Uses a work list instead of recursion, so the check itself cannot run out of call stack on deep
// input. The root counts as level 1.
bool withinDepth(const Json& root) {
    std::vector<std::pair<const Json*, int>> todo{{&root, 1}};
    while (!todo.empty()) {
        // Copied out, because pop_back and the later emplace_back would invalidate a reference
        // into the list.
        const auto [j, depth] = todo.back();
        todo.pop_back();
        // Plain values are skipped before the depth test, so only arrays and objects count: a
        // number inside the 100th nested array sits at depth 101 and is accepted, while a 101st
        // array is refused.
        if (!j->is_structured()) continue;
        if (depth > kMaxContentDepth) return false;
        for (const Json& e : *j) todo.emplace_back(&e, depth + 1);
    }
    return true;
}

bool checkDepth(const Json& j, const std::string& label, std::string& error) {
    if (withinDepth(j)) return true;
    error = label + ": content nested deeper than " + std::to_string(kMaxContentDepth) + " levels";
    return false;
}

// Content names become file names under assets/: letters, digits, spaces,
// '_', '-', '(' and ')' only, so that no name reaches outside its folder.
bool validContentName(const std::string& name, std::string& error) {
    const bool ok =
        !name.empty() && name.size() <= 100 &&
        std::all_of(name.begin(), name.end(), [](unsigned char c) {
            // c is an unsigned char because std::isalnum is undefined for negative values other
            // than EOF, which a plain char above 127 could become.
            return std::isalnum(c) || c == '_' || c == '-' || c == ' ' || c == '(' || c == ')';
        });
    if (!ok) error = "'" + name + "' is not a content name";
    return ok;
}

}  // namespace

// What one scene or template build carries from stage to stage. The raw pointers own nothing: the
// objects under construction own the components, so the queues are usable only while that tree
// lives. When makeObject fails, the caller drops the whole record.
struct ContentLibrary::Build {
    std::string label;  // file name for errors
    Scene* scene = nullptr;
    GameObject* templateRoot = nullptr;
    struct Pending {
        Component* component;
        const Json* fields;  // inside the document being built, which outlives the build
        std::string where;
    };
    struct Override {
        GameObject* root;
        std::string key;
        Json value;
        std::string where;
    };
    std::vector<Pending> pending;
    std::vector<Override> overrides;
    std::string error;

    // The first message is kept and later ones are ignored, so the report names the place where
    // the build first went wrong.
    bool fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = label + ": object '" + where + "': " + what;
        return false;
    }
};

ContentLibrary::ContentLibrary(std::string assetsDir, Runtime& runtime)
    : dir_(std::move(assetsDir)), runtime_(runtime) {}

ContentLibrary::~ContentLibrary() = default;

bool ContentLibrary::readJson(const std::string& path, Json& out, std::string& error) const {
    std::string text;
    return readText(path, text, error) && parseJson(path, text, out, error);
}

// The whole file at once, without a stream's buffer: the reader walks the text in place.
bool ContentLibrary::readText(const std::string& path, std::string& text, std::string& error) {
    // Closes the file on every return below. Binary mode keeps the size from ftell equal to the
    // number of bytes that fread delivers.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    // setvbuf has to come before any other operation on the stream, hence before the seeks.
    std::setvbuf(in.get(), nullptr, _IONBF, 0);
    const long size = std::fseek(in.get(), 0, SEEK_END) == 0 ? std::ftell(in.get()) : -1;
    if (size < 0 || std::fseek(in.get(), 0, SEEK_SET) != 0) {
        error = path + ": cannot read";
        return false;
    }
    // An empty file passes with an empty text, since reading 0 of 0 bytes matches; it is left to
    // the parser to judge.
    text.resize(static_cast<size_t>(size));
    if (std::fread(text.data(), 1, text.size(), in.get()) != text.size()) {
        error = path + ": cannot read";
        return false;
    }
    return true;
}

// Tries readContentJson first and parses again only when that refuses. Text that the second parser
// accepts still loads, provided checkDepth passes, so both ways out keep the depth limit that the
// recursive makeObject relies on.
bool ContentLibrary::parseJson(const std::string& path, const std::string& text, Json& out,
                               std::string& error) {
    if (readContentJson(text, kMaxContentDepth, out)) return true;
    // Malformed or too deep: nlohmann's parser names the line and the column.
    try {
        out = Json::parse(text, nullptr, true, true);  // comments allowed
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return false;
    }
    return checkDepth(out, path, error);
}

namespace {

// An object description's keys, found in one pass over it.
struct ObjectKeys {
    const Json* name = nullptr;
    const Json* tag = nullptr;
    const Json* layer = nullptr;
    const Json* active = nullptr;
    const Json* isStatic = nullptr;
    const Json* position = nullptr;
    const Json* rotation = nullptr;
    const Json* scale = nullptr;
    const Json* components = nullptr;
    const Json* children = nullptr;
    const Json* templ = nullptr;
    const Json* set = nullptr;
    const std::string* unknown = nullptr;  // the first key that is none of these

    // The pointers lead into j, so j has to outlive this struct. Anything but an object leaves
    // them all null. A "note" key is accepted and ignored, while the first unrecognised key is
    // remembered for makeObject to report.
    explicit ObjectKeys(const Json& j) {
        if (!j.is_object()) return;
        using namespace std::string_view_literals;  // compared by length first
        for (const auto& [key, value] : j.get_ref<const Json::object_t&>()) {
            const Json** slot = key == "name"sv         ? &name
                                : key == "tag"sv        ? &tag
                                : key == "layer"sv      ? &layer
                                : key == "active"sv     ? &active
                                : key == "static"sv     ? &isStatic
                                : key == "position"sv   ? &position
                                : key == "rotation"sv   ? &rotation
                                : key == "scale"sv      ? &scale
                                : key == "components"sv ? &components
                                : key == "children"sv   ? &children
                                : key == "template"sv   ? &templ
                                : key == "set"sv        ? &set
                                                        : nullptr;
            if (slot)
                *slot = &value;
            else if (key != "note"sv && !unknown)
                unknown = &key;
        }
    }
};

}  // namespace

bool ContentLibrary::buildScene(const std::string& name, Scene& into, std::string& error) {
    if (!validContentName(name, error)) return false;
    const std::string path = dir_ + "/scenes/" + name + ".json";
    // Holding the shared pointer here keeps the document alive for the whole build, whatever
    // happens to the cache, because the queued fields point into it.
    const std::shared_ptr<const Json> j = sceneDocument(path, error);
    return j && buildCheckedScene(*j, path, into, error);
}

// The last scenes read, kept parsed: going back to the menu or restarting a
// level parses nothing while the file says the same.
std::shared_ptr<const Json> ContentLibrary::sceneDocument(const std::string& path,
                                                          std::string& error) {
    // The file is read every time and its text compared with the kept copy, so an edited scene is
    // noticed; a match saves only the parsing.
    std::string text;
    if (!readText(path, text, error)) return nullptr;
    for (const ParsedScene& p : parsedScenes_)
        if (p.path == path && p.text == text) return p.document;
    auto j = std::make_shared<Json>();
    if (!parseJson(path, text, *j, error)) return nullptr;
    // The outdated entry for this path goes first, so reloading an edited scene does not push out
    // another one when the cache is full. Otherwise the entry at the front, the one parsed longest
    // ago, makes room; a hit does not move an entry back. A failed parse returns earlier and
    // leaves the cache as it was.
    std::erase_if(parsedScenes_, [&](const ParsedScene& p) { return p.path == path; });
    if (parsedScenes_.size() >= kParsedScenes) parsedScenes_.erase(parsedScenes_.begin());
    parsedScenes_.push_back({path, std::move(text), j});
    return j;
}

// A document handed in directly has not been through parseJson, so its depth is checked here
// before makeObject recurses into it.
bool ContentLibrary::buildSceneFromJson(const Json& j, const std::string& label, Scene& into,
                                        std::string& error) {
    return checkDepth(j, label, error) && buildCheckedScene(j, label, into, error);
}

// Builds in three passes: all objects, then their fields, then the overrides. Expects a document
// already checked for depth. On a failure after the first object is made, into loses all its
// roots, so no half-built scene is left behind.
bool ContentLibrary::buildCheckedScene(const Json& j, const std::string& label, Scene& into,
                                       std::string& error) {
    Build b;
    b.label = label;
    b.scene = &into;
    // The is_object test is part of the loop condition because key() throws on an iterator over an
    // array.
    for (auto it = j.begin(); j.is_object() && it != j.end(); ++it)
        if (it.key() != "objects" && it.key() != "note") {
            error = label + ": unknown key '" + it.key() + "'";
            return false;
        }
    // contains has to be asked first: operator[] on a const document must not be used with a
    // missing key.
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        error = label + ": expected {\"objects\": [...]}";
        return false;
    }
    for (const auto& oj : j["objects"]) {
        auto o = makeObject(*this, oj, b, "");
        if (!o) {
            error = b.error;
            into.roots_.clear();
            return false;
        }
        o->setSceneOfSubtree(&into);
        into.roots_.push_back(std::move(o));
    }
    // All roots are in the scene by now, so a field may refer to an object that stands later in
    // the file.
    FileRefCodec codec(*this, &into, nullptr);
    if (!loadPendingFields(b, codec, error)) {
        into.roots_.clear();
        return false;
    }
    // Overrides follow the ordinary fields, so they have the last word on an instance's values,
    // and their references can reach the whole scene.
    for (auto& ov : b.overrides) {
        const auto refuse = [&](const std::string& what) {
            error = label + ": object '" + ov.where + "': override '" + ov.key + "'" + what;
            into.roots_.clear();
            return false;
        };
        // "Body/Gun:SpriteRenderer.order" splits into the path "Body/Gun", the type
        // "SpriteRenderer" and the field "order". Without a colon the instance's root is meant.
        // The path is cut off before the dot is sought, so dots in object names do no harm.
        const auto colon = ov.key.find(':');
        const std::string objPath = colon == std::string::npos ? "" : ov.key.substr(0, colon);
        const std::string rest = colon == std::string::npos ? ov.key : ov.key.substr(colon + 1);
        const auto dot = rest.find('.');
        GameObject* target = ov.root;
        if (!objPath.empty()) {
            Transform* t = ov.root->transform().find(objPath);
            target = t ? &t->gameObject() : nullptr;
        }
        if (!target || dot == std::string::npos)
            return refuse(" does not name PATH:Type.field inside the instance");
        const std::string type = rest.substr(0, dot);
        const std::string field = rest.substr(dot + 1);
        Component* c = ComponentTypes::shared().findOn(*target, type);
        if (!c) return refuse(": no component '" + type + "'");
        // "enabled" is not a declared field, so it is handled apart. Writing the flag directly
        // skips the runtime notice that setEnabled gives for an active object.
        if (field == "enabled") {
            if (!ov.value.is_boolean()) return refuse(": \"enabled\" must be true or false");
            c->enabled_ = ov.value.get<bool>();
            continue;
        }
        // A document with this single field goes through the same reflect as a full load, so the
        // other fields keep their values. No match means that the class does not declare the name.
        Json patch = Json::object();
        patch[field] = ov.value;
        Fields f(Fields::Mode::Load, patch, &codec);
        c->reflect(f);
        if (!f.errors().empty()) return refuse(": " + f.errors().front());
        if (f.matched() == 0) return refuse(": " + type + " has no field '" + field + "'");
    }
    return true;
}

bool ContentLibrary::checkFieldNames(Component& c, const Json& fields, std::string& bad) {
    // The names a class declares, from a save of its first instance: the same
    // for every instance, and read for every component that content makes.
    static std::vector<std::unique_ptr<Json>> declaredByClass;
    // The type slot is the index, so the table grows to fit a class met for the first time and
    // each class is probed once.
    const auto slot = static_cast<size_t>(c.typeSlot());
    if (slot >= declaredByClass.size()) declaredByClass.resize(slot + 1);
    if (!declaredByClass[slot]) {
        auto declared = std::make_unique<Json>(Json::object());
        Fields probe(Fields::Mode::Save, *declared, nullptr);
        c.reflect(probe);
        declaredByClass[slot] = std::move(declared);
    }
    const Json& declared = *declaredByClass[slot];
    // "type" and "enabled" belong to the component's entry rather than to the class, so they pass
    // without being declared. The first other undeclared key is handed back in bad.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (it.key() != "type" && it.key() != "enabled" && !declared.contains(it.key())) {
            bad = it.key();
            return false;
        }
    return true;
}

// Builds one object and, by recursion, its children, but leaves component fields and overrides
// queued in b. Null means failure with the reason in b.error; the partial tree is released, so the
// queue in b must then not be used. Neither the scene nor this object's own parent is set here:
// the caller does that.
std::shared_ptr<GameObject> ContentLibrary::makeObject(ContentLibrary& lib, const Json& j, Build& b,
                                                       const std::string& parentPath) {
    if (!j.is_object()) {
        b.fail(parentPath, "expected an object description, got " + jsonText(j));
        return nullptr;
    }
    // The name is settled before the other keys, since the error messages below locate the object
    // by it.
    const ObjectKeys k(j);
    if (k.name && !k.name->is_string()) {
        b.fail(parentPath.empty() ? "?" : parentPath + "/?", "\"name\" must be a text");
        return nullptr;
    }
    std::string name = k.name ? k.name->get<std::string>() : std::string();
    std::shared_ptr<GameObject> o;
    if (k.templ) {
        if (!k.templ->is_string()) {
            b.fail(parentPath, "\"template\" must be a name");
            return nullptr;
        }
        std::string err;
        GameObject* proto = lib.findTemplate(k.templ->get<std::string>(), err);
        if (!proto) {
            b.fail(parentPath.empty() ? name : parentPath + "/" + name, err);
            return nullptr;
        }
        // The instance starts as a full copy, and the keys below then change it. clone ends the
        // root's name with "(Clone)", so the name is set again, to the given one or the template's
        // own.
        o = lib.clone(*proto);
        o->setName(name.empty() ? proto->name() : name);
    } else {
        o = std::make_shared<GameObject>(name.empty() ? "GameObject" : name);
    }
    const std::string where = parentPath.empty() ? o->name() : parentPath + "/" + o->name();
    if (k.unknown) {
        b.fail(where, "unknown key '" + *k.unknown + "'");
        return nullptr;
    }
    if (k.tag) {
        if (!k.tag->is_string()) {
            b.fail(where, "\"tag\" must be a text");
            return nullptr;
        }
        o->setTag(k.tag->get<std::string>());
    }
    if (k.layer) {
        // A layer that is not a text takes the same way out as an unknown name, through -1.
        const int layer =
            k.layer->is_string() ? Layers::shared().indexOf(k.layer->get<std::string>()) : -1;
        if (layer < 0) {
            b.fail(where, "unknown layer " + jsonText(*k.layer));
            return nullptr;
        }
        o->setLayer(layer);
    }
    if (k.active) {
        if (!k.active->is_boolean()) {
            b.fail(where, "\"active\" must be true or false");
            return nullptr;
        }
        o->activeSelf_ = k.active->get<bool>();
    }
    if (k.isStatic) {
        if (!k.isStatic->is_boolean()) {
            b.fail(where, "\"static\" must be true or false");
            return nullptr;
        }
        o->isStatic = k.isStatic->get<bool>();
    }
    Transform& t = o->transform();
    Vec3 v;
    if (k.position) {
        if (!readVec3(*k.position, v, 0, kPositionRange)) {
            b.fail(where, "\"position\" must be [x, y] or [x, y, z], each within " +
                              rangeText(kPositionRange));
            return nullptr;
        }
        t.setLocalPosition(v);
    }
    if (k.rotation) {
        const Json& r = *k.rotation;
        float z = 0;
        // A bare number is an angle about z, so it is tried before readVec3, which would put it
        // into x and y: 90 gives {0, 0, 90}. A number that fails the range is refused by the
        // is_number test.
        if (readFloat(r, z, kAngleRange))
            v = {0, 0, z};
        else if (r.is_number() || !readVec3(r, v, 0, kAngleRange)) {
            b.fail(where, "\"rotation\" must be a z angle or [x, y, z], each within " +
                              rangeText(kAngleRange));
            return nullptr;
        }
        t.setLocalEulerAngles(v);
    }
    if (k.scale) {
        if (!readVec3(*k.scale, v, 1, kScaleRange)) {
            b.fail(where, "\"scale\" must be a number, [x, y] or [x, y, z], each within " +
                              rangeText(kScaleRange));
            return nullptr;
        }
        t.setLocalScale(v);
    }
    if (k.components) {
        if (!k.components->is_array()) {
            b.fail(where, "\"components\" must be a list");
            return nullptr;
        }
        // On a template instance these entries add components beside the copied ones; they do not
        // change the copies, which is the task of "set". "Transform" is the exception.
        for (const auto& cj : *k.components) {
            const Json* typeJ = nullptr;
            const Json* enabledJ = nullptr;
            if (cj.is_object()) {
                if (const auto it = cj.find("type"); it != cj.end()) typeJ = &*it;
                if (const auto it = cj.find("enabled"); it != cj.end()) enabledJ = &*it;
            }
            const std::string type = typeJ && typeJ->is_string() ? typeJ->get<std::string>() : "";
            if (type.empty()) {
                b.fail(where, "a component needs a \"type\" that names it");
                return nullptr;
            }
            std::shared_ptr<Component> c;
            // Read in place: a component's fields are its entry less "type" and "enabled".
            const Json& fields = cj;
            // Each object already has its transform, so the entry fills that one in. It is
            // therefore not given an owner or added to the list again below.
            if (type == "Transform") {
                c = o->transform_;
            } else {
                c = ComponentTypes::shared().create(type);
                if (!c) {
                    b.fail(where, "unknown component type '" + type + "'");
                    return nullptr;
                }
            }
            if (enabledJ) {
                if (!enabledJ->is_boolean()) {
                    b.fail(where, type + ": \"enabled\" must be true or false");
                    return nullptr;
                }
                c->enabled_ = enabledJ->get<bool>();
            }
            std::string bad;
            if (!checkFieldNames(*c, fields, bad)) {
                b.fail(where, type + ": unknown field '" + bad + "'");
                return nullptr;
            }
            if (c != o->transform_) {
                c->owner_ = o.get();
                o->components_.push_back(c);
            }
            // Fields wait because their references may name objects not yet made. &fields points
            // into the document, so the document has to stay unchanged until loadPendingFields has
            // run.
            b.pending.push_back({c.get(), &fields, where});
        }
    }
    if (k.children) {
        if (!k.children->is_array()) {
            b.fail(where, "\"children\" must be a list");
            return nullptr;
        }
        // Children are appended after those copied from a template. Passing where down gives
        // nested errors a full path such as "Yard/Tank/Gun".
        for (const auto& chj : *k.children) {
            auto ch = makeObject(lib, chj, b, where);
            if (!ch) return nullptr;
            ch->parent_ = o.get();
            o->children_.push_back(std::move(ch));
        }
    }
    if (k.set) {
        if (!k.set->is_object()) {
            b.fail(where, "\"set\" must map \"PATH:Type.field\" to values");
            return nullptr;
        }
        // Only recorded here. A scene applies the entries once all fields are loaded, while
        // installTemplate refuses a template that has any.
        for (auto it = k.set->begin(); it != k.set->end(); ++it)
            b.overrides.push_back({o.get(), it.key(), it.value(), where});
    }
    return o;
}

// Stops at the first component with a bad value; those before it stay filled, so the caller has to
// discard the tree. Unknown names need no check here because makeObject has already refused them
// through checkFieldNames.
bool ContentLibrary::loadPendingFields(Build& b, RefCodec& codec, std::string& error) {
    for (auto& p : b.pending) {
        Fields f(*p.fields, &codec);
        p.component->reflect(f);
        if (!f.errors().empty()) {
            error = b.label + ": object '" + p.where + "': " + p.component->typeName() + ": " +
                    f.errors().front();
            return false;
        }
    }
    return true;
}

GameObject* ContentLibrary::findTemplate(const std::string& name, std::string& error) {
    // The lookup comes before the name check, so a template added through addTemplate is found
    // whatever its name; the name rule applies only to names that become file names.
    if (const auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    if (!validContentName(name, error)) return nullptr;
    // Set while the template's objects are being made. If A's file holds a child made from A,
    // makeObject comes back here and gets an error instead of recursing without end.
    if (loadingTemplates_[name]) {
        error = "template '" + name + "' contains an instance of itself";
        return nullptr;
    }
    const std::string path = dir_ + "/templates/" + name + ".json";
    Json j;
    if (!readJson(path, j, error)) return nullptr;
    return installTemplate(name, j, path, error);
}

GameObject* ContentLibrary::addTemplate(const std::string& name, const Json& object,
                                        std::string& error) {
    const std::string label = "template " + name;
    return checkDepth(object, label, error) ? installTemplate(name, object, label, error) : nullptr;
}

GameObject* ContentLibrary::installTemplate(const std::string& name, const Json& object,
                                            const std::string& label, std::string& error) {
    Build b;
    b.label = label;
    // The mark covers only makeObject and is cleared before the result is examined, so a failed
    // template can be tried again later.
    loadingTemplates_[name] = true;
    auto root = makeObject(*this, object, b, "");
    loadingTemplates_[name] = false;
    if (!root) {
        error = b.error;
        return nullptr;
    }
    // "GameObject" is the name makeObject gives to a nameless object, so such a root takes the
    // template's name instead.
    if (root->name() == "GameObject") root->setName(name);
    Scene& holder = runtime_.templateScene();
    root->setSceneOfSubtree(&holder);
    holder.roots_.push_back(root);
    templates_[name] = root;
    // Fields last, so a template may refer to itself and to other templates.
    FileRefCodec codec(*this, nullptr, root.get());
    const bool ok = loadPendingFields(b, codec, error);
    if (ok && !b.overrides.empty()) error = label + ": \"set\" is for template instances in scenes";
    // The template was entered before its fields were read, so a failure has to take it out of
    // both the table and the holder scene. Otherwise the next findTemplate would return the
    // half-loaded root.
    if (!ok || !b.overrides.empty()) {
        templates_.erase(name);
        std::erase(holder.roots_, root);
        return nullptr;
    }
    return root.get();
}

// Loads a data file at the first request and answers later ones from the table. An asset is
// entered only after all checks pass, so a failed one is read afresh next time. "type" selects the
// factory.
Asset* ContentLibrary::findAsset(const std::string& name, std::string& error) {
    if (const auto it = assets_.find(name); it != assets_.end()) return it->second.get();
    if (!validContentName(name, error)) return nullptr;
    const std::string path = dir_ + "/data/" + name + ".json";
    Json j;
    if (!readJson(path, j, error)) return nullptr;
    const bool typed = j.is_object() && j.contains("type") && j["type"].is_string();
    const std::string type = typed ? j["type"].get<std::string>() : "";
    auto asset = AssetTypes::shared().create(type);
    if (!asset) {
        error = path + ": " +
                (typed ? "unknown asset type '" + type + "'"
                       : std::string("an asset needs a \"type\" that names it"));
        return nullptr;
    }
    asset->assetName = name;
    // Taken out so that what remains should be fields only, which the count below depends on.
    j.erase("type");
    FileRefCodec codec(*this, nullptr, nullptr);
    Fields f(Fields::Mode::Load, j, &codec);
    asset->reflect(f);
    // With three keys left and two matched, one key is unknown. Only then is the asset saved into
    // an empty document, to learn the declared names and report the stray one. Bad values are
    // reported after this test.
    if (f.errors().empty() && f.matched() < j.size()) {
        Json declared = Json::object();
        Fields probe(Fields::Mode::Save, declared, nullptr);
        asset->reflect(probe);
        error = path + ": unknown field '" + unknownKey(j, declared) + "'";
        return nullptr;
    }
    if (!f.errors().empty()) {
        error = path + ": " + f.errors().front();
        return nullptr;
    }
    assets_[name] = asset;
    return asset.get();
}

// Copies in two passes: first the tree of objects and empty components, then the field values. The
// result has no parent and no scene assigned here, so placing it is up to the caller.
std::shared_ptr<GameObject> ContentLibrary::clone(const GameObject& original) {
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<Component*, Component*>> pairs;
    // A lambda cannot name itself, so it receives itself as self and calls that for the children.
    // Objects and components already destroyed are left out of the copy.
    auto copyTree = [&](auto&& self, const GameObject& src) -> std::shared_ptr<GameObject> {
        auto dst = std::make_shared<GameObject>(src.name());
        dst->tag_ = src.tag_;
        dst->layer_ = src.layer_;
        dst->activeSelf_ = src.activeSelf_;
        dst->isStatic = src.isStatic;
        map[&src] = dst.get();
        for (const auto& c : src.components_) {
            if (c->destroyed()) continue;
            // The new object comes with its own transform, so the two are only paired for the
            // field copy; creating another would give the copy a second one.
            if (c == src.transform_) {
                map[c.get()] = dst->transform_.get();
                pairs.emplace_back(c.get(), dst->transform_.get());
                continue;
            }
            auto copy = ComponentTypes::shared().create(c->typeName());
            // An unregistered type is logged and skipped, and the rest of the object is still
            // copied. It gets no entry in map either.
            if (!copy) {
                runtime_.log().error(std::string("cannot copy unregistered component ") +
                                     c->typeName());
                continue;
            }
            copy->owner_ = dst.get();
            copy->enabled_ = c->enabled_;
            map[c.get()] = copy.get();
            pairs.emplace_back(c.get(), copy.get());
            dst->components_.push_back(std::move(copy));
        }
        for (const auto& ch : src.children_) {
            if (ch->destroyed()) continue;
            auto chCopy = self(self, *ch);
            // Links are set on the members directly, in the order of the original, so the copy's
            // children keep their positions.
            chCopy->parent_ = dst.get();
            dst->children_.push_back(std::move(chCopy));
        }
        return dst;
    };
    auto root = copyTree(copyTree, original);
    // Only the root's name is marked; descendants keep theirs, so paths below the root, such as
    // those in override keys, still match.
    root->setName(original.name() + "(Clone)");
    // Runs after the whole tree exists, so map already pairs every copied object and component
    // with its original, including those that come later in the tree than the field that refers to
    // them.
    for (auto& [src, dst] : pairs) fieldCopy_->copy(*src, *dst, map);
    return root;
}

}  // namespace rb
