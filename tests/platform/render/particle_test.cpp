// Particle effects: game time, determinism, and destroying themselves when done.
#include "platform/render/particle_system.h"
#include "render_fixture.h"

namespace rb::testing {
namespace {

// Plays small bursts through the runtime's frames and judges them by particle count, by the
// centres of the drawn quads and by whether the owning object still exists. Each test gets its
// particle system from effect, which configures it while its object is inactive and then activates
// it. Tests that read centres need a camera first.
class ParticleTest : public RenderTest {
protected:
    ParticleSystem& effect(GameObject& o, int seed = 7) {
        o.setActive(false);  // fields set before it plays on enable
        auto& p = o.addComponent<ParticleSystem>();
        p.count = 12;
        p.lifetime = 0.5f;
        p.speedMin = 1;
        p.speedMax = 3;
        p.gravity = 9.81f;
        p.seed = seed;
        p.destroyWhenDone = true;
        o.setActive(true);
        return p;
    }
    // Corners 0 and 2 are opposite, so their midpoint is the quad's centre however the particle is
    // turned.
    std::vector<Vec2> centres() {
        std::vector<Vec2> out;
        for (const DrawQuad& q : quads()) out.push_back((q.corners[0] + q.corners[2]) * 0.5f);
        return out;
    }
};

TEST_F(ParticleTest, BurstStandsStillWhilePausedAndDestroysItsObjectWhenDone) {
    camera();
    GameObject& blood = object("Blood");
    ParticleSystem& p = effect(blood);
    // The blood and p references dangle once the effect destroys its object, so its end is watched
    // through this Ref.
    const Ref<GameObject> ref(blood);
    frame();
    EXPECT_EQ(p.particleCount(), 12);
    frame();
    const std::vector<Vec2> before = centres();
    ASSERT_EQ(before.size(), 12u);

    runtime->setTimeScale(0);
    // 120 frames are two seconds, four lifetimes, so a burst that ignored the time scale would be
    // long gone.
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(centres(), before);
    EXPECT_TRUE(ref.get());

    runtime->setTimeScale(1);
    frame();
    EXPECT_NE(centres(), before);
    for (int i = 0; i < 30 && ref.get(); ++i) frame();
    EXPECT_FALSE(ref.get());
}

TEST_F(ParticleTest, SameSeedSameParticlesOtherSeedOthers) {
    camera();
    effect(object("One"), 7).destroyWhenDone = false;
    frame();
    frame();
    const std::vector<Vec2> first = centres();
    // centres gathers every quad drawn, so the old effect has to go before the next one is
    // measured. Each effect is sampled after two frames, at the same age.
    runtime->destroy(*runtime->activeScene().findRoot("One"));
    effect(object("Two"), 7);
    frame();
    frame();
    EXPECT_EQ(centres(), first);
    runtime->destroy(*runtime->activeScene().findRoot("Two"));
    effect(object("Three"), 8);
    frame();
    frame();
    EXPECT_NE(centres(), first);
}

TEST_F(ParticleTest, LoopingStreamKeepsGoingUntilStopped) {
    GameObject& smoke = object("Smoke");
    ParticleSystem& p = effect(smoke);
    p.loop = true;
    // effect has already activated the object with loop unset, so play is called again once it is
    // set.
    p.play();
    const Ref<GameObject> ref(smoke);
    for (int i = 0; i < 120; ++i) frame();  // two seconds: four lifetimes
    EXPECT_TRUE(ref.get());
    // A steady stream holds about count particles at a time.
    EXPECT_NEAR(p.particleCount(), 12, 1);
    p.stop();
    // 40 frames are about 0.67 s, enough for the last 0.5 s particles to die and destroyWhenDone
    // to act.
    for (int i = 0; i < 40 && ref.get(); ++i) frame();
    EXPECT_FALSE(ref.get());
}

}  // namespace
}  // namespace rb::testing
