#pragma once
// The simulated network's advert on screen: a full-screen overlay on its own canvas above every
// form and mask, so nothing under it can be tapped. It names the reward, counts the seconds down
// and, when the player watches by hand, offers a skip button and, once the video has played, a
// close button; Esc does the same. It is not a UIManager form: the advert lies outside the game.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class SimulatedAdNetwork;

class AdOverlay : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/AdOverlay";

    // Puts the overlay up; empty (logged) when its template cannot be loaded. With `manual` the
    // player closes it; otherwise the network does and the buttons stay hidden.
    static engine::Weak<AdOverlay> Open(SimulatedAdNetwork& network, const std::string& rewardName, bool manual);

    // The countdown and, once the video has played, the close button in place of the skip one.
    void SetRemaining(float seconds, bool videoDone);
    // Takes the overlay down (the network is not told).
    void Close();

    void Update() override;
    bool IsManual() const { return manual_; }

private:
    void Bind(SimulatedAdNetwork& network, const std::string& rewardName, bool manual);
    void PlayerCloses();

    SimulatedAdNetwork* network_ = nullptr;  // owns the showing; outlives the overlay
    bool manual_ = false;
    float spin_ = 0.0f;
    engine::Weak<engine::Node> skip_, close_, ring_, glow_;
    engine::Weak<engine::ui::Text> count_;
    engine::Weak<engine::ui::Image> video_, fill_;
    float total_ = 0.0f;
};

}  // namespace game
