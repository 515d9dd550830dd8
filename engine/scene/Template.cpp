#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

struct Template::Json {
    nlohmann::json value;
};

Template::~Template() = default;

std::shared_ptr<Template> Template::Parse(const std::string& text, const std::string& sourceName, std::string* error) {
    auto t = std::shared_ptr<Template>(new Template());
    t->source_ = sourceName;
    t->json_ = std::make_unique<Json>();
    try {
        t->json_->value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        if (error) *error = sourceName + ": " + e.what();
        return nullptr;
    }
    if (!t->json_->value.is_object()) {
        if (error) *error = sourceName + ": the template's root is not a JSON object";
        return nullptr;
    }
    const nlohmann::json& root = t->json_->value;
    auto name = root.find("name");
    t->rootName_ = name != root.end() && name->is_string() ? name->get<std::string>() : "Node";
    return t;
}

namespace {

using nlohmann::json;

struct BuildContext {
    const std::string& source;
    const TemplateResolver& resolver;
    std::vector<std::string>* problems;  // collect instead of logging when set
    int depth = 0;

    void Problem(const std::string& where, const std::string& what) const {
        std::string line = source + ": " + where + ": " + what;
        if (problems)
            problems->push_back(line);
        else
            Log::Error(line);
    }
};

// A member that must be a text: the fallback when it is absent, none (a problem) when it is not a text.
std::optional<std::string> TextMember(const json& j, const char* key, const std::string& fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Reads a component's properties, turning a type error or a logged complaint into problems.
// Reads a component's properties; true when they read without a complaint.
bool ReadComponent(Component& c, const json& cj, const std::string& type, const BuildContext& ctx,
                   const std::string& where) {
    std::vector<std::string> complaints;
    int hook = ctx.problems ? Log::AddHook([&complaints](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warning) complaints.push_back(line);
    })
                            : 0;
    bool clean = true;
    try {
        c.ReadProperties(cj);
    } catch (const std::exception& e) {
        ctx.Problem(where, "component \"" + type + "\": " + e.what());
        clean = false;
    }
    if (hook) Log::RemoveHook(hook);
    for (const std::string& line : complaints) ctx.Problem(where, "component \"" + type + "\": " + line);
    return clean && complaints.empty();
}

// Whether the component's reader looks at `key`. Readers complain about a value of the wrong type
// (a type error or a logged warning), so a value of no JSON type at all makes any reader of the
// key complain, while a key nobody reads changes nothing. This asks the readers themselves rather
// than a second list of property names that would drift from them.
bool ReaderUses(const std::string& type, const json& cj, const std::string& key) {
    json probe = cj;
    probe[key] = json(json::value_t::discarded);
    Node scratch("probe");
    Component* c = ComponentRegistry::Create(type, scratch);
    if (!c) return true;
    bool complained = false;
    Log::OpenCapture([&complained](LogLevel level, const std::string&) {
        if (level >= LogLevel::Warning) complained = true;
    });
    try {
        c->ReadProperties(probe);
    } catch (const std::exception&) {
        complained = true;
    }
    Log::CloseCapture();
    return complained;
}

// Properties nothing reads, a misspelt name most often. Only asked once the properties read
// cleanly: a reader that already complains about a real value cannot tell the probe apart.
void CheckUnreadProperties(const json& cj, const std::string& type, const BuildContext& ctx, const std::string& where) {
    for (const auto& [key, value] : cj.items()) {
        if (key == "type") continue;
        if (!ReaderUses(type, cj, key))
            ctx.Problem(where, "component \"" + type + "\": unknown property \"" + key + "\"");
    }
}

// The members ApplyNodeFields, BuildNode and BuildNested read; anything else on a node is a slip.
const char* const kNodeKeys[] = {"name",  "active",     "layer",    "position", "rotation",
                                 "scale", "components", "children", "template"};

void CheckNodeKeys(const json& j, const BuildContext& ctx, const std::string& where) {
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* k : kNodeKeys) known = known || key == k;
        if (!known) ctx.Problem(where, "unknown key \"" + key + "\"");
    }
}

