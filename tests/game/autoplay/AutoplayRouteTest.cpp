// The autoplay's route as the command line writes it: steps in order,
// repeats written out, and every mistake refused with the step named.

#include <gmock/gmock.h>

#include "game/autoplay/AutoplayRoute.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using S = RouteStep;

// One accepted route text with the whole list of steps it must give, so order, length and repeats
// are all compared at once.
struct RouteCase {
  const char* text;
  std::vector<RouteStep> steps;
};

// Spaces around a name, a comma or the star do not count, and a repeat becomes that many separate
// steps in its own place: "story*2,settings,story" gives four steps, with the later story kept
// apart from the first two.
TEST(AutoplayRouteTest, ReadsTheStepsInOrderWithRepeatsWrittenOut) {
  const RouteCase cases[] = {
      {"story", {S::Story}},
      {"settings", {S::Settings}},
      {"story,settings", {S::Story, S::Settings}},
      {"settings,story", {S::Settings, S::Story}},
      {"story*3", {S::Story, S::Story, S::Story}},
      {"story*1", {S::Story}},
      {"story*2,settings,story", {S::Story, S::Story, S::Settings, S::Story}},
      {" story , settings*2 ", {S::Story, S::Settings, S::Settings}},
      {"story * 2", {S::Story, S::Story}},
      {"story,daily,collection", {S::Story, S::Daily, S::Collection}},
      {"daily*2", {S::Daily, S::Daily}},
      {"story*2,house", {S::Story, S::Story, S::House}},
      {"story,battle,battle", {S::Story, S::Battle, S::Battle}},
      {"battle*2", {S::Battle, S::Battle}},
  };
  for (const RouteCase& c : cases) {
    const RouteParse parsed = ParseRoute(c.text);
    // An empty error is the mark of success, so it is checked along with the steps. Both checks
    // let the loop go on after a failure, and the printed text tells which row it was.
    EXPECT_EQ(parsed.error, "") << '"' << c.text << '"';
    EXPECT_EQ(parsed.steps, c.steps) << '"' << c.text << '"';
  }
}

// One refused route text and the words its error must contain.
struct BadRouteCase {
  const char* text;
  const char* message;  // part of the error
};

// Names are matched whole and by case, so "Story" and "stories" are unknown. Positions count from
// 1 over the pieces between commas, which is why "settings,story*-1" blames step 2. A blank route
// has its own message, while a missing name beside a comma or before a star is an empty step.
TEST(AutoplayRouteTest, RefusesMistakesNamingTheStep) {
  const BadRouteCase cases[] = {
      {"dance",
       "unknown route step 'dance' (the steps are story, settings, daily, collection, house, "
       "battle)"},
      {"Daily", "unknown route step 'Daily'"},
      {"story,dance", "unknown route step 'dance'"},
      {"Story", "unknown route step 'Story'"},
      {"stories", "unknown route step 'stories'"},
      {"", "the route is empty"},
      {"  ", "the route is empty"},
      {"story,", "route step 2 is empty"},
      {",story", "route step 1 is empty"},
      {"story,,settings", "route step 2 is empty"},
      {"*2", "route step 1 is empty"},
      {"story*0",
       "route step 1 'story*0': the repeat after * must be a whole number from 1 to 100"},
      {"settings,story*-1", "route step 2 'story*-1'"},
      {"story*x", "'story*x'"},
      {"story*", "'story*'"},
      {"story*2.5", "'story*2.5'"},
      {"story*101", "from 1 to 100"},
      {"dance*2", "unknown route step 'dance'"},
  };
  for (const BadRouteCase& c : cases) {
    const RouteParse parsed = ParseRoute(c.text);
    // Only a part is matched, so a row can quote just the piece it is about; the first row alone
    // spells out the list of steps.
    EXPECT_THAT(parsed.error, HasSubstr(c.message)) << '"' << c.text << '"';
    // A refused route yields nothing at all: "story,dance" must not leave the good story step
    // behind.
    EXPECT_TRUE(parsed.steps.empty()) << '"' << c.text << '"';
  }
}

TEST(AutoplayRouteTest, NamesStepsAsARouteWritesThem) {
  EXPECT_EQ(NameOf(S::Story), "story");
  EXPECT_EQ(NameOf(S::Settings), "settings");
  EXPECT_EQ(NameOf(S::Daily), "daily");
  EXPECT_EQ(NameOf(S::Collection), "collection");
  EXPECT_EQ(NameOf(S::House), "house");
  EXPECT_EQ(NameOf(S::Battle), "battle");
  // Story stands at both ends, so a lost order or a merged duplicate would show in the text and in
  // the steps read back.
  const std::vector<RouteStep> steps = {S::Story, S::Settings, S::Story};
  EXPECT_EQ(DescribeRoute(steps), "story, settings, story");
  // What DescribeRoute writes reads back as the same route once the spaces go.
  EXPECT_EQ(ParseRoute(DescribeRoute(steps)).steps, steps);
}

}  // namespace
}  // namespace game
