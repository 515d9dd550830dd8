/*
 * Fills the component registry in one pass: the engine's components, then the text table hook for
 * labels, then the game's own pieces, and the sprites last.
 */
#include "game/ui/RegisterUIFramework.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UISystem.h"
#include "game/ui/CircleMask.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/UIEventPenetrate.h"
#include "game/ui/UIHudBar.h"
#include "game/ui/UIHudCommonTip.h"
#include "game/ui/UIHudFloatText.h"
#include "game/ui/UIMaskPanel.h"
#include "game/ui/UIPropCollectEffect.h"
#include "game/ui/UILanguage.h"
#include "game/ui/UISpriteSet.h"

namespace game {

void RegisterUIFramework() {
    engine::ui::RegisterUIComponents();
    UseTextTableForLabels();
    using engine::ComponentRegistry;
    // The string is what a template's JSON gives as "type", as in "UIHudBar", and it is separate
    // from the C++ class name: after renaming a class, keep its string or existing templates no
    // longer find it.
    ComponentRegistry::Register<UIMaskPanel>("UIMaskPanel");
    ComponentRegistry::Register<CircleMask>("CircleMask");
    ComponentRegistry::Register<UIEventPenetrate>("UIEventPenetrate");
    ComponentRegistry::Register<EventTriggerListener>("EventTriggerListener");
    ComponentRegistry::Register<UIHudCommonTip>("UIHudCommonTip");
    ComponentRegistry::Register<UIHudFloatText>("UIHudFloatText");
    ComponentRegistry::Register<UIHudBar>("UIHudBar");
    ComponentRegistry::Register<UIPropCollectEffect>("UIPropCollectEffect");
    UISpriteSet::RegisterAll();
}

}  // namespace game
