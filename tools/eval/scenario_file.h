// Reading the scenario files of the standard grid benchmark sets (Moving AI .scen): a list of
// problems on one or more maps, each a start cell, a goal cell and the length of an optimal
// octile route between them, grouped in buckets by that length.
//
//   version 1
//   bucket  map  width  height  start-x  start-y  goal-x  goal-y  optimal-length
//   ...
//
// The first line is "version 1" (or "version 1.0"); every further line that is not blank is one
// problem of nine fields separated by tabs or spaces. The map's name may itself hold spaces, so
// the seven numbers after it are taken from the right and the name is what lies between the bucket
// and them. Cells are counted from (0, 0) at the top left of the map. "\n" and "\r\n" line ends are
// accepted, and a last line without one. A problem whose cells lie outside its map is read as it
// stands: whether it can be walked is decided later, against the map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contournav::eval {

struct ScenarioProblem {
  int32_t Number = 0;  // 1 for the first problem of the file, then one more per problem line
  int32_t Line = 0;    // the problem's line in the file, 1-based (line 1 is the version line)
  int32_t Bucket = 0;
  std::string Map;          // the map's file name as the scenario gives it
  int32_t MapWidth = 0;     // [Units: cells] the map's size as the scenario gives it, >= 1
  int32_t MapHeight = 0;    // [Units: cells]
  int32_t StartX = 0;       // [Units: cells] >= 0; (0, 0) is the top left cell
  int32_t StartY = 0;       // [Units: cells]
  int32_t GoalX = 0;        // [Units: cells]
  int32_t GoalY = 0;        // [Units: cells]
  std::string OptimalText;  // the optimal length exactly as written
  double Optimal = 0;       // [Units: cells] the same as a number, >= 0 (0: start = goal)
};

struct ScenarioRead {
  std::vector<ScenarioProblem> Problems;  // in the order of the file
  int32_t ErrorLine = 0;                  // 0: read; else the line of the first fault, 1-based
  std::string Error;                      // what is wrong on that line, in a few words
};

// Reads the whole scenario text. On a fault, Problems is empty and ErrorLine and Error say where
// and what.
ScenarioRead ParseScenario(std::string_view text);

// "line N: what" for a read that failed; empty for one that did not.
std::string ScenarioErrorText(const ScenarioRead& read);

// True when both cells of the problem lie inside the map size the scenario gives.
bool InsideScenarioMap(const ScenarioProblem& problem);

}  // namespace contournav::eval
