/*
 * Runs the game frame by frame: it moves the clocks on, calls behaviour hooks phase by phase, then
 * resumes delayed calls, routines and async work. Destruction and requested scene loads wait for
 * the end of the frame, after the phases that walk the behaviour list. An object is linked into
 * its tree first, then its whole subtree is flagged active, and only then do its hooks run.
 * Changes to the tree or to active flags move version counters, which tell the cached type
 * look-ups to start again, while dirty flags do the same for the behaviour list.
 */
#include "platform/core/runtime.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/content_library.h"
#include "platform/core/fields.h"

namespace rb {

namespace {
Runtime* currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime) std::abort();  // behaviours run only inside a runtime
    return *currentRuntime;
}
bool Runtime::exists() {
    return currentRuntime != nullptr;
}

Runtime::Runtime(RuntimeConfig config)
    : systemWall_(std::make_unique<SystemWallClock>()),
      systemDevice_(std::make_unique<SystemDeviceClock>()),
      wallClock_(config.wallClock ? config.wallClock : systemWall_.get()),
      deviceClock_(config.deviceClock ? config.deviceClock : systemDevice_.get()),
      prefs_(config.prefs),
      scene_(std::make_unique<Scene>("", -1, true)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1, true)),
      templates_(std::make_unique<Scene>("Templates", -1, false)),
      screenWidth_(config.screenWidth),
      screenHeight_(config.screenHeight) {
    // The globals are set before the content library is created, so that code reached from its
    // constructor can already find this runtime and its schedulers.
    currentRuntime = this;
    RoutineScheduler::setCurrent(&routines_);
    AsyncScheduler::setCurrent(&async_);
    async_.setNow(wallClock_->nowMs());
    content_ = std::make_unique<ContentLibrary>(config.assetsDir, *this);
    if (!config.assetsDir.empty()) {
        std::string error;
        if (!buildList_.load(config.assetsDir + "/build.json", error)) log_.write(error);
    }
}

Runtime::~Runtime() {
    // Destroy hooks run while the runtime is still current and both scenes still exist, so they
    // can reach everything. Subsystems are called here too but are not owned, so each must be
    // removed or still alive at this point. Content and templates go after the scenes.
    tearDown(*scene_);
    tearDown(*persistent_);
    scene_.reset();
    persistent_.reset();
    content_.reset();
    templates_.reset();
    // A runtime constructed later has taken the pointer over, and the end of an older one must not
    // clear it.
    if (currentRuntime == this) currentRuntime = nullptr;
}

void Runtime::setWallClock(const WallClock* c) {
    // Null goes back to the system clock. The caller keeps ownership of its clock, which must live
    // as long as it is set.
    wallClock_ = c ? c : systemWall_.get();
    async_.setNow(wallClock_->nowMs());
}
void Runtime::setDeviceClock(const DeviceClock* c) {
    deviceClock_ = c ? c : systemDevice_.get();
}

void Runtime::removeSubsystem(Subsystem* s) {
    std::erase(subsystems_, s);
}

// ---------------------------------------------------------------- frame

void Runtime::runFrame(float frameSeconds) {
    // Time scale touches only frameTime: a frame of 0.02 s at scale 0.5 gives frameTime 0.01,
    // while realTime still gains 0.02.
    time_.unscaledFrameTime = frameSeconds;
    time_.frameTime = frameSeconds * time_.timeScale;
    time_.realTime += frameSeconds;
    ++time_.frameCount;
    async_.setNow(wallClock_->nowMs());

    for (Subsystem* s : subsystems_) s->beginFrame();
    runFirstFrames();
    runFixedSteps();

    // Anything spawned during this walk is not in the list yet and joins at the next collect.
    // Objects switched off meanwhile are caught by the test on each behaviour, made again after
    // the first-frame hook because that hook may disable its own behaviour.
    collectBehaviours();
    for (Behaviour* b : behaviours_) {
        if (!b->isActiveAndEnabled()) continue;
        ensureStarted(*b);
        if (b->isActiveAndEnabled()) b->onUpdate();
    }

    // Game time moves only after the updates. An update at 10.0 that asks for a call in 0.5 s gets
    // it at 10.5, and this frame's time already counts towards that wait.
    time_.gameTime += time_.frameTime;
    routines_.setGameTime(time_.gameTime);
    runDelayedCalls();
    routines_.resumeTimed(time_.gameTime);

    mainThread_.drain();
    // The clock is read again because the callbacks above may have taken noticeable time.
    async_.resumeDue(wallClock_->nowMs());

    collectBehaviours();
    // A behaviour spawned during the updates is in the list by now but has not started. Its
    // after-update waits until it has had its first-frame callback.
    for (Behaviour* b : behaviours_)
        if (b->started_ && b->isActiveAndEnabled()) b->onAfterUpdate();
    for (Subsystem* s : subsystems_) s->afterUpdates();

    for (Subsystem* s : subsystems_) s->render();
    routines_.resumeEndOfFrame();
    runDestruction();
    performSceneLoad();
}

