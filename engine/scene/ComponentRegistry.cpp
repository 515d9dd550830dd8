/*
 * Keeps a process-wide map from type name to factory, through which components are created by
 * name.
 */
#include "engine/scene/ComponentRegistry.h"

#include <unordered_map>

#include "engine/scene/Node.h"

namespace engine {
namespace {
// Built on first use, so registration does not depend on the initialisation order of globals.
std::unordered_map<std::string, ComponentRegistry::Factory>& Factories() {
    static std::unordered_map<std::string, ComponentRegistry::Factory> factories;
    return factories;
}
}  // namespace

// Registering a name again replaces its earlier factory.
void ComponentRegistry::Register(const std::string& type, Factory factory) { Factories()[type] = std::move(factory); }

Component* ComponentRegistry::Create(const std::string& type, Node& node) {
    auto it = Factories().find(type);
    return it == Factories().end() ? nullptr : it->second(node);
}

bool ComponentRegistry::Has(const std::string& type) { return Factories().count(type) != 0; }

void ComponentRegistry::Clear() { Factories().clear(); }

}  // namespace engine
