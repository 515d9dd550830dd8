#pragma once
// The game in a page: one GameHost driven by the browser's animation frames on one thread. Per
// frame: the page runner's due lines, SDL's events to engine::Input, the game's frame with the
// real time since the last one, then the scene and the UI drawn into the canvas (WebGL 2). The
// page's visibility is the app's background and foreground; a lifted finger saves soon after,
// since a page can be closed at any moment and a purchase must outlive a reload.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "PageRunner.h"
#include "app/runner/GameHost.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/UIDrawList.h"

namespace app {
class SdlGLSurface;
}

namespace web {

struct PageOptions {
    bool fresh = false;             // &fresh=1: a new player (the old store is kept aside)
    std::string script;             // the runner script's text (?script=FILE), empty: a player plays
    int width = 375, height = 667;  // the canvas in CSS pixels
};

class PageGame {
public:
    // Boots the game and opens the canvas' context; false with `error` for the player.
    bool Start(const PageOptions& options, std::string* error);
    // One animation frame; `now` in seconds.
    void Frame(double now);
    void Visibility(bool hidden);
    void Resize(int width, int height);
    long Frames() const { return frames_; }
    app::GameHost& Host() { return host_; }

private:
    void Handle(const SDL_Event& e, double now);
    void UpdateSizes();

    app::GameHost host_;
    std::unique_ptr<PageRunner> runner_;
    app::SdlGLSurface* surface_ = nullptr;  // owned by the renderer
    std::unique_ptr<engine::Renderer> renderer_;
    engine::SdlInput input_;
    engine::UIDrawList ui_;
    double last_ = -1;
    double saveAt_ = -1;  // when the save after a lifted finger is due
    bool hidden_ = false;
    bool ended_ = false;
    long frames_ = 0;
};

}  // namespace web
