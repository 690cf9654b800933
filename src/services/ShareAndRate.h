#pragma once
// The share and rate buttons: sharing shows the system's share sheet with a
// short text linking to the game's store page; rating opens that page.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"

class ShareAndRate : public rb::Behaviour {
public:
    ShareAndRate();
    const char* typeName() const override { return "ShareAndRate"; }
    void reflect(rb::Fields& f) override;

    std::string androidAppStoreUrl;  // the page rating opens
    std::string subject = "Share";
    std::string body;  // the store's web link to the game's page

    void OnAndroidTextSharingClick();
    rb::Routine ShareAndroidText();
    void rateGame();

    // https://<store host>/store/apps/details?id=<package identifier>, from
    // the configuration; empty when the host is not a plain host name.
    static std::string storePageLink();
};
