/*
 * Ties a dialog's own hooks to its advert: Display runs Shown and then asks flow_ for a load, the
 * button plays the advert, and the answer reaches AdReward, which calls Watched or Failed before
 * it loads again or closes.
 */
#include "game/screens/UIAdOffer.h"

#include "engine/ui/Text.h"
#include "game/screens/FormControls.h"
#include "game/tables/Constants.h"

namespace game {

void UIAdOffer::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = offer_.showType;
    FormControls find(GetNode(), "form " + GetUIName());
    if (offer_.content) Text_Content = find.Get<engine::ui::Text>("Text_Content");
    if (offer_.tip) Text_Tip = find.Get<engine::ui::Text>("Text_Tip");
    // The control is looked up only when the offer has this text, so a filled Text_Content means
    // offer_.content can be dereferenced. Text_Tip follows the same rule.
    if (engine::ui::Text* t = Text_Content.Get()) t->SetText(Constants::Shown(*offer_.content));
    if (engine::ui::Text* t = Text_Tip.Get()) t->SetText(Constants::Shown(*offer_.tip));
}

void UIAdOffer::Display() {
    UIBase::Display();
    Shown();
    flow_.Load(Handler());
}

void UIAdOffer::Hiding() {
    UIBase::Hiding();
    Hidden();
    if (offer_.repeats || !offer_.preloadsOnHide)
        flow_.Forget();
    else
        flow_.Preload();
}

void UIAdOffer::OnBtnClick(const std::string& name, engine::Node*) {
    if (name == offer_.button) WatchAdvert();
}

void UIAdOffer::WatchAdvert() { flow_.Watch(Handler()); }

void UIAdOffer::AdReward(const KeyValueUpdate* kv) {
    std::optional<int> answer = flow_.Answer(kv);
    if (!answer) return;
    // Only the value 1 pays; other answers count as failed.
    if (*answer == 1)
        Watched();
    else
        Failed();
    if (offer_.repeats)
        flow_.Load(Handler());  // at once, so the player can go on watching
    else
        CloseUIForm();
}

}  // namespace game
