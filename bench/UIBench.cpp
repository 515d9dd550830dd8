// What the UI costs per frame on a busy screen: the draw list, a raycast, the layout pass and
// the tweens of many HUD texts. A shop-like screen: a canvas with a scroll list of 68 entries of
// five parts each, plus 60 floating texts, over 450 nodes in all.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/BuiltinSprites.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UISystem.h"

namespace {

// Builds the screen as template JSON text: 68 entries of 5 nodes, 60 floating texts and 6
// containers, so 68 * 5 + 60 + 6 = 406 nodes are described.
std::string BusyScreen() {
    std::string entries;
    for (int i = 1; i <= 68; ++i) {
        // JSON allows no trailing comma, so the separator goes before each entry but the first.
        if (i > 1) entries += ",";
        entries += R"({"name":")" + std::to_string(i) + R"(","components":[{"type":"RectTransform","size":[160,220]},
            {"type":"Image","sprite":"UI/Sprite/Panel","imageType":"sliced"},{"type":"Button"}],"children":[
            {"name":"Img_Color","components":[{"type":"RectTransform","size":[120,120]},{"type":"Image"}]},
            {"name":"Text_Name","components":[{"type":"RectTransform","size":[150,40]},{"type":"Text","text":"英雄"}]},
            {"name":"Text_Gold","components":[{"type":"RectTransform","size":[150,40]},{"type":"Text","text":"12.5万"}]},
            {"name":"Lock","components":[{"type":"RectTransform","size":[60,60]},{"type":"Image"}]}]})";
    }
    std::string floats;
    for (int i = 0; i < 60; ++i) {
        if (i) floats += ",";
        floats += R"({"name":"F)" + std::to_string(i) +
                  R"(","components":[{"type":"RectTransform","size":[200,60]},{"type":"Text","text":"+999"}]})";
    }
    // The closing brackets at the end must match this nesting: five pairs, for Content, Viewport,
    // Shop, Normal and Canvas. A container added around the entries needs one more pair.
    return R"({"name":"Canvas","components":[{"type":"Canvas"},{"type":"CanvasGroup"}],"children":[
        {"name":"Special","children":[)" +
           floats + R"(]},
        {"name":"Normal","children":[{"name":"Shop","components":[{"type":"RectTransform","size":[750,260]},
            {"type":"Image"},{"type":"ScrollRect","vertical":false}],"children":[
            {"name":"Viewport","components":[{"type":"RectTransform","anchor":"stretch"}],"children":[
                {"name":"Content","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,1],
                    "pivot":[0,0.5],"size":[0,0]},{"type":"LayoutGroup","spacing":10,"fitContent":true,
                    "childAlignment":"MiddleLeft"}],"children":[)" +
           entries + "]}]}]}]}]}";
}

// Each benchmark that needs the screen builds its own World before its timed loop, so parsing and
// instantiating are not timed.
struct World {
    engine::Scene scene;
    engine::Node* root = nullptr;
    World() {
        engine::Log::SetEcho(false);
        engine::Scene::SetCurrent(&scene);
        // Comes before the template is parsed and instantiated, because the screen names its
        // components by type strings.
        engine::ui::RegisterUIComponents();
        std::string error;
        auto t = engine::Template::Parse(BusyScreen(), "bench", &error);
        root = t->Instantiate(scene, nullptr, nullptr);
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    World w;
    engine::UIDrawList list;
    for (auto _ : state) {
        engine::ui::BuildDrawList(w.scene, list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    // Read after the loop, so it counts the list as the last iteration left it.
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_BuildDrawList);

void BM_Raycast(benchmark::State& state) {
    World w;
    // Lays the screen out once, outside the timing, so the raycast works on placed rectangles and
    // its figure leaves out the layout pass.
    engine::ui::UpdateLayout(w.scene);
    for (auto _ : state) benchmark::DoNotOptimize(engine::ui::UIRaycaster::Raycast(w.scene, {200, 667}));
}
BENCHMARK(BM_Raycast);

void BM_LayoutPass(benchmark::State& state) {
    World w;
    // Nothing changes between iterations, so this times the pass over an unchanged tree.
    for (auto _ : state) engine::ui::UpdateLayout(w.scene);
}
BENCHMARK(BM_LayoutPass);

void BM_StepTweens(benchmark::State& state) {
    World w;
    engine::Node* special = w.root->Find("Special");
    namespace tw = engine::tween;
    // Each text gets a sequence and a separate X tween, both looping forever, so the load does not
    // run out however many iterations are timed.
    for (size_t i = 0; i < special->ChildCount(); ++i) {
        engine::Node* n = special->Child(i);
        auto seq = tw::NewSequence();
        // One pass takes 0.5 s of moving, then 0.5 s of scaling: 60 steps of 1/60 s, against 24
        // for the 0.4 s X tween.
        seq.Append(tw::DOLocalMoveY(n, 60.0f, 0.5f).SetRelative()).Append(tw::DOScale(n, 0.0f, 0.5f));
        seq.SetLoops(-1, tw::LoopType::Yoyo);
        tw::DOLocalMoveX(n, 20.0f, 0.4f).SetLoops(-1, tw::LoopType::Yoyo);
    }
    for (auto _ : state) tw::TweenRunner::Global().Step(1.0f / 60.0f, 1.0f / 60.0f);
    // Must be read before KillAll empties the runner.
    state.counters["tweens"] = static_cast<double>(tw::TweenRunner::Global().ActiveCount());
    // The runner is global and outlives this World, so its tweens must go before their nodes do.
    tw::KillAll();
}
BENCHMARK(BM_StepTweens);

void BM_DrawBuiltinSprites(benchmark::State& state) {
    // Needs no World. The whole set is registered again on each iteration, so repeat registrations
    // are timed too.
    for (auto _ : state) engine::ui::BuiltinSprites::RegisterAll();
}
BENCHMARK(BM_DrawBuiltinSprites)->Unit(benchmark::kMillisecond);

}  // namespace
