/*
 * Draws the padlock by combining coverage functions, where max joins shapes, min intersects them
 * and one minus a shape cuts it out, then registers the result under kPadlock.
 */
#include "game/screens/ScreenSprites.h"

#include <algorithm>

#include "engine/ui/SpritePainter.h"

namespace game {

void ScreenSprites::RegisterAll() {
    using engine::ui::SpritePainter;
    const glm::vec4 white(1.0f);
    // A padlock: a shackle arch over a rounded body with a keyhole cut out of it.
    SpritePainter p(76, 90);
    SpritePainter::Coverage arch = SpritePainter::Ring({38, 34}, 22.0f, 8.0f);
    SpritePainter::Coverage legs = SpritePainter::RoundedRect({16, 30}, {60, 46}, 0.0f);
    // Taking 24..52 out of 16..60 leaves two legs, each 8 wide. They reach down to 46, past the
    // body's top edge at 42, so no gap shows.
    SpritePainter::Coverage legGap = SpritePainter::RoundedRect({24, 30}, {52, 46}, 0.0f);
    p.Draw(
        [=](glm::vec2 q) {
            // Only the half of the ring above its centre is kept; the legs continue from there.
            float top = q.y <= 34.0f ? arch(q) : 0.0f;
            return std::max(top, std::min(legs(q), 1.0f - legGap(q)));
        },
        white);
    SpritePainter::Coverage body = SpritePainter::RoundedRect({6, 42}, {70, 88}, 10.0f);
    SpritePainter::Coverage hole = SpritePainter::Circle({38, 60}, 6.0f);
    SpritePainter::Coverage slot = SpritePainter::RoundedRect({35, 60}, {41, 76}, 2.0f);
    p.Draw([=](glm::vec2 q) { return std::min(body(q), 1.0f - std::max(hole(q), slot(q))); }, white);
    engine::ui::SpriteSource::Register(kPadlock, p.Finish(0.0f));
}

}  // namespace game
