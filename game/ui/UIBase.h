#pragma once
// The base of every form (screen or dialog) the UIManager creates and shows. It wires the
// form's direct children by name when the form is created: "Btn_..." children call OnBtnClick
// with their name, "Btn_Close..." children and the "Img_Bg..." background close the form after
// OnBtnClickMask. Screens override OnInit (base first, then set CurUIType and find controls),
// Display (base first, then ListenWhileShown and refresh), Hiding (base first, which drops what
// Display listened to; safe to run twice) and OnBtnClick. ReDisplay and Freezing only
// re-activate, so a screen must not rely on them to refresh or register anything.
#include <any>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/core/MessageListeners.h"
#include "game/ui/UIDefine.h"

namespace game {

class UIBase : public engine::Component, public engine::ui::IRaycastAtRestScale {
public:
    UIType& CurUIType() { return m_CurUIType; }
    const UIType& CurUIType() const { return m_CurUIType; }

    // Sends message `type` with `obj` as the payload's value.
    virtual void RegisterListener(const std::string& type, std::any obj);
    // Opened: drawn above the other forms of its layer, then activated.
    virtual void Display();
    // Covered by another stacked dialog: stays visible.
    virtual void Freezing();
    // Back on top of the stack, or a HideOther form closed: activated, nothing else.
    virtual void ReDisplay();
    // Closed or hidden by a HideOther form.
    virtual void Hiding();
    // The dialog pop-in: scale 0.2 at once, then to 1 over `fDuration` seconds.
    virtual void AnimationScale(float fDuration);

    // The root's name cut before its first "(": a copy of "Main_View" answers "Main_View".
    std::string GetUIName() const;

    // The form's direct children by name.
    engine::Node* UIObj(const std::string& name) const;

    // The back key (Esc) reached this open form, which is not on the dialog stack: true when it
    // answered (closed itself as its own way out does). Forms without a way back keep false.
    virtual bool OnBackKey() { return false; }

protected:
    // Form creation runs OnInit; screens override OnInit instead.
    void Awake() final;
    void OnDestroy() override;

    virtual void OnInit();
    virtual void OnBtnClick(const std::string& name, engine::Node* obj);
    virtual void OnBtnClickMask() {}
    // Closes this form through the manager, with the effect its show type prescribes.
    void CloseUIForm();
    // A control below the form root by relative path; logs an error naming the form and the path
    // when it is missing.
    engine::Node* FindRequired(const std::string& path) const;

    // A bus listener of this form while it is shown: added in Display, removed when the form
    // hides or is destroyed, so a hidden form does not react and a re-shown one hears once.
    template <class T>
    void ListenWhileShown(const std::string& messageType, void (T::*method)(const KeyValueUpdate*)) {
        shownListeners_.Add(messageType, static_cast<T*>(this), method);
    }
    // A bus listener for the form's whole life (added in OnInit or Start), removed when it is
    // destroyed; hiding keeps it.
    template <class T>
    void ListenForLife(const std::string& messageType, void (T::*method)(const KeyValueUpdate*)) {
        lifeListeners_.Add(messageType, static_cast<T*>(this), method);
    }

    std::string strBtnNameStartsWith = "Btn_";
    std::string strBtnCloseNodeName = "Btn_Close";
    std::string strMaskName = "Img_Bg";
    std::map<std::string, engine::Weak<engine::Node>> dicUIObj;

private:
    void WireButtons();
    void ClearUIInfo();

    UIType m_CurUIType;
    engine::tween::Tween popIn_;
    MessageListeners shownListeners_;  // cleared by Hiding and OnDestroy
    MessageListeners lifeListeners_;   // cleared by OnDestroy
};

}  // namespace game
