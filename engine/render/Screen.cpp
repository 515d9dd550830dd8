/*
 * Keeps the screen size in two file-wide integers; SetSize leaves a side unchanged when given zero
 * or less.
 */
#include "engine/render/Screen.h"

namespace engine {
namespace {
int gWidth = Screen::kReferenceWidth;
int gHeight = Screen::kReferenceHeight;
}  // namespace

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }
void Screen::SetSize(int width, int height) {
    if (width > 0) gWidth = width;
    if (height > 0) gHeight = height;
}

}  // namespace engine
