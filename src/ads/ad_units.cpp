/*
 * Each call looks its value up by key in the shared configuration and caches nothing here; the
 * full-screen placements copy their identifiers at construction.
 */
#include "ads/ad_units.h"

#include "platform/device/app_config.h"

namespace ad_units {

std::string interstitial() {
    return rb::AppConfig::shared().text("adUnitInterstitial");
}

std::string banner() {
    return rb::AppConfig::shared().text("adUnitBanner");
}

std::string rewarded() {
    return rb::AppConfig::shared().text("adUnitRewarded");
}

std::string targetingKeyword() {
    return rb::AppConfig::shared().text("adTargetingKeyword");
}

}  // namespace ad_units
