// What the physics bridge adds to a Box2D step: 200 boxes dropped onto a
// floor, once in a raw b2World and once built from the engine's components
// with 50 behaviours that have a physics-step callback. Each scene is dropped
// anew every 150 steps (3 s: the fall, the landing and the settling), so that
// the figures cover contacts beginning as well as resting piles.
//
// The target is BM_EngineFixedStep at most 1.5 times BM_RawBox2dStep. The
// *Asleep pair shows the other end: a row of boxes that has gone to sleep,
// where Box2D does almost nothing and the bridge's per-body checks show; the
// target there is at most 1.2 times the raw step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

#include "platform/core/clocks.h"
#include "platform/core/component_types.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/prefs/pref_store.h"

namespace {

constexpr int kBodies = 200;
constexpr int kColumns = 20;
constexpr int kBehaviours = 50;
constexpr int kStepsPerDrop = 150;
constexpr float kSide = 0.8f;
constexpr float kFriction = rb::physics::kDefaultFriction;
constexpr float kMass = kSide * kSide;  // what Box2D gives at density 1

// Boxes in a block of 20 columns above the floor, or in one row resting on it.
rb::Vec2 slot(int i, bool row) {
    if (row) return {-100.0f + static_cast<float>(i), 0.5f + kSide / 2};
    return {-9.5f + static_cast<float>(i % kColumns), 2.0f + static_cast<float>(i / kColumns)};
}

std::unique_ptr<b2World> rawScene(bool row) {
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
    b2PolygonShape floor;
    floor.SetAsBox(150, 0.5f);
    b2FixtureDef floorFixture;
    floorFixture.shape = &floor;
    floorFixture.friction = kFriction;
    ground->CreateFixture(&floorFixture);
    b2PolygonShape box;
    box.SetAsBox(kSide / 2, kSide / 2);
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(slot(i, row).x, slot(i, row).y);
        def.angularDamping = 0.05f;
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1;
        fixture.friction = kFriction;
        world->CreateBody(&def)->CreateFixture(&fixture);
    }
    return world;
}

class Ticker final : public rb::Behaviour {
public:
    const char* typeName() const override { return "Ticker"; }
    void onPhysicsStep() override { benchmark::DoNotOptimize(++ticks); }
    int ticks = 0;
};

class EngineScene {
public:
    explicit EngineScene(bool row) {
        rb::registerPhysicsComponents(rb::ComponentTypes::shared());
        rb::RuntimeConfig config;
        config.prefs = &prefs_;
        config.wallClock = &wall_;
        config.deviceClock = &device_;
        runtime_ = std::make_unique<rb::Runtime>(config);
        runtime_->log().echoToStderr = false;
        physics_ = std::make_unique<rb::PhysicsWorld>(*runtime_);
        runtime_->createObject("Floor").addComponent<rb::BoxCollider2D>().setSize({300, 1});
        for (int i = 0; i < kBodies; ++i) {
            rb::GameObject& o = runtime_->createObject("Crate");
            o.transform().setPosition({slot(i, row).x, slot(i, row).y, 0});
            o.addComponent<rb::Rigidbody2D>().setMass(kMass);
            o.addComponent<rb::BoxCollider2D>().setSize({kSide, kSide});
            if (i < kBehaviours) o.addComponent<Ticker>();
        }
        runtime_->runFrame(0);  // first-frame callbacks; no step yet
    }
    ~EngineScene() {
        runtime_.reset();
        physics_.reset();
    }
    rb::Runtime& runtime() { return *runtime_; }
    rb::PhysicsWorld& physics() { return *physics_; }

private:
    rb::PrefStore prefs_;
    rb::ManualWallClock wall_;
    rb::ManualDeviceClock device_;
    std::unique_ptr<rb::Runtime> runtime_;
    std::unique_ptr<rb::PhysicsWorld> physics_;
};

// Steps a freshly built scene, rebuilding it (untimed) every kStepsPerDrop
// steps so that every timed step has boxes falling and piling up.
template <class Make, class Step>
void stepFallingScene(benchmark::State& state, Make make, Step step) {
    decltype(make()) scene;
    int steps = kStepsPerDrop;
    for (auto _ : state) {
        if (steps == kStepsPerDrop) {
            state.PauseTiming();
            scene.reset();
            scene = make();
            steps = 0;
            state.ResumeTiming();
        }
        step(*scene);
        ++steps;
    }
}

void BM_RawBox2dStep(benchmark::State& state) {
    stepFallingScene(
        state, [] { return rawScene(false); },
        [](b2World& world) {
            world.Step(rb::kFixedStep, rb::physics::kVelocityIterations,
                       rb::physics::kPositionIterations);
        });
}
BENCHMARK(BM_RawBox2dStep)->Unit(benchmark::kMicrosecond);

// One whole frame of 0.02 s: exactly one fixed step, with the behaviours'
// callbacks and the runtime's other phases around it.
void BM_EngineFixedStep(benchmark::State& state) {
    stepFallingScene(
        state, [] { return std::make_unique<EngineScene>(false); },
        [](EngineScene& scene) { scene.runtime().runFrame(rb::kFixedStep); });
}
BENCHMARK(BM_EngineFixedStep)->Unit(benchmark::kMicrosecond);

// The bridge's step alone: sync, forces, Box2D, write-back, sweep, delivery.
void BM_BridgePhysicsStep(benchmark::State& state) {
    stepFallingScene(
        state, [] { return std::make_unique<EngineScene>(false); },
        [](EngineScene& scene) { scene.physics().physicsStep(rb::kFixedStep); });
}
BENCHMARK(BM_BridgePhysicsStep)->Unit(benchmark::kMicrosecond);

// Until everything sleeps: 2 s of game time.
constexpr int kSettleSteps = 100;

void BM_RawBox2dStepAsleep(benchmark::State& state) {
    const std::unique_ptr<b2World> world = rawScene(true);
    for (int i = 0; i < kSettleSteps; ++i)
        world->Step(rb::kFixedStep, rb::physics::kVelocityIterations,
                    rb::physics::kPositionIterations);
    for (auto _ : state)
        world->Step(rb::kFixedStep, rb::physics::kVelocityIterations,
                    rb::physics::kPositionIterations);
}
BENCHMARK(BM_RawBox2dStepAsleep)->Unit(benchmark::kMicrosecond);

void BM_EngineFixedStepAsleep(benchmark::State& state) {
    EngineScene scene(true);
    for (int i = 0; i < kSettleSteps; ++i) scene.runtime().runFrame(rb::kFixedStep);
    for (auto _ : state) scene.runtime().runFrame(rb::kFixedStep);
}
BENCHMARK(BM_EngineFixedStepAsleep)->Unit(benchmark::kMicrosecond);

// The bridge's step alone over the sleeping row: what the bodies nobody moved cost.
void BM_BridgePhysicsStepAsleep(benchmark::State& state) {
    EngineScene scene(true);
    for (int i = 0; i < kSettleSteps; ++i) scene.runtime().runFrame(rb::kFixedStep);
    for (auto _ : state) scene.physics().physicsStep(rb::kFixedStep);
}
BENCHMARK(BM_BridgePhysicsStepAsleep)->Unit(benchmark::kMicrosecond);

}  // namespace
