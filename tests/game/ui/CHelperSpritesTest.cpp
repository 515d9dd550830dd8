// The sprite look-ups: atlas icons by number and kind, named sprites of the other atlas, and
// sprites by path; anything missing gives an empty name.
#include "game/ui/CHelperSprites.h"

#include <gtest/gtest.h>

#include "game/ui/RegisterUIFramework.h"

namespace game {
namespace {

TEST(CHelperSprites, LookUps) {
    RegisterUIFramework();
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {CHelper::LoadIconByAlats(3, 2), "UI/Atlas/WeaponIcon/3"},
        {CHelper::LoadIconByAlats(2, 3), "UI/Atlas/QualityBox/2"},
        {CHelper::LoadIconByAlats(5, 1), ""},   // no such kind of atlas
        {CHelper::LoadIconByAlats(99, 3), ""},  // no such frame
        {CHelper::LoadSpriteByAlats("img_guide_tip_3"), "UI/Atlas/Other/img_guide_tip_3"},
        {CHelper::LoadSpriteByAlats("nothing"), ""},
        {CHelper::LoadSpriteByPath("UI/Sprite/Arrow"), "UI/Sprite/Arrow"},
        {CHelper::LoadSpriteByPath(""), ""},
        {CHelper::LoadSpriteByPath("UI/Sprite/Nothing"), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace game
