/*
 * Drives a real Runtime by hand, frame by frame, with clocks that move only when told to. Probe
 * writes each callback it receives to one journal shared by the whole process, and a test reads
 * that journal with take(), which also empties it. Tests therefore call take() after their setup,
 * so that the next call shows only what the step under test caused. The journal and the hooks
 * outlive a test, which is why the fixture clears both before each one.
 */
#pragma once
// A headless runtime with manual clocks and an in-memory store.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/component_types.h"
#include "platform/core/content_library.h"
#include "platform/core/runtime.h"
#include "platform/prefs/pref_store.h"

namespace rb::testing {

// Records callbacks as "Name:callback" in one shared journal.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public Behaviour {
public:
    const char* typeName() const override { return "Probe"; }
    void reflect(Fields& f) override {
        f("label", label);
        f("other", other);
        f("otherProbe", otherProbe);
        f("count", count);
        f.operation("Ping", [this] { note("Ping"); });
    }
    void note(const std::string& what) { journal().push_back(label + ":" + what); }
    void onCreated() override {
        note("created");
        // The lookup uses find because indexing would add an empty function for each unknown
        // label. The hook runs after the note, so its own journal lines follow created.
        if (const auto it = createdHooks().find(label); it != createdHooks().end())
            it->second(*this);
    }
    void onEnabled() override { note("enabled"); }
    void onDisabled() override { note("disabled"); }
    void onFirstFrame() override { note("first"); }
    void onPhysicsStep() override { note("step"); }
    void onUpdate() override { note("update"); }
    void onAfterUpdate() override { note("after"); }
    void onDestroyed() override { note("destroyed"); }

    std::string label = "probe";
    Ref<GameObject> other;
    Ref<Probe> otherProbe;
    int count = 0;
    // Hooks by label, so that copies of a template run them too.
    static std::map<std::string, std::function<void(Probe&)>>& createdHooks() {
        static std::map<std::string, std::function<void(Probe&)>> hooks;
        return hooks;
    }
};

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() {
        ComponentTypes::shared().add<Probe>("Probe");
        RuntimeConfig config;
        // The runtime gets pointers to fixture members, so they must outlive it. They are declared
        // before it, and the destructor resets it first.
        config.prefs = &prefs;
        config.wallClock = &wall;
        config.deviceClock = &device;
        runtime = std::make_unique<Runtime>(config);
        runtime->log().echoToStderr = false;
        runtime->buildList().size();
        journal().clear();
        Probe::createdHooks().clear();
    }
    ~RuntimeTest() override { runtime.reset(); }

    // One frame of 1/60 s with the wall clock moving along.
    void frame(float seconds = 1.0f / 60) {
        // The wall clock moves by the full unscaled time before the frame runs, so waits on it can
        // end even while the time scale is 0.
        wall.advanceMs(seconds * 1000.0);
        runtime->runFrame(seconds);
    }
    GameObject& object(const std::string& name, Transform* parent = nullptr) {
        return runtime->createObject(name, parent);
    }
    Probe& probe(GameObject& o, const std::string& label) {
        // Added inactive-first so the label is set before the hooks run.
        const bool was = o.activeSelf();
        o.setActive(false);
        Probe& p = o.addComponent<Probe>();
        p.label = label;
        // Restores the earlier state instead of forcing the object active, so a probe added to an
        // inactive object stays silent.
        o.setActive(was);
        return p;
    }
    std::vector<std::string> take() {
        auto j = journal();
        journal().clear();
        return j;
    }

    PrefStore prefs;
    ManualWallClock wall;
    ManualDeviceClock device;
    std::unique_ptr<Runtime> runtime;
};

}  // namespace rb::testing