// Needs the parent links still in place, as it climbs them to the root. Clearing the root's stamp
// makes the next collect walk that root again, while other roots can still be copied.
void Runtime::hierarchyChanged(GameObject& where) {
    ++hierarchyVersion_;
    behavioursChanged_ = true;
    GameObject* root = &where;
    while (root->parent_) root = root->parent_;
    root->behavioursListed_ = 0;
}

// Must not run while a phase is walking behaviours_, because the swap at the end would change the
// list under it.
void Runtime::collectBehaviours() {
    if (!behavioursChanged_ && !allChanged_) return;
    // A root's stretch can be reused only if it was stamped by the collect just before. On the
    // third collect last is 2 and collects_ becomes 3: a root stamped 2 is copied, one stamped 0
    // or 1 is walked. On the first collect last is 0, which also marks a cleared root, so nothing
    // is copied.
    const unsigned long long last = collects_++;
    std::vector<Behaviour*>& into = nextBehaviours_;
    into.clear();
    // Inactive objects are skipped by the per-call test, not here, so that the
    // list survives activation changes.
    auto visit = [&](auto&& self, GameObject& o) -> void {
        for (const auto& c : o.components_)
            if (c->isBehaviour()) into.push_back(static_cast<Behaviour*>(c.get()));
        for (const auto& ch : o.children_) self(self, *ch);
    };
    const auto list = [&](GameObject& root) {
        // The stored range still refers to the old list, so it has to be read before the new begin
        // and end overwrite it below.
        const size_t begin = into.size();
        if (!allChanged_ && last != 0 && root.behavioursListed_ == last)
            into.insert(into.end(), behaviours_.begin() + static_cast<long>(root.behavioursBegin_),
                        behaviours_.begin() + static_cast<long>(root.behavioursEnd_));
        else
            visit(visit, root);
        root.behavioursListed_ = collects_;
        root.behavioursBegin_ = begin;
        root.behavioursEnd_ = into.size();
    };
    for (const auto& r : scene_->roots_) list(*r);
    for (const auto& r : persistent_->roots_) list(*r);
    behaviours_.swap(into);
    behavioursChanged_ = false;
    allChanged_ = false;
}

void Runtime::ensureStarted(Behaviour& b) {
    if (b.started_) return;
    // Set before the hook, so that coming back here from inside it cannot run it a second time.
    b.started_ = true;
    b.onFirstFrame();
}

void Runtime::runFirstFrames() {
    collectBehaviours();
    for (Behaviour* b : behaviours_)
        if (!b->started_ && b->isActiveAndEnabled()) ensureStarted(*b);
}

void Runtime::runFixedSteps() {
    if (time_.timeScale <= 0) return;
    fixedAccumulator_ += time_.frameTime;
    // A long frame runs at most a few steps rather than spiralling.
    int steps = 0;
    // The small tolerance lets a sum that falls just short through rounding count as a full step.
    // If the step were 0.02, a frame of 0.05 would run two steps and carry 0.01 over to the next
    // frame.
    while (fixedAccumulator_ + 1e-6 >= kFixedStep && steps < 8) {
        fixedAccumulator_ -= kFixedStep;
        ++steps;
        time_.inPhysicsStep = true;
        // Collected again for each step, so objects created in one step take part in the next.
        collectBehaviours();
        for (Behaviour* b : behaviours_) {
            if (!b->isActiveAndEnabled()) continue;
            ensureStarted(*b);
            if (b->isActiveAndEnabled()) b->onPhysicsStep();
        }
        for (Subsystem* s : subsystems_) s->physicsStep(kFixedStep);
        // Cleared before the waiting routines resume, so they already run outside the step.
        time_.inPhysicsStep = false;
        routines_.resumeAfterPhysicsStep();
    }
    // Time still owed after eight steps is dropped. With a step of 0.02, a frame of 1 s owes 50
    // steps, runs 8 and forgets the rest.
    if (steps == 8) fixedAccumulator_ = 0;
}

