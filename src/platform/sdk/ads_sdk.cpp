/*
 * Simulates ad loads, shows and rewards on a clock that only advance() moves. The game's calls
 * settle each outcome at once, then post the answer as a job due later; thread_ runs it when the
 * clock gets there, and handOver() queues the callback for the main thread if a queue is set. The
 * full-screen ad lives in showing_, whose earn and close times advance() checks before it lets the
 * thread run. Banners bypass showing_: their own state says whether they are on screen.
 */
#include "platform/sdk/ads_sdk.h"

#include <algorithm>
#include <cmath>

#include "platform/core/async.h"

namespace rb {

namespace {

AdsSdk* currentSdk = nullptr;

const char* formatName(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
    }
    return "ad";
}

// Rounds to the nearest millisecond, so 0.5 s gives 500 and a product just under a whole number is
// not cut down.
std::int64_t msOf(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * 1000.0));
}

// On the SDK's thread: the callback goes to the main thread, when there is one.
void handOver(MainThreadQueue* queue, std::function<void()> callback) {
    if (queue)
        queue->post(std::move(callback));
    else
        callback();
}

}  // namespace

AdsSdk::AdsSdk(Settings settings, SdkThread::Runs runs) : settings_(settings), thread_(runs) {}

AdsSdk::~AdsSdk() {
    // Another instance may have become current since; its registration must survive this one's
    // end.
    if (currentSdk == this) currentSdk = nullptr;
}

AdsSdk* AdsSdk::current() {
    return currentSdk;
}

void AdsSdk::setCurrent(AdsSdk* sdk) {
    currentSdk = sdk;
}

void AdsSdk::deliver(std::int64_t dueMs, std::function<void()> fn) {
    // The queue is captured when the job is posted, so the job does not read queue_ from the SDK's
    // thread, and deliverTo() affects only later calls.
    thread_.post(dueMs, [queue = queue_, fn = std::move(fn)] { handOver(queue, fn); });
}

// Loads asked for before initialisation is complete wait for it.
std::int64_t AdsSdk::readyMs() const {
    // With a latency of 200, initialize() at 0 completes at 200, so a load asked for at 50 is
    // ready at 400. If initialize() was not called, the load counts from now.
    const std::int64_t start = initializedMs_ ? std::max(*initializedMs_, now_) : now_;
    return start + std::max(0, settings_.latencyMs);
}

void AdsSdk::initialize(Done onComplete) {
    // Only the first call sets the completion time; later calls reuse it, or now if it has passed.
    if (!initializedMs_) initializedMs_ = now_ + std::max(0, settings_.latencyMs);
    deliver(std::max(*initializedMs_, now_), std::move(onComplete));
}

std::optional<AdError> AdsSdk::nextLoadError(const std::string& unitId) {
    // An empty unit id fails before the script or the random sequence is touched, so neither loses
    // a step.
    if (unitId.empty()) return AdError{1, "Invalid request: no ad unit identifier."};
    Outcome o = Outcome::Fill;
    if (!loadScript_.empty()) {
        o = loadScript_.front();
        loadScript_.pop_front();
    } else {
        const double rate = std::clamp(settings_.fillRate, 0.0, 1.0);
        const double draw =
            static_cast<double>(fill_() - fill_.min()) / (fill_.max() - fill_.min());
        // The draw runs from 0 to 1 with both ends possible: a rate of 0 never fills, and a rate
        // of 1 needs its own test because a draw of exactly 1 is not below it.
        o = draw < rate || rate >= 1 ? Outcome::Fill : Outcome::Fail;
    }
    if (o == Outcome::Fill) return std::nullopt;
    return AdError{3, "No fill."};
}

void AdsSdk::load(AdFormat format, const std::string& unitId, const AdRequest& request,
                  Loaded done) {
    auto ad = std::make_shared<Ad>(format, unitId, ++nextId_);
    ad->keywords = request.keywords;
    // Decided here rather than in the job, so script entries and random draws are used up in the
    // order of the calls, not by thread timing.
    std::optional<AdError> error = nextLoadError(unitId);
    thread_.post(readyMs(), [queue = queue_, ad, error, done = std::move(done)] {
        Ad::State loading = Ad::State::Loading;
        if (!error) ad->compareAndSetState(loading, Ad::State::Loaded);
        handOver(queue, [ad, error, done] { done(error ? nullptr : ad, error); });
    });
}

bool AdsSdk::canShow(const AdHandle& ad) const {
    return ad && ad->format() != AdFormat::Banner && ad->state() == Ad::State::Loaded && !showing_;
}

