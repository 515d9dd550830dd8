/*
 * Checks how controller JSON becomes linked tables of states, clips, node paths and channels, and
 * how failures are reported. Parse works on text in memory and hands its errors back through a
 * vector, while Load takes a path, reports through the log and remembers its result in a cache
 * that outlives a single call. That shared cache and the global log settings are why the last test
 * cleans up after itself.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/anim/AnimatorTestRig.h"

namespace engine {
namespace {

TEST(AnimatorControllerTest, ReadsStatesTransitionsAndSharedChannels) {
    std::vector<std::string> errors;
    auto c = AnimatorController::Parse(test::kTestController, "test.json", &errors);
    ASSERT_TRUE(c) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(c->States().size(), 4u);
    EXPECT_EQ(c->States()[c->DefaultState()].name, "idle");
    EXPECT_TRUE(c->States()[c->FindState("die")].final);
    // "Body" is animated by every clip but bound once; its position and rotation are two channels.
    EXPECT_EQ(c->NodePaths(), (std::vector<std::string>{"Body", "Wing"}));
    // Indices follow the NodePaths order checked above: 0 is "Body", 1 is "Wing", whose only track
    // is marked optional.
    EXPECT_FALSE(c->IsNodeOptional(0));
    EXPECT_TRUE(c->IsNodeOptional(1));
    // The five tracks fold into three channels: Body position (idle, run and die), Body rotation
    // and Wing scale (both attack).
    EXPECT_EQ(c->Channels().size(), 3u);
    const AnimationClip& attack = c->Clips()[c->FindClip("attack")];
    ASSERT_EQ(attack.events.size(), 1u);
    EXPECT_EQ(attack.events[0].name, "Hit");
}

TEST(AnimatorControllerTest, BrokenControllersNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* expected;  // a piece of the first error line
    };
    // Each expected piece pins the index as well as the reason: key times 0.5 then 0.2 must blame
    // keys[1], the later one. The json.exception rows show that malformed text and wrongly typed
    // values, such as a "loop" of 3, come back as error lines, not as exceptions.
    const Case cases[] = {
        {R"({"states": [{"name": "a", "clip": "nope"}]})", "test.json: states[0]: state \"a\" plays an unknown clip"},
        {R"({"clips": [{"name": "a", "length": 0}], "states": [{"name": "a"}]})", "clips[0]: \"length\""},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"node": "B", "property": "colour", "keys": [[0,1,1,1]]}]}],
             "states": [{"name": "a"}]})",
         "clips[0].tracks[0]: \"property\""},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"node": "B", "property": "position",
             "keys": [[0.5,1,1,1], [0.2,1,1,1]]}]}], "states": [{"name": "a"}]})",
         "clips[0].tracks[0].keys[1]: keys are not in time order"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"node": "B", "property": "position",
             "keys": [[0,1,"x",1]]}]}], "states": [{"name": "a"}]})",
         "keys[0]: a key holds something that is not a number"},
        {R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 2, "name": "E"}]}], "states": [{"name": "a"}]})",
         "clips[0].events[0]: time lies outside the clip"},
        {R"({"clips": [{"name": "a", "length": 1}], "states": [{"name": "a"}],
             "transitions": [{"from": "a", "to": "b"}]})",
         "transitions[0]: \"to\" names no state"},
        {R"({"clips": [{"name": "a", "length": 1}], "states": [{"name": "a"}],
             "transitions": [{"from": "a", "to": "a", "when": ["fly"]}]})",
         "transitions[0]: condition names no parameter"},
        {R"({"clips": [{"name": "a", "length": 1}], "states": [{"name": "a"}], "transitions": [{"to": "a"}]})",
         "a transition from any state needs a condition"},
        {R"({"clips": [{"name": "a", "length": 1}], "states": [{"name": "a"}], "defaultState": "b"})",
         "defaultState: names no state"},
        {R"({"clips": [], )", "test.json: [json.exception.parse_error"},
        {R"({"clips": [{"name": "a", "length": 1, "loop": 3}], "states": [{"name": "a"}]})",
         "test.json: [json.exception.type_error"},
        {R"({"parameters": [{"name": "run", "type": 1}], "clips": [{"name": "a", "length": 1}],
             "states": [{"name": "a"}]})",
         "test.json: [json.exception.type_error"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so errors[0] can't be left over from the one before.
        std::vector<std::string> errors;
        EXPECT_FALSE(AnimatorController::Parse(c.text, "test.json", &errors)) << c.text;
        // Must stop here when empty, since errors[0] is read next; this also skips the remaining
        // cases.
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    }
}

TEST(AnimatorControllerTest, AMissingControllerIsReportedOnceAndCachedAsMissing) {
    // A miss already cached for this path would keep the first Load silent and the count at 0.
    AnimatorController::ClearCache();
    int errorLines = 0;
    // Adds 1 for an Error line and 0 otherwise. It holds a reference to a local, so it must be
    // removed before the test returns.
    int hook = Log::AddHook([&](LogLevel level, const std::string&) { errorLines += level == LogLevel::Error; });
    Log::SetEcho(false);
    EXPECT_FALSE(AnimatorController::Load("Model/Anim/DoesNotExist"));
    EXPECT_FALSE(AnimatorController::Load("Model/Anim/DoesNotExist"));
    Log::SetEcho(true);
    Log::RemoveHook(hook);
    // Both loads fail, but only the first logs; 2 would mean the miss was not cached.
    EXPECT_EQ(errorLines, 1);
    AnimatorController::ClearCache();
}

}  // namespace
}  // namespace engine
