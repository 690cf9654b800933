/*
 * Executes a parsed scenario one command after another against the game host and writes what
 * happens as JSON lines. run hands each command to execute, which serves the core commands itself
 * and looks the others up among the added handlers. Frames go through frame, which advances both
 * clocks, runs the game and then samples scene changes and the targets of expect gone lines. A
 * failed expectation is remembered and the script goes on, while a command that cannot be carried
 * out stops it.
 */
#include "app/scenario_runner.h"

#include <cmath>
#include <cstdlib>

#include "app/field_path.h"
#include "app/game_host.h"

namespace rb {

// Sends log lines and analytics events to the same stream as they happen, so they appear in order
// among the runner's own lines. The listeners capture this, which is why the destructor has to
// clear them.
ScenarioRunner::ScenarioRunner(GameHost& host, ManualWallClock& wall, ManualDeviceClock& device,
                               std::ostream& out)
    : host_(host), wall_(wall), device_(device), out_(out) {
    host_.runtime().log().echoToStderr = false;
    host_.runtime().log().listener = [this](const std::string& line) { print({{"log", line}}); };
    host_.analytics().listener = [this](const std::string& name) { print({{"event", name}}); };
}

// The host must outlive the runner, and a listener left set would then call into a dead object.
ScenarioRunner::~ScenarioRunner() {
    host_.runtime().log().listener = nullptr;
    host_.analytics().listener = nullptr;
}

void ScenarioRunner::print(const Json& line) {
    out_ << jsonText(line) << '\n';
}

// The clocks move first, by 1000 / 60 or about 16.67 ms, so the game already sees the new time in
// this frame. Sampling comes after afterFrame_, which keeps its cost out of what the watchers
// measure.
void ScenarioRunner::frame() {
    wall_.advanceMs(kFrameSeconds * 1000.0);
    device_.advanceSeconds(kFrameSeconds);
    if (beforeFrame_) beforeFrame_();
    host_.runtime().runFrame(kFrameSeconds);
    if (afterFrame_) afterFrame_();
    noteSceneChange();
    noteLivingTargets();
}

GameObject* ScenarioRunner::livingTarget(const std::string& target, std::string& error) {
    FieldPath path(host_.runtime());
    Object* o = path.target(target, error);
    GameObject* go = dynamic_cast<GameObject*>(o);
    if (!go)
        if (auto* comp = dynamic_cast<Component*>(o)) go = &comp->gameObject();
    // A path may still lead to an object marked destroyed; treating it as missing is what lets
    // expect gone hold.
    if (go && go->destroyed()) {
        error = "'" + target + "' names a destroyed object";
        return nullptr;
    }
    // Keeps the path's own message when there is one, and supplies one for a target that is
    // neither a game object nor a component.
    if (!go && error.empty()) error = "'" + target + "' names nothing";
    return go;
}

// `expect gone` holds only for a target that once named something living, so
// a misspelt name fails there too. Targets are sampled after every frame.
void ScenarioRunner::noteLivingTargets() {
    // A target moves to seenAlive_ the first time it resolves and is not sampled again. erase
    // returns the next position, so advancing as well would skip a target.
    for (auto it = goneTargets_.begin(); it != goneTargets_.end();) {
        std::string error;
        if (livingTarget(*it, error)) {
            seenAlive_.insert(*it);
            it = goneTargets_.erase(it);
        } else {
            ++it;
        }
    }
}

void ScenarioRunner::noteSceneChange() {
    Scene& s = host_.runtime().activeScene();
    // Reloading a scene with the same name and build index adds no line.
    if (s.name() == lastScene_ && s.buildIndex() == lastIndex_) return;
    lastScene_ = s.name();
    lastIndex_ = s.buildIndex();
    print({{"scene", lastScene_}, {"index", lastIndex_}});
}

// Gathers the gone targets before the first command, because they must be sampled in frames that
// run ahead of their expect line. Returns 2 at the first command that cannot be carried out, even
// when an expectation has failed before it.
int ScenarioRunner::run(const ScenarioScript& script) {
    for (const auto& c : script.commands())
        if (c.name == "expect" && c.what == "gone") goneTargets_.insert(c.rest);
    for (const auto& c : script.commands()) {
        if (!execute(c)) {
            print({{"error", error_}, {"line", c.line}});
            out_.flush();
            return 2;
        }
    }
    out_.flush();
    return failed_ ? 1 : 0;
}

bool ScenarioRunner::execute(const ScenarioCommand& c) {
    Runtime& rt = host_.runtime();
    const std::string& n = c.name;
    if (n == "load") {
        // Scenes outside the build list (the engine demo) load by file name.
        const int index = rt.buildList().resolve(c.rest);
        // A negative index means the build list does not know the scene; the text itself is then
        // tried as the name.
        const std::string name = index >= 0 ? rt.buildList().nameAt(index) : c.rest;
        std::string error;
        if (!rt.loadSceneNow(name, &error)) {
            error_ = index < 0 ? "line " + std::to_string(c.line) + ": no scene '" + c.rest +
                                     "' (" + error + ")"
                               : error;
            return false;
        }
        // Noted before the frame, so the scene line precedes whatever that first frame prints.
        noteSceneChange();
        frame();
        return true;
    }
    if (n == "frames" || n == "wait") {
        // The parser has already turned wait's seconds into a frame count.
        for (int i = 0; i < c.frames; ++i) frame();
        return true;
    }
    if (n == "clock") {
        LocalTime t;
        // The result can be ignored, since the parser refuses a clock line whose text does not
        // parse.
        parseClockText(c.rest, t.year, t.month, t.day, t.hour, t.minute);
        device_.set(t);
        return true;
    }
    if (n == "pref") {
        rt.prefs().setInt(c.words[0], std::atoi(c.words[1].c_str()));
        return true;
    }
    if (n == "pref-str") {
        rt.prefs().setString(c.words[0], c.rest);
        return true;
    }
    if (n == "set") {
        FieldPath path(rt);
        std::string error;
        if (!path.write(c.words[0], c.rest, error)) {
            error_ = "line " + std::to_string(c.line) + ": " + error;
            return false;
        }
        return true;
    }
    if (n == "expect") {
        expectation(c);
        return true;
    }
    if (n == "dump") {
        print({{"dump", dump()}});
        return true;
    }
    // The parser accepts commands such as press that work only once a handler has been added;
    // without one the script stops here with status 2.
    const auto h = handlers_.find(n);
    if (h == handlers_.end()) {
        error_ = "line " + std::to_string(c.line) + ": '" + n + "' is not available in this build";
        return false;
    }
    std::string error;
    if (!h->second(c, error)) {
        error_ = "line " + std::to_string(c.line) + ": " + error;
        return false;
    }
    return true;
}

void ScenarioRunner::fail(const ScenarioCommand& c, const Json& actual) {
    // Marks the run without stopping it, so later expectations are still checked and reported.
    failed_ = true;
    print({{"expect", "failed"}, {"line", c.line}, {"command", c.text}, {"actual", actual}});
}

void ScenarioRunner::expectation(const ScenarioCommand& c) {
    Runtime& rt = host_.runtime();
    const std::string& k = c.what;
    if (k == "pref") {
        // An unset preference reads as 0, so an expectation of == 0 holds for it too.
        const int actual = rt.prefs().getInt(c.words[0], 0);
        if (!FieldPath::compare(actual, c.words[1], c.words[2])) fail(c, actual);
    } else if (k == "pref-str") {
        const std::string actual = rt.prefs().getString(c.words[0], "");
        if (actual != c.rest) fail(c, actual);
    } else if (k == "field") {
        FieldPath path(rt);
        Json value;
        std::string error;
        if (!path.read(c.words[0], value, error))
            fail(c, Json{{"error", error}});
        else if (!FieldPath::compare(value, c.words[1], c.rest))
            fail(c, value);
    } else if (k == "active" || k == "inactive") {
        // A name that resolves to nothing is a failure either way: a typo must
        // never pass for an object that is hidden.
        std::string error;
        GameObject* go = livingTarget(c.rest, error);
        if (!go) {
            fail(c, Json{{"error", error}});
            return;
        }
        const bool active = go->activeInHierarchy();
        if (active != (k == "active")) fail(c, active ? "active" : "inactive");
    } else if (k == "gone") {
        std::string error;
        // A target that still lives fails with its active state as the actual value.
        if (GameObject* go = livingTarget(c.rest, error))
            fail(c, go->activeInHierarchy() ? "active" : "inactive");
        else if (!seenAlive_.count(c.rest))
            fail(c, Json{{"error", "'" + c.rest + "' never named a living object in this run"}});
    } else if (k == "scene") {
        if (rt.activeScene().name() != c.rest) fail(c, rt.activeScene().name());
    } else if (k == "event") {
        const int count = host_.analytics().count(c.words[0]);
        // Without COUNT one event is enough. With it the number must match exactly: COUNT 2 fails
        // on 3 events, and COUNT 0 demands none.
        if (c.rest.empty() ? count == 0 : count != std::atoi(c.rest.c_str())) fail(c, count);
    } else if (k == "no-event") {
        const int count = host_.analytics().count(c.rest);
        if (count != 0) fail(c, count);
    } else if (k == "log") {
        if (!rt.log().contains(c.rest)) fail(c, Json(nullptr));
    }
}

// Describes the active scene's object tree and the stored preferences. An object marked destroyed
// is left out together with everything below it.
Json ScenarioRunner::dump() {
    Runtime& rt = host_.runtime();
    struct DumpCodec final : RefCodec {
        // A reference comes out as the object's name, or as name:type for a component, instead of
        // a nested description.
        Json encode(Object* target) override {
            if (auto* o = dynamic_cast<GameObject*>(target)) return o->name();
            if (auto* c = dynamic_cast<Component*>(target))
                return c->gameObject().name() + ":" + c->typeName();
            return nullptr;
        }
        Object* decode(const Json&, std::string&) override { return nullptr; }
    } codec;
    // The lambda receives itself as self, because a lambda has no name of its own to recurse by.
    auto tree = [&](auto&& self, GameObject& o) -> Json {
        Json j = describeObject(o, &codec);
        Json children = Json::array();
        for (const auto& ch : o.children())
            if (!ch->destroyed()) children.push_back(self(self, *ch));
        if (!children.empty()) j["children"] = children;
        return j;
    };
    Json scene = Json::array();
    for (const auto& r : rt.activeScene().roots())
        if (!r->destroyed()) scene.push_back(tree(tree, *r));
    Json store = Json::object();
    // Values are taken to be an int or a string; std::get would throw on another type.
    for (const auto& [key, value] : rt.prefs().snapshot()) {
        if (const int* i = std::get_if<int>(&value))
            store[key] = *i;
        else
            store[key] = std::get<std::string>(value);
    }
    return {{"scene", rt.activeScene().name()},
            {"index", rt.activeScene().buildIndex()},
            {"objects", scene},
            {"store", store},
            {"gameTime", rt.time().gameTime}};
}

}  // namespace rb
