/*
 * Feeds one worker thread through three slots guarded by mutex_: a frame to draw, a present and a
 * blocking call. The caller fills a slot and signals wake_; the worker runs the GL work with the
 * lock released, then signals idle_, which callers wait on. next_, width_ and height_ are used
 * without the lock, so rendering and resizing belong to a single calling thread.
 */
#include "engine/render/ThreadedRenderer.h"

#include <pthread.h>

#include <system_error>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<Renderer> ThreadedRenderer::Create(std::unique_ptr<GLRenderer> gl) {
    std::unique_ptr<ThreadedRenderer> threaded(new ThreadedRenderer(std::move(gl)));
    std::string why;
    if (threaded->Start(&why)) return threaded;
    Log::Info("renderer: drawing on the main thread (" + why + ")");
    // Nothing was queued: hand the GL renderer back without the destructor's hand-over.
    return std::move(threaded->gl_);
}

// gl_ is declared first, so it is filled before the others read it. The copies let the getters
// answer without touching gl_ while the worker uses it.
ThreadedRenderer::ThreadedRenderer(std::unique_ptr<GLRenderer> gl)
    : gl_(std::move(gl)), width_(gl_->Width()), height_(gl_->Height()), description_(gl_->Description()) {}

bool ThreadedRenderer::Start(std::string* why) {
    GLSurface& surface = gl_->Surface();
    if (!surface.ReleaseCurrent()) {
        *why = "the GL context cannot leave this thread";
        return false;
    }
    enum class Started { Waiting, Yes, No };
    Started started = Started::Waiting;
    try {
        // started lives on this stack: once the worker exists, Start waits for its answer, and the
        // worker does not touch started after that.
        thread_ = std::thread([this, &started] {
            // Named for profiles: `perf report --comms render`.
            pthread_setname_np(pthread_self(), "render");
            const bool took = gl_->Surface().TakeCurrent();
            {
                std::lock_guard lock(mutex_);
                started = took ? Started::Yes : Started::No;
            }
            idle_.notify_all();
            if (took) Run();
        });
    } catch (const std::system_error& e) {
        surface.TakeCurrent();
        *why = std::string("no render thread: ") + e.what();
        return false;
    }
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return started != Started::Waiting; });
    if (started == Started::Yes) return true;
    lock.unlock();
    // The worker skipped Run and is ending. Joining leaves thread_ unjoinable, so the destructor
    // does no hand-over.
    thread_.join();
    surface.TakeCurrent();
    *why = "the render thread cannot take the GL context";
    return false;
}

ThreadedRenderer::~ThreadedRenderer() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            // Run checks the slots before it stops, so a queued draw or present still runs.
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    // ~GLRenderer makes the context current here again and frees what it made.
}

void ThreadedRenderer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || draw_ || present_ || call_; });
        if (draw_) {
            FrameInput* input = draw_;
            // Emptied and replaced by busy_ under one lock, so Idle() stays false until the draw
            // has ended.
            draw_ = nullptr;
            busy_ = true;
            lock.unlock();
            gl_->Draw(*input);
            const RenderStats stats = gl_->LastFrameStats();
            lock.lock();
            stats_ = stats;
        } else if (present_) {
            // Cleared before the GL call, so the next Present can queue while this one runs.
            present_ = false;
            busy_ = true;
            lock.unlock();
            gl_->Present();
            const long shown = gl_->FramesShown();
            lock.lock();
            shown_ = shown;
        } else if (call_) {
            const std::function<void()>* job = call_;
            busy_ = true;
            lock.unlock();
            (*job)();
            lock.lock();
            call_ = nullptr;
        } else {
            break;  // stop_, with nothing left to do
        }
        busy_ = false;
        idle_.notify_all();
    }
    lock.unlock();
    gl_->Surface().ReleaseCurrent();
}

void ThreadedRenderer::Render(Scene& scene, const UIDrawList& ui) {
    // The thread draws at most the other input now.
    FrameInput& input = inputs_[next_];
    gl_->Gather(scene, ui, input);
    // Frame one gathers into inputs_[0], frame two into inputs_[1] while the first may still be
    // drawn. Frame two is queued once the worker is idle, so frame three can refill inputs_[0].
    next_ ^= 1;
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return Idle(); });
        draw_ = &input;
    }
    wake_.notify_one();
}

void ThreadedRenderer::Present() {
    {
        std::unique_lock lock(mutex_);
        // One present per frame: a second one waits for the first.
        idle_.wait(lock, [this] { return !present_ && !call_; });
        present_ = true;
    }
    wake_.notify_one();
}

// The second wait keeps job, and what it captures by reference, alive until it has run. A job must
// not use Call itself: busy_ is true while it runs, so the wait would not end.
void ThreadedRenderer::Call(const std::function<void()>& job) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return Idle(); });
    call_ = &job;
    wake_.notify_one();
    idle_.wait(lock, [this] { return Idle(); });
}

void ThreadedRenderer::Finish() {
    Call([this] { gl_->Finish(); });
}

void ThreadedRenderer::RedrawAll() {
    Call([this] { gl_->RedrawAll(); });
}

void ThreadedRenderer::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    Call([this, width, height] { gl_->Resize(width, height); });
    width_ = width;
    height_ = height;
}

bool ThreadedRenderer::ReadPixels(Image& out) {
    bool ok = false;
    Call([this, &out, &ok] { ok = gl_->ReadPixels(out); });
    return ok;
}

long ThreadedRenderer::FramesShown() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

// The worker stores the stats under the same lock, so the copy does not mix two frames.
RenderStats ThreadedRenderer::LastFrameStats() const {
    std::lock_guard lock(mutex_);
    return stats_;
}

}  // namespace engine
