// The soak: random play over every designed level, headless, for a given time.
//
//     build/tests/soak [--seconds 60] [--seed N] [--data-dir DIR] [--trace]
//
// It plays as a careless player would, through the scenario commands (the real
// pointer path): shots at random angles and strengths, presses on whatever
// button is showing, waits, loads of other levels, hearts topped up when they
// run out. After every action it checks the rules that must always hold:
// no negative enemy count, stars and won flags that only rise, hearts that
// change only by the rules, gold never below 0, the debug log and the analytics
// list and files within their bounds. Memory in use is sampled after every
// level load and must stay flat once every level has been seen. Exit 0 with a
// summary line, or 1 naming the first rule broken.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <regex>
#include <set>
#include <streambuf>
#include <string>
#include <vector>

#include "app/bench_level.h"
#include "app/field_path.h"
#include "app/game_host.h"
#include "app/scenario_platform_commands.h"
#include "app/scenario_runner.h"
#include "app/scenario_script.h"
#include "platform/core/log.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/ui/button.h"

namespace rb {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class NullBuffer final : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

bool preciseMemory() {
    return ::mallinfo2().uordblks > 0;
}

// Bytes in use: the allocator's count where it keeps one, else the resident size.
long long memoryInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    if (info.uordblks > 0) return static_cast<long long>(info.uordblks + info.hblkhd);
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<long long>(resident) * ::sysconf(_SC_PAGESIZE);
}

