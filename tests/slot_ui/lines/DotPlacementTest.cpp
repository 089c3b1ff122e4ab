/*
 * Checks where dots land along a path of straight segments. Each table case turns x values into
 * points, passes them with a spacing to DotPathPositions and compares the resulting x values in
 * order. The last test calls AppendSegmentDots directly, to see one segment with and without its
 * end dots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "slot_ui/lines/DotPlacement.h"

namespace {

using Zelto::DotPathPositions;

// One path with its spacing and the x values expected from it. Empty dots mean that the path
// yields nothing, as it does with fewer than two points.
struct DotCase {
  const char* name;
  std::vector<float> path;  // points on the x axis
  float distance;
  std::vector<float> dots;
};

std::vector<Vector3> OnXAxis(const std::vector<float>& xs) {
  std::vector<Vector3> points;
  for (float x : xs) points.emplace_back(x, 0.0f, 0.0f);
  return points;
}

class DotPlacementTest : public ::testing::TestWithParam<DotCase> {};

TEST_P(DotPlacementTest, PlacesEveryPathPointAndEvenInteriorDots) {
  const DotCase& c = GetParam();
  const std::vector<Vector3> dots = DotPathPositions(OnXAxis(c.path), c.distance);
  std::vector<float> xs;
  for (const Vector3& dot : dots) {
    EXPECT_FLOAT_EQ(dot.y, 0.0f);
    xs.push_back(dot.x);
  }
  // Stops the test on a wrong count, because the loop below indexes both lists by the same number.
  ASSERT_EQ(xs.size(), c.dots.size());
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.dots[i], 1e-5f) << "dot " << i;
}

INSTANTIATE_TEST_SUITE_P(Paths, DotPlacementTest,
                         ::testing::Values(
                             // Length 1 -> 3 dots with ends (start dot and one interior); length 2 -> 5 with the end.
                             DotCase{"WorkedExample", {0, 1, 3}, 0.5f, {0, 0.5f, 1, 1.5f, 2, 2.5f, 3}},
                             DotCase{"SegmentNoLongerThanSpacing", {0, 0.5f, 1}, 0.5f, {0, 0.5f, 1}},
                             DotCase{"ShorterThanSpacing", {0, 0.3f}, 1.0f, {0, 0.3f}},
                             // 2.5 / 1 + 1 = 3.5 rounds to the even 4: steps of 2.5 / 3.
                             DotCase{"HalfRoundsToEven", {0, 2.5f}, 1.0f, {0, 2.5f / 3, 5.0f / 3, 2.5f}},
                             // 4.5 / 1 + 1 = 5.5 rounds to 6.
                             DotCase{"HalfRoundsToEvenUp", {0, 4.5f}, 1.0f, {0, 0.9f, 1.8f, 2.7f, 3.6f, 4.5f}},
                             DotCase{"SinglePoint", {2}, 0.5f, {}}, DotCase{"NoPoints", {}, 0.5f, {}},
                             // A repeated point adds its start dot only; the zero-length last segment has no end dot.
                             DotCase{"ZeroLengthLastSegment", {0, 1, 1}, 0.5f, {0, 0.5f, 1}},
                             DotCase{"ZeroSpacingGivesPathPointsOnly", {0, 1, 3}, 0.0f, {0, 1, 3}},
                             DotCase{"NegativeSpacingGivesPathPointsOnly", {0, 2}, -1.0f, {0, 2}}),
                         [](const ::testing::TestParamInfo<DotCase>& caseInfo) {
                           return std::string(caseInfo.param.name);
                         });

TEST(DotPlacement, SegmentHonoursItsEndFlags) {
  std::vector<Vector3> dots;
  // Length 2 at spacing 1 gives 2 / 1 + 1 = 3 dots, at y = 0, 1 and 2. With both end flags off
  // only the middle one is left.
  Zelto::AppendSegmentDots(dots, {0, 0, 0}, {0, 2, 0}, 1.0f, false, false);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_FLOAT_EQ(dots[0].y, 1.0f);
  // The function appends and does not clear, so the 2 expected next is the earlier dot plus this
  // segment's start dot.
  Zelto::AppendSegmentDots(dots, {0, 0, 0}, {0, 0, 0}, 1.0f, true, true);
  EXPECT_EQ(dots.size(), 2u) << "a zero-length segment keeps only its start dot";
}

}  // namespace