// ---------------------------------------------------------------- delayed calls

void Runtime::invoke(Behaviour& b, std::string_view operation, float seconds) {
    // A negative delay counts as 0. A call with no delay made from an update still runs in the
    // same frame; made from another delayed call, it waits for the next frame, because that
    // frame's due calls have already been picked out.
    delayed_.push_back({Ref<Behaviour>(&b), std::string(operation),
                        time_.gameTime + std::max(0.0f, seconds), delayedSeq_++});
}

void Runtime::cancelInvoke(Behaviour& b, std::string_view operation) {
    // An empty operation matches every pending call of this behaviour.
    std::erase_if(delayed_, [&](const DelayedCall& d) {
        return d.target.get() == &b && (operation.empty() || d.operation == operation);
    });
}

bool Runtime::isInvoking(const Behaviour& b, std::string_view operation) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
        return d.target.get() == &b && (operation.empty() || d.operation == operation);
    });
}

void Runtime::runDelayedCalls() {
    // Due calls are moved out of delayed_ before any of them runs, so an operation may call invoke
    // or cancelInvoke without disturbing this walk.
    std::vector<DelayedCall> due;
    std::erase_if(delayed_, [&](DelayedCall& d) {
        if (!d.target.get()) return true;
        if (d.due > time_.gameTime + 1e-9) return false;
        due.push_back(std::move(d));
        return true;
    });
    // Earlier due times go first, and equal ones keep the order in which they were asked for: due
    // times 2.0, 1.5 and 1.5 run as the two at 1.5 by seq, then 2.0.
    std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& d : due) {
        // The target is looked up again here, since a call earlier in this batch may have ended
        // it.
        Behaviour* b = d.target.get();
        // A call whose object has gone inactive is dropped, as a routine would be.
        if (!b || !b->gameObject().activeInHierarchy()) continue;
        // The name is resolved only now, through the behaviour's own reflect, so a misspelt
        // operation shows up in the log when the call falls due, not when invoke is called.
        Fields finder(d.operation);
        b->reflect(finder);
        if (finder.found())
            finder.found()();
        else
            log_.write(std::string("no operation '") + d.operation + "' on " + b->typeName() +
                       " for a delayed call");
    }
}

// ---------------------------------------------------------------- activation

// Like the engine the game was written for, a hierarchy that becomes active is
// active as a whole before any of its callbacks run (a level state counting
// enemies while the scene starts sees all of them); the callbacks then run
// object by object, parent first, re-checking each object first.
void Runtime::markActive(GameObject& o) {
    // Sets flags only and calls no hooks. A child switched off itself ends the descent, so its
    // branch stays inactive even where grandchildren have activeSelf_ set.
    o.activeInHierarchy_ = true;
    for (const auto& ch : o.children_)
        if (ch->activeSelf_ && !ch->destroyed() && !ch->activeInHierarchy_) markActive(*ch);
}

// Created once, then enabled if it is; the created hook may deactivate the object.
void Runtime::startComponent(Component& c) {
    if (!c.created_) {
        // Set before the hook because onCreated may toggle the component's enabled state and so
        // re-enter this method. The inner call then skips creation and runs onEnabled, and
        // enabledHook_ stops the outer call from running it again.
        c.created_ = true;
        c.onCreated();
    }
    if (c.gameObject().activeInHierarchy_ && c.enabled_ && !c.enabledHook_) {
        c.enabledHook_ = true;
        c.onEnabled();
    }
}

void Runtime::finishComponent(Component& c) {
    // Hooks come in pairs: onDisabled runs only after an onEnabled still outstanding, and
    // onDestroyed only after onCreated. A component whose object was never active gets neither.
    if (c.enabledHook_) {
        c.enabledHook_ = false;
        c.onDisabled();
    }
    if (c.created_) c.onDestroyed();
    c.destroyed_ = true;
}

