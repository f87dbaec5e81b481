/*
 * Turns the text of a scenario file into a list of problems, or into the first fault found and its
 * line. ParseScenario cuts the text into lines, checks the version line and hands each later line
 * that is not blank to ReadProblem, which splits it into fields and checks the numbers with
 * ReadWhole and ReadLength. A message from ReadProblem stops the parse, and Fail drops the
 * problems gathered so far, so no partial list is returned.
 */
#include "eval/scenario_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace contournav::eval {
namespace {

// Largest map side a scenario may name: as large as the map reader accepts.
constexpr int32_t kMaxScenarioSide = 8192;  // [Units: cells]

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The fields of a line: [begin, end) offsets of each run of non-blank characters.
struct Field {
  std::size_t Begin;
  std::size_t End;
};

std::vector<Field> SplitFields(std::string_view line) {
  std::vector<Field> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Blanks at the end of a line stop here; without this they would add an empty field and upset
    // the counting from the right.
    if (i == line.size()) break;
    const std::size_t begin = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    fields.push_back({begin, i});
  }
  return fields;
}

// A whole-field whole number in [lo, hi].
bool ReadWhole(std::string_view text, int32_t lo, int32_t hi, int32_t& value) {
  int32_t v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // Comparing ptr with end refuses a number with something after it, such as "12x". The caller's
  // value is written only once all checks pass.
  if (ec != std::errc() || ptr != end || v < lo || v > hi) return false;
  value = v;
  return true;
}

// A whole-field finite decimal number >= 0.
bool ReadLength(std::string_view text, double& value) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", hence the test for a finite value.
  if (ec != std::errc() || ptr != end || !std::isfinite(v) || v < 0) return false;
  value = v;
  return true;
}

bool IsVersionLine(std::string_view line) {
  const std::vector<Field> f = SplitFields(line);
  if (f.size() != 2 || line.substr(f[0].Begin, f[0].End - f[0].Begin) != "version") return false;
  const std::string_view v = line.substr(f[1].Begin, f[1].End - f[1].Begin);
  return v == "1" || v == "1.0";
}

// One problem line into `p`; an empty string when it is one, else what is wrong with it.
std::string ReadProblem(std::string_view line, ScenarioProblem& p) {
  const std::vector<Field> f = SplitFields(line);
  if (f.size() < 9) {
    return "expected 9 fields (bucket, map, width, height, start x, start y, goal x, goal y, "
           "optimal length), found " +
           std::to_string(f.size());
  }
  auto text = [&](const Field& field) { return line.substr(field.Begin, field.End - field.Begin); };
  const std::size_t n = f.size();
  if (!ReadWhole(text(f[0]), 0, INT32_MAX, p.Bucket)) {
    return "the bucket '" + std::string(text(f[0])) + "' is not a whole number >= 0";
  }
  // The name keeps its inner blanks as written. For "3 my map.map 64 64 1 2 5 6 7.5", n is 10, so
  // f[n - 8] is f[2] and the name runs from "my" to the end of "map.map". With nine fields f[n -
  // 8] is f[1] itself.
  p.Map = std::string(line.substr(f[1].Begin, f[n - 8].End - f[1].Begin));
  const std::array<int32_t*, 4> cells = {&p.StartX, &p.StartY, &p.GoalX, &p.GoalY};
  if (!ReadWhole(text(f[n - 7]), 1, kMaxScenarioSide, p.MapWidth) ||
      !ReadWhole(text(f[n - 6]), 1, kMaxScenarioSide, p.MapHeight)) {
    return "the map size '" + std::string(text(f[n - 7])) + " " + std::string(text(f[n - 6])) +
           "' is not two whole numbers 1.." + std::to_string(kMaxScenarioSide);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string_view t = text(f[n - 5 + i]);
    if (!ReadWhole(t, 0, INT32_MAX, *cells[i])) {
      return "the cell coordinate '" + std::string(t) + "' is not a whole number >= 0";
    }
  }
  p.OptimalText = std::string(text(f[n - 1]));
  if (!ReadLength(p.OptimalText, p.Optimal)) {
    return "the optimal length '" + p.OptimalText + "' is not a number >= 0";
  }
  return {};
}

ScenarioRead Fail(int32_t line, std::string error) {
  return {{}, line, std::move(error)};
}

}  // namespace

ScenarioRead ParseScenario(std::string_view text) {
  ScenarioRead read;
  int32_t lineNumber = 0;
  std::size_t at = 0;
  // The test on lineNumber lets an empty text through once, so that it fails as a missing version
  // line instead of reading as a scenario without problems.
  while (at < text.size() || lineNumber == 0) {
    // find gives npos on a last line without "\n"; min turns that into the end of the text.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1) {
      if (!IsVersionLine(line)) return Fail(1, "the first line is not 'version 1'");
      continue;
    }
    // A blank line still counts in lineNumber but takes no problem number, so Number and Line can
    // drift apart.
    if (SplitFields(line).empty()) continue;
    ScenarioProblem p;
    p.Number = static_cast<int32_t>(read.Problems.size()) + 1;
    p.Line = lineNumber;
    if (std::string error = ReadProblem(line, p); !error.empty()) {
      return Fail(lineNumber, std::move(error));
    }
    read.Problems.push_back(std::move(p));
  }
  return read;
}

std::string ScenarioErrorText(const ScenarioRead& read) {
  if (read.ErrorLine == 0) return {};
  return "line " + std::to_string(read.ErrorLine) + ": " + read.Error;
}

bool InsideScenarioMap(const ScenarioProblem& p) {
  // Only the upper bounds need testing, because ReadProblem has already refused negative
  // coordinates.
  auto inside = [&](int32_t x, int32_t y) { return x < p.MapWidth && y < p.MapHeight; };
  return inside(p.StartX, p.StartY) && inside(p.GoalX, p.GoalY);
}

}  // namespace contournav::eval
