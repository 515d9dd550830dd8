#pragma once
// Base of everything a scene holds (nodes and components), and the weak handle that game code
// keeps to objects it does not own. A handle reads as empty once its object is destroyed.
#include <memory>

namespace engine {

class Object {
public:
    Object() : self_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *self_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once Destroy was asked for, even while the object lives on to the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    void MarkDestroyPending() { destroyPending_ = true; }

private:
    template <class T>
    friend class Weak;
    std::shared_ptr<Object*> self_;
    bool destroyPending_ = false;
};

// A non-owning reference to a node or component: empty when default-made, and empty again once
// the object it named has been destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) {
        if (object) {
            self_ = static_cast<const Object*>(object)->self_;
            raw_ = object;
        }
    }

    T* Get() const {
        auto alive = self_.lock();
        return alive && *alive ? raw_ : nullptr;
    }
    // Get() without taking a reference (a plain load instead of an atomic update): for loops that
    // touch many handles every frame on the main thread, such as an animator writing its rig.
    T* Peek() const { return self_.expired() ? nullptr : raw_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Empty, or destruction asked for: the game treats both as "no object".
    bool IsNullOrPending() const {
        T* p = Get();
        return !p || p->IsDestroyPending();
    }
    void Reset() {
        self_.reset();
        raw_ = nullptr;
    }
    friend bool operator==(const Weak& a, const Weak& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Weak& a, const T* b) { return a.Get() == b; }

private:
    std::weak_ptr<Object*> self_;
    T* raw_ = nullptr;
};

}  // namespace engine
