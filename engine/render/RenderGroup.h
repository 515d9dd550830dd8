#pragma once
// Marks a subtree that only its own cameras draw: the scene walk for every other camera stops at
// the node, and a camera whose renderRoot is the node walks just this subtree. Preview models are
// such groups, so the field camera never walks them and a preview camera never walks the field
// or the other previews. Pure data; Camera::SetRenderRoot adds it.
#include "engine/scene/Component.h"

namespace engine {

class RenderGroup : public Component {
public:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
