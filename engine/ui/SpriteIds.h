#pragma once
// Which renderer sprite each sprite name stands for. The renderer fills it after uploading the
// pictures of SpriteSource; until then (and headless) every name reads 0, a plain colour. The
// names asked for that have no id yet are remembered, so the renderer uploads (and SpriteSource
// paints) only the sprites something draws.
#include <string>
#include <vector>

#include "engine/render/UIDrawList.h"

namespace engine::ui {

class SpriteIds {
public:
    static void Set(const std::string& name, SpriteId id);
    // 0 for a name without an id; the name is then wanted.
    static SpriteId Get(const std::string& name);
    // The names asked for without an id since the last call.
    static std::vector<std::string> TakeWanted();
    static void Clear();
};

}  // namespace engine::ui
