#include "game/core/MessageCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// A listener object whose method records which instance was called.
struct Probe {
    std::vector<std::string>* calls;
    std::string name;
    void On(const KeyValueUpdate*) { calls->push_back(name); }
};

class MessageCenterTest : public ::testing::Test {
protected:
    void SetUp() override { MessageCenter::ClearAllListener(); }
    void TearDown() override { MessageCenter::ClearAllListener(); }
    std::vector<std::string> calls;
};

TEST_F(MessageCenterTest, TwiceRegisteredIsCalledTwiceAndOneRemoveTakesOne) {
    Probe a{&calls, "a"};
    MessageCenter::RegisterListener("m", {&a, &Probe::On});
    MessageCenter::RegisterListener("m", {&a, &Probe::On});
    MessageCenter::SendMessage("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
    MessageCenter::RemoveListener("m", {&a, &Probe::On});
    calls.clear();
    MessageCenter::SendMessage("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(MessageCenterTest, ChangesDuringDeliveryApplyToLaterSends) {
    Probe b{&calls, "b"};
    Probe late{&calls, "late"};
    // The first listener removes b and registers `late`: b is still called this time, late is not.
    MessageCenter::RegisterListener("m", DelMessageDelivery(this, 1, [&](const KeyValueUpdate*) {
                                        calls.push_back("first");
                                        MessageCenter::RemoveListener("m", {&b, &Probe::On});
                                        MessageCenter::RegisterListener("m", {&late, &Probe::On});
                                    }));
    MessageCenter::RegisterListener("m", {&b, &Probe::On});
    MessageCenter::SendMessage("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "b"}));
    calls.clear();
    MessageCenter::RemoveListener("m", DelMessageDelivery(this, 1, nullptr));
    MessageCenter::SendMessage("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(MessageCenterTest, ReentrantSendIsDeliveredBeforeTheOuterContinues) {
    MessageCenter::RegisterListener("outer", DelMessageDelivery(this, 1, [&](const KeyValueUpdate*) {
                                        calls.push_back("outer1");
                                        MessageCenter::SendMessage("inner");
                                    }));
    MessageCenter::RegisterListener(
        "outer", DelMessageDelivery(this, 2, [&](const KeyValueUpdate*) { calls.push_back("outer2"); }));
    MessageCenter::RegisterListener(
        "inner", DelMessageDelivery(this, 3, [&](const KeyValueUpdate*) { calls.push_back("inner"); }));
    MessageCenter::SendMessage("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner", "outer2"}));
}

TEST_F(MessageCenterTest, UnknownNamesCreateNoEntry) {
    Probe a{&calls, "a"};
    MessageCenter::SendMessage("nobody");
    EXPECT_FALSE(MessageCenter::HasEntry("nobody"));
    MessageCenter::RemoveListener("never", {&a, &Probe::On});
    EXPECT_FALSE(MessageCenter::HasEntry("never"));
    // Removing the last listener keeps the (now empty) entry.
    MessageCenter::RegisterListener("m", {&a, &Probe::On});
    MessageCenter::RemoveListener("m", {&a, &Probe::On});
    EXPECT_TRUE(MessageCenter::HasEntry("m"));
    EXPECT_EQ(MessageCenter::ListenerCount("m"), 0u);
}

TEST_F(MessageCenterTest, SameMethodOnAnotherTargetIsAnotherListener) {
    Probe a{&calls, "a"};
    Probe b{&calls, "b"};
    MessageCenter::RegisterListener("m", {&a, &Probe::On});
    MessageCenter::RegisterListener("m", {&b, &Probe::On});
    MessageCenter::RemoveListener("m", {&a, &Probe::On});
    MessageCenter::SendMessage("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(MessageCenterTest, PayloadReachesListeners) {
    int seen = 0;
    MessageCenter::RegisterListener("m", DelMessageDelivery(this, 1, [&](const KeyValueUpdate* kv) {
                                        ASSERT_NE(kv, nullptr);
                                        seen = *kv->ValueAs<int>();
                                    }));
    MessageCenter::SendMessage("m", KeyValueUpdate("m", 42));
    EXPECT_EQ(seen, 42);
}

}  // namespace
}  // namespace game
