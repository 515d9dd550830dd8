/*
 * Both pools follow the same cycle. A pop takes the longest idle object, or creates one when none
 * is idle, and lists it as active; a push takes it off that list and either shelves it at the back
 * or destroys it. The destructor destroys whatever is left in both lists, so anything the destroy
 * callback uses must outlive the pool.
 */
#pragma once
// Reusable object pools: the caller says how to create, reset and destroy an object; the pool
// hands out idle objects before it makes new ones. CPoolObject holds one kind, CPoolMultiObject
// several kinds told apart by an int id. Nothing in the game uses them yet; they are here for
// effects and floating texts once those need it.
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Log.h"

namespace game {

// T must be default constructible, copyable and comparable with ==, as a pointer is. The create
// callback is required; reset and destroy may be empty.
template <class T>
class CPoolObject {
public:
    CPoolObject(std::function<T()> create, std::function<void(T)> reset, std::function<void(T)> destroy)
        : funcCreate(std::move(create)), actionReset(std::move(reset)), actionDestroy(std::move(destroy)) {}
    ~CPoolObject() { ClearUpObject(); }
    // A copy would list the same objects and destroy them a second time.
    CPoolObject(const CPoolObject&) = delete;
    CPoolObject& operator=(const CPoolObject&) = delete;

    T PopObject() {
        T object;
        if (!listIdleObject.empty()) {
            object = listIdleObject.front();
            listIdleObject.erase(listIdleObject.begin());
            // Reset runs only on reuse, never on a freshly created object, so create must deliver
            // it ready to use. An idle object keeps its old state until this point.
            if (actionReset) actionReset(object);
        } else {
            object = funcCreate();
        }
        listActiveObject.push_back(object);
        return object;
    }

    // Push an object once for each pop: one that isn't found among the active is still shelved or
    // destroyed.
    void PushToIdlePool(T tObject, bool bDes) {
        auto it = std::find(listActiveObject.begin(), listActiveObject.end(), tObject);
        if (it != listActiveObject.end()) listActiveObject.erase(it);
        if (bDes) {
            if (actionDestroy) actionDestroy(tObject);
        } else {
            listIdleObject.push_back(tObject);
        }
    }

    // Objects still in use are destroyed too, so callers must drop what they popped before this
    // runs. Clearing the lists makes a second call harmless.
    void ClearUpObject() {
        for (T& o : listActiveObject)
            if (actionDestroy) actionDestroy(o);
        for (T& o : listIdleObject)
            if (actionDestroy) actionDestroy(o);
        listActiveObject.clear();
        listIdleObject.clear();
    }

    // Cycles 2, 1, 0, 2, ...; kept for callers that spread work over frames.
    void OnUpdate() { nCurFrameLerp = nCurFrameLerp == 0 ? nFrameLerp : nCurFrameLerp - 1; }

    size_t IdleCount() const { return listIdleObject.size(); }
    size_t ActiveCount() const { return listActiveObject.size(); }

private:
    std::function<T()> funcCreate;
    std::function<void(T)> actionReset;
    std::function<void(T)> actionDestroy;
    std::vector<T> listIdleObject;
    std::vector<T> listActiveObject;
    int nFrameLerp = 2;
    int nCurFrameLerp = 2;
};

// Idle objects are kept apart by id, while the active ones of all ids share one list that doesn't
// record the id.
template <class T>
class CPoolMultiObject {
public:
    CPoolMultiObject(std::function<T(int)> create, std::function<void(T)> reset, std::function<void(T)> destroy)
        : funcCreate(std::move(create)), actionReset(std::move(reset)), actionDestroy(std::move(destroy)) {}
    ~CPoolMultiObject() { ClearUpObject(); }
    CPoolMultiObject(const CPoolMultiObject&) = delete;
    CPoolMultiObject& operator=(const CPoolMultiObject&) = delete;

    T PopObject(int nId) {
        T object{};
        auto& idle = dicIdleObject[nId];
        if (!idle.empty()) {
            object = idle.front();
            idle.erase(idle.begin());
            if (actionReset) actionReset(object);
        } else {
            object = funcCreate(nId);
        }
        listActiveObject.push_back(object);
        return object;
    }

    // Needs a T that can be tested with !, such as a pointer; a failed creation is logged and
    // still returned, so the caller has to check it.
    T PopObjectByID(int nId) {
        T object = PopObject(nId);
        if (!object) engine::Log::Info("Pop Object Error");
        return object;
    }

    // The id must be the one the object was popped with, since nothing here checks it. An object
    // popped as 3 and pushed as 5 would be handed out by a later PopObject(5).
    void PushToIdlePool(T tObject, int nId, bool bDes) {
        auto it = std::find(listActiveObject.begin(), listActiveObject.end(), tObject);
        if (it != listActiveObject.end()) listActiveObject.erase(it);
        if (bDes) {
            if (actionDestroy) actionDestroy(tObject);
        } else {
            dicIdleObject[nId].push_back(tObject);
        }
    }

    void ClearUpObject() {
        for (T& o : listActiveObject)
            if (actionDestroy) actionDestroy(o);
        for (auto& [id, list] : dicIdleObject)
            for (T& o : list)
                if (actionDestroy) actionDestroy(o);
        listActiveObject.clear();
        dicIdleObject.clear();
    }

    void OnUpdate() { nCurFrameLerp = nCurFrameLerp == 0 ? nFrameLerp : nCurFrameLerp - 1; }

    size_t IdleCount(int nId) const {
        // Looks the id up with find because [] would add an empty list for an unknown id, and
        // can't be used in a const method.
        auto it = dicIdleObject.find(nId);
        return it == dicIdleObject.end() ? 0 : it->second.size();
    }
    size_t ActiveCount() const { return listActiveObject.size(); }

private:
    std::function<T(int)> funcCreate;
    std::function<void(T)> actionReset;
    std::function<void(T)> actionDestroy;
    std::map<int, std::vector<T>> dicIdleObject;
    std::vector<T> listActiveObject;
    int nFrameLerp = 2;
    int nCurFrameLerp = 2;
};

}  // namespace game