std::string objectPath(const GameObject& o) {
    std::string path = o.name();
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

struct Totals {
    long long actions = 0, loads = 0, shots = 0, clicks = 0, frames = 0, refills = 0;
};

class Soak {
public:
    // The levels are found before the soak's own game starts: one runtime at a time.
    Soak(std::vector<std::string> levels, const std::string& dataDir, unsigned seed)
        : host_(options(dataDir, wall_, device_)),
          out_(&null_),
          runner_(host_, wall_, device_, out_),
          random_(seed),
          levels_(std::move(levels)),
          dataDir_(dataDir) {
        addPlatformScenarioCommands(host_, runner_);
        host_.runtime().log().echoToStderr = false;
    }

    bool trace = false;  // every command to stderr: a failing run as a script

    int run(double seconds) {
        if (levels_.empty()) return broken("no designed level found in the content") ? 0 : 1;
        const auto start = Clock::now();
        const auto end = start + std::chrono::duration<double>(seconds);
        const auto warm = start + std::chrono::duration<double>(seconds * 0.3);
        command("pref FirstOpen 1");
        command("pref Health 5");
        remember();
        while (Clock::now() < end) {
            act();
            if (!check()) return 1;
            if (justLoaded_) sampleMemory(Clock::now() >= warm);
        }
        // The floor of memory in use, early and late: what a load keeps depends
        // on which scenes are still cached beside it, but a leak raises the floor.
        long long drift = 0;
        if (samples_.size() >= 6) {
            const auto third = static_cast<std::ptrdiff_t>(samples_.size() / 3);
            drift = *std::min_element(samples_.end() - third, samples_.end()) -
                    *std::min_element(samples_.begin(), samples_.begin() + third);
        }
        std::printf(
            "soak: %.0f s, %.0f s of game time, %zu designed levels, %lld actions (%lld loads, "
            "%lld shots, %lld clicks, %lld waits, %lld refills); memory in use %.1f MB, drift "
            "%.2f MB; log %zu entries, %zu events kept\n",
            std::chrono::duration<double>(Clock::now() - start).count(),
            host_.runtime().time().gameTime, levels_.size(), totals_.actions, totals_.loads,
            totals_.shots, totals_.clicks, totals_.frames, totals_.refills,
            memoryInUse() / 1048576.0, drift / 1048576.0, host_.runtime().log().entries().size(),
            host_.analytics().recent().size());
        // Under a sanitizer the allocator keeps no count and resident memory
        // holds its quarantine: the drift is shown but not judged.
        if (drift > kMaxDrift && preciseMemory()) {
            broken("memory in use grew by " + std::to_string(drift) +
                   " bytes from the early loads to the late ones");
            return 1;
        }
        return 0;
    }

private:
    // The smallest loads late and early differ by a few hundred kilobytes at most.
    static constexpr long long kMaxDrift = 1LL << 20;

    // The game runs on the clocks the scenario runner moves with its frames.
    static GameHostOptions options(const std::string& dataDir, const WallClock& wall,
                                   const DeviceClock& device) {
        GameHostOptions o;
        o.dataDir = dataDir;
        o.wallClock = &wall;
        o.deviceClock = &device;
        return o;
    }

    bool command(const std::string& line) {
        ScenarioScript script;
        std::string error;
        if (!script.parse(line, error)) {
            std::fprintf(stderr, "soak: cannot parse '%s': %s\n", line.c_str(), error.c_str());
            std::exit(2);
        }
        ++totals_.actions;
        if (trace) std::fprintf(stderr, "%s\n", line.c_str());
        return runner_.run(script) == 0;
    }

    bool inLevel() {
        const std::string& scene = host_.runtime().activeScene().name();
        return std::find(levels_.begin(), levels_.end(), scene) != levels_.end();
    }

    void act() {
        justLoaded_ = false;
        heartsGiven_ = false;
        const std::string before = host_.runtime().activeScene().name();
        if (host_.prefs().getInt("Health", 0) <= 0) {
            command("pref Health 5");
            heartsGiven_ = true;
            ++totals_.refills;
        }
        const unsigned roll = random_() % 100;
        if (!inLevel() ? roll < 70 : roll < 4) {
            command("load " + levels_[random_() % levels_.size()]);
            ++totals_.loads;
        } else if (inLevel() && roll < 60) {
            const int angle = static_cast<int>(random_() % 181) - 90;
            const double strength = 0.2 + (random_() % 81) / 100.0;
            command("aim " + std::to_string(angle) + " " + std::to_string(strength));
            ++totals_.shots;
        } else if (roll < 85) {
            std::vector<Button*> buttons;
            host_.runtime().findObjectsOfType(buttons);
            std::erase_if(buttons, [](Button* b) { return !b->acceptsPress(); });
            // A window that is open (pause, loss, win, offer) mostly gets the press.
            std::vector<Button*> windows = buttons;
            std::erase_if(windows, [](Button* b) {
                return objectPath(b->gameObject()).find("HUD/") != std::string::npos;
            });
            const std::vector<Button*>& pick =
                !windows.empty() && random_() % 5 ? windows : buttons;
            if (!pick.empty()) {
                command("click " + objectPath(pick[random_() % pick.size()]->gameObject()));
                ++totals_.clicks;
            }
        } else {
            command("frames " + std::to_string(10 + random_() % 170));
            ++totals_.frames;
        }
        command("frames " + std::to_string(random_() % 90));
        justLoaded_ = host_.runtime().activeScene().name() != before;
    }

    // The rules of saved progress and of the level state that every action keeps.
    bool check() {
        PrefStore& prefs = host_.prefs();
        Runtime& rt = host_.runtime();
        if (inLevel()) {
            FieldPath path(rt);
            Json enemies;
            std::string error;
            if (path.read("GameManager.BadPeopleInScene", enemies, error) && enemies.is_number() &&
                enemies.get<int>() < 0)
                return broken("GameManager.BadPeopleInScene is " + enemies.dump());
        }
        static const std::regex starKey("Level[0-9]+_stars");
        static const std::regex wonKey("Level[0-9]+");
        for (const auto& [key, value] : prefs.snapshot()) {
            const int* v = std::get_if<int>(&value);
            if (!v) continue;
            const bool stars = std::regex_match(key, starKey);
            const bool won = !stars && std::regex_match(key, wonKey);
            if (!stars && !won) continue;
            const auto seen = progress_.find(key);
            if (seen != progress_.end() && *v < seen->second)
                return broken(key + " fell from " + std::to_string(seen->second) + " to " +
                              std::to_string(*v));
            if (won && *v != 1) return broken(key + " is " + std::to_string(*v) + ", not 1");
            progress_[key] = *v;
        }
        const int hearts = prefs.getInt("Health", 0);
        const bool inMenu = rt.activeScene().buildIndex() == 0;
        if (hearts < health_ - 1)
            return broken("hearts fell from " + std::to_string(health_) + " to " +
                          std::to_string(hearts) + " in one action");
        if (hearts > health_ && !heartsGiven_ && !inMenu)
            return broken("hearts rose from " + std::to_string(health_) + " to " +
                          std::to_string(hearts) + " outside the main menu");
        health_ = hearts;
        if (prefs.getInt("Gold", 0) < 0)
            return broken("gold is " + std::to_string(prefs.getInt("Gold", 0)));
        if (rt.log().entries().size() > Log::kKeptEntries)
            return broken("the debug log keeps " + std::to_string(rt.log().entries().size()) +
                          " entries");
        if (host_.analytics().recent().size() > AnalyticsSdk::kKeptEvents)
            return broken("the analytics list keeps " +
                          std::to_string(host_.analytics().recent().size()) + " events");
        if (!dataDir_.empty()) {
            std::error_code ec;
            const auto events = fs::file_size(fs::path(dataDir_) / "analytics.jsonl", ec);
            if (!ec && static_cast<long>(events) > AnalyticsSdk::kMaxFileBytes)
                return broken("analytics.jsonl holds " + std::to_string(events) + " bytes");
            const auto log = fs::file_size(GameHost::logFilePath(dataDir_), ec);
            if (!ec && static_cast<long>(log) > Log::kMaxFileBytes + 4096)
                return broken("the log file holds " + std::to_string(log) + " bytes");
        }
        return true;
    }

    void remember() {
        health_ = host_.prefs().getInt("Health", 0);
        check();
    }

    void sampleMemory(bool warm) {
        if (!warm) return;
        // A level's first few loads after warm-up fill caches and pools.
        if (++loadsSeen_[host_.runtime().activeScene().name()] <= 3) return;
        samples_.push_back(memoryInUse());
    }

    // Says which rule broke; false, so that check() can return it.
    bool broken(const std::string& what) {
        std::fprintf(stderr, "soak: %s (after %lld actions, in %s)\n", what.c_str(),
                     totals_.actions, host_.runtime().activeScene().name().c_str());
        return false;
    }

    ManualWallClock wall_;
    ManualDeviceClock device_;
    GameHost host_;
    NullBuffer null_;
    std::ostream out_;
    ScenarioRunner runner_;
    std::mt19937 random_;
    std::vector<std::string> levels_;
    std::string dataDir_;
    Totals totals_;
    std::map<std::string, int> progress_;  // stars and won flags seen so far
    int health_ = 0;
    bool heartsGiven_ = false;
    bool justLoaded_ = false;
    std::map<std::string, int> loadsSeen_;
    std::vector<long long> samples_;  // memory in use after each load, in order
};

}  // namespace
}  // namespace rb

int main(int argc, char** argv) {
    double seconds = 60;
    unsigned seed = 1;
    std::string dataDir;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--seconds" && hasValue) {
            seconds = std::atof(argv[++i]);
        } else if (a == "--seed" && hasValue) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (a == "--data-dir" && hasValue) {
            dataDir = argv[++i];
        } else if (a == "--trace") {
            trace = true;
        } else {
            std::fprintf(stderr,
                         "usage: soak [--seconds N] [--seed N] [--data-dir DIR] [--trace]\n");
            return 2;
        }
    }
    if (!(seconds > 0)) {
        std::fprintf(stderr, "soak: --seconds needs a time above 0\n");
        return 2;
    }
    const bool ownDir = dataDir.empty();
    if (ownDir)
        dataDir =
            (std::filesystem::temp_directory_path() / ("rb-soak-" + std::to_string(::getpid())))
                .string();
    int status = 0;
    {
        rb::Soak soak(rb::designedLevels(rb::GameHost::defaultAssetsDir()), dataDir, seed);
        soak.trace = trace;
        status = soak.run(seconds);
    }
    std::error_code ec;
    if (ownDir) std::filesystem::remove_all(dataDir, ec);
    return status;
}
