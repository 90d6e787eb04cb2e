#pragma once
// The autoplay's route: the steps it plays one after another, written as a
// comma list ("story,settings", "story*3,settings"). A step name with "*N"
// is played N times in a row.
//
//   story     one whole level: choose a doll (first level) or enter the next
//             story from the home screen, dress her (and make her up), play
//             the story with its taps, watch the diary, take the popup's
//             plain reward and wait for the diary to turn; "story*10" plays
//             a whole cycle
//   settings  open the settings, switch through the five languages, turn the
//             sound off and on again, close the settings
//   daily     open the daily reward calendar, claim today's reward when it
//             is free, close the calendar
//   collection  open the collection, choose an owned pack that is not
//             chosen yet (when there is one), close the collection
//   house     open the doll house, furnish one piece with an item it can
//             have, place the newest doll photo in the room, go back
//   battle    enter a fashion battle from the home screen, reveal the
//             themes, pick a side, dress and make up the doll, sit through
//             the judging and go home with "Play Story"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class RouteStep { Story, Settings, Daily, Collection, House, Battle };

// The step as it is written in a route.
std::string_view NameOf(RouteStep step);
// Every step a route may name, for messages: "story, settings".
std::string KnownRouteSteps();

struct RouteParse {
  std::vector<RouteStep> steps;  // in the order played, repeats written out
  std::string error;             // empty when the route was understood
};

// Step names are lower-case; spaces around them are allowed. A repeat is a
// whole number from 1 to MAX_ROUTE_REPEAT.
inline constexpr int MAX_ROUTE_REPEAT = 100;
RouteParse ParseRoute(std::string_view text);

// "story, story, settings", for the log.
std::string DescribeRoute(std::span<const RouteStep> steps);

}  // namespace game
