#pragma once
// Subscribes to the push SDK's token and message events and notes them in
// the debug log. The token is the device's secret: it is never written,
// stored or sent anywhere.
#include <string>

#include "platform/core/behaviour.h"

class PushNotification : public rb::Behaviour {
public:
    const char* typeName() const override { return "PushNotification"; }
    void onFirstFrame() override;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);
};
