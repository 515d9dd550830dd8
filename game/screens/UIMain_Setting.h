#pragma once
// The settings dialog "Main_Setting", opened from the gear on the main view: music and sound
// volumes in steps of a tenth, mute, battery mode (at most 30 frames a second), the statistics
// ("Main_Stats"), and the save as one line of text: exported to the clipboard and to a file in
// the data folder, imported back from the clipboard. Every change is stored at once, outside the
// save record (PlayerSettings).
#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

struct PlayerInfo;

class UIMain_Setting : public UIBase {
public:
    static constexpr int kVolumeStep = 10;  // percent

    void Display() override;
    // Rebuilds the running game from an imported record (the wiring sets it: the main state is
    // left and entered again around the new record).
    static void SetReloadHook(std::function<void(const PlayerInfo&)> hook);

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;

private:
    void Refresh();
    void ExportSave();
    void ImportSave();
    void Tip(const std::string& text, float seconds = 3.0f);

    engine::Weak<engine::ui::Text> Text_Music, Text_Sound, Text_Mute, Text_Battery, Text_Language, Text_Notation;
    engine::Weak<engine::ui::Image> Img_MusicFill, Img_SoundFill, Img_Mute, Img_Battery;
};

}  // namespace game
