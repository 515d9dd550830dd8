/*
 * Resolves a path by asking the registered kinds in turn and remembers the first resource found.
 * The constructor registers templates before audio clips, so a path that has both a loadable .json
 * and a sound file yields the template.
 */
#include "game/core/CResLoadMgr.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Template.h"
#include "game/core/Singleton.h"

namespace game {

CResLoadMgr::CResLoadMgr() {
    // Templates: models, effects, forms and cameras.
    AddKindLoader([](const std::string& path) -> Resource {
        // A quiet null here lets the search go on to the next kind without logging an error for a
        // path that belongs elsewhere.
        if (!engine::Resources::Exists(path, ".json")) return nullptr;
        auto t = engine::Resources::LoadTemplate(path);
        return t ? std::make_shared<LoadedResource>(t) : nullptr;
    });
    // Audio clips: sounds and music.
    AddKindLoader([](const std::string& path) -> Resource {
        if (!engine::Resources::Exists(path, ".wav") && !engine::Resources::Exists(path, ".ogg")) return nullptr;
        std::shared_ptr<const engine::AudioClip> clip = engine::AudioSystem::LoadClip(path);
        return clip ? std::make_shared<LoadedResource>(clip) : nullptr;
    });
}

CResLoadMgr& CResLoadMgr::Instance() { return Singleton<CResLoadMgr>::Instance(); }

void CResLoadMgr::AddKindLoader(KindLoader loader) { m_listKinds.push_back(std::move(loader)); }

Resource CResLoadMgr::SynLoad(const std::string& szPath, const OnLoadOverDlg& dlg, const std::any& data) {
    if (auto it = m_dicSynAssets.find(szPath); it != m_dicSynAssets.end()) {
        if (dlg) dlg(it->second, data);
        return it->second;
    }
    Resource loaded;
    // An empty path skips the search and ends in the error branch.
    if (!szPath.empty())
        for (auto& kind : m_listKinds)
            if ((loaded = kind(szPath))) break;
    if (!loaded) {
        engine::Log::Error("Load Asset Error: " + szPath + "  【None Asset】");
        return nullptr;
    }
    // The callback runs before the return, so callers get the resource there first; on failure it
    // is not called at all.
    if (dlg) dlg(loaded, data);
    m_dicSynAssets.emplace(szPath, loaded);
    return loaded;
}

}  // namespace game