void Runtime::runActivationHooks(GameObject& o) {
    // Hooks may add components or children, or deactivate this object.
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
        // The index and the shared copy are both needed: a hook that adds a component may
        // reallocate the vector, and one that removes this component must not free it mid-call.
        const std::shared_ptr<Component> c = o.components_[i];
        if (!c->destroyed()) startComponent(*c);
    }
    for (size_t i = 0; i < o.children_.size() && o.activeInHierarchy_; ++i) {
        const std::shared_ptr<GameObject> ch = o.children_[i];
        if (ch->activeInHierarchy_) runActivationHooks(*ch);
    }
}

void Runtime::activated(GameObject& o) {
    // A child depends on its parent being active, a root on its scene being live. An object
    // already active returns below without running its hooks twice.
    const bool should = o.activeSelf_ && !o.destroyed() &&
                        (o.parent_ ? o.parent_->activeInHierarchy_ : o.scene_live());
    if (!should || o.activeInHierarchy_) return;
    markActive(o);
    // Moves the version before the hooks run, so that a type look-up made from a hook sees the
    // newly active objects.
    activeChanged();
    runActivationHooks(o);
}

void Runtime::deactivated(GameObject& o) {
    if (!o.activeInHierarchy_) return;
    // Unlike activation, this goes object by object: children still count as active while the
    // parent's onDisabled runs. Their activeSelf_ and enabled_ are left alone, so activating the
    // parent again brings back the same set.
    o.activeInHierarchy_ = false;
    activeChanged();
    routines_.stopAll(o);
    for (size_t i = 0; i < o.components_.size(); ++i) {
        const std::shared_ptr<Component> c = o.components_[i];
        if (c->enabledHook_) {
            c->enabledHook_ = false;
            c->onDisabled();
        }
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        const std::shared_ptr<GameObject> ch = o.children_[i];
        deactivated(*ch);
    }
}

void Runtime::componentAdded(Component& c) {
    // On an inactive object nothing runs yet; the component gets its hooks when the object is
    // activated.
    if (c.gameObject().activeInHierarchy_) startComponent(c);
}

void Runtime::componentEnabledChanged(Component& c) {
    // enabledHook_ records what the component was last told, so setting the same value twice calls
    // nothing.
    if (c.enabled_ && !c.enabledHook_ && c.gameObject().activeInHierarchy_) {
        startComponent(c);
    } else if (!c.enabled_ && c.enabledHook_) {
        c.enabledHook_ = false;
        c.onDisabled();
    }
}

// ---------------------------------------------------------------- objects

GameObject& Runtime::createObject(std::string name, Transform* parent) {
    GameObject& ref = adopt(std::make_shared<GameObject>(std::move(name)), parent);
    ref.refreshActive(true);
    return ref;
}

GameObject& Runtime::adopt(std::shared_ptr<GameObject> copy, Transform* parent) {
    // The reference is taken before the pointer is moved into the parent's or the scene's list,
    // which then owns the object. No hooks run here, so the caller can still set the object up
    // before making it active.
    GameObject& ref = *copy;
    Scene* scene = parent ? parent->gameObject().scene_ : scene_.get();
    ref.parent_ = parent ? &parent->gameObject() : nullptr;
    ref.setSceneOfSubtree(scene);
    if (parent)
        parent->gameObject().children_.push_back(std::move(copy));
    else
        scene->roots_.push_back(std::move(copy));
    ref.transform_->forceDirty();
    hierarchyChanged(ref);
    return ref;
}

GameObject& Runtime::instantiate(const GameObject& original, Transform* parent) {
    GameObject& ref = adopt(content_->clone(original), parent);
    ref.refreshActive(true);
    return ref;
}

GameObject& Runtime::instantiate(const GameObject& original, Vec3 position, Vec3 euler,
                                 Transform* parent) {
    // Posed before it goes live, so its created callbacks see where it is.
    GameObject& ref = adopt(content_->clone(original), parent);
    ref.transform().setPosition(position);
    ref.transform().setEulerAngles(euler);
    ref.refreshActive(true);
    return ref;
}

void Runtime::destroy(GameObject& o, float delay) {
    scheduleDestroy(o, o.destroyQueued_, delay);
}

void Runtime::destroy(Component& c, float delay) {
    if (componentCast<Transform>(&c)) return;  // an object keeps its transform
    scheduleDestroy(c, c.destroyQueued_, delay);
}

