// The arrow's contact rules, one case per word of the tag vocabulary, with
// real bodies meeting in the physics world.
#include "game/archer_fixture.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "projectiles/ArrowScript.h"
#include "projectiles/explosives/TNTScript.h"

namespace game_test {
namespace {

// Fires an arrow at a target and checks what the contact does to both. The arrow starts at the
// origin and the target stands in its path, so a short run of the physics covers the flight and
// the hit; the name of the object struck picks the rule. Whatever a hit may destroy is held
// through rb::Ref, whose get() gives null once the object is gone. Blood and Pop templates let the
// tests count effects by name.
class ArrowTest : public ArcherTest {
protected:
    ArrowTest() {
        bloodPrefab = &templ("Blood", {{"name", "Blood"}});
        popPrefab = &templ("Pop", {{"name", "Pop"}});
    }

    // A static box of 1 x 4 units at x = 3.
    rb::GameObject& target(const std::string& name, rb::Transform* parent = nullptr) {
        rb::GameObject& t = object(name, parent);
        // The near face is at x = 2.5 and the tip of the 1.5 unit arrow starts at 0.75, so the gap
        // is 1.75 units. The tests that run for 0.2 s rely on the arrow crossing it in that time.
        t.transform().setPosition({3, 0, 0});
        t.addComponent<rb::BoxCollider2D>().setSize({1, 4});
        return t;
    }
    // An arrow at the origin, launched along +x by its own impulse.
    ArrowScript& arrow(const std::string& tag = "Untagged") {
        rb::GameObject& a = object("Arrow");
        a.setTag(tag);
        // This is the arrow's child 0, which the tests look up by index to see whether a hit
        // switched it off; another child added before it would break them.
        object("Feathers", &a.transform());
        auto& body = a.addComponent<rb::Rigidbody2D>();
        // The launch is an impulse, so the speed is impulse / mass: changing the mass changes when
        // the arrow arrives.
        body.setMass(102.4f / 60);
        body.setGravityScale(0);
        a.addComponent<rb::BoxCollider2D>().setSize({1.5f, 0.2f});
        return add<ArrowScript>(a, [&](ArrowScript& s) {
            s.BloodEffect = bloodPrefab;
            s.BaloonPopEffect = popPrefab;
        });
    }
    int count(const std::string& prefix) {
        int n = 0;
        runtime->forEachActiveObject([&](rb::GameObject& o) {
            // Comparing the prefix also counts copies whose names have something added at the end.
            n += o.name().starts_with(prefix);
            return true;
        });
        return n;
    }

