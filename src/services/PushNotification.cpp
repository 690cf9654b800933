#include "services/PushNotification.h"

#include "platform/core/ref.h"
#include "platform/core/runtime.h"
#include "platform/sdk/push_sdk.h"

void PushNotification::onFirstFrame() {
    rb::PushSdk* push = rb::PushSdk::current();
    if (!push) return;
    const rb::Ref<PushNotification> self(this);
    push->subscribeTokenReceived([self](const std::string& token) {
        if (PushNotification* me = self.get()) me->OnTokenReceived(token);
    });
    push->subscribeMessageReceived([self](const rb::PushSdk::Message& message) {
        if (PushNotification* me = self.get()) me->OnMessageReceived(message.sender);
    });
}

void PushNotification::OnTokenReceived(const std::string&) {
    rb::runtime().log().write("Received Registration Token: ");
}

void PushNotification::OnMessageReceived(const std::string& sender) {
    rb::runtime().log().write("Received a new message from: " + sender);
}
