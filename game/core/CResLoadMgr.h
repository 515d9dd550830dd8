#pragma once
// The resource loader: every model, effect, form, sound and atlas is loaded once by its resource
// path and then served from a cache for the whole run. The game loads synchronously, at the moment
// it needs a resource. Each kind of resource (templates, audio clips, sprite atlases) is a loader
// that knows its file; the first kind that has the path wins. CHelper's resource helpers, the
// roster, the audio manager and the UI manager load through it.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// One loaded resource of any kind, held by a shared pointer of its own type.
class LoadedResource {
public:
    template <class T>
    explicit LoadedResource(std::shared_ptr<const T> value) : value_(std::move(value)) {}

    // The resource as T, or null when it is of another kind.
    template <class T>
    std::shared_ptr<const T> As() const {
        auto* p = std::any_cast<std::shared_ptr<const T>>(&value_);
        return p ? *p : nullptr;
    }

private:
    std::any value_;
};

using Resource = std::shared_ptr<const LoadedResource>;
// Called with the resource and the caller's data once a load succeeded (also from the cache).
using OnLoadOverDlg = std::function<void(const Resource& resource, const std::any& data)>;

class CResLoadMgr {
public:
    // A kind of resource: the resource at the path, or null when this kind has nothing there.
    using KindLoader = std::function<Resource(const std::string& path)>;

    CResLoadMgr();
    static CResLoadMgr& Instance();

    // The resource at the path: cached, or loaded now and cached; null (and an error line) when
    // nothing exists there. A failed load is not cached, so a later call tries again.
    Resource SynLoad(const std::string& szPath, const OnLoadOverDlg& dlg = {}, const std::any& data = {});
    // The resource at the path as T (a template, a clip, an atlas), or null.
    template <class T>
    std::shared_ptr<const T> SynLoadAs(const std::string& szPath) {
        Resource r = SynLoad(szPath);
        return r ? r->As<T>() : nullptr;
    }

    // Adds a kind, tried after the ones already known (templates, clips, atlases).
    void AddKindLoader(KindLoader loader);
    bool IsCached(const std::string& szPath) const { return m_dicSynAssets.count(szPath) != 0; }
    size_t CachedCount() const { return m_dicSynAssets.size(); }

private:
    std::unordered_map<std::string, Resource> m_dicSynAssets;  // every resource loaded, kept to the end
    std::vector<KindLoader> m_listKinds;
};

}  // namespace game
