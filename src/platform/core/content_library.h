#pragma once
// Content on disk: scenes, templates and data assets as JSON under assets/.
//
//   scenes/NAME.json     {"objects": [OBJECT, ...]}
//   templates/NAME.json  OBJECT (the template's root)
//   data/NAME.json       {"type": "MyScriptableObjectClass", FIELD: VALUE, ...}
//
//   OBJECT = {"name", "tag", "layer", "active", "static", "position": [x, y, z],
//             "rotation": z or [x, y, z], "scale": s or [x, y, z],
//             "components": [{"type": "SpriteRenderer", FIELD: VALUE, ...}],
//             "children": [OBJECT, ...]}
//          | {"template": "Enemy", ...the same keys, which override or add...,
//             "set": {"Child/Path:Type.field": VALUE}}
//
// A reference field holds a path ("HUD/Panel/Label"; in a template, relative
// to its root, "." being the root itself), {"ref": path, "component": type},
// {"template": name}, {"asset": name} or null. Loading refuses malformed
// content with an error that names the file, the object and the field.
#include <map>
#include <memory>
#include <string>

#include "platform/core/fields.h"

namespace rb {

class Runtime;
class Scene;
class GameObject;
class Asset;

class ContentLibrary {
public:
    struct Build;
    ContentLibrary(std::string assetsDir, Runtime& runtime);
    ~ContentLibrary();

    const std::string& assetsDir() const { return dir_; }
    // Builds the scene's objects into `into` (no callbacks run).
    bool buildScene(const std::string& name, Scene& into, std::string& error);
    // Builds a scene from JSON text (tests, tools).
    bool buildSceneFromJson(const Json& j, const std::string& label, Scene& into,
                            std::string& error);
    // The prototype of a template, loaded on first use; null and an error if bad.
    GameObject* findTemplate(const std::string& name, std::string& error);
    // Registers a template built in code or JSON text under a name.
    GameObject* addTemplate(const std::string& name, const Json& object, std::string& error);
    Asset* findAsset(const std::string& name, std::string& error);
    // Whether a scene of the build list places a component of this type, on
    // any of its objects or inside a template it places. Read from disk once
    // per scene and type; a scene that cannot be read places none.
    bool sceneUses(const std::string& scene, const std::string& componentType);
    // A copy of an object's whole hierarchy, not yet in any scene. References
    // into the original's hierarchy point into the copy; others are kept.
    std::shared_ptr<GameObject> clone(const GameObject& original);

private:
    // Builds one object and its subtree; fields are loaded afterwards.
    static std::shared_ptr<GameObject> makeObject(ContentLibrary& lib, const Json& j, Build& b,
                                                  const std::string& parentPath);
    static bool checkFieldNames(Component& c, const Json& fields, std::string& bad);
    // Loads the fields recorded while building, in order; false at the first error.
    static bool loadPendingFields(Build& b, RefCodec& codec, std::string& error);
    // Content whose depth is known to be within bounds (parseJson checks it).
    bool buildCheckedScene(const Json& j, const std::string& label, Scene& into,
                           std::string& error);
    GameObject* installTemplate(const std::string& name, const Json& object,
                                const std::string& label, std::string& error);
    bool readJson(const std::string& path, Json& out, std::string& error) const;
    static bool readText(const std::string& path, std::string& text, std::string& error);
    static bool parseJson(const std::string& path, const std::string& text, Json& out,
                          std::string& error);
    std::shared_ptr<const Json> sceneDocument(const std::string& path, std::string& error);

    std::string dir_;
    Runtime& runtime_;
    std::map<std::string, std::shared_ptr<GameObject>> templates_;
    std::map<std::string, bool> loadingTemplates_;
    std::map<std::string, std::shared_ptr<Asset>> assets_;
    // The menu and the level being played, say.
    static constexpr size_t kParsedScenes = 2;
    struct ParsedScene {
        std::string path;
        std::string text;  // as read: the same text gives the same document
        std::shared_ptr<const Json> document;
    };
    std::vector<ParsedScene> parsedScenes_;
    std::unique_ptr<FieldCopy> fieldCopy_ = std::make_unique<FieldCopy>();  // kept for its room
    std::map<std::pair<std::string, std::string>, bool> surveyed_;          // (scene, type)
};

}  // namespace rb
