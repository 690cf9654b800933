#pragma once
// One simulation of a level from a fresh start, exactly as `ravelbrook sim`
// runs the script it writes down: a fresh store in memory, the virtual clocks
// at their defaults, the real pointer path, nothing drawn. Every command it
// carries out is kept as a line of that script. One game runs in a process
// at a time (the engine has one current runtime).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/solver/shot.h"
#include "platform/core/math.h"

class EnemyScript;

namespace rb {

class HeadlessGame;
class Rigidbody2D;

// The level as its counters show it.
struct LevelStatus {
    int enemies = 0;
    int shots[kShotKinds] = {};  // left, by kind
    bool allyHit = false;        // GameManager.GameOver
    bool ended = false;          // PlayerController.isEnd: a win or a loss is on its way
    bool won = false;            // the win screen is open
    bool lost = false;           // an ally was hit, or the loss is shown (offer or game over)

    int shotsLeft() const { return shots[0] + shots[1] + shots[2] + shots[3]; }
};

// What the last shot did to the world, for ranking shots that won nothing yet.
struct ShotEffect {
    int bodiesMoved = 0;          // bodies of the level that moved by a unit or went away
    float closestToEnemy = 1e9f;  // nearest a new body (the shot) came to a living enemy
    std::uint64_t signature = 0;  // the level's bodies, roughly: equal for the same outcome
};

class LevelRun {
public:
    // Frames of the longest wait for the world to come to rest after a shot.
    static constexpr int kMostSettleFrames = 360;
    static constexpr int kFramesPerWaitStep = 3;  // waits are whole multiples of 0.05 s
    static constexpr int kMostAdFrames = 600;     // the longest a full-screen ad is waited out

    explicit LevelRun(std::string level);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    // Loads the level and runs its first frame; false with an error when the
    // level cannot be loaded or has no level state.
    bool load(std::string& error);
    // Selects the shot's kind when it is not selected and fires it (its delay
    // is the caller's). False when the level is over or the kind has no shots left.
    bool fire(const Shot& shot);
    // Runs until the world rests or the outcome is decided, at most `most`
    // frames (rounded up to wait steps); returns the frames it ran.
    int settle(int most = kMostSettleFrames);
    // Once the last enemy is down: runs until the win screen opens or the
    // level is lost after all.
    void finish();

    // Runs frames as a `wait` of the script.
    void wait(int frames);
    // Something still moves: a driven platform, or a body not at rest.
    bool worldMoves();

    LevelStatus status();
    int framesRun() const { return framesRun_; }
    const ShotEffect& lastEffect() const { return effect_; }
    // A hash of everything in the running scene, the store and game time.
    std::uint64_t worldHash();
    // Where the archer aims from and the middle of the enemies, at load.
    Vec2 archer() const { return archer_; }
    Vec2 enemies() const { return enemies_; }

    // The commands run so far, as a scenario script.
    std::string transcript() const;
    // Adds the lines that check a win with three stars.
    void expectWin();

private:
    void command(const std::string& line);
    bool quiet();
    bool adShowing() const;
    void trackShot();
    void noteBodies();

    std::string level_;
    std::unique_ptr<HeadlessGame> host_;
    std::vector<std::string> lines_;
    int pendingWait_ = 0;  // frames run but not yet written down
    int framesRun_ = 0;
    ShotEffect effect_;
    Vec2 archer_;
    Vec2 enemies_;
    struct Body;
    std::vector<Body> levelBodies_;  // the level's own bodies, where the last shot found them
    std::vector<const Rigidbody2D*> beforeShot_;  // every body when it was fired, sorted
    // Reused by the checks of every few frames.
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> parts_;
    std::vector<EnemyScript*> enemyScripts_;
};

}  // namespace rb
