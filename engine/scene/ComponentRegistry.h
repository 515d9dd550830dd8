#pragma once
// Type name -> factory for the components that templates may name. Each engine module registers its
// components in one function (engine::RegisterRenderComponents, RegisterAnimComponents, ...), and
// the game's wiring calls them all and registers the game's own (RegisterAllComponents in
// app/runner/GameWiring.cpp) at start-up; no static registrars, which static linking would drop.
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<Component*(Node&)>;

    static void Register(const std::string& type, Factory factory);
    template <class T>
    static void Register(const std::string& type) {
        Register(type, [](Node& node) -> Component* { return node.AddComponent<T>(); });
    }
    // Adds a component of the named type to the node; null when the type is unknown.
    static Component* Create(const std::string& type, Node& node);
    static bool Has(const std::string& type);
    // Forgets every type, so that a test starts knowing only what it registers itself.
    static void Clear();
};

}  // namespace engine
