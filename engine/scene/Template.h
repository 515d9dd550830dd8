#pragma once
// A stored node tree read from JSON: what templates of objects, forms, models and effects are.
//   { "name": "Role", "active": true, "layer": "UIModel" | 8,
//     "position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z] | s,
//     "components": [ { "type": "MeshPart", ...properties } ],
//     "children": [ ...nodes... ],
//     "template": "Model/Role/Rig" (a node may instead stand for another template, whose root
//                 then takes this entry's name, activity, layer and transform where given) }
// Instances are built detached, every component's properties read, and only then put in the
// scene, so Awake sees a complete tree.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class Scene;
class Template;

// Finds another template by resource path (for "template" entries); null when missing.
using TemplateResolver = std::function<std::shared_ptr<const Template>(const std::string& path)>;

class Template {
public:
    ~Template();
    // Parses JSON text; on failure returns null and sets `error` to a message with the source
    // name and the parser's position.
    static std::shared_ptr<Template> Parse(const std::string& text, const std::string& sourceName, std::string* error);

    const std::string& SourceName() const { return source_; }
    const std::string& RootName() const { return rootName_; }

    // A detached tree; problems (unknown component types, missing nested templates, bad values)
    // are logged with the source name and the node path, and the rest is still built.
    std::unique_ptr<Node> Build(const TemplateResolver& resolver) const;
    // Builds and puts the instance under `parent` (or as a root of `scene`), named
    // "<root name>(Clone)".
    Node* Instantiate(Scene& scene, Node* parent, const TemplateResolver& resolver) const;

    // Every problem Build would log, without building, and also the node keys and component
    // properties that nothing reads: for the content check.
    std::vector<std::string> Check(const TemplateResolver& resolver) const;

private:
    struct Json;
    Template() = default;
    std::unique_ptr<Json> json_;
    std::string source_;
    std::string rootName_;
};

}  // namespace engine
