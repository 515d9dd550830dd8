/*
 * Copies a camera's settings by value into a plain struct, so later changes to the camera do not
 * reach it.
 */
#include "engine/render/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace engine {

CameraView CameraView::Of(const Camera& camera) {
    CameraView v;
    v.view = camera.ViewMatrix();
    // The camera must be on a node here, although ViewMatrix alone would settle for the identity.
    v.eye = camera.GetNode()->Position();
    v.fieldOfView = camera.fieldOfView;
    v.nearClip = camera.nearClip;
    v.farClip = camera.farClip;
    v.clearColor = camera.clearColor;
    v.clearDepthOnly = camera.clearDepthOnly;
    v.cullingMask = camera.cullingMask;
    v.targetTexture = camera.targetTexture;
    return v;
}

}  // namespace engine
