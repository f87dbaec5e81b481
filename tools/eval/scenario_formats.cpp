// The four ways of printing a scenario report: a text table, JSON, CSV and Markdown.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "eval/eval_report.h"
#include "eval/scenario_report.h"
#include "eval/walker_choice.h"

namespace contournav::eval {
namespace {

// The walker's name in the Markdown table, as the README's tables name them.
const char* WalkerTitle(Walker w) {
  switch (w) {
    case Walker::Contour:
      return "ContourNav";
    case Walker::Bug0:
      return "Bug0";
    case Walker::Bug1:
      return "Bug1";
    case Walker::Bug2:
      return "Bug2";
  }
  // Reached only by a value outside the four enumerators. Without a default case, a compiler that
  // checks switches can point out an enumerator added later.
  return "";
}

std::string BucketText(const BucketRow& row) {
  return row.AllBuckets ? std::string("all") : std::to_string(row.Bucket);
}

// "median / mean / p95" with `decimals` digits, or "-" when no route was measured.
std::string FiguresText(const StretchFigures& f, const char* separator) {
  // With no routes the figures describe nothing, so a dash stands in for all three. Otherwise each
  // figure has three decimals, and the separator lets the text table and the Markdown table share
  // this code.
  if (f.Routes == 0) return "-";
  return Fixed(f.Median, 3) + separator + Fixed(f.Mean, 3) + separator + Fixed(f.P95, 3);
}

// Nanoseconds to microseconds with one decimal: 12340 ns gives "12.3". The JSON output does not
// use this; it keeps four decimals through Rounded.
std::string MicrosText(double ns) {
  return Fixed(ns / 1000.0, 1);
}

std::string Padded(const std::string& text, std::size_t width) {
  // Text as wide as its column or wider is returned whole, not cut. The test also keeps the
  // unsigned subtraction from wrapping round to a huge count of spaces.
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string RepairText(const RepairCounts& c) {
  return std::to_string(c.CutOff) + " free cells cut off outside the largest piece, " +
         std::to_string(c.Filled) + " island wall cells filled, " +
         std::to_string(c.CrosswiseToFree) + " walls freed and " +
         std::to_string(c.CrosswiseToWall) + " free cells walled at crosswise contacts";
}

// Keeps four decimals, so that JSON numbers stay short: 1.23456 becomes 12345.6, is rounded to
// 12346 and gives 1.2346.
double Rounded(double value) {
  return std::round(value * 1e4) / 1e4;
}

QJsonValue FiguresJson(const StretchFigures& f) {
  // Null tells a reader that no route was measured, which a zero median would not. The key itself
  // stays in the row.
  if (f.Routes == 0) return QJsonValue(QJsonValue::Null);
  QJsonObject o;
  o["routes"] = static_cast<qint64>(f.Routes);
  o["median"] = Rounded(f.Median);
  o["mean"] = Rounded(f.Mean);
  o["p95"] = Rounded(f.P95);
  return o;
}

QJsonObject RowJson(const BucketRow& row) {
  QJsonObject o;
  o["walker"] = WalkerKey(row.Who);
  o["problems"] = static_cast<qint64>(row.Problems);
  o["applicable"] = static_cast<qint64>(row.Applicable);
  o["arrived"] = static_cast<qint64>(row.Arrived);
  o["stretch_optimal"] = FiguresJson(row.Optimal);
  o["stretch_shortest"] = FiguresJson(row.Shortest);
  o["mean_time_us"] = Rounded(row.MeanTimeNs / 1000.0);
  return o;
}

const char* OutcomeKey(RouteOutcome o) {
  switch (o) {
    case RouteOutcome::Arrived:
      return "arrived";
    case RouteOutcome::GaveUp:
      return "gave_up";
    case RouteOutcome::Stopped:
      return "stopped";
  }
  return "";
}

// The columns of one problem and walker after the seven fixed ones.
std::string WalkCsvTail(const ScenarioProblem& p, const ScenarioWalk& walk) {
  double optimal = 0;
  double shortest = 0;
  // Both calls report whether the stretch exists for this walk. When one does not, its column is
  // left empty below, so the initial 0 is not printed as if it had been measured.
  const bool hasOptimal = OptimalStretch(p, walk, optimal);
  const bool hasShortest = ShortestStretch(walk, shortest);
  // The six values here end with time_ns. The eight commas after it leave the summary columns,
  // problems to mean_time_us, empty, so the line has the 21 columns of the header.
  return std::string(OutcomeKey(walk.Outcome)) + "," + Fixed(walk.LengthPx, 3) + "," +
         (walk.Shortest == kNoRoute ? std::string() : std::to_string(walk.Shortest)) + "," +
         (hasOptimal ? Fixed(optimal, 4) : std::string()) + "," +
         (hasShortest ? Fixed(shortest, 4) : std::string()) + "," + std::to_string(walk.TimeNs) +
         ",,,,,,,,";
}

std::string RowCsv(const BucketRow& row) {
  auto figures = [](const StretchFigures& f) {
    // Two commas stand for three empty columns, the same number that the measured case fills.
    if (f.Routes == 0) return std::string(",,");
    return Fixed(f.Median, 4) + "," + Fixed(f.Mean, 4) + "," + Fixed(f.P95, 4);
  };
  // The leading comma leaves the problem number empty, which marks a summary line. The nine commas
  // after arrived skip the eight columns from steps to time_ns, so the next value falls under
  // problems. A column added to the header has to be added here, in WalkCsvTail and in the line
  // for problems that are not applicable.
  return "," + BucketText(row) + "," + WalkerKey(row.Who) + "," + std::to_string(row.Applicable) +
         "," + std::to_string(row.Arrived) + ",,,,,,,,," + std::to_string(row.Problems) + "," +
         figures(row.Optimal) + "," + figures(row.Shortest) + "," + MicrosText(row.MeanTimeNs) +
         "\n";
}

}  // namespace

std::string ScenarioTableText(const ScenarioReport& r) {
  std::size_t applicable = 0;
  for (const ProblemResult& p : r.Results) applicable += p.Applicable ? 1 : 0;
  std::string text = "scenario  " + r.ScenarioPath + "\nmap       " + r.MapPath +
                     " (grid cell = scenario cell + " + std::to_string(r.OffsetX) + "," +
                     std::to_string(r.OffsetY) + ")\ngrid      " + std::to_string(r.GridWidth) +
                     " x " + std::to_string(r.GridHeight) + " cells, contour " +
                     std::to_string(r.ContourLength) + " edges, " + std::to_string(r.SharedAngles) +
                     " points sharing an angle" + "\nrepair    " + RepairText(r.Repair) +
                     "\nproblems  " + std::to_string(r.Problems.size()) + ", " +
                     std::to_string(applicable) + " applicable\n\n";
  // Seven widths for eight columns: the last cell is not padded, so line does not look up a width
  // for it. A new column needs its width here, before the last one.
  const std::vector<std::size_t> widths = {8, 9, 10, 12, 9, 25, 25};
  auto line = [&](const std::vector<std::string>& cells) {
    std::string l;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      l += i + 1 < cells.size() ? Padded(cells[i], widths[i]) : cells[i];
    }
    return l + "\n";
  };
  // The column for the shortest routes stays when they were not searched for; only its heading
  // changes, so the cells of the rows below keep their places.
  text += line({"bucket", "walker", "problems", "applicable", "arrived", "optimal med/mean/p95",
                r.Compared ? "shortest med/mean/p95" : "shortest (not searched)", "us/problem"});
  for (const BucketRow& row : r.Rows) {
    text += line({BucketText(row), WalkerKey(row.Who), std::to_string(row.Problems),
                  std::to_string(row.Applicable), std::to_string(row.Arrived),
                  FiguresText(row.Optimal, " "), FiguresText(row.Shortest, " "),
                  MicrosText(row.MeanTimeNs)});
  }
  text +=
      "optimal: route length / (8 px x optimal length); shortest: steps / fewest steps under the "
      "walk's moves; over the arrived routes of the applicable problems\n";
  return text;
}

std::string ScenarioJsonText(const ScenarioReport& r) {
  QJsonObject doc;
  doc["scenario"] = QString::fromStdString(r.ScenarioPath);
  doc["map"] = QString::fromStdString(r.MapPath);
  doc["offset"] = QJsonArray{r.OffsetX, r.OffsetY};
  QJsonObject repair;
  repair["cut_off"] = r.Repair.CutOff;
  repair["filled"] = r.Repair.Filled;
  repair["crosswise_to_free"] = r.Repair.CrosswiseToFree;
  repair["crosswise_to_wall"] = r.Repair.CrosswiseToWall;
  doc["repair"] = repair;
  doc["grid"] = QJsonArray{r.GridWidth, r.GridHeight};
  doc["contour_edges"] = r.ContourLength;
  doc["points_sharing_an_angle"] = r.SharedAngles;
  doc["shortest_compared"] = r.Compared;
  QJsonArray walkers;
  for (const Walker w : r.Walkers) walkers.append(WalkerKey(w));
  doc["walkers"] = walkers;
  QJsonArray buckets;
  QJsonArray all;
  for (const BucketRow& row : r.Rows) {
    // Totals over all buckets go into a list of their own, and their Bucket value is not read.
    if (row.AllBuckets) {
      all.append(RowJson(row));
      continue;
    }
    // A new group starts when the bucket number differs from that of the last group, so rows of
    // one bucket must be adjacent in r.Rows. Rows for buckets 0, 0, 1 make two groups; 0, 1, 0
    // would make three. The test for an empty array comes first because last() needs an element.
    if (buckets.isEmpty() || buckets.last().toObject()["bucket"].toInt() != row.Bucket) {
      QJsonObject b;
      b["bucket"] = row.Bucket;
      b["walkers"] = QJsonArray();
      buckets.append(b);
    }
    // Qt's JSON types are values: b and list are copies, and appending to them does not change the
    // array. Each has to be stored back, list into b and then b into buckets, or the row would be
    // lost.
    QJsonObject b = buckets.last().toObject();
    QJsonArray list = b["walkers"].toArray();
    list.append(RowJson(row));
    b["walkers"] = list;
    buckets.replace(buckets.size() - 1, b);
  }
  doc["buckets"] = buckets;
  doc["all_buckets"] = all;
  return QJsonDocument(doc).toJson(QJsonDocument::Indented).toStdString();
}

std::string ScenarioCsvText(const ScenarioReport& r) {
  std::string text =
      "problem,bucket,walker,applicable,arrived,steps,optimal,outcome,length_px,shortest,"
      "stretch_optimal,stretch_shortest,time_ns,problems,optimal_median,optimal_mean,optimal_p95,"
      "shortest_median,shortest_mean,shortest_p95,mean_time_us\n";
  for (std::size_t i = 0; i < r.Problems.size(); ++i) {
    const ScenarioProblem& p = r.Problems[i];
    // Results runs parallel to Problems, and the Walks of an applicable problem run parallel to
    // r.Walkers; the indexes i and w rely on both.
    const ProblemResult& result = r.Results[i];
    for (std::size_t w = 0; w < r.Walkers.size(); ++w) {
      const std::string head = std::to_string(p.Number) + "," + std::to_string(p.Bucket) + "," +
                               WalkerKey(r.Walkers[w]) + ",";
      // A problem that is not applicable still gets one line per walker, with 0 for applicable and
      // arrived and its optimal length as written. Walks is not touched on this path, so it may be
      // empty.
      if (!result.Applicable) {
        text += head + "0,0,," + CsvField(p.OptimalText) + ",,,,,,,,,,,,,,\n";
        continue;
      }
      const ScenarioWalk& walk = result.Walks[w];
      text += head + "1," + (walk.Outcome == RouteOutcome::Arrived ? "1," : "0,") +
              std::to_string(walk.Steps) + "," + CsvField(p.OptimalText) + "," +
              WalkCsvTail(p, walk) + "\n";
    }
  }
  for (const BucketRow& row : r.Rows) text += RowCsv(row);
  return text;
}

std::string ScenarioMarkdownText(const ScenarioReport& r) {
  std::string text =
      "| walker | problems | applicable | arrived | stretch to optimal, median / mean / p95 | "
      "stretch to shortest, median / mean / p95 | time per problem |\n"
      "|---|---|---|---|---|---|---|\n";
  for (const BucketRow& row : r.Rows) {
    // Only the totals are shown here, one line for each such row; the figures per bucket are left
    // to the other three formats.
    if (!row.AllBuckets) continue;
    text += std::string("| ") + WalkerTitle(row.Who) + " | " + std::to_string(row.Problems) +
            " | " + std::to_string(row.Applicable) + " | " + std::to_string(row.Arrived) + " | " +
            FiguresText(row.Optimal, " / ") + " | " + FiguresText(row.Shortest, " / ") + " | " +
            MicrosText(row.MeanTimeNs) + " µs |\n";
  }
  return text;
}

}  // namespace contournav::eval
