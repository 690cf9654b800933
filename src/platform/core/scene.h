#pragma once
// A container of root objects. The runtime has one live scene (the one loaded
// by name), one live holder of objects that survive scene loads, and a
// non-live holder of templates, whose objects get no callbacks.
#include <memory>
#include <string>
#include <vector>

namespace rb {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex, bool live)
        : name_(std::move(name)), buildIndex_(buildIndex), live_(live) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool live() const { return live_; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // The root object with that name, or null.
    GameObject* findRoot(const std::string& name) const;
    // A root or a descendant at a slash path "Root/Child/Sub".
    GameObject* findPath(const std::string& path) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class ContentLibrary;
    std::string name_;
    int buildIndex_;
    bool live_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace rb
