"""The configuration asset: settings that belong to no scene. A user file
($XDG_CONFIG_HOME/ravelbrook/config.json) may override any of them."""
from kit import write

SETTINGS = {
    "productName": "Ravelbrook",
    # The game's store page is https://HOST/store/apps/details?id=PACKAGE (the
    # share text's link and the rate button's page).
    "packageId": "com.tindlework.ravelbrook",
    # The store's web host and the maker's developer identifier: the main
    # menu's "more games" button opens https://HOST/store/apps/dev?id=ID&hl=en.
    "storeHost": "play.google.com",
    "developerId": "Ravelbrook Games",
    # Ad units: one banner, one interstitial for both interstitial
    # placements, one rewarded; the interstitials' targeting keyword.
    "adUnitBanner": "ravelbrook-banner-bottom",
    "adUnitInterstitial": "ravelbrook-interstitial",
    "adUnitRewarded": "ravelbrook-rewarded",
    "adTargetingKeyword": "archery",
    # The simulated ads SDK: the share of loads that fill (0..1), how long
    # initialisation and a load take, how long a shown ad stays when no
    # player closes it, and a watched rewarded video's countdown.
    "adsFillRate": 1,
    "adsLatencyMs": 0,
    "adsCloseSeconds": 0.5,
    "adsRewardSeconds": 5,
}


def build():
    write("", "config", SETTINGS)


if __name__ == "__main__":
    build()
