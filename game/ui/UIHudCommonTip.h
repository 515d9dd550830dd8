#pragma once
// A short notice ("需要更多金币" and the like) that the UI manager puts in the "PopUp" layer: it
// stays for its time, fades out during the last second of it and removes itself. Shown by the
// role shop and the map.
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace game {

class UIHudCommonTip : public engine::Component {
public:
    float fAutoDestroyTime = 1.0f;  // seconds the tip lives

    // The first text below the tip shows `text`; the tip lives `fTime` seconds.
    void Init(const std::string& text, float fTime);
    void Start() override;

private:
    engine::Routine DestroyAfter(float seconds);
};

}  // namespace game
