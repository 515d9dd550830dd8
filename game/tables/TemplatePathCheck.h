#pragma once
// Whether a relative path ("Shop/RoleList/Viewport/Content/1/UnLock/Btn_Buy") names a node of a
// stored template, read from the template's JSON without building it. Lists built at run time
// cannot be checked: a path that reaches a node with a layout group (a list's content) holds from
// there on. Used by the content check for the tutorial's targets.
#include <string>

namespace game {

// Empty when the path resolves, else why not ("no \"X\" below \"A/B\"", "template ... not found").
std::string TemplatePathError(const std::string& templatePath, const std::string& objectPath);

}  // namespace game
