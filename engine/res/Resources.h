#pragma once
// Shipped content by resource path: "Config/System/Role" -> <assets>/Config/System/Role.txt,
// "UI/Main_View" -> <assets>/UI/Main_View.json. A missing resource is an error line and a null
// result, never a crash; templates are parsed once and cached for the whole run.
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Node;
class Scene;
class Template;

class Resources {
public:
    // The file behind a resource path with the given extension (".txt", ".json", ".wav", ...).
    static std::string FullPath(const std::string& path, const std::string& extension);
    static bool Exists(const std::string& path, const std::string& extension);

    // A text asset (.txt); nullopt when missing (logged unless quiet).
    static std::optional<std::string> LoadText(const std::string& path, bool quiet = false);
    // Any file under the assets folder, read whole, by its path with extension.
    static std::optional<std::string> LoadFile(const std::string& relativeFile, bool quiet = false);

    // A template (.json), cached; null when missing or malformed (logged unless quiet).
    static std::shared_ptr<const Template> LoadTemplate(const std::string& path, bool quiet = false);
    // Instantiates a cached template into the current scene; null when it cannot be loaded.
    static Node* Instantiate(const std::string& path, Node* parent = nullptr);

    // Forgets cached templates (tests that switch assets folders).
    static void ClearCache();
};

}  // namespace engine
