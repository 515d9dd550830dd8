#pragma once
// The currency bar's "collect" burst: a handful of icons spring out of the effect's centre,
// pause, then fly to the counter icon (Target) and vanish. The number of icons is drawn once per
// run. A start while it plays is ignored.
//   { "type": "UIPropCollectEffect", "iconCount": [2, 10], "boomRange": [-200, 200],
//     "timeToBoom": 0.5, "timeToStay": 0.5, "timeToCollect": 5, "target": "Img_Icon",
//     "spriteIcon": "UI/Atlas/Other/Gold", "iconPrefab": "Effect/UIEffect_PropIcon" }
// "target" is a path searched from the effect's parent upwards (the first ancestor that has it).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace game {

class UIPropCollectEffect : public engine::Component {
public:
    enum class EM_State { None = 0, ToBoom = 1, Wait = 2, ToTarget = 3 };

    glm::vec2 vIconCount{2.0f, 10.0f};  // at least x, below y
    glm::vec2 vBoomRange{-200.0f, 200.0f};
    float fTimeToBoom = 0.5f;
    float fTimeToStay = 0.5f;
    float fTimeToCollect = 5.0f;
    std::string targetPath;  // the counter icon
    std::string spriteIcon;
    std::string strPrefabPath = "Effect/UIEffect_PropIcon";

    int nCount = 0;
    std::vector<engine::Weak<engine::Node>> listTranProp;
    std::vector<glm::vec3> listBoomPos;
    glm::vec3 vTargetPos{0.0f};  // where the icons end, in the effect's local frame
    float fTime = 0.0f;
    bool bIsPlaying = false;
    EM_State state = EM_State::None;

    void ReadProperties(const nlohmann::json& p) override;
    void Update() override;

    // Once, by the currency bar: draws the icon count and finds the end point.
    void Init();
    void StartCollectAnimation();
    void StopCollectAnimation();

    engine::Node* Target() const { return target_.Get(); }

private:
    void FindTargetPos();
    void CreateIcons();
    void DestroyIcons();
    void Finish();

    engine::Weak<engine::Node> target_;
};

}  // namespace game
