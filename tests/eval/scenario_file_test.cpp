/*
 * Checks the scenario parser on short texts held in a table, and then the test of whether a
 * problem lies inside its map. Each table entry goes through ParseScenario, and the result is
 * compared either with the line of a fault or with the number of problems and the fields of the
 * last one. Parsing and the inside check are separate steps: the parser accepts cells beyond the
 * map's size, and InsideScenarioMap tells them apart afterwards.
 */
#include "eval/scenario_file.h"

#include <gtest/gtest.h>

#include <string>

namespace contournav::eval {
namespace {

// What the reader must make of one text: either a fault on a line, or problems of which the
// last one is checked field by field.
struct ScenarioCase {
  const char* Name;
  std::string Text;
  int32_t ErrorLine;  // 0: the text is read
  std::size_t Problems;
  ScenarioProblem Last;  // Number, Line, Bucket, Map, sizes, cells, OptimalText, Optimal
};

// Fills the fields by position, so the order of the arguments must follow the declaration of
// ScenarioProblem. Number counts problems from 1, while line counts lines of the text, with the
// version line as 1.
ScenarioProblem P(int32_t number, int32_t line, int32_t bucket, const char* map, int32_t w,
                  int32_t h, int32_t sx, int32_t sy, int32_t gx, int32_t gy, const char* optimal,
                  double value) {
  return {number, line, bucket, map, w, h, sx, sy, gx, gy, optimal, value};
}

const ScenarioCase kCases[] = {
    {"tabs", "version 1\n0\troom.map\t20\t12\t1\t2\t3\t4\t2.82842712\n", 0, 1,
     P(1, 2, 0, "room.map", 20, 12, 1, 2, 3, 4, "2.82842712", 2.82842712)},
    {"spaces and version 1.0", "version 1.0\n3 room.map 20 12 5 6 7 8 4\n", 0, 1,
     P(1, 2, 3, "room.map", 20, 12, 5, 6, 7, 8, "4", 4.0)},
    {"a map name with spaces", "version 1\n1\tmy big  room.map\t9\t9\t0\t0\t8\t8\t11.3\n", 0, 1,
     P(1, 2, 1, "my big  room.map", 9, 9, 0, 0, 8, 8, "11.3", 11.3)},
    {"a problem off its map", "version 1\n0 m.map 4 4 2 9 1 1 8\n", 0, 1,
     P(1, 2, 0, "m.map", 4, 4, 2, 9, 1, 1, "8", 8.0)},
    {"optimal length 0", "version 1\n0 m.map 4 4 2 2 2 2 0\n", 0, 1,
     P(1, 2, 0, "m.map", 4, 4, 2, 2, 2, 2, "0", 0.0)},
    {"CRLF, blank lines, no final newline",
     "version 1\r\n0 a.map 4 4 1 1 2 2 1.41421356\r\n\r\n   \r\n2 a.map 4 4 0 0 3 3 4.24", 0, 2,
     P(2, 5, 2, "a.map", 4, 4, 0, 0, 3, 3, "4.24", 4.24)},
    {"no version line", "0 m.map 4 4 1 1 2 2 1\n", 1, 0, {}},
    {"version 2", "version 2\n0 m.map 4 4 1 1 2 2 1\n", 1, 0, {}},
    {"empty text", "", 1, 0, {}},
    {"missing fields", "version 1\n0 m.map 4 4 1 1 2 2 1\n0 m.map 4 4 1 1 2\n", 3, 0, {}},
    {"no map name", "version 1\n0 4 4 1 1 2 2 1.5\n", 2, 0, {}},
    {"a word for a number", "version 1\n0 m.map 4 four 1 1 2 2 1\n", 2, 0, {}},
    {"a number with a tail", "version 1\n0 m.map 4 4 1 1 2 2x 1\n", 2, 0, {}},
    {"an optimal length that is no number", "version 1\n0 m.map 4 4 1 1 2 2 long\n", 2, 0, {}},
    {"a negative cell", "version 1\n0 m.map 4 4 -1 1 2 2 1\n", 2, 0, {}},
    {"a negative bucket", "version 1\n-3 m.map 4 4 1 1 2 2 1\n", 2, 0, {}},
    {"a negative optimal length", "version 1\n0 m.map 4 4 1 1 2 2 -1.5\n", 2, 0, {}},
    {"a map size of 0", "version 1\n0 m.map 0 4 1 1 2 2 1\n", 2, 0, {}},
};

TEST(ScenarioFileTest, ReadsTheFormatAndRefusesBadLines) {
  for (const ScenarioCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const ScenarioRead read = ParseScenario(c.Text);
    EXPECT_EQ(read.ErrorLine, c.ErrorLine) << read.Error;
    EXPECT_EQ(read.Problems.size(), c.Problems);
    if (c.ErrorLine != 0) {
      EXPECT_FALSE(read.Error.empty());
      EXPECT_EQ(ScenarioErrorText(read).rfind("line " + std::to_string(c.ErrorLine) + ": ", 0), 0u)
          << ScenarioErrorText(read);
      continue;
    }
    EXPECT_EQ(ScenarioErrorText(read), "");
    // The size check above does not end the test, and back() on an empty vector would be undefined
    // behaviour.
    if (read.Problems.size() != c.Problems) continue;
    const ScenarioProblem& p = read.Problems.back();
    const ScenarioProblem& e = c.Last;
    EXPECT_EQ(p.Number, e.Number);
    EXPECT_EQ(p.Line, e.Line);
    EXPECT_EQ(p.Bucket, e.Bucket);
    EXPECT_EQ(p.Map, e.Map);
    EXPECT_EQ(p.MapWidth, e.MapWidth);
    EXPECT_EQ(p.MapHeight, e.MapHeight);
    EXPECT_EQ(p.StartX, e.StartX);
    EXPECT_EQ(p.StartY, e.StartY);
    EXPECT_EQ(p.GoalX, e.GoalX);
    EXPECT_EQ(p.GoalY, e.GoalY);
    // The length is kept as written as well as in its parsed form, so "4" must not come back as
    // "4.0".
    EXPECT_EQ(p.OptimalText, e.OptimalText);
    EXPECT_DOUBLE_EQ(p.Optimal, e.Optimal);
  }
}

// On a map of 4 x 3 cells the last cell is (3, 2), so the first problem touches both limits and
// still lies inside.
TEST(ScenarioFileTest, TellsProblemsInsideTheirMapFromThoseOutside) {
  const ScenarioRead read = ParseScenario(
      "version 1\n0 m.map 4 3 0 0 3 2 1\n0 m.map 4 3 4 0 1 1 1\n0 m.map 4 3 1 1 1 3 1\n");
  ASSERT_EQ(read.Problems.size(), 3u);
  EXPECT_TRUE(InsideScenarioMap(read.Problems[0]));
  EXPECT_FALSE(InsideScenarioMap(read.Problems[1]));  // start x = width
  EXPECT_FALSE(InsideScenarioMap(read.Problems[2]));  // goal y = height
}

}  // namespace
}  // namespace contournav::eval
