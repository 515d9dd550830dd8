/*
 * Init sets the text and hands over to one of four styles, each of which builds a tween sequence
 * whose completion destroys the node. Awake has to run first, since it finds the text that Init
 * and the styles change. Without a text the node still moves and is still removed.
 */
#include "game/ui/UIHudFloatText.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace game {
namespace {
namespace tw = engine::tween;
namespace uitw = engine::ui::tweens;

// The sequence ends by removing its text.
void DestroyOnComplete(tw::Sequence& seq, engine::Node* node) {
    // The callback runs later, when the node may already be gone, so it holds a weak reference and
    // checks it.
    engine::Weak<engine::Node> weak(node);
    seq.OnComplete([weak] {
        if (engine::Node* n = weak.Get()) n->Destroy();
    });
}
}  // namespace

void UIHudFloatText::Awake() {
    mText = GetNode()->GetComponentInChildren<engine::ui::Text>(true);
    if (!mText) engine::Log::Error("floating text " + GetNode()->PathFromRoot() + " has no Text");
}

engine::ui::CanvasGroup* UIHudFloatText::Group() {
    auto* g = GetNode()->GetComponent<engine::ui::CanvasGroup>();
    return g ? g : GetNode()->AddComponent<engine::ui::CanvasGroup>();
}

void UIHudFloatText::Style(float outlineWidth, glm::vec4 color, float fontSize) {
    if (!mText) return;
    // A width of 0 switches the outline off, as Up and Compose do.
    mText->outline = outlineWidth > 0.0f;
    mText->outlineColor = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    // One outline step is two canvas units, so the outline reads on a phone.
    mText->outlineWidth = outlineWidth * 2.0f;
    mText->color = color;
    mText->fontSize = fontSize;
    mText->bold = true;
}

void UIHudFloatText::Init(const std::string& text, int type) {
    type_ = type;
    if (mText) mText->SetText(text);
    switch (type) {
        case kUp: Up(); break;
        case kCompose: Compose(); break;
        case kRedBlood: RedBlood(); break;
        case kWhiteBlood: WhiteBlood(); break;
        default: engine::Log::Warning("floating text of unknown type " + std::to_string(type) + " stays unanimated");
    }
}

void UIHudFloatText::Up() {
    Style(0.0f, glm::vec4(1.0f), 24.0f);
    auto seq = tw::NewSequence();
    seq.Append(tw::DOLocalMoveY(GetNode(), 60.0f, 0.5f).SetRelative());
    // The fade follows the rise, 0.5 seconds each, so the text lives for 1 second, or 0.5 when
    // there is no text to fade.
    if (mText) seq.Append(uitw::DOFade(mText, 0.0f, 0.5f));
    DestroyOnComplete(seq, GetNode());
}

void UIHudFloatText::Compose() {
    Style(0.0f, glm::vec4(1.0f, 0.92156863f, 0.015686275f, 1.0f), 50.0f);
    GetNode()->SetLocalScale(glm::vec3(0.0f));
    auto seq = tw::NewSequence();
    seq.Append(tw::DOLocalMoveY(GetNode(), 100.0f, 1.0f).SetRelative());
    // Two yoyo loops grow the text from 0 to full size and shrink it back, 0.5 seconds each way,
    // which matches the 1 second rise.
    seq.Join(tw::DOScale(GetNode(), 1.0f, 0.5f).SetLoops(2, tw::LoopType::Yoyo));
    DestroyOnComplete(seq, GetNode());
}

void UIHudFloatText::RedBlood() {
    Style(1.0f, glm::vec4(0.0f, 238.0f / 255.0f, 1.0f, 1.0f), 42.0f);
    engine::Node* n = GetNode();
    n->SetLocalScale(glm::vec3(3.0f));
    auto& rnd = engine::Random::Global();
    glm::vec3 p = n->LocalPosition();
    // The scatter is applied before the tweens are built, so the relative rise starts from the
    // scattered place and hits in quick succession overlap less.
    p.x += static_cast<float>(rnd.Range(-50, 50));
    p.y += static_cast<float>(rnd.Range(0, 100));
    n->SetLocalPosition(p);
    engine::ui::CanvasGroup* group = Group();
    group->alpha = 0.3f;
    // Three steps of 0.3 seconds, 0.9 in all: the light blue text drops from triple size while it
    // fades in, holds still, then rises as it fades out.
    auto seq = tw::NewSequence();
    seq.Append(tw::DOScale(n, 1.0f, 0.3f).SetEase(tw::Ease::OutBounce));
    seq.Join(uitw::DOFade(group, 1.0f, 0.3f));
    seq.AppendInterval(0.3f);
    seq.Append(tw::DOLocalMoveY(n, 50.0f, 0.3f).SetRelative());
    seq.Join(uitw::DOFade(group, 0.0f, 0.3f));
    DestroyOnComplete(seq, n);
}

void UIHudFloatText::WhiteBlood() {
    Style(1.0f, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), 38.0f);
    engine::Node* n = GetNode();
    float side = engine::Random::Global().Range(0, 2) == 0 ? -20.0f : 20.0f;
    // The red text sinks 50 units while it drifts 20 to one side; the drift ends 0.1 seconds
    // before the fall, and the fade starts only after the fall.
    auto seq = tw::NewSequence();
    seq.Append(tw::DOLocalMoveY(n, -50.0f, 0.5f).SetRelative());
    seq.Join(tw::DOLocalMoveX(n, side, 0.4f).SetRelative());
    if (mText) seq.Append(uitw::DOFade(mText, 0.0f, 0.5f));
    DestroyOnComplete(seq, n);
}

}  // namespace game
