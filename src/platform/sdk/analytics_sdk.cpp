#include "platform/sdk/analytics_sdk.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

namespace rb {

namespace {
AnalyticsSdk* currentSdk = nullptr;
}

AnalyticsSdk::AnalyticsSdk(const std::string& filePath) {
    if (!filePath.empty()) file_.open(filePath, std::ios::app);
}

void AnalyticsSdk::send(std::string_view eventName) {
    sent_.emplace_back(eventName);
    if (file_) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        nlohmann::json line{
            {"event", sent_.back()},
            {"time", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()}};
        file_ << line.dump() << '\n';
        file_.flush();
    }
    if (listener) listener(sent_.back());
}

int AnalyticsSdk::count(std::string_view eventName) const {
    return static_cast<int>(std::count(sent_.begin(), sent_.end(), eventName));
}

AnalyticsSdk& AnalyticsSdk::current() {
    static AnalyticsSdk fallback;  // events of a run without a host go nowhere
    return currentSdk ? *currentSdk : fallback;
}

void AnalyticsSdk::setCurrent(AnalyticsSdk* sdk) {
    currentSdk = sdk;
}

}  // namespace rb
