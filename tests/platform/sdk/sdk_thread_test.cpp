// The SDK thread runs what is due, on itself, in due order, and a settling
// advance returns only once that is done.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/sdk_thread.h"

namespace rb {
namespace {

TEST(SdkThreadTest, DueJobsRunOnTheThreadInDueOrderAndNotBefore) {
    SdkThread thread;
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
    // A job may post more; a settle waits for those due too.
    thread.post(15, [&] { thread.post(16, job("posted by a job")); });
    thread.advance(30);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by a job", "late"}));
    EXPECT_TRUE(onSdkThread);
    EXPECT_FALSE(thread.onThisThread());
}

TEST(SdkThreadTest, JobsNotDueAreDroppedWithTheThread) {
    bool ran = false;
    {
        SdkThread thread;
        thread.post(100, [&] { ran = true; });
        thread.advance(99);
    }
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace rb
