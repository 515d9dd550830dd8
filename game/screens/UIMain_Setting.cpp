/*
 * Shows and changes the player's settings and moves the save in and out as text. The widgets keep
 * no state: a press changes PlayerSettings::Current(), which is then applied and saved, and
 * Refresh redraws the dialog from it. Export and import leave the settings alone and work through
 * SaveTransfer and the clipboard. A successful import closes the dialog and hands the new record
 * to the reload hook, which has to be set beforehand for the running game to change over.
 */
#include "game/screens/UIMain_Setting.h"

#include <algorithm>
#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/input/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerSettings.h"
#include "game/player/SaveRecordWriter.h"
#include "game/player/SaveTransfer.h"
#include "game/screens/FormControls.h"
#include "game/ui/UILanguage.h"
#include "game/ui/UIManager.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {

// One slot for the whole program, created on first use, so it can be set at any time; a later
// SetReloadHook replaces the earlier hook.
std::function<void(const PlayerInfo&)>& ReloadHook() {
    static std::function<void(const PlayerInfo&)> hook;
    return hook;
}

const glm::vec4 kOn{0.204f, 0.78f, 0.349f, 1.0f};  // the confirm green of the game's buttons
const glm::vec4 kOff{0.36f, 0.40f, 0.50f, 1.0f};   // a quiet grey-blue

// Upwards, the division rounds down and a step is added: 70 and 73 both give 80. Downwards, it
// rounds up and a step is taken off: 70 gives 60 and 73 gives 70. The clamp keeps 100 and 0 where
// they are at the ends.
int Step(int volume, int direction) {
    const int step = UIMain_Setting::kVolumeStep;
    // A volume off the steps (an edited settings entry) goes to the next step in that direction.
    const int stepped = direction > 0 ? (volume / step + 1) * step : (volume + step - 1) / step * step - step;
    return std::clamp(stepped, 0, 100);
}

// Drops dashes and colons and turns a space into a dash, so a time of 13:45:10 becomes 134510. The
// result goes into a file name, where Windows does not allow colons.
std::string DateStamp() {
    std::string date;
    for (char c : engine::WallClock::Now().ToIsoText())
        if (c != '-' && c != ':') date.push_back(c == ' ' ? '-' : c);
    return date;
}

}  // namespace

void UIMain_Setting::SetReloadHook(std::function<void(const PlayerInfo&)> hook) { ReloadHook() = std::move(hook); }

void UIMain_Setting::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::ReverseChange;
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Music = find.Get<engine::ui::Text>("Text_Music");
    Text_Sound = find.Get<engine::ui::Text>("Text_Sound");
    Img_MusicFill = find.Get<engine::ui::Image>("Img_MusicFill");
    Img_SoundFill = find.Get<engine::ui::Image>("Img_SoundFill");
    // The mute and battery buttons' own images are kept, because Refresh tints them to show the
    // state.
    Img_Mute = find.Get<engine::ui::Image>("Btn_Mute");
    Text_Mute = find.FirstBelow<engine::ui::Text>("Btn_Mute");
    Img_Battery = find.Get<engine::ui::Image>("Btn_Battery");
    Text_Battery = find.FirstBelow<engine::ui::Text>("Btn_Battery");
    Text_Language = find.FirstBelow<engine::ui::Text>("Btn_Language");
    Text_Notation = find.FirstBelow<engine::ui::Text>("Btn_Notation");
}

void UIMain_Setting::Display() {
    UIBase::Display();
    AnimationScale(0.2f);
    Refresh();
}

void UIMain_Setting::Refresh() {
    const PlayerSettings& s = PlayerSettings::Current();
    auto volume = [](engine::Weak<engine::ui::Text>& text, engine::Weak<engine::ui::Image>& fill, int v) {
        if (auto* t = text.Get()) t->SetText(std::to_string(v) + "%");
        // The fill runs from 0 to 1, so a volume of 70 fills 0.7 of the bar.
        if (auto* f = fill.Get()) f->SetFillAmount(static_cast<float>(v) / 100.0f);
    };
    volume(Text_Music, Img_MusicFill, s.nMusicVolume);
    volume(Text_Sound, Img_SoundFill, s.nSoundVolume);
    auto toggle = [](engine::Weak<engine::ui::Text>& text, engine::Weak<engine::ui::Image>& button, bool on) {
        if (auto* t = text.Get()) t->SetText(texts::Get(on ? tx::Setting_On : tx::Setting_Off));
        if (auto* b = button.Get()) b->color = on ? kOn : kOff;
    };
    toggle(Text_Mute, Img_Mute, s.bMute);
    toggle(Text_Battery, Img_Battery, s.bBatteryMode);
    // Each language's own name, so a player who cannot read the other finds theirs.
    if (auto* t = Text_Language.Get()) t->SetText(texts::Get(tx::Setting_LanguageName));
    if (auto* t = Text_Notation.Get())
        t->SetText(texts::Get(texts::CurrentNotation() == Notation::Scientific ? tx::Setting_NotationScientific
                                                                               : tx::Setting_NotationUnits));
}

