// The endless run in a small scene: stand points, a bare enemy template and
// the shared shot state, with the real store behind the score.
#include "infinite/EndlessRun.h"

#include "game/game_fixture.h"
#include "game/shared_words.h"
#include "infinite/endless_rules.h"

namespace {

// SetUp builds everything except the run itself. A test writes its stored scores first and then
// calls start, so the run begins with those values in place.
class EndlessRunTest : public game_test::GameTest {
protected:
    void SetUp() override {
        load("Level1");
        enemyPrefab =
            &templ("Enemy", {{"name", "Enemy"}, {"components", {{{"type", "EnemyScript"}}}}});
        // The friend has no behaviour that could notice an arrow, so the tests imitate a hurt
        // friend by setting the manager's flags.
        friendPrefab = &templ("Ally", {{"name", "Ally"}});
        gm = &add<GameManager>(object("GameManager"));
        // The manager is disabled and serves as shared state: the run and the tests both read and
        // write its arrow count and flags.
        gm->setEnabled(false);
        rb::GameObject& spots = object("Spots");
        for (int i = 0; i < 3; ++i) {
            rb::GameObject& s = object("Spot" + std::to_string(i), &spots.transform());
            // The spots stand at x 0, 10 and 20, which puts their friend places at -5, 5 and 15.
            // No two places share an x, so a position tells which spot was used.
            s.transform().setPosition({i * 10.0f, 0, 0});
            // Every spot has room for a friend, 5 units before it.
            object("Friend", &s.transform()).transform().setLocalPosition({-5, 0, 0});
            spotList.push_back(&s.transform());
        }
        hud = &object("Hud");
        end = &object("End");
        score = &object("Score").addComponent<rb::Text>();
        arrows = &object("Arrows").addComponent<rb::Text>();
        reason = &object("Reason").addComponent<rb::Text>();
        best = &object("Best").addComponent<rb::Text>();
    }

    EndlessRun& start() {
        EndlessRun& run = add<EndlessRun>(object("EndlessUi"), [&](EndlessRun& r) {
            r.EnemyPrefab = enemyPrefab;
            r.FriendPrefab = friendPrefab;
            for (rb::Transform* t : spotList) r.spots.emplace_back(t);
            r.PlayHud = hud;
            r.EndUi = end;
            r.ScoreText = score;
            r.ArrowsText = arrows;
            r.Reason = reason;
            r.BestScore = best;
        });
        // After this frame the first enemy stands and the quiver is filled. Tests rely on both as
        // soon as start returns.
        frame();
        return run;
    }

    void killCurrent(EndlessRun& run) {
        EnemyScript* e = run.enemy.get();
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_NE(e, nullptr) << "no enemy stands";
        // The run takes note of the death during a later frame, so let a frame pass before
        // checking the score or the arrows.
        EnemyScript::Kill(e);
    }

