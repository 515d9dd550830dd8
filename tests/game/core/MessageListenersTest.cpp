/*
 * Checks that a MessageListeners set undoes exactly its own registrations, whether cleared by
 * hand, by its destructor or from inside a delivery. The set registers through the static
 * MessageCenter, so tests send messages there and read the shared `calls` list to see who is still
 * reached. Listeners registered directly, outside the set, serve as the control group that must
 * survive.
 */
#include "game/core/MessageListeners.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

struct Probe {
    std::vector<std::string>* calls;
    std::string name;
    void On(const KeyValueUpdate*) { calls->push_back(name); }
    void Other(const KeyValueUpdate*) { calls->push_back(name + ".other"); }
};

class MessageListenersTest : public ::testing::Test {
protected:
    // The registry is shared by the whole process, so each test starts and ends with it empty.
    void SetUp() override { MessageCenter::ClearAllListener(); }
    void TearDown() override { MessageCenter::ClearAllListener(); }
    std::vector<std::string> Send(const std::string& type) {
        // Without this, records of an earlier send would be mixed into the result.
        calls.clear();
        MessageCenter::SendMessage(type);
        return calls;
    }
    std::vector<std::string> calls;
};

TEST_F(MessageListenersTest, ClearRemovesExactlyThePairsItAddedAsOftenAsAdded) {
    Probe a{&calls, "a"};
    Probe b{&calls, "b"};
    MessageListeners set;
    set.Add("m", &a, &Probe::On);
    set.Add("m", &a, &Probe::On);  // twice: goes twice
    set.Add("n", &a, &Probe::Other);
    // The same method of another object, and a handler of the same object made outside the set.
    MessageCenter::RegisterListener("m", {&b, &Probe::On});
    MessageCenter::RegisterListener("n", {&a, &Probe::On});
    EXPECT_EQ(Send("m"), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_FALSE(set.Empty());

    set.Clear();
    EXPECT_TRUE(set.Empty());
    EXPECT_EQ(Send("m"), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Send("n"), (std::vector<std::string>{"a"}));
    set.Clear();  // again: nothing more goes
    // A second Clear has nothing recorded to remove, so the outside listeners keep their single
    // entries.
    EXPECT_EQ(MessageCenter::ListenerCount("m"), 1u);
    EXPECT_EQ(MessageCenter::ListenerCount("n"), 1u);
}

TEST_F(MessageListenersTest, ASetClearsItselfWhenDestroyed) {
    Probe a{&calls, "a"};
    auto set = std::make_unique<MessageListeners>();
    set->Add("m", &a, &Probe::On);
    // The set goes before the probe it refers to, and the registration under "m" goes with it.
    set.reset();
    EXPECT_TRUE(Send("m").empty());
    EXPECT_EQ(MessageCenter::ListenerCount("m"), 0u);
}

TEST_F(MessageListenersTest, AListenerMayClearItsOwnSetWhileTheMessageIsDelivered) {
    Probe a{&calls, "a"};
    MessageListeners set;
    set.Add("m", DelMessageDelivery(&set, 1, [&](const KeyValueUpdate*) {
                calls.push_back("clearer");
                // The set empties itself while MessageCenter is still delivering, so the entry for
                // `a` is removed before its turn but still called this once.
                set.Clear();
            }));
    set.Add("m", &a, &Probe::On);
    // This delivery still reaches the rest of the list as it stood; the next finds nobody.
    EXPECT_EQ(Send("m"), (std::vector<std::string>{"clearer", "a"}));
    EXPECT_TRUE(Send("m").empty());
}

}  // namespace
}  // namespace game
