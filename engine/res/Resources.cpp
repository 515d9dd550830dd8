/*
 * Maps resource paths to files under the assets folder and reads them whole. Text is read from
 * disk again on each call, while parsed templates go into one map shared by the whole process and
 * keyed by resource path. Instantiate starts from LoadTemplate and also passes it on as a
 * callback, so templates requested by path during the build come from the same map.
 */
#include "engine/res/Resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {
std::unordered_map<std::string, std::shared_ptr<const Template>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const Template>> cache;
    return cache;
}

std::optional<std::string> ReadWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

std::string Resources::FullPath(const std::string& path, const std::string& extension) {
    return Paths::AssetsDir() + "/" + path + extension;
}

bool Resources::Exists(const std::string& path, const std::string& extension) {
    std::ifstream in(FullPath(path, extension), std::ios::binary);
    return static_cast<bool>(in);
}

// The extension is added here, so path must not carry one, unlike in LoadFile.
std::optional<std::string> Resources::LoadText(const std::string& path, bool quiet) {
    auto text = ReadWhole(FullPath(path, ".txt"));
    if (!text && !quiet) Log::Error("missing text asset \"" + path + "\" (" + FullPath(path, ".txt") + ")");
    return text;
}

std::optional<std::string> Resources::LoadFile(const std::string& relativeFile, bool quiet) {
    std::string full = Paths::AssetsDir() + "/" + relativeFile;
    auto text = ReadWhole(full);
    if (!text && !quiet) Log::Error("missing asset file " + full);
    return text;
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path, bool quiet) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string file = FullPath(path, ".json");
    auto text = ReadWhole(file);
    if (!text) {
        if (!quiet) Log::Error("missing template \"" + path + "\" (" + file + ")");
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const Template> t = Template::Parse(*text, file, &error);
    if (!t) {
        if (!quiet) Log::Error(error);
        return nullptr;
    }
    // Reached only after a successful parse: a missing or malformed file leaves no entry, and the
    // next call reads the disk again.
    cache.emplace(path, t);
    return t;
}

Node* Resources::Instantiate(const std::string& path, Node* parent) {
    auto t = LoadTemplate(path);
    // A given parent decides the scene. If that parent is in no scene the result is null, even
    // when a current scene exists.
    Scene* scene = parent ? parent->GetScene() : Scene::Current();
    if (!t || !scene) return nullptr;
    return t->Instantiate(*scene, parent, [](const std::string& p) { return LoadTemplate(p); });
}

void Resources::ClearCache() { Cache().clear(); }

}  // namespace engine
