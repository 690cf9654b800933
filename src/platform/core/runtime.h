#pragma once
// The runtime: owns the scenes, the time bases, the schedulers and the store,
// and runs frames. One frame, in this order:
//
//   1. input                       (subsystems' beginFrame)
//   2. first-frame callbacks       of behaviours that have not had theirs
//   3. fixed steps, 0..n           physics-step callbacks, world step, contact
//                                  callbacks, routines waiting for the step
//   4. frame updates
//   5. delayed calls and timed routines that are due
//   6. async continuations         (and work handed over from other threads)
//   7. after-update callbacks      (then subsystems' afterUpdates: tweens)
//   8. render
//   9. routines waiting for the end of the frame
//  10. deferred destruction
//  11. a requested scene load
//
// Behaviours reach the runtime through Runtime::current(); there is one at a time.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/core/build_list.h"
#include "platform/core/clocks.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/core/reference_canvas.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/subsystem.h"
#include "platform/core/time.h"

namespace rb {

class PrefStore;
class ContentLibrary;

struct RuntimeConfig {
    std::string assetsDir;                 // where build.json, scenes/ and templates/ live
    PrefStore* prefs = nullptr;            // required; owned by the caller
    const WallClock* wallClock = nullptr;  // default: system clock
    const DeviceClock* deviceClock = nullptr;
    int screenWidth = kReferenceWidth;  // display size in pixels
    int screenHeight = kReferenceHeight;
};

class Runtime {
public:
    explicit Runtime(RuntimeConfig config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    // ---- frames
    void runFrame(float frameSeconds);

    // ---- time
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
    std::int64_t wallMs() const { return wallClock_->nowMs(); }
    LocalTime deviceTime() const { return deviceClock_->now(); }
    void setWallClock(const WallClock* c);
    void setDeviceClock(const DeviceClock* c);

    // ---- scenes
    const BuildList& buildList() const { return buildList_; }
    Scene& activeScene() { return *scene_; }
    // Loads the scene at the end of this frame. Unknown names are logged and
    // ignored. Returns false when the scene does not exist.
    bool loadScene(std::string_view nameOrIndex);
    bool loadScene(int buildIndex);
    // The same, started in the background: the new scene replaces the old one
    // at the end of the next frame.
    bool loadSceneInBackground(int buildIndex);
    // Replaces the scene at once (tools and tests); false and an error on bad content.
    bool loadSceneNow(const std::string& name, std::string* error = nullptr);
    bool sceneLoadPending() const { return pendingLoad_ >= 0; }
    ContentLibrary& content() { return *content_; }

    // ---- objects
    // A new empty object, a root of the active scene or a child of `parent`.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // A live copy of `original` (a template or any object) with its whole
    // hierarchy; references inside it point into the copy. Its created and
    // enabled callbacks run before this returns.
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original, Vec3 position, Vec3 euler,
                            Transform* parent = nullptr);
    // Destroys at the end of the frame, or after `delay` seconds of game time.
    // An object or component already scheduled keeps its first schedule.
    void destroy(GameObject& o, float delay = 0);
    void destroy(Component& c, float delay = 0);
    // Keeps the object (a root) through scene loads.
    void keepAcrossLoads(GameObject& o);

    // The first component of type T on an active object, in hierarchy order:
    // the active scene's roots in order, depth first, then the objects that
    // survive loads. Remembered until the hierarchy or an active flag changes,
    // so that asking every frame costs a look-up, not a walk.
    template <class T>
    T* findObjectOfType() {
        Found& f = found(typeSlotOf<T>());
        if (!f.firstKnown || (f.first && !live(f.first))) {
            f.first = nullptr;
            forEachActiveObject([&](GameObject& o) {
                f.first = o.getComponent<T>();
                return f.first == nullptr;
            });
            f.firstKnown = true;
        }
        return componentCast<T>(f.first);
    }
    // Every such component, in that order, appended to `out`.
    template <class T>
    void findObjectsOfType(std::vector<T*>& out) {
        for (Component* c : objectsOfType<T>()) out.push_back(componentCast<T>(c));
    }
    // The same list as components, without a copy; good until the hierarchy
    // or an active flag changes.
    template <class T>
    const std::vector<Component*>& objectsOfType() {
        Found& f = found(typeSlotOf<T>());
        if (!f.allKnown || !std::all_of(f.all.begin(), f.all.end(), live)) {
            f.all.clear();
            forEachActiveObject([&](GameObject& o) {
                for (const auto& c : o.components())
                    if (!c->destroyed() && componentCast<T>(c.get())) f.all.push_back(c.get());
                return true;
            });
            f.allKnown = true;
        }
        return f.all;
    }
    // Visits active objects in hierarchy order until fn returns false.
    void forEachActiveObject(const std::function<bool(GameObject&)>& fn);
    GameObject* findObjectByPath(std::string_view path);

