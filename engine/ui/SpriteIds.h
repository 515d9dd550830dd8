#pragma once
// Which renderer sprite each sprite name stands for. The renderer fills it after uploading the
// pictures of SpriteSource; until then (and headless) every name reads 0, a plain colour.
#include <string>

#include "engine/render/UIDrawList.h"

namespace engine::ui {

class SpriteIds {
public:
    static void Set(const std::string& name, SpriteId id);
    static SpriteId Get(const std::string& name);
    static void Clear();
};

}  // namespace engine::ui