void Runtime::scheduleDestroy(Object& target, bool& queued, float delay) {
    // queued is the target's own flag, so a second destroy in the same frame is ignored. A delayed
    // destroy leaves it clear: after destroy(o, 5), a plain destroy(o) still takes the object at
    // the end of this frame.
    if (target.destroyed() || queued) return;
    if (delay > 0) {
        // Only the first schedule counts; the target stays unqueued until due.
        for (const auto& d : delayedDestroy_)
            if (d.target.lock().get() == &target) return;
        delayedDestroy_.push_back({target.weak_from_this(), time_.gameTime + delay});
        return;
    }
    queued = true;
    // The queue holds a shared pointer, which keeps the target alive until its destroy hooks have
    // run.
    destroyQueue_.push_back(target.weak_from_this().lock());
}

void Runtime::keepAcrossLoads(GameObject& o) {
    // Called on a child, this moves the whole tree the child belongs to.
    GameObject* root = &o;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    root->reparent(nullptr, persistent_.get());
}

void Runtime::callDestroyedHooks(GameObject& o) {
    // Works from the parent down, and marks each object destroyed only after its children are
    // done. It does not unlink anything; destroyNow and tearDown do that afterwards.
    routines_.stopAll(o);
    for (size_t i = 0; i < o.components_.size(); ++i) {
        const std::shared_ptr<Component> c = o.components_[i];
        if (!c->destroyed()) finishComponent(*c);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        const std::shared_ptr<GameObject> ch = o.children_[i];
        callDestroyedHooks(*ch);
    }
    o.activeInHierarchy_ = false;
    o.destroyed_ = true;
}

void Runtime::destroyNow(GameObject& o) {
    if (o.destroyed()) return;
    // Erasing the object from its list may drop the last other owner, and o is still written to
    // after that.
    const std::shared_ptr<GameObject> keep =
        std::static_pointer_cast<GameObject>(o.weak_from_this().lock());
    callDestroyedHooks(o);
    hierarchyChanged(o);  // while it still knows its root
    // The last alternative only gives the reference something to bind to; with neither parent nor
    // scene, nothing is erased.
    auto& from = o.parent_ ? o.parent_->children_ : (o.scene_ ? o.scene_->roots_ : o.children_);
    if (o.parent_ || o.scene_) std::erase(from, keep);
    o.parent_ = nullptr;
}

void Runtime::destroyNow(Component& c) {
    if (c.destroyed()) return;
    // Keeps the component alive past the erase, because its object is still asked for through it
    // below.
    const auto keep = c.weak_from_this().lock();
    finishComponent(c);
    std::erase_if(c.gameObject().components_, [&](const auto& p) { return p.get() == &c; });
    hierarchyChanged(c.gameObject());
}

void Runtime::runDestruction() {
    std::erase_if(delayedDestroy_, [&](const DelayedDestroy& d) {
        auto target = d.target.lock();
        if (!target || target->destroyed()) return true;
        if (d.due > time_.gameTime + 1e-9) return false;
        destroyQueue_.push_back(std::move(target));
        return true;
    });
    // Hooks may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<std::shared_ptr<Object>> queue;
        // Taking the batch out lets hooks add to destroyQueue_ while it is walked. A target
        // reached twice, such as a component queued along with its object, is skipped by the
        // destroyed() test in destroyNow.
        queue.swap(destroyQueue_);
        for (auto& target : queue) {
            if (auto* o = dynamic_cast<GameObject*>(target.get()))
                destroyNow(*o);
            else if (auto* c = dynamic_cast<Component*>(target.get()))
                destroyNow(*c);
        }
    }
}

Runtime::Found& Runtime::found(int typeSlot) {
    // Growing the table moves its entries, so a returned reference is good only until a new type
    // is asked for. New entries carry version 0 while the runtime's counters start at 1, so they
    // begin as unknown.
    if (typeSlot >= static_cast<int>(found_.size())) found_.resize(typeSlot + 1);
    Found& f = found_[typeSlot];
    if (f.hierarchy != hierarchyVersion_ || f.active != activeVersion_) {
        f.hierarchy = hierarchyVersion_;
        f.active = activeVersion_;
        f.firstKnown = false;
        f.allKnown = false;
    }
    return f;
}

