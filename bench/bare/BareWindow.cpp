// The bare program the game's figures are measured beside: SDL2 opens the same 375 x 667 window
// with the same GLES3 context the game asks for, then clears and swaps at 60 frames a second
// (vsync and a sleep to the frame cap, as the game's loop does) for the frames given, and quits.
// It shows what a window costs on this machine before any game runs in it.
//   bare_window [FRAMES]   (default 600; 0 opens the window and quits at once)
#include <SDL2/SDL.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 600;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 375, 667,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (long frame = 0; frame < frames; ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) frame = frames;
        glClearColor(0.53f, 0.78f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        const double wait = 1.0 / 60.0 - static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
