// Thirty animated role models, as a full idle field or a large battle holds them, stepped one
// 60 Hz frame per iteration: the time per iteration is the animators' cost per frame. Run with
// poses written (what a drawn game pays) and with poses off (the headless runner with the null
// renderer, where only states, times and events run).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MeshPart.h"
#include "engine/res/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "game/av/AvEffectComponents.h"

namespace {

void AnimateThirtyRoles(benchmark::State& state) {
    engine::ComponentRegistry::Register<engine::MeshPart>("MeshPart");
    engine::RegisterAnimComponents();
    game::RegisterAvEffectComponents();
    engine::Animator::SetPosesApplied(state.range(0) != 0);
    engine::Time::Reset();
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 30; ++i) {
        engine::Node* model = engine::Resources::Instantiate("Model/Role/Role_" + std::to_string(1 + i * 67 / 29));
        if (!model) {
            state.SkipWithError("cannot load the role models");
            return;
        }
        model->SetLocalPosition({static_cast<float>(i % 6) * 2.0f, 0.0f, static_cast<float>(i / 6) * 2.0f});
        animators.push_back(model->GetComponent<engine::Animator>());
    }
    // A mix of what a field and a battle show: a third running, the rest idle, swings now and then.
    for (size_t i = 0; i < animators.size(); ++i) animators[i]->SetBool("run", i % 3 == 0);
    long frame = 0;
    for (auto _ : state) {
        if (frame % 40 == 0) animators[static_cast<size_t>(frame / 40) % animators.size()]->SetTrigger("attack");
        engine::Time::BeginFrame(1.0f / 60.0f);
        scene.Update();
        scene.LateUpdate();
        scene.EndOfFrame();
        ++frame;
    }
    state.counters["roles"] = static_cast<double>(animators.size());
    engine::Animator::SetPosesApplied(true);
    engine::Scene::SetCurrent(nullptr);
}
BENCHMARK(AnimateThirtyRoles)->Arg(1)->ArgName("poses")->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimateThirtyRoles)->Arg(0)->ArgName("poses")->Unit(benchmark::kMicrosecond);

}  // namespace