void AdsSdk::show(const AdHandle& ad, Earned onEarned) {
    // A refused show uses no script entry and never calls onEarned.
    if (!canShow(ad)) return;
    ad->setState(Ad::State::Shown);
    Outcome o = Outcome::Earn;
    if (!showScript_.empty()) {
        o = showScript_.front();
        showScript_.pop_front();
    }
    Showing s;
    s.ad = ad;
    s.shownMs = now_;
    s.onEarned = std::move(onEarned);
    const bool rewarded = ad->format() == AdFormat::Rewarded;
    if (o == Outcome::Close) {
        // earnMs stays -1, so the next advance() closes the ad without a reward.
        s.closeMs = now_;
    } else if (settings_.playerCloses) {
        if (rewarded) s.earnMs = now_ + msOf(settings_.rewardSeconds);
    } else {
        s.closeMs = now_ + msOf(settings_.closeSeconds);
        // Both fall due together; advance() tests the reward first, so it is earned before the ad
        // goes.
        if (rewarded) s.earnMs = s.closeMs;
    }
    showing_ = std::move(s);
}

void AdsSdk::destroy(const AdHandle& ad) {
    if (!ad) return;
    // A banner load still pending finds the state no longer Loading and leaves it alone.
    ad->setState(Ad::State::Destroyed);
    bannerFailed_.erase(ad->id());
    if (showing_ && showing_->ad == ad) showing_.reset();
}

std::string AdsSdk::responseInfo(const AdHandle& ad) const {
    if (!ad) return "none";
    std::string info = std::string("simulated ") + formatName(ad->format()) + " ad " +
                       std::to_string(ad->id()) + " for ad unit " + ad->unitId();
    for (const std::string& k : ad->keywords) info += ", keyword " + k;
    return info;
}

AdHandle AdsSdk::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
    (void)size;
    auto banner = std::make_shared<Ad>(AdFormat::Banner, unitId, ++nextId_);
    banner->position = position;
    // The list holds weak pointers, so it does not keep a banner alive; entries whose banner is
    // gone are dropped here.
    std::erase_if(banners_, [](const std::weak_ptr<Ad>& b) { return b.expired(); });
    banners_.push_back(banner);
    return banner;
}

void AdsSdk::setLoadFailedHandler(const AdHandle& banner, Failed handler) {
    if (banner) bannerFailed_[banner->id()] = std::move(handler);
}

void AdsSdk::loadBanner(const AdHandle& banner, const AdRequest& request) {
    if (!banner) return;
    (void)request;
    std::optional<AdError> error = nextLoadError(banner->unitId());
    const auto handler = bannerFailed_.find(banner->id());
    // The handler is copied now, on the caller's thread, so the job never reads the map, and a
    // handler set later serves only later loads.
    Failed failed = handler != bannerFailed_.end() ? handler->second : Failed{};
    thread_.post(readyMs(), [queue = queue_, banner, error, failed] {
        if (!error) {
            // A banner destroyed while it loaded stays gone.
            Ad::State loading = Ad::State::Loading;
            banner->compareAndSetState(loading, Ad::State::Shown);
            return;
        }
        if (failed) handOver(queue, [failed, e = *error] { failed(e); });
    });
}

std::vector<AdHandle> AdsSdk::shownBanners() const {
    std::vector<AdHandle> out;
    for (const auto& weak : banners_)
        if (AdHandle b = weak.lock(); b && b->state() == Ad::State::Shown) out.push_back(b);
    return out;
}

bool AdsSdk::bannerShown() const {
    return std::any_of(banners_.begin(), banners_.end(), [](const std::weak_ptr<Ad>& weak) {
        const AdHandle b = weak.lock();
        return b && b->state() == Ad::State::Shown;
    });
}

void AdsSdk::script(Outcome next) {
    (next == Outcome::Fill || next == Outcome::Fail ? loadScript_ : showScript_).push_back(next);
}

double AdsSdk::countdownSeconds() const {
    // Zero also stands for no countdown at all. With earnMs at 5000 and the clock at 3200 the
    // result is 1.8.
    if (!showing_ || showing_->earnMs < 0 || showing_->earned) return 0;
    return std::max<double>(0, static_cast<double>(showing_->earnMs - now_) / 1000.0);
}

void AdsSdk::closeShown() {
    showing_.reset();
}

void AdsSdk::advance(std::int64_t nowMs) {
    // The clock never runs backwards, even if an earlier time is passed in.
    now_ = std::max(now_, nowMs);
    if (showing_) {
        Showing& s = *showing_;
        if (!s.earned && s.earnMs >= 0 && now_ >= s.earnMs) {
            s.earned = true;
            // Posted as due now, before thread_.advance() below, so the reward callback runs in
            // this same step.
            if (s.onEarned) deliver(now_, s.onEarned);
        }
        if (s.closeMs >= 0 && now_ >= s.closeMs) showing_.reset();
    }
    thread_.advance(now_, settings_.settleEachFrame);
}

}  // namespace rb