    // ---- schedulers
    void invoke(Behaviour& b, std::string_view operation, float seconds);
    void cancelInvoke(Behaviour& b, std::string_view operation);
    bool isInvoking(const Behaviour& b, std::string_view operation) const;
    RoutineScheduler& routines() { return routines_; }
    AsyncScheduler& async() { return async_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    // ---- services
    PrefStore& prefs() { return *prefs_; }
    Log& log() { return log_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int w, int h) {
        screenWidth_ = w;
        screenHeight_ = h;
    }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Subsystems, called in the order added; not owned.
    void addSubsystem(Subsystem* s) { subsystems_.push_back(s); }
    void removeSubsystem(Subsystem* s);

    // Called by objects when their hierarchy or components change: anywhere,
    // or inside the hierarchy of `where` (the behaviour list then walks only
    // that root's objects again).
    void hierarchyChanged() {
        ++hierarchyVersion_;
        allChanged_ = true;
    }
    void hierarchyChanged(GameObject& where);
    // Moves on with every such change.
    unsigned long long hierarchyVersion() const { return hierarchyVersion_; }
    // Called when an object becomes active or inactive in the hierarchy.
    void activeChanged() { ++activeVersion_; }
    // Activation hooks for a subtree whose activeInHierarchy changed.
    void activated(GameObject& root);
    void deactivated(GameObject& root);
    void componentAdded(Component& c);
    void componentEnabledChanged(Component& c);
    Scene& persistentScene() { return *persistent_; }
    Scene& templateScene() { return *templates_; }

private:
    // What findObjectOfType and findObjectsOfType found for one type, and
    // when: valid while neither version has moved.
    struct Found {
        unsigned long long hierarchy = 0;
        unsigned long long active = 0;
        bool firstKnown = false;
        bool allKnown = false;
        Component* first = nullptr;
        std::vector<Component*> all;
    };
    // The entry for a type, emptied when the hierarchy or an active flag moved.
    Found& found(int typeSlot);
    static bool live(const Component* c) {
        return !c->destroyed() && c->gameObject().activeInHierarchy();
    }

    struct DelayedCall {
        Ref<Behaviour> target;
        std::string operation;
        double due;
        unsigned long long seq;
    };
    struct DelayedDestroy {
        std::weak_ptr<Object> target;
        double due;
    };

    GameObject& adopt(std::shared_ptr<GameObject> copy, Transform* parent);
    void startComponent(Component& c);
    void finishComponent(Component& c);
    void scheduleDestroy(Object& target, bool& queued, float delay);
    void markActive(GameObject& o);
    void runActivationHooks(GameObject& o);
    void collectBehaviours();
    void runFirstFrames();
    void ensureStarted(Behaviour& b);
    void runFixedSteps();
    void runDelayedCalls();
    void destroyNow(GameObject& o);
    void destroyNow(Component& c);
    void runDestruction();
    void performSceneLoad();
    void tearDown(Scene& s);
    void callDestroyedHooks(GameObject& o);

    Time time_;
    double fixedAccumulator_ = 0;
    std::unique_ptr<SystemWallClock> systemWall_;
    std::unique_ptr<SystemDeviceClock> systemDevice_;
    const WallClock* wallClock_;
    const DeviceClock* deviceClock_;
    PrefStore* prefs_;
    Log log_;
    BuildList buildList_;
    std::unique_ptr<ContentLibrary> content_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> templates_;
    int pendingLoad_ = -1;
    int pendingLoadDelayFrames_ = 0;
    RoutineScheduler routines_;
    AsyncScheduler async_;
    MainThreadQueue mainThread_;
    std::vector<DelayedCall> delayed_;
    unsigned long long delayedSeq_ = 0;
    std::vector<std::shared_ptr<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<Subsystem*> subsystems_;
    unsigned long long hierarchyVersion_ = 1;
    unsigned long long activeVersion_ = 1;
    std::vector<Found> found_;  // by the type slot of what was asked for
    // In hierarchy order; brought up to date only at the start of a phase, so
    // a phase can walk it while its callbacks spawn and destroy (destruction
    // is deferred). Kept root by root: a root unchanged since the last collect
    // copies its stretch of the old list instead of walking its objects.
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> nextBehaviours_;  // room for the next collect
    unsigned long long collects_ = 0;
    bool behavioursChanged_ = true;
    bool allChanged_ = true;  // no stretch of the old list can be trusted
    int screenWidth_;
    int screenHeight_;
    bool quitRequested_ = false;
};

// Shorthands for behaviour code.
inline Runtime& runtime() {
    return Runtime::current();
}
inline float deltaTime() {
    return Runtime::current().time().deltaTime();
}

}  // namespace rb
