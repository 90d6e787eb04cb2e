// The content check's count of the wardrobe: its sets and its garments (the
// items of the book's pages, not the makeup kit's layers).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/wardrobe/WardrobeData.h"
#include "game/wardrobe/WardrobeSummary.h"

namespace game {
namespace {

struct SummaryCase {
  std::string name;
  int sets;
  int garments;
  int makeupLayers;
  std::string line;
  friend void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }
};

class WardrobeSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(WardrobeSummaryTest, CountsSetsAndGarments) {
  const SummaryCase& c = GetParam();
  WardrobeData wardrobe;
  wardrobe.sets.resize(static_cast<size_t>(c.sets));
  wardrobe.items.resize(static_cast<size_t>(c.garments));
  wardrobe.makeup.resize(static_cast<size_t>(c.makeupLayers));
  EXPECT_EQ(WardrobeSummary(wardrobe), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Wardrobes, WardrobeSummaryTest,
    ::testing::Values(SummaryCase{"Empty", 0, 0, 0, "Wardrobe: 0 sets, 0 garments"},
                      SummaryCase{"OneOfEach", 1, 1, 0, "Wardrobe: 1 set, 1 garment"},
                      SummaryCase{"MakeupIsNotCounted", 4, 36, 12, "Wardrobe: 4 sets, 36 garments"},
                      SummaryCase{"Fourteen", 14, 126, 0, "Wardrobe: 14 sets, 126 garments"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace game
