/*
 * Finds, reads and replays the scenario script stored for a level. readSolution relies on
 * solutionPath returning an empty path for a bad name, and changes `text` only on success.
 * replayScript takes the text itself, so it can run any script.
 */
#include "app/solver/stored_solution.h"

#include <fstream>
#include <sstream>

#include "app/game_host.h"
#include "app/solver/headless_game.h"
#include "app/solver/world_hash.h"
#include "game/shared_words.h"

namespace rb {

std::string solutionPath(const std::string& level) {
    if (!scenes::isLevel(level)) return {};
    return GameHost::defaultAssetsDir() + "/solutions/" + level + ".txt";
}

bool readSolution(const std::string& level, std::string& text, std::string& error) {
    const std::string path = solutionPath(level);
    if (path.empty()) {
        error = "'" + level + "' is not a level name (Level1 to Level60)";
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        error = "no stored solution for " + level + " (" + path + ")";
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

int shotsIn(const std::string& script) {
    std::istringstream lines(script);
    int shots = 0;
    // Only lines that begin with "aim " count; an indented one does not.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("aim ", 0) == 0) ++shots;
    return shots;
}

Replay replayScript(const std::string& text) {
    Replay r;
    HeadlessGame game;
    r.status = game.run(text);
    // Hashed while `game` is still alive, as the runtime belongs to it.
    r.hash = worldHash(game.runtime());
    r.ran = true;
    return r;
}

}  // namespace rb
