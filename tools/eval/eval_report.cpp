/*
 * Renders a finished BatchReport as a text table, CSV or JSON; it walks nothing and changes
 * nothing in the report. TableText, CsvText and JsonText each ask OnlyTheWalk first: the default
 * walk alone gets a plain layout, while another choice of walkers gets a layout with a row or
 * object per walker. The walker table and CSV share ForEachWalkerRow, which fixes the order of
 * rows, and both JSON layouts build on FiguresJson. Ratios exist only for measured routes, so with
 * Measured == 0 a table shows a dash, or "(none)" for a single map, CSV an empty field and JSON
 * null. The report must hold at least one map and one summary per walker, in the order of Walkers.
 */
#include "eval/eval_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "eval/walker_choice.h"

namespace contournav::eval {
namespace {

// Names the rows over the whole batch. Its length is also the least width of the map column, which
// leaves room for the heading "map" as well.
constexpr const char* kAllMaps = "all maps";

// Gives 0 for an empty whole, where the division would yield NaN; 3 of 8 gives 37.5.
double Percent(std::size_t part, std::size_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// For JSON, where the figure has to stay a number and cannot go through Fixed: 1.23456 with 4
// decimals becomes 12345.6, then 12346, then 1.2346. Halves round away from zero.
double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// `starts` matters for a sample alone; the caller decides whether it is the count per map or over
// the batch.
std::string StartModeText(const BatchReport& r, std::size_t starts) {
  switch (r.StartMode) {
    case StartMode::CellCentres:
      return "cell centres";
    case StartMode::AllPixels:
      return "all free pixels";
    case StartMode::Sample:
      return "sample of " + std::to_string(starts) + " free pixels, seed " + std::to_string(r.Seed);
  }
  return {};
}

// Keys for programs that read the JSON. The first two are the words that --starts accepts, so a
// reader can feed them back.
const char* StartModeKey(StartMode mode) {
  switch (mode) {
    case StartMode::CellCentres:
      return "cells";
    case StartMode::AllPixels:
      return "all";
    case StartMode::Sample:
      return "sample";
  }
  return "";
}

std::string SingleMapTable(const BatchReport& r) {
  const MapReport& m = r.Maps.front();
  const Summary& s = m.Summary;
  std::ostringstream out;
  // Each name passed in is padded to 13 characters, which lines up the figures with the map,
  // target and starts lines. The share is of the starts, not of the arrived routes.
  auto row = [&](const char* name, std::size_t count) {
    out << name << Fixed(Percent(count, s.Starts), 2) << " %  (" << count << ")\n";
  };
  out << "map          " << m.Path << "\n"
      << "target       " << m.Target.X << "," << m.Target.Y << "\n"
      << "starts       " << s.Starts << " (" << StartModeText(r, s.Starts) << ")\n";
  row("arrived      ", s.Arrived);
  row("gave up      ", s.GaveUp);
  row("stopped      ", s.Stopped);
  out << "route length / shortest length, " << s.Measured << " arrived routes\n";
  // Without a measured route the median, percentile and maximum have no meaning, so they are not
  // printed.
  if (s.Measured == 0) {
    out << "  (none)\n";
  } else {
    out << "  median     " << Fixed(s.Median, 3) << "\n"
        << "  95th pct   " << Fixed(s.P95, 3) << "\n"
        << "  max        " << Fixed(s.Max, 3) << "\n";
  }
  return out.str();
}

std::string Padded(const std::string& text, std::size_t width, bool right) {
  // Text that is too long is returned whole: the line shifts, but no figure is cut. "abc" at width
  // 5 gives two blanks before it when `right` is set, else two after.
  if (text.size() >= width) return text;
  const std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

// One table row: the map column left-aligned, the figures right-aligned.
std::string TableRow(const std::vector<std::string>& cells, std::size_t mapWidth) {
  // One width for each column after the map, so cells[i] uses kWidths[i - 1] and a row may hold
  // nine cells at most. A new column needs its width here, a heading in TableText and a value in
  // FigureCells.
  static constexpr std::size_t kWidths[] = {9, 7, 9, 9, 9, 7, 7, 7};
  std::string line = Padded(cells[0], mapWidth, false);
  for (std::size_t i = 1; i < cells.size(); ++i)
    line += "  " + Padded(cells[i], kWidths[i - 1], true);
  return line + "\n";
}

std::vector<std::string> FigureCells(const std::string& name, const std::string& target,
                                     const Summary& s) {
  // The order of the cells returned below has to follow the headings in TableText, as nothing but
  // the position ties a figure to its column.
  auto pct = [&](std::size_t n) { return Fixed(Percent(n, s.Starts), 2) + " %"; };
  auto ratio = [&](double v) { return s.Measured == 0 ? std::string("-") : Fixed(v, 3); };
  return {name,          target,         std::to_string(s.Starts), pct(s.Arrived),
          pct(s.GaveUp), pct(s.Stopped), ratio(s.Median),          ratio(s.P95),
          ratio(s.Max)};
}

QJsonObject FiguresJson(const Summary& s) {
  QJsonObject o;
  // The counts are cast because QJsonValue has no constructor for std::size_t.
  o["starts"] = static_cast<qint64>(s.Starts);
  o["arrived"] = static_cast<qint64>(s.Arrived);
  o["gave_up"] = static_cast<qint64>(s.GaveUp);
  o["stopped"] = static_cast<qint64>(s.Stopped);
  o["arrived_pct"] = Rounded(Percent(s.Arrived, s.Starts), 2);
  o["gave_up_pct"] = Rounded(Percent(s.GaveUp, s.Starts), 2);
  o["stopped_pct"] = Rounded(Percent(s.Stopped, s.Starts), 2);
  QJsonObject ratio;
  ratio["routes"] = static_cast<qint64>(s.Measured);
  // Null tells a reader that there was nothing to measure, where a 0 would pass for a ratio.
  const bool any = s.Measured != 0;
  ratio["median"] = any ? QJsonValue(Rounded(s.Median, 4)) : QJsonValue(QJsonValue::Null);
  ratio["p95"] = any ? QJsonValue(Rounded(s.P95, 4)) : QJsonValue(QJsonValue::Null);
  ratio["max"] = any ? QJsonValue(Rounded(s.Max, 4)) : QJsonValue(QJsonValue::Null);
  o["ratio"] = ratio;
  return o;
}

// The rows of a report by walker: each map's walkers, then every walker over all maps.
template <typename Row>
void ForEachWalkerRow(const BatchReport& r, Row row) {
  // Two maps and three walkers give six rows, map by map, and then three for the batch. ByWalker
  // and OverallByWalker are read with the index of Walkers, so they need the same length and
  // order.
  for (const MapReport& m : r.Maps) {
    const std::string target = std::to_string(m.Target.X) + "," + std::to_string(m.Target.Y);
    for (std::size_t w = 0; w < r.Walkers.size(); ++w) {
      row(m.Path, r.Walkers[w], target, m.ByWalker[w]);
    }
  }
  for (std::size_t w = 0; w < r.Walkers.size(); ++w) {
    // The empty target marks a row over the batch, as the maps may have different targets;
    // WalkerCsvText tests for it.
    row(kAllMaps, r.Walkers[w], std::string(), r.OverallByWalker[w]);
  }
}

std::string WalkerTableRow(const std::vector<std::string>& cells, std::size_t mapWidth) {
  // Eleven widths for the columns after the map. The walker and target columns, 1 and 2, hold text
  // and are aligned left; from column 3 on, the figures are aligned right.
  static constexpr std::size_t kWidths[] = {7, 9, 7, 9, 9, 9, 7, 7, 7, 7, 10};
  std::string line = Padded(cells[0], mapWidth, false);
  for (std::size_t i = 1; i < cells.size(); ++i) {
    line += "  " + Padded(cells[i], kWidths[i - 1], i > 2);
  }
  return line + "\n";
}

std::string WalkerTableText(const BatchReport& r) {
  std::size_t mapWidth = std::string(kAllMaps).size();
  // The map column grows to the longest path, so the width must be settled before the first row is
  // made.
  for (const MapReport& m : r.Maps) mapWidth = std::max(mapWidth, m.Path.size());
  std::string text = WalkerTableRow({"map", "walker", "target", "walks", "arrived", "gave up",
                                     "stopped", "median", "mean", "p95", "max", "over bound"},
                                    mapWidth);
  ForEachWalkerRow(
      r, [&](const std::string& map, Walker w, const std::string& target, const Summary& s) {
        auto pct = [&](std::size_t n) { return Fixed(Percent(n, s.Starts), 2) + " %"; };
        auto ratio = [&](double v) { return s.Measured == 0 ? std::string("-") : Fixed(v, 3); };
        text += WalkerTableRow(
            {map, WalkerKey(w), target, std::to_string(s.Starts), pct(s.Arrived), pct(s.GaveUp),
             pct(s.Stopped), ratio(s.Median), ratio(s.Mean), ratio(s.P95), ratio(s.Max),
             s.HasBound ? std::to_string(s.OverBound) : std::string("-")},
            mapWidth);
      });
  // Takes the count from the first map, which serves for the batch because a sample has the same
  // size on each map; the other modes do not print the count.
  text += "starts: " + StartModeText(r, r.Maps.front().ByWalker.front().Starts) +
          " per map; median, mean, p95, max: route length / shortest length of the arrived "
          "routes; over bound: walks longer than Lumelsky's bound (bug1, bug2)\n";
  return text;
}

std::string WalkerCsvText(const BatchReport& r) {
  std::string text =
      "map,walker,target_x,target_y,walks,arrived,gave_up,stopped,arrived_pct,routes,median,"
      "mean,p95,max,over_bound\n";
  ForEachWalkerRow(
      r, [&](const std::string& map, Walker w, const std::string& target, const Summary& s) {
        // An empty field instead of the table's dash, so that a ratio column holds nothing but
        // numbers and blanks.
        auto ratio = [&](double v) { return s.Measured == 0 ? std::string() : Fixed(v, 4); };
        // `target` fills two columns through the comma inside it. For a batch row a lone comma
        // stands in, giving "all maps,contour,,,300" with target_x and target_y empty; without it
        // the later figures would slide one column to the left.
        text += CsvField(map) + "," + WalkerKey(w) + "," + (target.empty() ? "," : target) + "," +
                std::to_string(s.Starts) + "," + std::to_string(s.Arrived) + "," +
                std::to_string(s.GaveUp) + "," + std::to_string(s.Stopped) + "," +
                Fixed(Percent(s.Arrived, s.Starts), 2) + "," + std::to_string(s.Measured) + "," +
                ratio(s.Median) + "," + ratio(s.Mean) + "," + ratio(s.P95) + "," + ratio(s.Max) +
                "," + (s.HasBound ? std::to_string(s.OverBound) : std::string()) + "\n";
      });
  return text;
}

// `walkers` and `figures` are read side by side, so figures[w] must belong to walkers[w].
QJsonArray WalkersJson(const std::vector<Walker>& walkers, const std::vector<Summary>& figures) {
  QJsonArray all;
  for (std::size_t w = 0; w < walkers.size(); ++w) {
    const Summary& s = figures[w];
    QJsonObject o = FiguresJson(s);
    o["walker"] = WalkerKey(walkers[w]);
    o["walks"] = static_cast<qint64>(s.Starts);
    // toObject() returns a copy, so the mean is added to that copy and the copy stored back;
    // without the second step the mean would be missing from the output.
    QJsonObject ratio = o["ratio"].toObject();
    ratio["mean"] = s.Measured != 0 ? QJsonValue(Rounded(s.Mean, 4)) : QJsonValue(QJsonValue::Null);
    o["ratio"] = ratio;
    o["over_bound"] =
        s.HasBound ? QJsonValue(static_cast<qint64>(s.OverBound)) : QJsonValue(QJsonValue::Null);
    all.append(o);
  }
  return all;
}

}  // namespace

std::string TableText(const BatchReport& r) {
  // Tested before the number of maps: a single map walked by several walkers needs the table by
  // walker, as SingleMapTable prints one summary.
  if (!OnlyTheWalk(r.Walkers)) return WalkerTableText(r);
  if (r.Maps.size() == 1) return SingleMapTable(r);
  std::size_t mapWidth = std::string(kAllMaps).size();
  for (const MapReport& m : r.Maps) mapWidth = std::max(mapWidth, m.Path.size());
  std::string text =
      TableRow({"map", "target", "starts", "arrived", "gave up", "stopped", "median", "p95", "max"},
               mapWidth);
  for (const MapReport& m : r.Maps) {
    const std::string target = std::to_string(m.Target.X) + "," + std::to_string(m.Target.Y);
    text += TableRow(FigureCells(m.Path, target, m.Summary), mapWidth);
  }
  // The target cell is left empty, since the row covers maps that may have different targets.
  text += TableRow(FigureCells(kAllMaps, "", r.Overall), mapWidth);
  // Here the count is the sum over the maps: a sample of 100 on each of three maps is described as
  // 300 free pixels.
  text += "starts: " + StartModeText(r, r.Overall.Starts) +
          "; median, p95, max: route length / shortest length of the arrived routes\n";
  return text;
}

std::string Fixed(double value, int decimals) {
  char buf[64];
  // The number of decimals comes in through the asterisk. snprintf never writes past the buffer
  // and ends the text with a zero; a number of more than 63 characters would be cut.
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}

std::string CsvField(const std::string& text) {
  // Text without a comma, quote or line break goes out unchanged. Otherwise it is wrapped in
  // quotes and each inner quote doubled, so that a,"b" becomes "a,""b""" and a reader still sees
  // one field.
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string CsvText(const BatchReport& r) {
  if (!OnlyTheWalk(r.Walkers)) return WalkerCsvText(r);
  std::string text =
      "map,target_x,target_y,starts,arrived,gave_up,stopped,arrived_pct,gave_up_pct,stopped_pct,"
      "routes,median,p95,max\n";
  // `target` arrives as two finished fields joined by a comma and so must not go through CsvField,
  // which would quote them into one. The batch row passes a lone comma for two empty fields.
  auto row = [&](const std::string& name, const std::string& target, const Summary& s) {
    auto ratio = [&](double v) { return s.Measured == 0 ? std::string() : Fixed(v, 4); };
    text += CsvField(name) + "," + target + "," + std::to_string(s.Starts) + "," +
            std::to_string(s.Arrived) + "," + std::to_string(s.GaveUp) + "," +
            std::to_string(s.Stopped) + "," + Fixed(Percent(s.Arrived, s.Starts), 2) + "," +
            Fixed(Percent(s.GaveUp, s.Starts), 2) + "," + Fixed(Percent(s.Stopped, s.Starts), 2) +
            "," + std::to_string(s.Measured) + "," + ratio(s.Median) + "," + ratio(s.P95) + "," +
            ratio(s.Max) + "\n";
  };
  for (const MapReport& m : r.Maps) {
    row(m.Path, std::to_string(m.Target.X) + "," + std::to_string(m.Target.Y), m.Summary);
  }
  row(kAllMaps, ",", r.Overall);
  return text;
}

std::string JsonText(const BatchReport& r) {
  const bool byWalker = !OnlyTheWalk(r.Walkers);
  QJsonArray maps;
  for (const MapReport& m : r.Maps) {
    // By walker, the figures sit in the "walkers" array and the map's object carries none of its
    // own; otherwise they stand directly in the object beside "map" and "target".
    QJsonObject o = byWalker ? QJsonObject() : FiguresJson(m.Summary);
    o["map"] = QString::fromStdString(m.Path);
    o["target"] = QJsonArray{m.Target.X, m.Target.Y};
    if (byWalker) o["walkers"] = WalkersJson(r.Walkers, m.ByWalker);
    maps.append(o);
  }
  QJsonObject doc;
  doc["start_mode"] = StartModeKey(r.StartMode);
  // The seed has no effect on the other start modes, so the key is left out for them.
  if (r.StartMode == StartMode::Sample) {
    // A number while every JSON reader holds it exactly (2^53), else the digits as a string.
    constexpr uint64_t kExactInDouble = uint64_t{1} << 53;
    doc["seed"] = r.Seed <= kExactInDouble ? QJsonValue(static_cast<qint64>(r.Seed))
                                           : QJsonValue(QString::number(r.Seed));
  }
  doc["maps"] = maps;
  // Follows the same split as the objects of the maps, so a reader can treat the summary like one
  // more map. Its "maps" is a count, while "maps" in the document is the array.
  QJsonObject summary = byWalker ? QJsonObject() : FiguresJson(r.Overall);
  summary["maps"] = static_cast<qint64>(r.Maps.size());
  if (byWalker) {
    QJsonArray names;
    for (const Walker w : r.Walkers) names.append(WalkerKey(w));
    doc["walkers"] = names;
    summary["walkers"] = WalkersJson(r.Walkers, r.OverallByWalker);
  }
  doc["summary"] = summary;
  // QJsonObject keeps its keys sorted, so the document lists "maps" before "start_mode" whatever
  // the order of the assignments above.
  return QJsonDocument(doc).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace contournav::eval
