#pragma once
// What the game hands the ads SDK and gets back: requests, errors, and the
// handles of loaded ads and banner views.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace rb {

enum class AdFormat { Interstitial, Rewarded, Banner };

// Every load builds a new one; keywords target it.
struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdError {
    int code = 0;
    std::string message;
    // The text the game writes to its log.
    std::string text() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

// A banner's size: the adaptive banner for the current orientation at a width
// in screen pixels (0: the full width).
struct AdSize {
    int width = 0;
    static AdSize fullWidthAdaptive() { return {}; }
};

enum class AdPosition { Bottom, Top };

// A loaded interstitial or rewarded ad, or a banner view. Its state changes on
// the SDK's thread as well as the main thread, so it is atomic.
class Ad {
public:
    enum class State { Loading, Loaded, Shown, Destroyed };

    Ad(AdFormat format, std::string unitId, int id)
        : format_(format), unitId_(std::move(unitId)), id_(id) {}

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    int id() const { return id_; }
    State state() const { return state_.load(); }
    void setState(State s) { state_.store(s); }
    // Changes the state only from `expected`; false (and `expected` the state) otherwise.
    bool compareAndSetState(State& expected, State s) {
        return state_.compare_exchange_strong(expected, s);
    }

    AdPosition position = AdPosition::Bottom;  // banners
    std::vector<std::string> keywords;         // of the request that loaded it

private:
    const AdFormat format_;
    const std::string unitId_;
    const int id_;
    std::atomic<State> state_{State::Loading};
};

using AdHandle = std::shared_ptr<Ad>;

}  // namespace rb
