#include "app/runner/RenderSetup.h"

#include <memory>
#include <set>
#include <string>

#include "app/SpritePainterKey.h"

#include "engine/core/Paths.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/SpriteCache.h"
#include "engine/ui/SpriteIds.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UISystem.h"
#include "engine/render/UIDrawList.h"
#include "game/core/DiagnosticsConfig.h"

namespace app {
namespace {
std::unique_ptr<engine::ui::SpriteCache>& Cache() {
    static std::unique_ptr<engine::ui::SpriteCache> cache;
    return cache;
}
}  // namespace

void UseShaderCache() { engine::ProgramCache::SetFile(engine::Paths::DataDir() + "/shaders.cache"); }

void UseSpriteCache() {
    auto& cache = Cache();
    const std::string file = engine::Paths::DataDir() + "/sprites.cache";
    if (cache && cache->File() == file) return;
    cache = std::make_unique<engine::ui::SpriteCache>(file, kSpritePainterKey);
    engine::ui::SpriteSource::SetStore(cache.get());
}

void ReportSprites(nlohmann::ordered_json& state) {
    state["sprites"] = {{"painted", engine::ui::SpriteSource::PaintedCount()},
                        {"cached", engine::ui::SpriteSource::StoredCount()}};
}

bool PublishSprites() {
    // Only what the UI drew without a picture: SpriteSource paints it now, the first time.
    static std::set<std::string> published;
    bool any = false;
    for (const std::string& name : engine::ui::SpriteIds::TakeWanted()) {
        if (published.count(name)) continue;
        const engine::ui::SpriteImage* image = engine::ui::SpriteSource::Find(name);
        if (!image || image->rgba.empty()) continue;
        engine::SpriteId id =
            engine::SpriteLibrary::Register(name, image->width, image->height, image->rgba.data(), image->border);
        engine::ui::SpriteIds::Set(name, id);
        published.insert(name);
        // The renderer's page holds them now; a second copy would only take memory.
        engine::ui::SpriteSource::Release(name);
        any = true;
    }
    // Written as soon as something new was painted (the first runs only), so the next start has it
    // even if this run does not end cleanly.
    if (Cache() && Cache()->Dirty()) Cache()->Save();
    return any;
}

void BuildUIFrame(engine::Scene& scene, engine::UIDrawList& list) {
    engine::ui::BuildDrawList(scene, list);
    // Sprites seen for the first time are drawn at once, not a frame late as plain colour.
    if (PublishSprites()) engine::ui::BuildDrawList(scene, list);
    AddDiagnosticsOverlay(list);
}

void UseRendererTextMetrics() {
    engine::ui::TextMetrics::SetMeasureFunction([](const engine::ui::TextMetrics::Request& r) {
        engine::TextStyle style;
        style.fontSize = r.fontSize;
        style.bold = r.bold;
        style.richText = r.richText;
        return engine::TextLayout::Measure(r.text, style, r.maxWidth);
    });
}

void AddDiagnosticsOverlay(engine::UIDrawList& list) {
    const game::HelperTools::FPSManager* fps = game::HelperTools::FPSManager::Active();
    if (!fps) return;
    engine::UITextCmd label;
    label.rect = {12.0f, 12.0f, 320.0f, 44.0f};
    label.text = fps->Label();
    label.fontSize = 30.0f;
    label.align = engine::TextAlign::UpperLeft;
    label.richText = false;
    label.outline = true;
    list.AddText(label);
}

}  // namespace app
