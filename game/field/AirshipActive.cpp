#include "game/field/AirshipActive.h"

#include "engine/scene/Node.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"

namespace game {

engine::Node* AirshipActive::tranPoint() const {
    engine::Node* point = m_tranPoint.Get();
    return point ? point : GetNode();
}

void AirshipActive::Awake() {
    MessageCenter::RegisterListener(MessageType::Main_Airship_Start, {this, &AirshipActive::StartActive});
    m_tranPoint = GetNode()->Find("Point");
    m_tranUIPoint = GetNode()->Find("UIPoint");
    GetNode()->SetActive(false);
}

void AirshipActive::OnDestroy() {
    MessageCenter::RemoveListener(MessageType::Main_Airship_Start, {this, &AirshipActive::StartActive});
    Singleton2<AirshipActive>::OnDestroy();
}

void AirshipActive::StartFloating() {
    if (m_bIsActiving) return;
    GetNode()->SetLocalPosition({0.0f, 6.0f, 0.0f});
    GetNode()->SetActive(true);
}

void AirshipActive::EndFloating() {
    if (m_bIsActiving) return;
    GetNode()->SetActive(false);
}

void AirshipActive::StartActive(const KeyValueUpdate*) { m_bIsActiving = true; }

void AirshipActive::EndActive() {
    m_bIsActiving = false;
    GetNode()->SetActive(false);
}

}  // namespace game
