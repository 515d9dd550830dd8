#pragma once
// The GL renderer with its draw on a thread of its own, which holds the GL context. Render
// gathers the frame on the caller's thread (the scene, the cameras, the UI's triangles: no GL),
// waits for the previous frame's draw to end, hands the new frame over and returns, so the draw of
// one frame runs while the game makes the next. Present is queued after the draw; ReadPixels,
// Finish, Resize and RedrawAll wait for the thread and run there. The window, its events and the
// pacing stay on the caller's thread. Two frame inputs take turns, so neither side waits for a
// copy.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/render/FrameInput.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {

class ThreadedRenderer : public Renderer {
public:
    // Moves the context of `gl` (current on the calling thread) to a new thread. When the thread
    // cannot start or the context cannot move, logs one line and returns `gl` itself, drawing on
    // the calling thread as before.
    static std::unique_ptr<Renderer> Create(std::unique_ptr<GLRenderer> gl);
    // Lets the frame in flight finish; the context comes back to this thread for the clean-up.
    ~ThreadedRenderer() override;

    void Render(Scene& scene, const UIDrawList& ui) override;
    void Present() override;
    // Of the frames whose present has run.
    long FramesShown() const override;
    void Finish() override;
    void RedrawAll() override;
    void Resize(int width, int height) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool ReadPixels(Image& out) override;
    // The last frame whose draw has ended.
    RenderStats LastFrameStats() const override;
    std::string Description() const override { return description_; }

private:
    explicit ThreadedRenderer(std::unique_ptr<GLRenderer> gl);
    bool Start(std::string* why);
    void Run();  // the render thread's loop
    bool Idle() const { return !draw_ && !present_ && !call_ && !busy_; }
    // Runs `job` on the render thread once everything queued is done, and waits for it.
    void Call(const std::function<void()>& job);

    std::unique_ptr<GLRenderer> gl_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // work for the thread
    std::condition_variable idle_;  // the thread finished a job
    // What the thread is to do next, in this order; guarded by mutex_.
    FrameInput* draw_ = nullptr;
    bool present_ = false;
    const std::function<void()>* call_ = nullptr;
    bool busy_ = false;  // a job is running
    bool stop_ = false;
    RenderStats stats_;  // of the last finished draw
    long shown_ = 0;     // frames shown, as of the last present

    FrameInput inputs_[2];  // one drawn while the caller gathers into the other
    int next_ = 0;
    int width_ = 0, height_ = 0;
    std::string description_;
};

}  // namespace engine
