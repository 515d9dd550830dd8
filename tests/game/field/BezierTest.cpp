// The arc of captive and airship flights.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/field/Bezier.h"

namespace game::Tools {
namespace {

TEST(Bezier, EndsAndMiddleOfTheQuadraticArc) {
    Bezier arc;
    const glm::vec3 start(-10.0f, -1.2f, 14.0f), end(4.0f, 0.0f, 6.0f);
    arc.SetPos(start, end, 10.0f, 3);
    ASSERT_EQ(arc.ControlPoints().size(), 3u);
    const glm::vec3 middle = arc.ControlPoints()[1];
    EXPECT_EQ(middle, glm::vec3(-3.0f, 10.0f, 10.0f));  // above the midpoint, at the absolute height
    EXPECT_EQ(arc.GetPos(0.0f), start);
    EXPECT_EQ(arc.GetPos(1.0f), end);
    // Positions outside 0 to 1 are held at the nearer end, not extrapolated.
    EXPECT_EQ(arc.GetPos(3.5f), end);
    EXPECT_EQ(arc.GetPos(-1.0f), start);
    // The quadratic weights at one half are 0.25, 0.5 and 0.25, so the height is -0.3 + 5 + 0 =
    // 4.7, well below the control point's 10.
    const glm::vec3 half = 0.25f * start + 0.5f * middle + 0.25f * end;
    EXPECT_LT(glm::distance(arc.GetPos(0.5f), half), 1e-5f);
}

TEST(Bezier, WithoutPointsItIsTheOrigin) {
    Bezier arc;
    EXPECT_EQ(arc.GetPos(0.3f), glm::vec3(0.0f));
    // Asking for zero points leaves nothing to sample, even though both ends were given.
    arc.SetPos(glm::vec3(1.0f), glm::vec3(2.0f), 5.0f, 0);
    EXPECT_EQ(arc.GetPos(0.3f), glm::vec3(0.0f));
}

}  // namespace
}  // namespace game::Tools
