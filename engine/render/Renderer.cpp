/*
 * Saves the last frame through the virtual ReadPixels, so a renderer without pixels fails before
 * any PNG is written.
 */
#include "engine/render/Renderer.h"

namespace engine {

bool Renderer::SavePng(const std::string& path, std::string* error) {
    Image image;
    if (!ReadPixels(image)) {
        if (error) *error = "the " + Description() + " renderer draws no pixels; no screenshot " + path;
        return false;
    }
    return image.SavePng(path, error);
}

}  // namespace engine
