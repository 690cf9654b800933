// The SDK thread runs what is due, in due order, and a settling advance
// returns only once that is done; without threads (the browser) the same
// jobs run inside advance(), on the caller's thread, in the same order.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/sdk_thread.h"

namespace rb {
namespace {

class SdkThreadTest : public testing::TestWithParam<SdkThread::Runs> {};

TEST_P(SdkThreadTest, DueJobsRunOnTheThreadInDueOrderAndNotBefore) {
    SdkThread thread(GetParam());
    std::vector<std::string> ran;  // written by the SDK thread, read after a settle
    bool onSdkThread = true;
    auto job = [&](std::string name) {
        return [&, name] {
            onSdkThread = onSdkThread && thread.onThisThread();
            ran.push_back(name);
        };
    };
    thread.post(20, job("late"));
    thread.post(10, job("first"));
    thread.post(10, job("second"));
    thread.advance(5);
    EXPECT_TRUE(ran.empty());
    thread.advance(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // A job may post more, and even move the time on itself; a settle waits
    // for those due too.
    thread.post(15, [&] {
        thread.post(16, job("posted by a job"));
        thread.advance(16, false);
    });
    thread.advance(30);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by a job", "late"}));
    EXPECT_TRUE(onSdkThread);
    EXPECT_FALSE(thread.onThisThread());
}

TEST_P(SdkThreadTest, JobsNotDueAreDroppedWithTheThread) {
    bool ran = false;
    {
        SdkThread thread(GetParam());
        thread.post(100, [&] { ran = true; });
        thread.advance(99);
    }
    EXPECT_FALSE(ran);
}

TEST(SdkThreadWithoutThreads, JobsRunOnTheCallersThread) {
    SdkThread thread(SdkThread::Runs::inAdvance);
    std::thread::id ranOn;
    thread.post(1, [&] { ranOn = std::this_thread::get_id(); });
    thread.advance(1, false);  // no thread to wait for: it settles all the same
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

INSTANTIATE_TEST_SUITE_P(BothWays, SdkThreadTest,
                         testing::Values(SdkThread::Runs::onItsThread, SdkThread::Runs::inAdvance),
                         [](const testing::TestParamInfo<SdkThread::Runs>& info) {
                             return info.param == SdkThread::Runs::onItsThread ? "OnItsThread"
                                                                               : "InAdvance";
                         });

}  // namespace
}  // namespace rb
