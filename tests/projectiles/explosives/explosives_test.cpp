// Bombs and TNT: the fuse, the blast through its trigger area, chains of
// crates, and what a blast does to enemies, allies and live bombs.
#include "game/shot_fixture.h"
#include "projectiles/explosives/RotateBombTImer.h"

namespace game_test {
namespace {

TEST(FuseLabel, NearestWholeSecondWithHalvesToEven) {
    const std::pair<float, int> cases[] = {{3, 3},    {2.51f, 3}, {2.5f, 2}, {2.49f, 2},
                                           {1.5f, 2}, {1.2f, 1},  {0.5f, 0}, {3.5f, 4}};
    // The pairs that matter are the halves: 2.5 shows 2 but 3.5 shows 4, and 0.5 shows 0. Rounding
    // halves up would give 3 and 1 for the first and last of these, so a change of rounding method
    // fails here.
    for (const auto& [left, shown] : cases) EXPECT_EQ(BombScript::FuseSeconds(left), shown) << left;
}

using BombTest = ShotTest;

// The 121 fits 60 frames a second: 120 frames bring the fuse from 3 s down to 1 s, which still
// counts as ticking, and one more takes it below.
TEST_F(BombTest, CountsDownAndExplodesOnTheFirstFrameUnderOneSecond) {
    startLevel("Level2", row(3, 1, 0));
    BombScript& b = bomb({0, 5}, 3);
    // The blast destroys the bomb, so the test asks this Ref whether it is gone; `b` may be used
    // only while the object still exists.
    rb::Ref<rb::GameObject> shot(b.gameObject());
    std::string shown;
    int framesTicking = 0;
    // The limit of 300 frames ends the loop when a fuse never runs down, and the frame count below
    // then fails.
    while (b.DelayTime >= 1 && framesTicking < 300) {
        frame();
        const std::string label = b.TimeText->text;
        // Only the last character is compared and it is added only when it changes, so many frames
        // showing 3, then 2, then 1 leave "321". This works for one-digit times only.
        if (shown.empty() || shown.back() != label.back()) shown += label;
        ++framesTicking;
    }
    EXPECT_EQ(shown, "321");
    // The frame that took it under 1 s is the first frame of the explosion.
    EXPECT_EQ(framesTicking, 121);
    // In its first exploding frame the bomb is hidden and no longer solid, but the object lives on
    // so that its trigger area and effector can act. It is gone 0.1 s later.
    EXPECT_FALSE(b.tntCollider->enabled());
    EXPECT_TRUE(b.explosionRadiusCollider->enabled());
    EXPECT_TRUE(b.thisPointEffecter->enabled());
    EXPECT_FALSE(b.gameObject().getComponent<rb::SpriteRenderer>()->enabled());
    EXPECT_EQ(count("Boom"), 1);
    runFor(0.1f);
    EXPECT_FALSE(shot.get());
    // The effect and the sound repeat on every frame of its last 0.05 s.
    EXPECT_GE(count("Boom"), 3);
    EXPECT_EQ(count("Boom"), played(&SoundControl::ExplosionSound));
}

TEST_F(BombTest, TheUiLabelIsPreferredOverTheWorldLabel) {
    startLevel("Level2", row(3, 1, 0));
    BombScript& b = bomb({0, 5}, 2.6f);
    auto& ui = object("FuseText").addComponent<rb::Text>();
    b.FuseText = &ui;
    // 2.6 s less one frame still rounds to 3. With both labels present only the UI one is written,
    // so the world label keeps its empty text.
    frame();
    EXPECT_EQ(ui.text, "3");
    EXPECT_EQ(b.TimeText->text, "");
}

TEST_F(BombTest, EachDestroyedBombTakesTheOldestEntry) {
    GameManager& gm = startLevel("Level2", row(0, 0, 0));
    BombScript& first = bomb({-5, 5}, 1.2f);
    BombScript& placed = bomb({5, 5}, 3);  // not fired: never listed
    gm.bombs = {&first};
    // A fuse of 1.2 s needs 0.2 s to fall below 1, so half a second covers the countdown, the
    // blast and the removal of the first bomb, while the second still has over 2 s left.
    runFor(0.5f);
    EXPECT_TRUE(gm.bombs.empty());
    // One more bomb gone with the list already empty removes nothing.
    runtime->destroy(placed.gameObject());
    frame();
    EXPECT_TRUE(gm.bombs.empty());
}

TEST_F(BombTest, BlastFreesTheLimbsAndKillsTheEnemyOnce) {
    GameManager& gm = startLevel("Level2", row(3, 1, 0));
    Stickman e = stickman("Char", {1, 0});
    // A second limb under the same root puts two parts of one enemy in the blast. Without it the
    // test could not show that a death is counted once, however many limbs are hit.
    rb::GameObject& leg =
        box("CharLeg", {-1, 0}, {0.4f, 0.4f}, rb::BodyType::Dynamic, &e.root->transform());
    leg.getComponent<rb::Rigidbody2D>()->setGravityScale(0);
    auto& legHinge = leg.addComponent<rb::HingeJoint2D>();
    Stickman ally = stickman("Allie", {0, -1.5f}, false);
    // Starting at 2 tells one death from two: the count must end at 1, where counting each limb
    // would give 0.
    gm.BadPeopleInScene = 2;
    // With 1.01 s on the fuse the bomb drops below 1 s almost at once, before gravity has moved
    // things far.
    bomb({0, 0.5f}, 1.01f, 3);
    runFor(0.2f);
    EXPECT_TRUE(e.enemy->IsDead);
    EXPECT_EQ(gm.BadPeopleInScene, 1);
    EXPECT_FALSE(e.hinge->enabled());
    EXPECT_FALSE(legHinge.enabled());
    // An ally's limb comes loose too, and nothing else happens to the level.
    EXPECT_FALSE(ally.hinge->enabled());
    // Compare the other ally cases: a bomb that touches an ally ends the level, and a crate's
    // blast on an ally takes the shots. A bomb's blast does neither.
    EXPECT_FALSE(gm.GameOver);
    EXPECT_EQ(gm.KnifeOfLevel, 3);
}

TEST_F(BombTest, ItBouncesOffADeadEnemyAndRidesOnALivingOne) {
    for (const bool dead : {true, false}) {
        SCOPED_TRACE(dead ? "dead" : "living");
        startLevel("Level2", row(3, 1, 0));
        Stickman e = stickman("Char", {3, 0});
        e.enemy->IsDead = dead;
        BombScript& b = bomb({0, 0}, 3);
        b.gameObject().getComponent<rb::Rigidbody2D>()->setVelocity({20, 0});
        // At 20 units a second the bomb covers the 3 units to the limb in about 0.15 s, so 0.3 s
        // leaves time for the contact to be handled.
        runFor(0.3f);
        EXPECT_EQ(b.isCollided, !dead);
        EXPECT_EQ(b.gameObject().parent() == e.limb, !dead);
        // Riding means being a child of the limb with no body of its own; a bomb that kept its
        // body would go on being moved by physics.
        EXPECT_EQ(b.gameObject().getComponent<rb::Rigidbody2D>() == nullptr, !dead);
        EXPECT_EQ(played(&SoundControl::RagdollHitSound), dead ? 0 : 1);
        load("Level1");
    }
}

TEST_F(BombTest, TouchingAnAllyLosesTheLevelWithoutTheOffer) {
    GameManager& gm = startLevel("Level2", row(3, 2, 1));
    stickman("Allie", {3, 0}, false);
    BombScript& b = bomb({0, 0}, 3);
    b.gameObject().getComponent<rb::Rigidbody2D>()->setVelocity({20, 0});
    runFor(0.3f);
    EXPECT_TRUE(gm.GameOver);
    // The level starts with 3, 2 and 1 shots, so a sum of 0 means that every kind was taken, not
    // just the bombs.
    EXPECT_EQ(gm.KnifeOfLevel + gm.BombOfLevel + gm.BaloonOfLevel, 0);
    EXPECT_EQ(prefs.getInt("NoShop", 0), 1);
}

TEST_F(BombTest, BlastSetsOffTheCratesItReaches) {
    startLevel("Level2", row(3, 1, 0));
    // The crate is held by Ref because it destroys itself during the run, and a plain reference
    // could not be asked about that.
    const rb::Ref<TNTScript> tnt(crate({2, 0}, 0.5f));
    bomb({0, 0}, 1.01f, 3);
    runFor(0.2f);
    // Asked during the step, it goes off in the frame update after it, and
    // only its own blast removes it.
    EXPECT_FALSE(tnt.get());
}

TEST_F(BombTest, FuseLabelStaysAboveTheTumblingBomb) {
    startLevel("Level2", row(3, 1, 0));
    BombScript& b = bomb({2, 3}, 5);
    rb::Transform& label = b.TimeText->transform();
    // The label is a child of the bomb, one unit above it, so on its own it would circle the bomb
    // as it turns. The component added next has to undo that on each frame.
    label.setLocalPosition({0, 1, 0});
    add<RotateBombTImer>(label.gameObject());
    auto* body = b.gameObject().getComponent<rb::Rigidbody2D>();
    body->setAngularVelocity(400);
    body->setVelocity({3, 0});
    runFor(0.5f);
    const rb::Vec3 at = b.transform().position();
    EXPECT_NEAR(label.position().x, at.x, 1e-4);
    EXPECT_NEAR(label.position().y, at.y + 1, 1e-4);
    EXPECT_NEAR(label.eulerAngles().z, 0, 1e-4);
    // This guards the checks above: had the bomb not turned, the label would stay upright without
    // any help.
    EXPECT_GT(std::abs(b.transform().eulerAngles().z), 10);
}

using TntTest = ShotTest;

TEST_F(TntTest, ACrateExplodesOnceHoweverOftenItIsAsked) {
    startLevel("Level2", row(3, 0, 0));
    TNTScript& tnt = crate({0, 0});
    rb::Ref<rb::GameObject> o(tnt.gameObject());
    // The crate is asked in two ways, by the flag and by two direct calls, and all three requests
    // must end in a single effect and a single sound.
    tnt.Explode = true;
    tnt.Detonate();
    tnt.Detonate();
    runFor(0.2f);
    EXPECT_FALSE(o.get());
    EXPECT_EQ(count("Boom"), 1);
    EXPECT_EQ(played(&SoundControl::ExplosionSound), 1);
}

TEST_F(TntTest, TwoCratesSetEachOtherOffOnceEach) {
    startLevel("Level2", row(3, 0, 0));
    TNTScript& a = crate({0, 0}, 2, "TNT_A");
    TNTScript& b = crate({1.5f, 0}, 2, "TNT_B");
    rb::Ref<rb::GameObject> first(a.gameObject()), second(b.gameObject());
    // Only the first crate is lit. Its blast sets off the second, whose blast reaches back to the
    // first, so a crate that could go off again would push the counts above 2.
    a.Explode = true;
    runFor(0.3f);
    EXPECT_FALSE(first.get());
    EXPECT_FALSE(second.get());
    EXPECT_EQ(count("Boom"), 2);
    EXPECT_EQ(played(&SoundControl::ExplosionSound), 2);
}

TEST_F(TntTest, BlastOnAnAllyTakesTheShotsButDoesNotEndTheLevel) {
    GameManager& gm = startLevel("Level2", row(3, 2, 1));
    Stickman ally = stickman("Allie", {1.5f, 0}, false);
    crate({0, 0}).Explode = true;
    runFor(0.2f);
    EXPECT_FALSE(ally.hinge->enabled());
    EXPECT_EQ(gm.KnifeOfLevel + gm.BombOfLevel + gm.BaloonOfLevel, 0);
    EXPECT_FALSE(gm.GameOver);
    // NoShop stays 0 here, while a bomb touching an ally sets it to 1: the shots are gone in both
    // cases, but only the touch loses the level.
    EXPECT_EQ(prefs.getInt("NoShop", 0), 0);
}

TEST_F(TntTest, BlastKillsLivingEnemiesAndLeavesDeadOnesAlone) {
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "living");
        GameManager& gm = startLevel("Level2", row(3, 0, 0));
        // Only the limb is in reach: the first limb of a living enemy that a
        // blast reaches comes loose.
        Stickman e = stickman("Char", {1.2f, 0});
        e.enemy->IsDead = dead;
        gm.BadPeopleInScene = 1;
        crate({0, 0}, 1.5f).Explode = true;
        runFor(0.2f);
        EXPECT_TRUE(e.enemy->IsDead);
        // In the dead pass IsDead is true from the start, so the unchanged count and the hinge
        // still holding are what show that the blast left the enemy alone.
        EXPECT_EQ(gm.BadPeopleInScene, dead ? 1 : 0);
        EXPECT_EQ(e.hinge->enabled(), dead);
        load("Level1");
    }
}

TEST_F(TntTest, BlastMakesATickingBombGoOffNext) {
    startLevel("Level2", row(3, 1, 0));
    // Three frames take only about 0.05 s off a 10 s fuse, so a DelayTime below 1 can come only
    // from the crate's blast.
    BombScript& b = bomb({1.5f, 0}, 10);
    crate({0, 0}).Explode = true;
    frames(3);
    EXPECT_LT(b.DelayTime, 1);
    EXPECT_TRUE(b.explosionRadiusCollider->enabled());
}

TEST_F(TntTest, ASpikeSetsItOff) {
    startLevel("Level2", row(3, 0, 0));
    const rb::Ref<TNTScript> tnt(crate({0, 0}));
    tnt->gameObject().getComponent<rb::Rigidbody2D>()->setVelocity({10, 0});
    box("SpikeBall", {2, 0}, {1, 1});
    runFor(0.3f);
    EXPECT_FALSE(tnt.get());
}

}  // namespace
}  // namespace game_test
