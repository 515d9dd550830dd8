#pragma once
// The game's own UI pictures, drawn in code the first time each is shown (SpriteSource painters)
// and kept in the data folder's sprite cache, so each is painted once (SpriteCache):
//   "UI/Atlas/Other/..."      Gold, Stone, Role, Video, Speed, Lock, Star, Close, Pause, Airship,
//                             HpBarHero, HpBarEnemy, HpBarBg, img_guide_tip_1, img_guide_tip_3
//   "UI/Atlas/QualityBox/1..6" quality frames, grey to red
//   "UI/Atlas/WeaponIcon/1..12" weapons, grander with the number
// Bright, rounded, readable at phone size.
namespace game {

class UISpriteSet {
public:
    static constexpr const char* kAtlasOther = "UI/Atlas/Other";
    static constexpr const char* kAtlasQuality = "UI/Atlas/QualityBox";
    static constexpr const char* kAtlasWeapon = "UI/Atlas/WeaponIcon";

    // Registers every sprite once; later calls do nothing.
    static void RegisterAll();
};

}  // namespace game
