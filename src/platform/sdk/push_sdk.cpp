/*
 * Makes a random token on the first start() and posts it, like each delivered message, to the main
 * thread's queue with a copy of the handler, so no handler runs inside the call that triggers it.
 */
#include "platform/sdk/push_sdk.h"

#include <random>

#include "platform/core/async.h"

namespace rb {

namespace {

PushSdk* currentSdk = nullptr;

std::string newToken() {
    static const char* hex = "0123456789abcdef";
    std::random_device device;
    std::string token;
    for (int i = 0; i < 64; ++i) token += hex[device() & 15];
    return token;
}

}  // namespace

PushSdk::PushSdk(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

PushSdk::~PushSdk() {
    if (currentSdk == this) currentSdk = nullptr;
}

PushSdk* PushSdk::current() {
    return currentSdk;
}

void PushSdk::setCurrent(PushSdk* sdk) {
    currentSdk = sdk;
}

void PushSdk::subscribeTokenReceived(TokenHandler handler) {
    tokenHandlers_.push_back(handler);
    // Handlers subscribed before start() are served there and later ones here, so each gets the
    // token once.
    if (token_) mainThread_.post([handler, token = *token_] { handler(token); });
}

void PushSdk::subscribeMessageReceived(MessageHandler handler) {
    messageHandlers_.push_back(std::move(handler));
}

void PushSdk::start() {
    // A second start keeps the token and tells nobody again.
    if (token_) return;
    token_ = newToken();
    for (const TokenHandler& h : tokenHandlers_)
        mainThread_.post([h, token = *token_] { h(token); });
}

void PushSdk::deliver(Message message) {
    for (const MessageHandler& h : messageHandlers_) mainThread_.post([h, message] { h(message); });
}

}  // namespace rb
