#pragma once
// CHelper's sprite look-ups (CHelper is one namespace of shared helpers, split by theme). Sprites
// are named ("UI/Sprite/Arrow", "UI/Atlas/Other/Gold"); each look-up gives the name an image can
// show, or an empty name when there is no such sprite. The screens and the tutorial use them.
#include <string>

namespace game::CHelper {

// A sprite by its own path: one drawn by the game or a PNG at assets/<path>.png.
std::string LoadSpriteByPath(const std::string& path);
// An icon of an atlas by number: type 2 weapon icons (a weapon's nIcon), 3 quality frames (a
// role's nColor), 4 the other sprites; any other type gives none.
std::string LoadIconByAlats(int id, int type);
// A sprite of the atlas "UI/Atlas/Other" by name ("img_guide_tip_1").
std::string LoadSpriteByAlats(const std::string& name);

}  // namespace game::CHelper
