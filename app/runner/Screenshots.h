#pragma once
// Pictures of a headless run: the script command `screenshot FILE [WxH]` and the option
// --screenshot FILE (taken after the run). The first picture makes an offscreen GL renderer (SDL's
// offscreen driver: no window, no X server), which is kept for the rest of the run.
#include <nlohmann/json.hpp>
#include <string>

namespace app {

class GameHost;
class ScriptRunner;

void AddScreenshotCommand(ScriptRunner& runner, GameHost& host);
// Where the script's `screenshot FILE` writes: an absolute FILE as it is, a relative one in the
// data folder (as F12 does), so a script run from the source tree leaves no picture in it. The
// option --screenshot takes its FILE as the shell gives it.
std::string ScriptPicturePath(const std::string& file);
// The state's "screen": the size the game lays out and hit-tests at, "WIDTHxHEIGHT".
void ReportScreenSize(nlohmann::ordered_json& state);
// Draws the current frame into `file` (PNG); false with `error` set when it cannot.
bool TakeScreenshot(GameHost& host, const std::string& file, int width, int height, std::string* error);

}  // namespace app
