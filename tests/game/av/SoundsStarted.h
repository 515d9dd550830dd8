#pragma once
// The audio ids the audio manager has started sounds for, oldest first, read off its sources
// ("Sound_<id>"). Its upkeep hands finished sources back and a reused one takes the new id's name,
// so this holds in a test whose frames do not run the upkeep.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/av/CAudioMgr.h"

namespace game::test {

inline std::vector<int> SoundsStarted() {
    std::vector<int> ids;
    if (!CAudioMgr::IsInstanceValid()) return ids;
    engine::Node* root = CAudioMgr::Instance()->GetNode();
    const std::string prefix = "Sound_";
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        const std::string& name = root->Child(i)->Name();
        if (name.rfind(prefix, 0) == 0) ids.push_back(std::stoi(name.substr(prefix.size())));
    }
    return ids;
}

}  // namespace game::test
