#pragma once
// The airship over the idle field: a scene-component singleton on the airship's object (found in
// the scene, hidden until it flies in). The main state decides when it comes and goes and calls
// StartFloating, EndFloating and EndActive; roles waiting to drop stand at tranPoint. The airship
// flies in from high up, hovers on an ellipse in the fixed steps and flashes while it waits for a
// tap; a tap (world picking on its collider) opens the airship offer "Main_AdAirship".
//   { "type": "AirshipActive", "offset": [x, y, z], "frequency": seconds }
#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/KeyValueUpdate.h"
#include "game/core/MessageListeners.h"
#include "game/core/Singleton.h"

namespace engine {
class Node;
}

namespace game {

class HighlightingController;

class AirshipActive : public Singleton2<AirshipActive> {
public:
    static constexpr float kFlyFromHeight = 18.0f;
    static constexpr float kFlySeconds = 3.0f;

    // What the player sees of the airship, for the state report.
    enum class EM_State { Hidden, Flying, Hovering, Dropping };

    glm::vec3 offset{0.0f};                  // half-extent of the hovering motion on each axis
    float frequency = 0.0f;                  // seconds of one hovering cycle; 0 is taken as 1
    glm::vec3 vOriginPos{0.0f, 6.0f, 0.0f};  // centre of the hovering motion, local to the parent
    float fTick = 0.0f;                      // phase of the hovering motion, radians (not saved)
    float fAmplitude = 0.0f;                 // phase speed, radians per second (not saved)
    bool bFloating = false;                  // the hovering motion runs (not saved)

    void ReadProperties(const nlohmann::json& p) override;

    // Where the role waiting in the airship stands (child "Point"); the airship's own node when
    // the model has no such child.
    engine::Node* tranPoint() const;
    // Anchor of the main view's airship counter (child "UIPoint").
    engine::Node* tranUIPoint() const { return m_tranUIPoint.Get(); }
    bool bIsActiving() const { return m_bIsActiving; }
    EM_State State() const;
    static std::string StateName(EM_State state);
    HighlightingController* Highlighting() const { return highlighting.Get(); }

    void Awake() override;
    void OnDestroy() override;
    // Every fixed step while shown: the hovering motion.
    void FixedUpdate() override;

    // Flies in (from height 18 to 6 in 3 s), unless a paid drop is under way.
    void StartFloating();
    // The fly-in's end: hovering starts, and the flashing unless a drop is under way.
    void InitFloating();
    // Leaves without a drop; nothing while a paid drop is under way.
    void EndFloating();
    // "Main_Airship_Start": the player paid for a drop. A hidden airship comes back for it.
    void StartActive(const KeyValueUpdate* kv);
    // The last role has dropped: hide.
    void EndActive();
    // A tap on the airship: the offer, unless a drop is under way.
    void OnPointClick(engine::Node* node);

private:
    void FlyIn();
    void Hide();

    engine::Weak<engine::Node> m_tranPoint;
    engine::Weak<engine::Node> m_tranUIPoint;
    engine::Weak<HighlightingController> highlighting;
    engine::tween::Tween flyIn_;
    MessageListeners startListener;  // "Main_Airship_Start", from Awake to OnDestroy
    bool m_bIsActiving = false;      // a paid drop is under way (not saved)
};

}  // namespace game
