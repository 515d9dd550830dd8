#pragma once
// The airship over the idle field: a scene-component singleton on the airship's object (found in
// the scene, hidden until it flies in). The main state decides when it comes and goes and calls
// StartFloating, EndFloating and EndActive; roles waiting to drop stand at tranPoint. This is the
// airship's bare behaviour (show, hide, remember a paid drop); the fly-in, the hovering and the
// flashing highlight build on it.
#include "engine/scene/Object.h"
#include "game/core/KeyValueUpdate.h"
#include "game/core/Singleton.h"

namespace engine {
class Node;
}

namespace game {

class AirshipActive : public Singleton2<AirshipActive> {
public:
    // Where the role waiting in the airship stands (child "Point"); the airship's own node when
    // the model has no such child.
    engine::Node* tranPoint() const;
    // Anchor of the main view's airship counter (child "UIPoint").
    engine::Node* tranUIPoint() const { return m_tranUIPoint.Get(); }
    bool bIsActiving() const { return m_bIsActiving; }

    void Awake() override;
    void OnDestroy() override;

    // Flies in (shows the airship), unless a paid drop is under way.
    void StartFloating();
    // Leaves without a drop; nothing while a paid drop is under way.
    void EndFloating();
    // "Main_Airship_Start": the player paid for a drop.
    void StartActive(const KeyValueUpdate* kv);
    // The last role has dropped: hide.
    void EndActive();

private:
    engine::Weak<engine::Node> m_tranPoint;
    engine::Weak<engine::Node> m_tranUIPoint;
    bool m_bIsActiving = false;  // a paid drop is under way (not saved)
};

}  // namespace game
