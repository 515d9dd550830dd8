/*
 * Turns sprite paths, icon numbers and atlas names into names that can be shown: both atlas
 * look-ups build a full name and leave the existence check to LoadSpriteByPath.
 */
#include "game/ui/CHelperSprites.h"

#include "engine/res/Resources.h"
#include "engine/ui/SpriteSource.h"
#include "game/tables/Constants.h"

namespace game::CHelper {

std::string LoadSpriteByPath(const std::string& path) {
    if (path.empty()) return "";
    // The file check runs only for names the sprite source does not have.
    if (engine::ui::SpriteSource::Has(path) || engine::Resources::Exists(path, ".png")) return path;
    return "";
}

std::string LoadIconByAlats(int id, int type) {
    const std::string* atlas = type == 2   ? &Constants::UI_Atlas_Weapon
                               : type == 3 ? &Constants::UI_Atlas_Quality
                               : type == 4 ? &Constants::UI_Atlas_Other
                                           : nullptr;
    // Any type outside 2 to 4 leaves atlas null and must stop before it is dereferenced.
    if (!atlas) return "";
    return LoadSpriteByPath(engine::ui::SpriteSource::AtlasSprite(*atlas, std::to_string(id)));
}

std::string LoadSpriteByAlats(const std::string& name) {
    if (name.empty()) return "";
    return LoadSpriteByPath(engine::ui::SpriteSource::AtlasSprite(Constants::UI_Atlas_Other, name));
}

}  // namespace game::CHelper
