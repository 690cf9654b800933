// Push messages are logged by sender; the device's token never is.
#include "game/game_fixture.h"
#include "platform/sdk/push_sdk.h"
#include "services/PushNotification.h"

namespace game_test {
namespace {

TEST_F(GameTest, ThePushTokenIsAcknowledgedNeverWritten) {
    rb::PushSdk push(runtime->mainThread());
    rb::PushSdk::setCurrent(&push);
    std::string token;
    // The test subscribes too, so that it knows the token to search for in the log.
    push.subscribeTokenReceived([&](const std::string& t) { token = t; });
    load("MainMenu");
    add<PushNotification>(object("Services"));
    frame();
    push.start();
    frames(2);
    // An empty token would be found in every entry, so the search below needs a real one.
    ASSERT_EQ(token.size(), 64u);
    EXPECT_EQ(runtime->log().count("Received Registration Token: "), 1);
    for (const auto& entry : runtime->log().entries())
        EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
    push.deliver({"Ravelbrook News", "A new act is out"});
    frame();
    EXPECT_TRUE(logged("Received a new message from: Ravelbrook News"));
    // `push` is a local, so it must stop being the current SDK before it goes out of scope.
    rb::PushSdk::setCurrent(nullptr);
}

}  // namespace
}  // namespace game_test