    rb::GameObject* bloodPrefab = nullptr;
    rb::GameObject* popPrefab = nullptr;
};

TEST_F(ArrowTest, ContactRulesByTheOtherObjectsName) {
    struct Case {
        const char* name;
        bool sticks;  // child of the target, without a body
        bool isHit;
        float lifetime;  // seconds until destroyed; 0 for never (within 3 s)
    };
    const Case cases[] = {
        {"Platform", true, true, 0},   {"WoodPlank", true, true, 1.5f},
        {"Stone", false, false, 1.5f}, {"Wheel", true, false, 2},
        {"Knife", false, true, 0},     {"UltraKnife", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startLevel("Level2", row(3, 0, 0));
        rb::GameObject& t = target(c.name);
        ArrowScript& a = arrow();
        rb::Ref<rb::GameObject> shot(a.gameObject());
        runFor(0.2f);
        ASSERT_TRUE(shot.get());
        EXPECT_EQ(a.isHit, c.isHit);
        EXPECT_FALSE(a.transform().child(0)->gameObject().activeSelf());
        if (c.sticks) {
            EXPECT_EQ(shot->parent(), &t);
            EXPECT_FALSE(shot->getComponent<rb::Rigidbody2D>());
        }
        // A hit on another blade freezes the arrow: it loses its body and becomes static, and it
        // stays in the scene for good.
        if (std::string(c.name).find("Knife") != std::string::npos) {
            EXPECT_TRUE(shot->isStatic);
            EXPECT_FALSE(shot->getComponent<rb::Rigidbody2D>());
        }
        // For a lifetime of 1.5 s the arrow must still exist 0.2 + 1.2 = 1.4 s after the launch
        // and be gone at 1.6 s.
        if (c.lifetime > 0) {
            runFor(c.lifetime - 0.3f);
            EXPECT_TRUE(shot.get());
            runFor(0.2f);
            EXPECT_FALSE(shot.get());
        } else {
            runFor(3);
            EXPECT_TRUE(shot.get());
        }
        // Leaving Level2 clears away this case's arrow and target, so that the next case starts
        // without them.
        load("Level1");
    }
}

TEST_F(ArrowTest, ArrowPopsABalloonAndLeavesAnEffect) {
    startLevel("Level2", row(3, 0, 0));
    rb::Ref<rb::GameObject> balloon(target("Baloon"));
    rb::Ref<rb::GameObject> shot(arrow().gameObject());
    runFor(0.2f);
    EXPECT_FALSE(balloon.get());
    EXPECT_FALSE(shot.get());
    EXPECT_EQ(count("Pop"), 1);
}

TEST_F(ArrowTest, ArrowSetsOffTnt) {
    startLevel("Level2", row(3, 0, 0));
    const rb::Ref<TNTScript> tnt(target("TNT").addComponent<TNTScript>());
    ArrowScript& a = arrow();
    runFor(0.2f);
    // Only its own blast removes a crate, a moment after it goes off.
    EXPECT_FALSE(tnt.get());
    EXPECT_TRUE(a.isHit);
}

TEST_F(ArrowTest, ArrowHittingAnAllyLosesTheLevelWithoutAnOffer) {
    // This level starts with stocks of its own, unlike the zeros most tests here pass, so the zero
    // counts below come from the loss.
    GameManager& gm = startLevel("Level2", row(3, 2, 1));
    rb::GameObject& ally = target("AllieTorso");
    ArrowScript& a = arrow();
    runFor(0.2f);
    EXPECT_TRUE(gm.GameOver);
    EXPECT_EQ(gm.KnifeOfLevel, 0);
    EXPECT_EQ(gm.BombOfLevel, 0);
    EXPECT_EQ(gm.BaloonOfLevel, 0);
    EXPECT_EQ(prefs.getInt("NoShop", 0), 1);
    EXPECT_EQ(a.gameObject().parent(), &ally);
    EXPECT_TRUE(a.isHit);
}

TEST_F(ArrowTest, ArrowCutsTheWholeRope) {
    startLevel("Level2", row(3, 0, 0));
    rb::GameObject& rope = object("Rope");
    target("ropePiece", &rope.transform());
    // The arrow touches only the piece, but it is the parent that has to disappear, so the parent
    // is what is watched.
    rb::Ref<rb::GameObject> ropeRef(rope);
    rb::Ref<rb::GameObject> shot(arrow().gameObject());
    runFor(0.2f);
    EXPECT_FALSE(ropeRef.get());
    EXPECT_FALSE(shot.get());
}

TEST_F(ArrowTest, ArrowKillsTheEnemyAndKnocksTheLimbLoose) {
    GameManager& gm = startLevel("Level2", row(3, 0, 0));
    rb::GameObject& root = object("Enemy");
    auto& torso = object("CharTorso", &root.transform());
    // The torso lies 3 units below the line of flight and has no collider, so the arm is what the
    // arrow meets. Being static, it also gives the hinge a fixed end.
    torso.transform().setPosition({3, -3, 0});
    auto& torsoBody = torso.addComponent<rb::Rigidbody2D>();
    torsoBody.setBodyType(rb::BodyType::Static);
    rb::GameObject& limb = object("CharArm", &root.transform());
    limb.transform().setPosition({3, 0, 0});
    auto& limbBody = limb.addComponent<rb::Rigidbody2D>();
    limbBody.setGravityScale(0);
    limb.addComponent<rb::BoxCollider2D>().setSize({1, 1});
    auto& hinge = limb.addComponent<rb::HingeJoint2D>();
    hinge.setConnectedBody(&torsoBody);
    EnemyScript& e = add<EnemyScript>(root);
    // Set after the enemy is added, so the count is 1 whatever adding it did, and one kill must
    // bring it to 0.
    gm.BadPeopleInScene = 1;
    ArrowScript& a = arrow();
    rb::Ref<rb::GameObject> shot(a.gameObject());
    runFor(0.2f);
    EXPECT_TRUE(e.IsDead);
    EXPECT_EQ(gm.BadPeopleInScene, 0);
    EXPECT_GE(count("Blood"), 1);
    EXPECT_EQ(shot->parent(), &limb);
    // The hinge is switched off, not removed, which frees the arm from the torso. The arrow rides
    // on the arm with its script disabled until it is destroyed about 2 s later.
    EXPECT_FALSE(hinge.enabled());
    EXPECT_FALSE(a.enabled());
    runFor(2.0f);
    EXPECT_FALSE(shot.get());
}

TEST_F(ArrowTest, UltraArrowKillsAndFliesOn) {
    GameManager& gm = startLevel("Level2", row(3, 0, 0));
    rb::GameObject& root = object("Enemy");
    rb::GameObject& part = target("CharBody", &root.transform());
    part.getComponent<rb::BoxCollider2D>()->setIsTrigger(false);
    EnemyScript& e = add<EnemyScript>(root);
    gm.BadPeopleInScene = 1;
    // Here the arrow's own tag changes the rule, not the target's name.
    ArrowScript& a = arrow("Ultra");
    runFor(0.1f);
    EXPECT_TRUE(e.IsDead);
    // Feathers still showing, a body still present and no new parent are the signs that the arrow
    // did not stick.
    EXPECT_TRUE(a.transform().child(0)->gameObject().activeSelf());
    EXPECT_TRUE(a.gameObject().getComponent<rb::Rigidbody2D>());
    EXPECT_NE(a.gameObject().parent(), &part);
}

TEST_F(ArrowTest, ObstacleTargetIsRemovedAndTheArrowDrops) {
    startLevel("Level2", row(3, 0, 0));
    rb::GameObject& apple = target("Obstacle");
    // A trigger does not push back, so the arrow's horizontal speed of 0 below has to come from
    // its script and not from the collision.
    apple.getComponent<rb::BoxCollider2D>()->setIsTrigger(true);
    rb::Ref<rb::GameObject> appleRef(apple);
    ArrowScript& a = arrow();
    runFor(0.2f);
    EXPECT_FALSE(appleRef.get());
    EXPECT_EQ(a.AppleHitsCount, 1);
    EXPECT_NEAR(a.thisrigidbody->velocity().x, 0, 1e-3);
}

}  // namespace
}  // namespace game_test
