#pragma once
// Manager singletons. Every manager exists once and is reached through Instance(), which creates
// it on first use. All of them are listed in one registry so that a test can reset the world.
//   Singleton<T>  - a plain object (PlayerData, PlayerManager, SceneMgr, CTimeAlarmMgr, CResLoadMgr)
//   Singleton2<T> - a component on a scene node: found in the current scene (inactive ones too),
//                   else created on a new node named "(singleton) <type>"
//   SingletonDontDestroy<T> - Singleton2 on a node that survives scene loads (no manager of the
//                   game needs it yet)
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace game {

class SingletonRegistry {
public:
    // Called once per manager type when it is first created.
    static void AddReset(std::function<void()> reset);
    // Forgets every plain-object manager and every component manager's handle.
    static void ResetAll();
};

// The full name of a type as the program spells it ("game::CAudioMgr").
std::string TypeDisplayName(const char* mangled);

template <class T>
class Singleton {
public:
    static T& Instance() {
        std::lock_guard<std::mutex> guard(Lock());
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            static bool registered = false;
            if (!registered) {
                registered = true;
                SingletonRegistry::AddReset([] { Slot().reset(); });
            }
        }
        return *slot;
    }
    static bool Exists() { return Slot() != nullptr; }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
};

// A manager component. `KeepAcrossLoads` marks the node it makes for itself as one that survives
// scene loads; a manager found already placed in the scene keeps its node as it is.
template <class T, bool KeepAcrossLoads = false>
class Singleton2 : public engine::Component {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(Lock());
        auto& inst = InstanceSlot();
        if (T* alive = inst.Get()) return alive;
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return nullptr;
        RegisterReset();
        if (T* found = scene->FindObjectOfType<T>(true)) {
            inst = found;
            HostSlot() = found->GetNode();
            return found;
        }
        engine::Node* host = HostSlot().Get();
        if (!host) host = scene->CreateNode("(singleton) " + TypeDisplayName(typeid(T).name()));
        HostSlot() = host;
        T* comp = host->template GetComponent<T>();
        if (!comp) comp = host->template AddComponent<T>();
        if constexpr (KeepAcrossLoads) host->SetDontDestroyOnLoad(true);
        inst = comp;
        return comp;
    }
    static bool IsInstanceValid() { return InstanceSlot().Get() != nullptr; }

protected:
    void OnDestroy() override {
        if (InstanceSlot().Get() == static_cast<T*>(this)) InstanceSlot().Reset();
        if (HostSlot().Get() == GetNode()) HostSlot().Reset();
    }

private:
    static void RegisterReset() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        SingletonRegistry::AddReset([] {
            InstanceSlot().Reset();
            HostSlot().Reset();
        });
    }
    static engine::Weak<T>& InstanceSlot() {
        static engine::Weak<T> instance;
        return instance;
    }
    static engine::Weak<engine::Node>& HostSlot() {
        static engine::Weak<engine::Node> host;
        return host;
    }
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
};

template <class T>
using SingletonDontDestroy = Singleton2<T, true>;

}  // namespace game
