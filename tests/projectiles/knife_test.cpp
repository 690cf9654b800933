// The knife: it turns with its flight, and its first decisive contact sticks
// it, stops it, cuts a rope or kills; TNT swallows it without going off.
#include "projectiles/KNIFE.h"
#include "game/shot_fixture.h"

namespace game_test {
namespace {

// The fixture gives the knife a level, gravity-free flight, so that each test can place its target
// on the x axis and work out the time of contact from distance and speed.
class KnifeTest : public ShotTest {
protected:
    // A knife at the origin flying at `velocity` without gravity.
    KNIFE& knife(rb::Vec2 velocity = {20, 0}) {
        rb::GameObject& o = object("UltraKnife");
        auto& body = o.addComponent<rb::Rigidbody2D>();
        body.setMass(0.8f);
        body.setGravityScale(0);
        body.setVelocity(velocity);
        o.addComponent<rb::BoxCollider2D>().setSize({1.2f, 0.2f});
        // The kill test counts copies of this blood prefab, and the dead enemy test expects none.
        return add<KNIFE>(o, [&](KNIFE& k) { k.BloodEffect = bloodPrefab; });
    }
};

TEST_F(KnifeTest, PointsAlongItsFlightAndKeepsItsLastAngle) {
    startLevel("Level2", row(3, 0, 0));
    KNIFE& k = knife({3, 3});
    frames(2);
    EXPECT_NEAR(k.transform().eulerAngles().z, 45, 0.5f);
    // Equal speeds in x and y give 45 degrees. Taking the body away leaves no velocity to read,
    // and the angle must then stay as it was instead of falling back to 0.
    runtime->destroy(*k.gameObject().getComponent<rb::Rigidbody2D>());
    frames(2);
    EXPECT_NEAR(k.transform().eulerAngles().z, 45, 0.5f);
}

TEST_F(KnifeTest, ContactRulesByTheOtherObjectsName) {
    struct Case {
        const char* name;
        bool destroyedAtOnce;
        bool child;        // becomes the other's child
        float lifetime;    // destroyed after this many seconds; 0 = not within 3 s
        bool stillFlying;  // free, under physics
    };
    // The rows differ in three ways: whether the knife survives the contact, whether it hangs on
    // to what it hit, and whether it is removed later. A wall stops it without becoming its
    // parent, and a balloon does not stop it at all.
    const Case cases[] = {
        {"TNT", true, false, 0, false},    {"Stone", false, true, 0, false},
        {"Wall", false, false, 2, false},  {"WoodCrate", false, true, 2, false},
        {"Baloon", false, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startLevel("Level2", row(3, 0, 0));
        rb::GameObject& other = box(c.name, {3, 0}, {1, 4});
        rb::Ref<rb::GameObject> otherRef(other);
        KNIFE& k = knife();
        rb::Ref<rb::GameObject> shot(k.gameObject());
        runFor(0.2f);
        if (c.destroyedAtOnce) {
            EXPECT_FALSE(shot.get());
            load("Level1");
            // The remaining checks read the knife, which no longer exists in this case, so the
            // level is changed here and the rest is skipped.
            continue;
        }
        ASSERT_TRUE(shot.get());
        EXPECT_EQ(shot->parent() == &other, c.child);
        auto* body = shot->getComponent<rb::Rigidbody2D>();
        // A stopped knife may have lost its body or merely have it switched off; either counts as
        // no longer flying.
        EXPECT_EQ(body && body->simulated() && !k.iscollided, c.stillFlying);
        if (c.stillFlying) {
            // The balloon is what goes in this contact, while the knife keeps flying.
            EXPECT_FALSE(otherRef.get());
        }
        if (c.lifetime > 0) {
            // With the 0.2 s already run, a lifetime of 2 s is checked at 1.9 s, when the knife
            // must still be there, and at 2.1 s, when it must be gone. The margin allows for
            // contact coming about 0.1 s after launch.
            runFor(c.lifetime - 0.3f);
            EXPECT_TRUE(shot.get());
            runFor(0.2f);
            EXPECT_FALSE(shot.get());
        } else {
            runFor(3);
            EXPECT_TRUE(shot.get());
        }
        load("Level1");
    }
}

TEST_F(KnifeTest, TntSwallowsItWithoutGoingOff) {
    startLevel("Level2", row(3, 0, 0));
    // Unlike the plain box named TNT in the table, this is a working crate. One that had been set
    // off would be gone well within the half second.
    TNTScript& tnt = crate({3, 0});
    knife();
    runFor(0.5f);
    EXPECT_TRUE(tnt.isSingle);
    EXPECT_FALSE(tnt.Explode);
}

TEST_F(KnifeTest, StuckInAStoneItMovesWithIt) {
    startLevel("Level2", row(3, 0, 0));
    // A kinematic stone is not pushed by the hit and moves only by the velocity set below, so any
    // change of offset would come from the knife.
    rb::GameObject& stone = box("Stone", {3, 0}, {1, 1}, rb::BodyType::Kinematic);
    KNIFE& k = knife();
    runFor(0.2f);
    ASSERT_TRUE(k.iscollided);
    const rb::Vec3 offset = k.transform().position() - stone.transform().position();
    stone.getComponent<rb::Rigidbody2D>()->setVelocity({0, 5});
    runFor(0.5f);
    const rb::Vec3 now = k.transform().position() - stone.transform().position();
    EXPECT_NEAR(now.x, offset.x, 1e-3);
    EXPECT_NEAR(now.y, offset.y, 1e-3);
    // At 5 units a second for 0.5 s the stone rises about 2.5 units, which shows that the equal
    // offsets were measured after a real move.
    EXPECT_GT(stone.transform().position().y, 2);
}

TEST_F(KnifeTest, CutsTheWholeRope) {
    startLevel("Level2", row(3, 0, 0));
    rb::GameObject& rope = object("Rope");
    // The knife meets one piece, but the parent object is what must disappear, taking all its
    // pieces with it.
    box("rope_3", {3, 0}, {0.2f, 2}, rb::BodyType::Static, &rope.transform());
    rb::Ref<rb::GameObject> ropeRef(rope);
    rb::Ref<rb::GameObject> shot(knife().gameObject());
    runFor(0.2f);
    EXPECT_FALSE(ropeRef.get());
    EXPECT_FALSE(shot.get());
}

TEST_F(KnifeTest, KillsALivingEnemyAndTearsTheLimbOff) {
    GameManager& gm = startLevel("Level2", row(3, 0, 0));
    Stickman e = stickman("Char", {3, 0});
    gm.BadPeopleInScene = 1;
    KNIFE& k = knife();
    runFor(0.2f);
    EXPECT_TRUE(e.enemy->IsDead);
    EXPECT_EQ(gm.BadPeopleInScene, 0);
    EXPECT_EQ(k.gameObject().parent(), e.limb);
    // The knife now hangs on the limb without a body and with its script switched off, so neither
    // physics nor its own turning moves it.
    EXPECT_FALSE(k.gameObject().getComponent<rb::Rigidbody2D>());
    EXPECT_FALSE(k.enabled());
    EXPECT_FALSE(e.hinge->enabled());
    EXPECT_GE(count("Blood"), 1);
    EXPECT_EQ(played(&SoundControl::RagdollHitSound), 1);
}

TEST_F(KnifeTest, ADeadEnemyOnlyReceivesTheKnife) {
    startLevel("Level2", row(3, 0, 0));
    Stickman e = stickman("Char", {3, 0});
    e.enemy->IsDead = true;
    KNIFE& k = knife();
    runFor(0.2f);
    EXPECT_EQ(k.gameObject().parent(), e.limb);
    // The script stays on and the hinge holds: a dead enemy gets the knife as a child, but no
    // wound, sound or second kill.
    EXPECT_TRUE(k.enabled());
    EXPECT_TRUE(e.hinge->enabled());
    EXPECT_EQ(count("Blood"), 0);
    EXPECT_EQ(played(&SoundControl::RagdollHitSound), 0);
}

TEST_F(KnifeTest, AnAllyHitLosesTheLevelAndTheKnifeFliesOnIntoAnEnemy) {
    GameManager& gm = startLevel("Level2", row(3, 1, 1));
    rb::GameObject& ally = box("AllieArm", {2, 0}, {0.3f, 0.3f}, rb::BodyType::Dynamic);
    // At 0.01 against the knife's 0.8 the arm hardly slows it, so it can still cover the 6 units
    // to the enemy, about 0.3 s at 20 units a second.
    ally.getComponent<rb::Rigidbody2D>()->setMass(0.01f);
    ally.getComponent<rb::Rigidbody2D>()->setGravityScale(0);
    Stickman e = stickman("Char", {6, 0});
    KNIFE& k = knife();
    runFor(0.5f);
    EXPECT_TRUE(gm.GameOver);
    EXPECT_EQ(gm.KnifeOfLevel + gm.BombOfLevel + gm.BaloonOfLevel, 0);
    EXPECT_EQ(prefs.getInt("NoShop", 0), 1);
    EXPECT_TRUE(e.enemy->IsDead);
    EXPECT_EQ(k.gameObject().parent(), e.limb);
}

}  // namespace
}  // namespace game_test
