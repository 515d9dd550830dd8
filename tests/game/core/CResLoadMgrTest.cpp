// The resource loader's cache and CHelper's resource helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/core/CHelperRes.h"
#include "game/core/CResLoadMgr.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Gives each test its own small assets folder holding a single prefab, Boom with a child Spark,
// and counts the errors logged for assets that are not found.
class CResLoadMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = engine::Paths::AssetsDir();
        // The process id in the name keeps test programs running at the same time out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() / ("hc-res-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Effect");
        std::ofstream(dir / "Effect" / "Boom.json") << R"({"name": "Boom", "children": [{"name": "Spark"}]})";
        engine::Paths::SetAssetsDir(dir.string());
        // Drops resources loaded from the previous assets folder, so that paths are resolved
        // against the new one.
        engine::Resources::ClearCache();
        errors = 0;
        hook = engine::Log::AddHook([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error && line.find("【None Asset】") != std::string::npos) ++errors;
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be gone before the fixture is destroyed.
        engine::Log::RemoveHook(hook);
        engine::Paths::SetAssetsDir(saved);
        engine::Resources::ClearCache();
        std::filesystem::remove_all(dir);
    }
    testing_support::TestWorld world;
    std::string saved;
    std::filesystem::path dir;
    int errors = 0;
    int hook = 0;
};

TEST_F(CResLoadMgrTest, LoadsOnceAndCallsEveryCallbackWithTheCachedResource) {
    CResLoadMgr& mgr = CResLoadMgr::Instance();
    std::vector<std::pair<const LoadedResource*, int>> calls;
    // The caller's data arrives in a std::any. The cast throws unless it holds exactly an int, so
    // this also checks that the value keeps its type.
    auto record = [&](const Resource& r, const std::any& data) {
        calls.emplace_back(r.get(), std::any_cast<int>(data));
    };
    Resource first = mgr.SynLoad("Effect/Boom", record, 1);
    Resource second = mgr.SynLoad("Effect/Boom", record, 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    // Both callbacks have run by the time SynLoad returns, with no frame in between.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(first.get(), 1));
    // The second call carries its own data, 2, but the resource of the first load, so it was
    // served from the cache.
    EXPECT_EQ(calls[1], std::make_pair(first.get(), 2));
    EXPECT_EQ(mgr.CachedCount(), 1u);
    ASSERT_TRUE(first->As<engine::Template>());
    EXPECT_EQ(first->As<engine::Template>()->RootName(), "Boom");
}

TEST_F(CResLoadMgrTest, MissingPathLogsEachTimeAndIsNotCached) {
    CResLoadMgr& mgr = CResLoadMgr::Instance();
    int called = 0;
    // A failed load returns null and skips the callback, so callers that do their work in the
    // callback must also look at the result.
    EXPECT_FALSE(mgr.SynLoad("Effect/Nothing", [&](const Resource&, const std::any&) { ++called; }));
    EXPECT_FALSE(mgr.SynLoad("Effect/Nothing"));
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(mgr.IsCached("Effect/Nothing"));
    // Once the file exists, the next call finds it.
    std::ofstream(dir / "Effect" / "Nothing.json") << R"({"name": "Nothing"})";
    // This works because the two failures were not remembered. A cached miss would hide the new
    // file.
    EXPECT_TRUE(mgr.SynLoad("Effect/Nothing"));
}

TEST_F(CResLoadMgrTest, CreatePrefabByPathInstantiatesUnderTheParent) {
    engine::Node* parent = world.scene().CreateNode("Holder");
    engine::Node* a = CHelper::CreatePrefabByPath("Effect/Boom", parent);
    engine::Node* b = CHelper::CreatePrefabByPath("Effect/Boom", parent);
    ASSERT_TRUE(a && b);
    // The template is shared but each call builds a new node, so changing one copy leaves the
    // other alone.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_EQ(a->Name(), "Boom(Clone)");
    ASSERT_TRUE(a->Find("Spark"));
    EXPECT_EQ(CHelper::CreatePrefabByPath(""), nullptr);
    EXPECT_EQ(CHelper::CreatePrefabByPath("Effect/Nothing"), nullptr);
}

TEST(CHelperFindTheChildNode, DirectChildThenEarlierSubtreeWins) {
    testing_support::TestWorld world;
    engine::Node* root = world.scene().CreateNode("Root");
    engine::Node* a = root->AddChild("A");
    engine::Node* deepInA = a->AddChild("B")->AddChild("Hit");
    engine::Node* deepInC = root->AddChild("C")->AddChild("Hit");
    // The match under A lies deeper (A/B/Hit) than the one under C (C/Hit) and still wins: one
    // child's subtree is searched to the bottom before the next child's.
    EXPECT_EQ(CHelper::FindTheChildNode(root, "Hit"), deepInA);
    engine::Node* direct = root->AddChild("Hit");
    // The direct child was added last and still wins, so direct children are checked before any
    // subtree.
    EXPECT_EQ(CHelper::FindTheChildNode(root, "Hit"), direct);
    EXPECT_EQ(CHelper::FindTheChildNode(root->Find("C"), "Hit"), deepInC);
    // A relative path is looked up as a path first, then inside each subtree.
    engine::Node* bind = a->AddChild("Bip001")->AddChild("Attack");
    // Root has no child Bip001, so the path fails there and is then found inside A's subtree.
    EXPECT_EQ(CHelper::FindTheChildNode(root, "Bip001/Attack"), bind);
    EXPECT_EQ(CHelper::FindTheChildNode(root, "Missing"), nullptr);
    EXPECT_EQ(CHelper::FindTheChildNode(nullptr, "Hit"), nullptr);
}

}  // namespace
}  // namespace game
