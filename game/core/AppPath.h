#pragma once
// Where the game's side files live on this platform, and the dated error log that developers can
// append to. The save record itself lives in the preference store, not here.
#include <string>

namespace game {

class AppPath {
public:
    static constexpr const char* FILE_PLAYERINFO = "PlayerInfo.dat";  // not used by the save record

    static std::string PATH_DATA();    // <data folder>/../Data/
    static std::string LOGPATH();      // <data folder>/../Log/
    static std::string CONFIG_DATA();  // <data folder>/../Config/

    // Creates PATH_DATA when missing; a failure becomes a log line.
    static void CheckDataPath();
    // Appends szLog + "--" + now + "\r\n" as UTF-16 LE to LOGPATH/<y-m-d>/Log.txt.
    static void Log(const std::string& szLog);
    // Shaped as an engine log hook: reports errors and warnings with their stack text.
    static void ProcessException(const std::string& condition, const std::string& stackTrace, const std::string& type);
};

}  // namespace game
