#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/slots/DebugForcedStops.h"

namespace {

struct StopsCase {
  std::string text;
  std::optional<std::vector<std::int32_t>> stops;
};

class DebugForcedStopsParse : public ::testing::TestWithParam<StopsCase> {};

TEST_P(DebugForcedStopsParse, ReadsOneStopPerReel) {
  EXPECT_EQ(DebugForcedStops::ParseStops(GetParam().text), GetParam().stops) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, DebugForcedStopsParse,
                         ::testing::Values(StopsCase{"3 7 1 0 5", std::vector<std::int32_t>{3, 7, 1, 0, 5}},
                                           StopsCase{"3,7, 1", std::vector<std::int32_t>{3, 7, 1}},
                                           StopsCase{"-1 4", std::vector<std::int32_t>{-1, 4}},
                                           StopsCase{"", std::nullopt}, StopsCase{"  ", std::nullopt},
                                           StopsCase{"3 x 1", std::nullopt}, StopsCase{"3 -2", std::nullopt},
                                           StopsCase{"3.5", std::nullopt}, StopsCase{"99999999999", std::nullopt}));

}  // namespace