    rb::GameObject* enemyPrefab = nullptr;
    rb::GameObject* friendPrefab = nullptr;
    GameManager* gm = nullptr;
    std::vector<rb::Transform*> spotList;
    rb::GameObject* hud = nullptr;
    rb::GameObject* end = nullptr;
    rb::Text* score = nullptr;
    rb::Text* arrows = nullptr;
    rb::Text* reason = nullptr;
    rb::Text* best = nullptr;
};

TEST_F(EndlessRunTest, TheNextEnemyAppearsElsewhereOnceTheLastHasFallen) {
    EndlessRun& run = start();
    EXPECT_TRUE(gm->IsKnife);
    EXPECT_EQ(gm->KnifeOfLevel, run.startArrows);
    // A Ref rather than a plain pointer, because it reads as null once the enemy is destroyed,
    // which is checked at the end.
    rb::Ref<EnemyScript> first = run.enemy;
    ASSERT_NE(first.get(), nullptr);
    EXPECT_EQ(first->transform().position().x, 0) << "the first enemy takes the first spot";

    // One arrow is taken by hand since nothing is really shot. The kill gives it back, so the
    // count must return to exactly startArrows.
    gm->KnifeOfLevel -= 1;  // the shot that kills him
    killCurrent(run);
    frame();
    EXPECT_EQ(run.Score, 1);
    EXPECT_EQ(score->text, "1");
    EXPECT_EQ(gm->KnifeOfLevel, run.startArrows) << "a kill gives its arrow back";
    EXPECT_EQ(run.enemy.get(), nullptr) << "nobody new while he falls";

    // The extra tenth of a second carries the clock past the delay, so the check does not hang on
    // the exact frame.
    runFor(run.spawnDelay + 0.1f);
    ASSERT_NE(run.enemy.get(), nullptr);
    EXPECT_FALSE(run.enemy->IsDead);
    EXPECT_NE(run.enemy->transform().position().x, 0) << "not the same spot twice in a row";
    EXPECT_EQ(first.get(), nullptr) << "the fallen one is cleared away";
    EXPECT_FALSE(run.Over);
}

TEST_F(EndlessRunTest, KillsRaiseTheStoredBestButNeverLowerIt) {
    // The three kills below take the score to 1, 2 and 3 against a stored 2: lower, equal, then
    // higher. Only the third may change the store.
    keys::inf_Score.set(2);
    EndlessRun& run = start();
    killCurrent(run);
    frame();
    EXPECT_EQ(keys::inf_Score.get(), 2) << "one kill does not beat two";
    runFor(run.spawnDelay + 0.1f);
    killCurrent(run);
    frame();
    runFor(run.spawnDelay + 0.1f);
    killCurrent(run);
    frame();
    EXPECT_EQ(keys::inf_Score.get(), 3) << "raised as soon as it is beaten";

    // The new best is already stored by now. Emptying the quiver just brings up the end panel,
    // which must still know that the record fell during this run.
    gm->KnifeOfLevel = 0;
    runFor(run.endDelay + 0.1f);
    EXPECT_TRUE(end->activeSelf());
    EXPECT_EQ(best->text, "New best!");
}

TEST_F(EndlessRunTest, AnEmptyQuiverEndsTheRunWithTheScoreShown) {
    // Nine is out of reach for the single kill below, so the panel must show the old best and the
    // store must keep it.
    keys::inf_Score.set(9);
    EndlessRun& run = start();
    killCurrent(run);
    frame();
    gm->KnifeOfLevel = 0;  // three misses
    frame();
    EXPECT_FALSE(end->activeSelf()) << "the panel waits for the last arrow to land";
    runFor(run.endDelay + 0.1f);
    EXPECT_TRUE(run.Over);
    EXPECT_TRUE(PlayerController::isEnd) << "no more aiming";
    EXPECT_TRUE(end->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_EQ(reason->text, run.outOfArrows);
    EXPECT_EQ(best->text, "Best: 9");
    EXPECT_EQ(keys::inf_Score.get(), 9);
    EXPECT_EQ(run.enemy.get(), nullptr) << "no enemy comes after the end";
}

TEST_F(EndlessRunTest, AHurtFriendEndsTheRunAndClearsTheLevelsMark) {
    EndlessRun& run = start();
    // What an arrow in a friend does.
    gm->GameOver = true;
    // The empty quiver would end the run by itself too. The reason text checked below shows that
    // the hurt friend takes precedence.
    gm->KnifeOfLevel = 0;
    // Set beforehand so that the run has something to clear. Left at 1, it would carry over into
    // the next level's loss.
    keys::NoShop.set(1);
    killCurrent(run);  // a second arrow still on its way kills
    frame();
    EXPECT_EQ(gm->KnifeOfLevel, 0) << "no arrow back after a friend was hurt";
    runFor(run.endDelay + 0.1f);
    EXPECT_TRUE(run.Over);
    EXPECT_EQ(reason->text, run.friendHurt);
    EXPECT_EQ(keys::NoShop.get(), 0) << "a level's next loss still offers a shot";
}

TEST_F(EndlessRunTest, AKillDuringTheEndsDelayPlaysOn) {
    EndlessRun& run = start();
    gm->KnifeOfLevel = 0;
    // This frame sees the empty quiver and starts the end's delay, so the kill that follows falls
    // inside it.
    frame();
    killCurrent(run);  // the last arrow was slower than the check
    runFor(run.endDelay + 0.1f);
    EXPECT_FALSE(run.Over);
    EXPECT_FALSE(end->activeSelf());
    // The kill's arrow lifts the count from 0 to 1. The end is judged again when its delay has
    // passed, and by then the quiver is no longer empty.
    EXPECT_EQ(gm->KnifeOfLevel, 1);
}

TEST_F(EndlessRunTest, AFriendStandsAtHisSpotsPlaceAndGoesWithHisEnemy) {
    EndlessRun& run = start();
    int guarded = 0;
    // Enemy 0 already stands after start, so n is the number of the enemy that the coming kill
    // brings in.
    for (int n = 1; n < 12; ++n) {
        // This may be empty because no friend stood there, in which case the check on it below
        // passes without proving anything.
        rb::Ref<rb::GameObject> before = run.friendInWay;
        killCurrent(run);
        frame();
        runFor(run.spawnDelay + 0.1f);
        ASSERT_NE(run.enemy.get(), nullptr);
        EXPECT_EQ(before.get(), nullptr) << "the last friend left with his enemy, enemy " << n;
        if (rb::GameObject* f = run.friendInWay.get()) {
            ++guarded;
            EXPECT_GE(n, endless::kFirstGuarded);
            // The 5 is the distance at which SetUp placed each spot's friend place.
            EXPECT_FLOAT_EQ(f->transform().position().x, run.enemy->transform().position().x - 5);
        }
    }
    // Without this, a run in which no friend ever came would skip the checks above and still pass.
    EXPECT_GT(guarded, 0);
}

TEST_F(EndlessRunTest, EachRunSeedsFromTheRunsBegunSoFar) {
    keys::inf_Runs.set(4);
    EndlessRun& run = start();
    // The seed is the counter's value before this run is added to it: 4 gives seed 4 and leaves 5
    // in the store.
    EXPECT_EQ(run.seed, 4);
    EXPECT_EQ(keys::inf_Runs.get(), 5);
}

}  // namespace
