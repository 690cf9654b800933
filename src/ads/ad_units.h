#pragma once
// The ad unit identifiers and the interstitials' targeting keyword: settings
// of the configuration asset (assets/config.json), which the user's file may
// override. An unset unit identifier reaches the SDK empty, and its loads fail
// with an error in the log.
#include <string>

namespace ad_units {

std::string interstitial();  // shared by both interstitial placements
std::string banner();
std::string rewarded();
std::string targetingKeyword();

}  // namespace ad_units
