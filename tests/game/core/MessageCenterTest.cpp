/*
 * Checks how named messages reach registered listeners, and how a MessageListeners set takes back
 * what it registered. Listeners append to `calls`, so one list shows who was reached, how often
 * and in which order. A listener is identified by its target together with a method or number, and
 * the tests remove listeners by building an equal pair again. Several tests change the registry or
 * send again from inside a delivery, to pin down which calls are affected.
 */
#include "game/core/MessageCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/MessageListeners.h"

namespace game {
namespace {

// A listener object whose method records which instance was called.
struct Probe {
    // The list belongs to the fixture and is shared by the probes of a test, which keeps their
    // relative order.
    std::vector<std::string>* calls;
    std::string name;
    void On(const KeyValueUpdate*) { calls->push_back(name); }
    void Other(const KeyValueUpdate*) { calls->push_back(name + ".other"); }
};

class MessageCenterTest : public ::testing::Test {
protected:
    // The registry is static and outlives a fixture, so it is emptied on both sides of a test.
    // Otherwise a listener left behind would point at a destroyed probe.
    void SetUp() override { MessageCenter::ClearAllListener(); }
    void TearDown() override { MessageCenter::ClearAllListener(); }
    // The listeners `type` reaches now, in order.
    std::vector<std::string> Send(const std::string& type) {
        // Earlier records are dropped first, so the result holds this send alone.
        calls.clear();
        MessageCenter::SendMessage(type);
        return calls;
    }
    std::vector<std::string> calls;
};

TEST_F(MessageCenterTest, TwiceRegisteredIsCalledTwiceAndOneRemoveTakesOne) {
    Probe a{&calls, "a"};
    MessageCenter::RegisterListener("m", {&a, &Probe::On});
    MessageCenter::RegisterListener("m", {&a, &Probe::On});
    MessageCenter::SendMessage("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
    // The pair here is a new object that compares equal to the registered ones. Only one of the
    // two equal entries goes.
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
    // The list was fixed when the send began: b was removed too late to be skipped, and `late` was
    // added too late to be called.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "b"}));
    calls.clear();
    // The function is left null because it plays no part in the match; the same target and number
    // are enough to remove the first listener.
    MessageCenter::RemoveListener("m", DelMessageDelivery(this, 1, nullptr));
    MessageCenter::SendMessage("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(MessageCenterTest, ReentrantSendIsDeliveredBeforeTheOuterContinues) {
    // The three lambdas share one target, so the numbers 1, 2 and 3 are what keep them distinct.
    MessageCenter::RegisterListener("outer", DelMessageDelivery(this, 1, [&](const KeyValueUpdate*) {
                                        calls.push_back("outer1");
                                        MessageCenter::SendMessage("inner");
                                    }));
    MessageCenter::RegisterListener(
        "outer", DelMessageDelivery(this, 2, [&](const KeyValueUpdate*) { calls.push_back("outer2"); }));
    MessageCenter::RegisterListener(
        "inner", DelMessageDelivery(this, 3, [&](const KeyValueUpdate*) { calls.push_back("inner"); }));
    MessageCenter::SendMessage("outer");
    // The nested send is a plain call that finishes inside the first listener, so "inner" lands
    // between the two outer records instead of being queued behind them.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner", "outer2"}));
}

TEST_F(MessageCenterTest, UnknownNamesCreateNoEntry) {
    Probe a{&calls, "a"};
    MessageCenter::SendMessage("nobody");
    // Neither sending nor removing may add a name to the registry; only registration does.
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
                                        // A failed ASSERT leaves only this lambda, not the test.
                                        // `seen` would then stay 0 and the check after the send
                                        // would fail too.
                                        ASSERT_NE(kv, nullptr);
                                        seen = *kv->ValueAs<int>();
                                    }));
    MessageCenter::SendMessage("m", KeyValueUpdate("m", 42));
    EXPECT_EQ(seen, 42);
}

TEST_F(MessageCenterTest, AListenerSetClearRemovesExactlyThePairsItAddedAsOftenAsAdded) {
    Probe a{&calls, "a"};
    Probe b{&calls, "b"};
    MessageListeners set;
    set.Add("m", &a, &Probe::On);
    set.Add("m", &a, &Probe::On);  // twice: goes twice
    set.Add("n", &a, &Probe::Other);
    // The same method of another object, and a handler of the same object made outside the set.
    MessageCenter::RegisterListener("m", {&b, &Probe::On});
    // This shares its target with the set's entry for "n" but uses another method, so clearing by
    // target alone would wrongly remove it.
    MessageCenter::RegisterListener("n", {&a, &Probe::On});
    EXPECT_EQ(Send("m"), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_FALSE(set.Empty());

    set.Clear();
    EXPECT_TRUE(set.Empty());
    EXPECT_EQ(Send("m"), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Send("n"), (std::vector<std::string>{"a"}));
    set.Clear();  // again: nothing more goes
    // One listener is left under each name: b under "m" and the directly registered a.On under
    // "n".
    EXPECT_EQ(MessageCenter::ListenerCount("m"), 1u);
    EXPECT_EQ(MessageCenter::ListenerCount("n"), 1u);
}

TEST_F(MessageCenterTest, AListenerSetClearsItselfWhenDestroyed) {
    Probe a{&calls, "a"};
    auto set = std::make_unique<MessageListeners>();
    set->Add("m", &a, &Probe::On);
    // Destroying the set is the only clean-up here, while `a` is still alive.
    set.reset();
    EXPECT_TRUE(Send("m").empty());
    EXPECT_EQ(MessageCenter::ListenerCount("m"), 0u);
}

TEST_F(MessageCenterTest, AListenerMayClearItsOwnSetWhileTheMessageIsDelivered) {
    Probe a{&calls, "a"};
    MessageListeners set;
    set.Add("m", DelMessageDelivery(&set, 1, [&](const KeyValueUpdate*) {
                calls.push_back("clearer");
                // Clearing removes the registration of the very lambda that is running, along with
                // the one for `a` further down the list.
                set.Clear();
            }));
    set.Add("m", &a, &Probe::On);
    // This delivery still reaches the rest of the list as it stood; the next finds nobody.
    EXPECT_EQ(Send("m"), (std::vector<std::string>{"clearer", "a"}));
    EXPECT_TRUE(Send("m").empty());
}

}  // namespace
}  // namespace game
