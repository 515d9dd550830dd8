/*
 * Draws the simulated advert and passes the player's wish to leave on to the network. Open
 * instantiates the template and Bind looks up its controls once, keeping weak handles that are
 * tested at each use, so a missing control is logged and skipped. Update only animates the picture
 * and watches the Back key; the countdown moves just when SetRemaining is called. The buttons do
 * not take the overlay down themselves: they call the network's PlayerCloses, and Close is what
 * destroys the node.
 */
#include "game/services/AdOverlay.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/SimulatedAdNetwork.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {

template <class T>
T* Find(engine::Node* root, const char* name) {
    engine::Node* n = root->FindDeep(name);
    T* c = n ? n->GetComponent<T>() : nullptr;
    if (!c) engine::Log::Error(std::string("template ") + AdOverlay::kTemplate + ": missing control \"" + name + "\"");
    return c;
}

}  // namespace

engine::Weak<AdOverlay> AdOverlay::Open(SimulatedAdNetwork& network, const std::string& rewardName, bool manual) {
    engine::Node* root = engine::Resources::Instantiate(kTemplate);
    AdOverlay* overlay = root ? root->GetComponent<AdOverlay>() : nullptr;
    if (!overlay) {
        engine::Log::Error(std::string("the advert overlay ") + kTemplate + " cannot be loaded");
        // The template loaded but carries no AdOverlay, so the unusable instance is removed again.
        if (root) root->Destroy();
        return {};
    }
    root->SetDontDestroyOnLoad(true);
    overlay->Bind(network, rewardName, manual);
    return engine::Weak<AdOverlay>(overlay);
}

void AdOverlay::Bind(SimulatedAdNetwork& network, const std::string& rewardName, bool manual) {
    network_ = &network;
    manual_ = manual;
    engine::Node* root = GetNode();
    if (auto* t = Find<engine::ui::Text>(root, "Text_Reward"))
        t->SetText(texts::Format(tx::Ad_RewardLine, {rewardName}));
    count_ = Find<engine::ui::Text>(root, "Text_Count");
    video_ = Find<engine::ui::Image>(root, "Img_Video");
    fill_ = Find<engine::ui::Image>(root, "Img_Fill");
    ring_ = root->FindDeep("Img_Ring");
    glow_ = root->FindDeep("Img_Glow");
    for (const char* name : {"Btn_Skip", "Btn_AdClose"}) {
        auto* button = Find<engine::ui::Button>(root, name);
        if (!button) continue;
        // The listener holds a weak handle, so a click delivered after the overlay is gone does
        // nothing.
        engine::Weak<AdOverlay> self(this);
        button->AddListener([self] {
            if (AdOverlay* o = self.Get()) o->PlayerCloses();
        });
        (std::string(name) == "Btn_Skip" ? skip_ : close_) = button->GetNode();
    }
    if (engine::Node* n = skip_.Get()) n->SetActive(manual);
    if (engine::Node* n = close_.Get()) n->SetActive(false);
    // Set before SetRemaining, which divides by total_; with the full time left the bar starts at
    // 0.
    total_ = SimulatedAdNetwork::WatchSeconds();
    SetRemaining(total_, false);
}

void AdOverlay::SetRemaining(float seconds, bool videoDone) {
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only once no time is left.
    if (engine::ui::Text* t = count_.Get())
        t->SetText(videoDone ? texts::Get(tx::Ad_Rewarded)
                             : texts::Format(tx::Ad_Countdown, {std::to_string(static_cast<int>(std::ceil(seconds)))}));
    // With 2 of 5 seconds left the bar stands at 0.6; a watch length of zero shows it full.
    if (engine::ui::Image* f = fill_.Get()) f->SetFillAmount(total_ > 0.0f ? 1.0f - seconds / total_ : 1.0f);
    if (!manual_) return;
    if (engine::Node* n = skip_.Get()) n->SetActive(!videoDone);
    if (engine::Node* n = close_.Get()) n->SetActive(videoDone);
}

void AdOverlay::Close() {
    // Cleared first, so a late click or Back press cannot reach the network if the node outlasts
    // this call.
    network_ = nullptr;
    GetNode()->Destroy();
}

void AdOverlay::PlayerCloses() {
    if (manual_ && network_) network_->PlayerCloses();
}

void AdOverlay::Update() {
    if (engine::Input::BackPressedThisFrame()) PlayerCloses();
    // The "video": a turning ring over a breathing glow and a panel that shifts its hue, on real
    // time, since game time stands still while an advert shows.
    spin_ += engine::Time::UnscaledDeltaTime();
    if (engine::Node* n = ring_.Get()) n->SetLocalRotation(glm::angleAxis(-spin_ * 2.0f, glm::vec3(0.0f, 0.0f, 1.0f)));
    if (engine::Node* n = glow_.Get()) n->SetLocalScale(glm::vec3(1.0f + 0.08f * std::sin(spin_ * 3.0f)));
    if (engine::ui::Image* v = video_.Get()) {
        // k swings between 0 and 1, so red rises from 0.16 to 0.36 while blue falls from 0.56 to
        // 0.38.
        const float k = 0.5f + 0.5f * std::sin(spin_ * 0.8f);
        v->color = glm::vec4(0.16f + 0.20f * k, 0.25f, 0.56f - 0.18f * k, 1.0f);
    }
}

}  // namespace game
