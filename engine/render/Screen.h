#pragma once
// The size of the drawable screen in pixels. The desktop shell sets it from the window; headless
// runs keep the reference portrait size so projections and UI layout give the same answers.
#include "engine/core/ReferenceScreen.h"

namespace engine {

class Screen {
public:
    static constexpr int kReferenceWidth = engine::kReferenceWidth;
    static constexpr int kReferenceHeight = engine::kReferenceHeight;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace engine