void Runtime::forEachActiveObject(const std::function<bool(GameObject&)>& fn) {
    bool going = true;
    auto visit = [&](auto&& self, GameObject& o) -> void {
        // An inactive object hides its whole subtree. Once fn returns false, going ends every
        // level of the recursion and the remaining roots.
        if (!going || !o.activeInHierarchy_ || o.destroyed()) return;
        if (!fn(o)) {
            going = false;
            return;
        }
        for (size_t i = 0; i < o.children_.size() && going; ++i) self(self, *o.children_[i]);
    };
    for (size_t i = 0; i < scene_->roots_.size() && going; ++i) visit(visit, *scene_->roots_[i]);
    for (size_t i = 0; i < persistent_->roots_.size() && going; ++i)
        visit(visit, *persistent_->roots_[i]);
}

GameObject* Runtime::findObjectByPath(std::string_view path) {
    const std::string p(path);
    // The active scene wins when both scenes have an object at this path.
    if (GameObject* o = scene_->findPath(p)) return o;
    return persistent_->findPath(p);
}

// ---------------------------------------------------------------- scenes

bool Runtime::loadScene(std::string_view nameOrIndex) {
    const int index = buildList_.resolve(nameOrIndex);
    if (index < 0) {
        log_.write("Scene '" + std::string(nameOrIndex) + "' is not in the build list");
        return false;
    }
    return loadScene(index);
}

bool Runtime::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= buildList_.size()) {
        log_.write("Scene with build index " + std::to_string(buildIndex) +
                   " is not in the build list");
        return false;
    }
    // Only records the request. A second one in the same frame replaces the first, along with any
    // background delay.
    pendingLoad_ = buildIndex;
    pendingLoadDelayFrames_ = 0;
    return true;
}

bool Runtime::loadSceneInBackground(int buildIndex) {
    if (!loadScene(buildIndex)) return false;
    // Has to follow loadScene, which resets the delay to 0. The end of this frame then counts 1
    // down to 0, and the end of the next one loads.
    pendingLoadDelayFrames_ = 1;
    return true;
}

void Runtime::performSceneLoad() {
    if (pendingLoad_ < 0) return;
    if (pendingLoadDelayFrames_ > 0) {
        --pendingLoadDelayFrames_;
        return;
    }
    const std::string name = buildList_.nameAt(pendingLoad_);
    // Cleared before loading, so that a hook of the new scene can request another load without
    // having it wiped out here.
    pendingLoad_ = -1;
    std::string error;
    if (!loadSceneNow(name, &error)) log_.write(error);
}

void Runtime::tearDown(Scene& s) {
    // Subsystems hear of the unload while the scene's objects are still whole. The roots are then
    // walked in a copy, since destroy hooks may change the scene's own list.
    for (Subsystem* sub : subsystems_) sub->sceneUnloading(s);
    // Destroy every root, then drop them; scheduled work on them dies with them.
    const auto roots = s.roots_;
    for (const auto& r : roots) callDestroyedHooks(*r);
    s.roots_.clear();
    hierarchyChanged();
}

bool Runtime::loadSceneNow(const std::string& name, std::string* errorOut) {
    const int index = buildList_.indexOf(name);
    auto fresh = std::make_unique<Scene>(name, index, false);
    std::string error;
    // The new scene is built in full before the old one is touched, so bad content leaves the
    // current scene running.
    if (!content_->buildScene(name, *fresh, error)) {
        if (errorOut) *errorOut = error;
        return false;
    }
    tearDown(*scene_);
    // The old objects are gone by now, so work aimed at them is dropped, while calls and destroys
    // for objects in the persistent scene stay scheduled.
    std::erase_if(delayed_, [](const DelayedCall& d) { return !d.target.get(); });
    std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return d.target.expired(); });
    scene_ = std::move(fresh);
    scene_->live_ = true;
    time_.sceneLoadedAt = time_.gameTime;
    hierarchyChanged();
    const auto roots = scene_->roots_;
    // Every root is flagged before any hook runs, so the first root's hooks already find active
    // objects under the last. The second pass tests each root again, because an earlier hook may
    // have switched it off.
    for (const auto& r : roots)
        if (r->activeSelf_) markActive(*r);
    for (const auto& r : roots)
        if (r->activeInHierarchy_) runActivationHooks(*r);
    return true;
}

}  // namespace rb
