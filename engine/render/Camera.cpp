/*
 * Turns a node's pose and a few lens settings into matrices, converts points between world,
 * viewport and screen, and keeps the list from which a frame's cameras are picked. OnEnable and
 * OnDisable maintain that shared list; InDrawOrder and Main walk it and filter again by scene and
 * active state. Matrices are worked out anew on each call from the node and the public fields, so
 * a changed field takes effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/MeshPart.h"
#include "engine/render/RenderGroup.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Enabled cameras in the order they were enabled; weak, so a scene torn down without notices
// leaves nothing dangling.
std::vector<Weak<Camera>>& EnabledCameras() {
    static std::vector<Weak<Camera>> cameras;
    return cameras;
}

[[noreturn]] void Bad(const std::string& what) { throw nlohmann::json::other_error::create(501, what, nullptr); }

uint32_t ReadMask(const nlohmann::json& v) {
    // An integer is taken as the raw bits, so -1 wraps to a mask with every bit set.
    if (v.is_number_integer()) return v.get<uint32_t>();
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // These two words count only as a bare string; inside an array they are looked up as layer
        // names like any other entry.
        if (s == "everything") return Layers::Everything;
        if (s == "nothing") return 0u;
        const int layer = Layers::NameToLayer(s);
        if (layer < 0) Bad("unknown layer \"" + s + "\" in camera mask");
        return Layers::Mask(layer);
    }
    if (v.is_array()) {
        // An empty array leaves the mask at 0, the same as "nothing".
        uint32_t mask = 0;
        for (const auto& item : v) {
            if (!item.is_string()) Bad("camera mask entries are layer names, not " + item.dump());
            const int layer = Layers::NameToLayer(item.get<std::string>());
            if (layer < 0) Bad("unknown layer " + item.dump() + " in camera mask");
            mask |= Layers::Mask(layer);
        }
        return mask;
    }
    Bad("bad camera mask " + v.dump());
}

}  // namespace

// A missing key keeps the field's current value, and the range checks run last on the combined
// result: with the default far of 500, a lone "near" of 600 is refused.
void Camera::ReadProperties(const nlohmann::json& p) {
    fieldOfView = p.value("fov", fieldOfView);
    nearClip = p.value("near", nearClip);
    farClip = p.value("far", farClip);
    depth = p.value("depth", depth);
    clearDepthOnly = p.value("clearDepthOnly", clearDepthOnly);
    if (auto it = p.find("clear"); it != p.end() && !ParseColor(*it, clearColor)) Bad("bad clear colour " + it->dump());
    if (auto it = p.find("mask"); it != p.end()) cullingMask = ReadMask(*it);
    // Both checks are written as a negated "in range" so that a NaN fails them too.
    if (!(fieldOfView > 0.0f && fieldOfView < 180.0f)) Bad("camera fov must lie between 0 and 180 degrees");
    if (!(nearClip > 0.0f && farClip > nearClip)) Bad("camera clip planes need 0 < near < far");
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
    // Sweeps out entries whose camera is already gone as well as this one.
    std::erase_if(EnabledCameras(), [this](const Weak<Camera>& c) { return !c || c.Get() == this; });
}

void Camera::SetRenderRoot(Node* root) {
    renderRoot = root;
    if (root && !root->GetComponent<RenderGroup>()) root->AddComponent<RenderGroup>();
}

int Camera::PixelWidth() const { return targetTexture ? targetTexture.width : Screen::Width(); }
int Camera::PixelHeight() const { return targetTexture ? targetTexture.height : Screen::Height(); }

float Camera::Aspect() const {
    const int h = PixelHeight();
    // A target without height, such as a minimised window, gets 1 instead of a division by zero.
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Node* node = GetNode();
    if (!node) return glm::mat4(1.0f);
    // Position and rotation only: a scaled parent must not squash the picture.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), node->Position()) * glm::mat4_cast(node->Rotation());
    // The world matrix is a rotation and a translation only, so it always has an inverse.
    return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    // Left-handed to match a camera looking along +z, with clip depth from -1 to 1 as OpenGL
    // expects.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // With this projection w equals the view depth. Replacing a tiny w avoids dividing by zero in
    // the camera's own plane; a negative w is kept, so points behind the camera come out mirrored
    // and callers must check that z is positive.
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

// Undoes WorldToViewportPoint without inverting the projection: t is half the picture's height at
// depth 1. With a 90 degree fov, t is 1, so at aspect 1 the viewport point (1, 0.5, 10) becomes
// (10, 0, 10) in view space.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec3 view((viewport.x * 2.0f - 1.0f) * t * Aspect() * viewport.z,
                         (viewport.y * 2.0f - 1.0f) * t * viewport.z, viewport.z);
    return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(view, 1.0f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec2 vp(screen.x / static_cast<float>(std::max(1, PixelWidth())),
                       screen.y / static_cast<float>(std::max(1, PixelHeight())));
    // Two points under the same pixel, one unit of depth apart, give the direction. The ray
    // therefore starts on the near plane, not at the eye.
    const glm::vec3 nearPoint = ViewportToWorldPoint({vp, nearClip});
    const glm::vec3 farPoint = ViewportToWorldPoint({vp, nearClip + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

std::vector<Camera*> Camera::InDrawOrder(const Scene& scene) {
    std::vector<Camera*> out;
    for (const Weak<Camera>& w : EnabledCameras()) {
        Camera* c = w.Get();
        if (c && c->IsActiveAndEnabled() && c->GetScene() == &scene) out.push_back(c);
    }
    // The sort must be stable to keep the enabling order on ties. Screen cameras of depth 0 and -1
    // and a texture camera of depth 5 come out as 5, -1, 0.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        const bool ta = static_cast<bool>(a->targetTexture), tb = static_cast<bool>(b->targetTexture);
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    return out;
}

Camera* Camera::Main() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    Camera* best = nullptr;
    for (const Weak<Camera>& w : EnabledCameras()) {
        Camera* c = w.Get();
        if (!c || c->targetTexture || !c->IsActiveAndEnabled() || c->GetScene() != scene) continue;
        // The strict comparison lets the camera enabled first win a tie.
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

}  // namespace engine