bool ReadVec3(const json& j, glm::vec3& out) {
    if (j.is_number()) {
        out = glm::vec3(j.get<float>());
        return true;
    }
    if (!j.is_array() || j.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

void ApplyNodeFields(const json& j, Node& node, const BuildContext& ctx, const std::string& where) {
    if (auto it = j.find("name"); it != j.end()) {
        if (it->is_string())
            node.SetName(it->get<std::string>());
        else
            ctx.Problem(where, "\"name\" is not a text");
    }
    if (auto it = j.find("active"); it != j.end()) {
        if (it->is_boolean())
            node.SetActive(it->get<bool>());
        else
            ctx.Problem(where, "\"active\" is not true or false");
    }
    if (auto it = j.find("layer"); it != j.end()) {
        int layer = -1;
        if (it->is_number_integer()) layer = it->get<int>();
        if (it->is_string()) layer = Layers::NameToLayer(it->get<std::string>());
        if (layer < 0 || layer > 31)
            ctx.Problem(where, "unknown layer " + it->dump());
        else
            node.SetLayer(layer);
    }
    glm::vec3 v;
    if (auto it = j.find("position"); it != j.end()) {
        if (ReadVec3(*it, v))
            node.SetLocalPosition(v);
        else
            ctx.Problem(where, "\"position\" is not three numbers");
    }
    if (auto it = j.find("rotation"); it != j.end()) {
        if (ReadVec3(*it, v))
            node.SetLocalEulerAngles(v);
        else
            ctx.Problem(where, "\"rotation\" is not three numbers");
    }
    if (auto it = j.find("scale"); it != j.end()) {
        if (ReadVec3(*it, v))
            node.SetLocalScale(v);
        else
            ctx.Problem(where, "\"scale\" is not a number or three numbers");
    }
}

std::unique_ptr<Node> BuildNode(const json& j, BuildContext& ctx, const std::string& parentPath);

std::unique_ptr<Node> BuildNested(const json& j, BuildContext& ctx, const std::string& where) {
    std::string path = j["template"].get<std::string>();
    if (ctx.depth > 16) {
        ctx.Problem(where, "templates nest deeper than 16 levels (a cycle?) at \"" + path + "\"");
        return nullptr;
    }
    std::shared_ptr<const Template> nested = ctx.resolver ? ctx.resolver(path) : nullptr;
    if (!nested) {
        ctx.Problem(where, "missing template \"" + path + "\"");
        return nullptr;
    }
    ctx.depth++;
    std::unique_ptr<Node> node = ctx.problems ? nullptr : nested->Build(ctx.resolver);
    if (ctx.problems) {
        auto more = nested->Check(ctx.resolver);
        ctx.problems->insert(ctx.problems->end(), more.begin(), more.end());
    }
    ctx.depth--;
    return node;
}

std::unique_ptr<Node> BuildNode(const json& j, BuildContext& ctx, const std::string& parentPath) {
    std::string name = j.is_object() ? TextMember(j, "name", "Node").value_or("?") : std::string("?");
    std::string where = parentPath.empty() ? name : parentPath + "/" + name;
    if (!j.is_object()) {
        ctx.Problem(where, "a node is not a JSON object");
        return nullptr;
    }
    std::unique_ptr<Node> node;
    if (auto it = j.find("template"); it != j.end()) {
        if (!it->is_string()) {
            ctx.Problem(where, "\"template\" is not a text");
            return nullptr;
        }
        node = BuildNested(j, ctx, where);
        if (!node) {
            if (!ctx.problems) return nullptr;
            node = std::make_unique<Node>(name);  // keep checking the children of this entry
        }
    } else {
        node = std::make_unique<Node>(name);
    }
    ApplyNodeFields(j, *node, ctx, where);
    // Only the check asks: start-up runs it and stops on a problem, so the game never builds one.
    if (ctx.problems) CheckNodeKeys(j, ctx, where);

    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) {
            ctx.Problem(where, "\"components\" is not a list");
        } else {
            for (const json& cj : *it) {
                if (!cj.is_object()) {
                    ctx.Problem(where, "a component is not a JSON object");
                    continue;
                }
                std::optional<std::string> type = TextMember(cj, "type", "");
                if (!type) {
                    ctx.Problem(where, "a component's \"type\" is not a text");
                    continue;
                }
                if (type->empty()) {
                    ctx.Problem(where, "a component has no \"type\"");
                    continue;
                }
                if (!ComponentRegistry::Has(*type)) {
                    ctx.Problem(where, "unknown component type \"" + *type + "\"");
                    continue;
                }
                // The check reads the properties into a component of a node outside any scene
                // (nothing wakes), so a value the game would stumble on is found here first.
                std::unique_ptr<Node> scratch = ctx.problems ? std::make_unique<Node>("check") : nullptr;
                Component* c = ComponentRegistry::Create(*type, scratch ? *scratch : *node);
                if (c && ReadComponent(*c, cj, *type, ctx, where) && ctx.problems)
                    CheckUnreadProperties(cj, *type, ctx, where);
            }
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            ctx.Problem(where, "\"children\" is not a list");
        } else {
            for (const json& child : *it) {
                std::unique_ptr<Node> built = BuildNode(child, ctx, where);
                if (built && !ctx.problems) node->AdoptChild(std::move(built));
            }
        }
    }
    return node;
}

}  // namespace

std::unique_ptr<Node> Template::Build(const TemplateResolver& resolver) const {
    BuildContext ctx{source_, resolver, nullptr};
    return BuildNode(json_->value, ctx, "");
}

std::vector<std::string> Template::Check(const TemplateResolver& resolver) const {
    std::vector<std::string> problems;
    BuildContext ctx{source_, resolver, &problems};
    BuildNode(json_->value, ctx, "");
    return problems;
}

Node* Template::Instantiate(Scene& scene, Node* parent, const TemplateResolver& resolver) const {
    std::unique_ptr<Node> built = Build(resolver);
    if (!built) return nullptr;
    built->SetName(built->Name() + "(Clone)");
    if (parent) return parent->AdoptChild(std::move(built));
    return scene.AddRoot(std::move(built));
}

}  // namespace engine
