#pragma once
// The push messaging stand-in: the device's registration token once the app
// has started, and messages when asked to deliver one. Events reach their
// handlers on the main thread, through its queue; a handler subscribed after
// the token came still gets it once. The token is the device's secret: this
// class hands it only to handlers.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rb {

class MainThreadQueue;

class PushSdk {
public:
    struct Message {
        std::string sender;
        std::string body;
    };
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const Message& message)>;

    explicit PushSdk(MainThreadQueue& mainThread);
    ~PushSdk();
    PushSdk(const PushSdk&) = delete;
    PushSdk& operator=(const PushSdk&) = delete;

    void subscribeTokenReceived(TokenHandler handler);
    void subscribeMessageReceived(MessageHandler handler);

    // The app has started: the device registers and gets its token.
    void start();
    void deliver(Message message);

    // The SDK of this run, or null.
    static PushSdk* current();
    static void setCurrent(PushSdk* sdk);

private:
    MainThreadQueue& mainThread_;
    std::optional<std::string> token_;
    std::vector<TokenHandler> tokenHandlers_;
    std::vector<MessageHandler> messageHandlers_;
};

}  // namespace rb
