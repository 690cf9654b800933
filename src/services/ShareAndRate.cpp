#include "services/ShareAndRate.h"

#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/device/app_config.h"
#include "platform/device/link_opener.h"
#include "platform/device/share_sheet.h"

std::string ShareAndRate::storePageLink() {
    rb::AppConfig& config = rb::AppConfig::shared();
    const std::string host = config.text("storeHost");
    if (!rb::LinkOpener::plainHost(host)) {
        rb::runtime().log().write("ShareAndRate: the store host setting '" + host +
                                  "' is not a host name");
        return {};
    }
    return "https://" + host +
           "/store/apps/details?id=" + rb::LinkOpener::queryValue(config.text("packageId"));
}

ShareAndRate::ShareAndRate() : androidAppStoreUrl(storePageLink()), body(androidAppStoreUrl) {}

void ShareAndRate::reflect(rb::Fields& f) {
    f("androidAppStoreUrl", androidAppStoreUrl);
    f("subject", subject);
    f("body", body);
    f.operation("OnAndroidTextSharingClick", [this] { OnAndroidTextSharingClick(); });
    f.operation("rateGame", [this] { rateGame(); });
}

void ShareAndRate::OnAndroidTextSharingClick() {
    startRoutine(ShareAndroidText());
}

rb::Routine ShareAndRate::ShareAndroidText() {
    co_await rb::WaitEndOfFrame{};
    rb::ShareSheet::share({subject, body, "Share Via"});
}

// The system opens only a web address (never a command); the link opener
// refuses anything else and says so in the log.
void ShareAndRate::rateGame() {
    rb::LinkOpener::open(androidAppStoreUrl);
}
