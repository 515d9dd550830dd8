/*
 * Moves the airship between hidden, flying in, hovering and dropping. FlyIn starts a tween whose
 * end calls InitFloating, and from then on FixedUpdate moves the node. The paid-drop flag, set by
 * StartActive and cleared by EndActive, blocks taps and the ordinary StartFloating and EndFloating
 * calls. Both ways of leaving end in Hide.
 */
#include "game/field/AirshipActive.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/JsonProps.h"
#include "game/core/MessageType.h"
#include "game/field/HighlightingController.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr const char* kOfferForm = "Main_AdAirship";

bool ReadVec3(const nlohmann::json& p, const char* key, glm::vec3& out) {
    auto it = p.find(key);
    if (it == p.end()) return false;
    // A missing key keeps the default, but a present one of the wrong shape is reported.
    if (!it->is_array() || it->size() != 3) engine::ui::props::Bad(p, std::string(key) + " must be [x, y, z]");
    out = glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
    return true;
}
}  // namespace

void AirshipActive::ReadProperties(const nlohmann::json& p) {
    ReadVec3(p, "offset", offset);
    engine::ui::props::Float(p, "frequency", frequency);
}

engine::Node* AirshipActive::tranPoint() const {
    engine::Node* point = m_tranPoint.Get();
    return point ? point : GetNode();
}

void AirshipActive::Awake() {
    startListener.Add(MessageType::Main_Airship_Start, this, &AirshipActive::StartActive);
    // The click callback holds a weak handle, so a click after the airship is destroyed does
    // nothing.
    engine::Weak<AirshipActive> self(this);
    EventTriggerListener::GetListener(GetNode())->onPointerClick.Add([self](engine::Node* node) {
        if (AirshipActive* ship = self.Get()) ship->OnPointClick(node);
    });
    m_tranPoint = GetNode()->Find("Point");
    m_tranUIPoint = GetNode()->Find("UIPoint");
    vOriginPos = glm::vec3(0.0f, 6.0f, 0.0f);
    HighlightingController* light = GetNode()->GetComponentInChildren<HighlightingController>(true);
    highlighting = light;
    if (light) light->Init();
    // Hidden last, once children and highlight are set up. The subscription lasts while hidden,
    // which lets a paid start bring the airship back.
    GetNode()->SetActive(false);
}

void AirshipActive::OnDestroy() {
    flyIn_.Kill();
    startListener.Clear();
    Singleton2<AirshipActive>::OnDestroy();
}

AirshipActive::EM_State AirshipActive::State() const {
    // The order matters: hidden wins over everything, and a paid drop reports Dropping even while
    // the airship is still flying in.
    if (!GetNode()->ActiveSelf()) return EM_State::Hidden;
    if (m_bIsActiving) return EM_State::Dropping;
    return bFloating ? EM_State::Hovering : EM_State::Flying;
}

std::string AirshipActive::StateName(EM_State state) {
    switch (state) {
        case EM_State::Hidden: return "hidden";
        case EM_State::Flying: return "flying";
        case EM_State::Hovering: return "hovering";
        case EM_State::Dropping: return "dropping";
    }
    return "hidden";
}

void AirshipActive::FixedUpdate() {
    if (!bFloating) return;
    // The phase advances by radians per second times the step: with frequency 2, fAmplitude is pi,
    // so a full turn takes 2 seconds.
    fTick += engine::Time::FixedDeltaTime() * fAmplitude;
    const float c = std::cos(fTick), s = std::sin(fTick);
    GetNode()->SetLocalPosition(vOriginPos + glm::vec3(c * offset.x, s * offset.y, c * offset.z));
}

void AirshipActive::StartFloating() {
    if (m_bIsActiving) return;
    FlyIn();
}

void AirshipActive::FlyIn() {
    // Hovering stops while the airship descends, so the fly-in is not fought by the ellipse on a
    // later appearance; the end of the fly-in starts it again at a new phase.
    bFloating = false;
    // The old tween must go before the node is put back at the top, or two tweens would drive the
    // same height.
    flyIn_.Kill();
    GetNode()->SetLocalPosition(glm::vec3(0.0f, kFlyFromHeight, 0.0f));
    GetNode()->SetActive(true);
    engine::Weak<AirshipActive> self(this);
    flyIn_ = engine::tween::DOLocalMoveY(GetNode(), vOriginPos.y, kFlySeconds)
                 .SetEase(engine::tween::Ease::OutSine)
                 .OnComplete([self] {
                     if (AirshipActive* ship = self.Get()) ship->InitFloating();
                 });
}

void AirshipActive::InitFloating() {
    // Guards the division below: 0 becomes a cycle of one second.
    if (std::fabs(frequency) < 1e-6f) frequency = 1.0f;
    fTick = engine::Random::Global().Range(0.0f, glm::two_pi<float>());
    bFloating = true;
    fAmplitude = glm::two_pi<float>() / frequency;
    // A drop paid for during the descent has already stopped the highlight, and it must not start
    // again here.
    if (!m_bIsActiving)
        if (HighlightingController* light = highlighting.Get()) light->StartLighting();
}

void AirshipActive::EndFloating() {
    if (m_bIsActiving) return;
    Hide();
}

void AirshipActive::StartActive(const KeyValueUpdate*) {
    // Set before FlyIn, so that InitFloating sees the drop and leaves the flashing off.
    m_bIsActiving = true;
    if (HighlightingController* light = highlighting.Get()) light->StopLighting();
    // The offer can be paid after the stay time has sent the airship away (the advert ran long):
    // the roles still drop from it, so it comes back for them.
    if (!GetNode()->ActiveSelf()) FlyIn();
}

void AirshipActive::EndActive() {
    // Calls Hide directly, since EndFloating would refuse while the flag was set.
    m_bIsActiving = false;
    Hide();
}

void AirshipActive::Hide() {
    // Without this, a fly-in cut short could still complete and start hovering on a hidden
    // airship.
    flyIn_.Kill();
    bFloating = false;
    if (HighlightingController* light = highlighting.Get()) light->StopLighting();
    GetNode()->SetActive(false);
}

void AirshipActive::OnPointClick(engine::Node*) {
    if (m_bIsActiving) return;
    if (UIManager* ui = UIManager::Instance()) ui->ShowUI(kOfferForm);
}

}  // namespace game
