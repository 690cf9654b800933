/*
 * Keeps an interstitial loaded and shows it only when the stored request is 1. Creation claims the
 * shared instance if it is free and loads from the SDK's initialize callback, and each enable
 * loads again into the same handle.
 */
#include "ads/Interstitial.h"

#include "ads/ad_units.h"
#include "ads/interstitial_load.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/sdk/ads_sdk.h"

rb::Ref<Interstitial> Interstitial::_instance;

Interstitial::Interstitial() : _cheepUnitId(ad_units::interstitial()) {}

void Interstitial::reflect(rb::Fields& f) {
    f("_cheepUnitId", _cheepUnitId);
    f.operation("LoadInterstitialAd", [this] { LoadInterstitialAd(); });
    f.operation("ShowAd", [this] { ShowAd(); });
}

void Interstitial::onCreated() {
    // An instance that finds the place taken skips only the claim; it still initializes the SDK
    // and loads its own ad.
    if (!_instance || _instance.get() == this) {
        _instance = rb::Ref<Interstitial>(this);
        rb::runtime().keepAcrossLoads(gameObject());
    }
    if (rb::AdsSdk* sdk = rb::AdsSdk::current()) {
        const rb::Ref<Interstitial> self(this);
        sdk->initialize([self] {
            if (Interstitial* me = self.get()) me->LoadInterstitialAd();
        });
    }
}

void Interstitial::onEnabled() {
    LoadInterstitialAd();
}

void Interstitial::onDestroyed() {
    keys::Interstitial.set(0);
}

void Interstitial::LoadInterstitialAd() {
    const rb::Ref<Interstitial> self(this);
    // The empty last callback means a failure is only logged; the next enable loads again.
    loadInterstitial(interstitialAd, _cheepUnitId,
                     [self](rb::AdHandle ad) {
                         if (Interstitial* me = self.get()) me->interstitialAd = std::move(ad);
                     },
                     {});
}

void Interstitial::ShowAd() {
    if (keys::Interstitial.get() != 1) return;
    // Cleared before the attempt, so one request allows one try even if no ad is ready.
    keys::Interstitial.set(0);
    showInterstitial(interstitialAd);
}