// Volume, mute and battery presses run on to the shared apply, save and redraw at the end. The
// other branches finish their own work and return.
void UIMain_Setting::OnBtnClick(const std::string& name, engine::Node*) {
    PlayerSettings& s = PlayerSettings::Current();
    if (name == "Btn_MusicDown" || name == "Btn_MusicUp") {
        s.nMusicVolume = Step(s.nMusicVolume, name == "Btn_MusicUp" ? 1 : -1);
    } else if (name == "Btn_SoundDown" || name == "Btn_SoundUp") {
        s.nSoundVolume = Step(s.nSoundVolume, name == "Btn_SoundUp" ? 1 : -1);
    } else if (name == "Btn_Mute") {
        s.bMute = !s.bMute;
    } else if (name == "Btn_Battery") {
        s.bBatteryMode = !s.bBatteryMode;
        Tip(texts::Get(s.bBatteryMode ? tx::Setting_BatteryOn : tx::Setting_BatteryOff));
    } else if (name == "Btn_Language" || name == "Btn_Notation") {
        if (name == "Btn_Language") {
            s.language = texts::Code(texts::Current() == Language::English ? Language::Chinese : Language::English);
            PlayerSettings::SetLanguageForThisRun(std::nullopt);  // the player's choice outlives --lang
        } else {
            s.notation = texts::NotationName(texts::CurrentNotation() == Notation::Units ? Notation::Scientific
                                                                                         : Notation::Units);
        }
        // The order counts: the new choice is applied before texts::Current() is read and passed
        // to ApplyLanguage. A notation change takes this path too, with the language unchanged.
        PlayerSettings::Apply();
        ApplyLanguage(texts::Current());
        if (!PlayerSettings::Save()) Tip(texts::Get(tx::Setting_NotSaved));
        Refresh();
        return;
    } else if (name == "Btn_Stats") {
        if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIName::UIMain_Stats);
        return;
    } else if (name == "Btn_Export") {
        ExportSave();
        return;
    } else if (name == "Btn_Import") {
        ImportSave();
        return;
    } else {
        // A name not handled above changes nothing, so nothing is applied or stored.
        return;
    }
    PlayerSettings::Apply();
    // A failed save does not undo the change: it has been applied already, and the player is told
    // that it was not stored.
    if (!PlayerSettings::Save()) Tip(texts::Get(tx::Setting_NotSaved));
    Refresh();
}

void UIMain_Setting::ExportSave() {
    // The line is made from the live record, so it includes progress made since the last save.
    const std::string line = SaveTransfer::ExportLine(SaveRecordWriter::Write(PlayerData::Instance().Data()));
    const bool copied = engine::Clipboard::SetText(line);
    const std::string name = "save-export-" + DateStamp() + ".txt";
    // Binary mode keeps the line ending as a single byte on Windows too.
    std::ofstream out(engine::Paths::DataDir() + "/" + name, std::ios::binary);
    // A file that could not be opened fails at the write, and the flush brings out errors that
    // buffering would hide until later.
    const bool written = static_cast<bool>(out << line << "\n") && static_cast<bool>(out.flush());
    if (written) engine::Log::Info("the save is exported to " + engine::Paths::DataDir() + "/" + name);
    // Clipboard and file are independent, and either one is enough for an export; the tip names
    // what worked.
    if (copied && written)
        Tip(texts::Get(tx::Setting_ExportBoth));
    else if (written)
        Tip(texts::Get(tx::Setting_ExportFile));
    else if (copied)
        Tip(texts::Get(tx::Setting_ExportClipboard));
    else
        Tip(texts::Get(tx::Setting_ExportFailed));
}

// Decoding and storing come first, and a failure in either ends with a tip while the running game
// goes on as it was.
void UIMain_Setting::ImportSave() {
    SaveTransfer::Decoded decoded = SaveTransfer::Decode(engine::Clipboard::GetText());
    if (!decoded.ok) {
        Tip(texts::Format(tx::Setting_ImportRefused, {decoded.error}));
        return;
    }
    std::string error, kept;
    if (!SaveTransfer::Store(decoded, &error, &kept)) {
        Tip(error);
        return;
    }
    engine::Log::Info("a save was imported; the record it replaced is kept under \"" + kept + "\"");
    // Closed before the hook runs, so the dialog is not left open while the game is rebuilt around
    // the new record.
    CloseUIForm();
    // Without a hook the record is stored, but the running game is not rebuilt from here.
    if (ReloadHook()) ReloadHook()(decoded.info);
    Tip(texts::Get(decoded.listRepaired.empty() ? tx::Setting_Imported : tx::Setting_ImportedRepaired), 4.0f);
}

void UIMain_Setting::Tip(const std::string& text, float seconds) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowHudCommonTip(text, glm::vec2(0.0f), seconds);
}

}  // namespace game
