#pragma once
// Every form class by the component name its template's root carries, registered in one line
// per screen:
//   UIFormRegistry::Register<UIMain_View>("UIMain_View");
// Registration makes the name known to templates (ComponentRegistry) and lists it, so tests and
// the content check can visit every form.
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace game {

class UIFormRegistry {
public:
    template <class T>
    static void Register(const std::string& componentName) {
        engine::ComponentRegistry::Register<T>(componentName);
        Add(componentName);
    }
    // Every registered form component name, in registration order.
    static const std::vector<std::string>& Names();
    static bool Has(const std::string& componentName);
    // Forgets the list (the component types stay with ComponentRegistry); for tests.
    static void Clear();

private:
    static void Add(const std::string& componentName);
};

}  // namespace game
