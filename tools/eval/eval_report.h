// The reports of contournav-eval: one row per map and a summary over all maps, as a text table,
// as CSV (RFC 4180 quoting) or as one JSON document (QJsonDocument).
//
// The summary pools the starts of all maps: its counts are sums and its ratio statistics are taken
// over the arrived routes of all maps together. A single map keeps the older layout of the table,
// one line per figure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eval/route_eval.h"
#include "nav/bug_walk.h"

namespace contournav::eval {

enum class StartMode { CellCentres, AllPixels, Sample };

struct MapReport {
  std::string Path;
  RouteStart Target;
  eval::Summary Summary;                // ContourNav's walk alone: its figures
  std::vector<eval::Summary> ByWalker;  // several walkers: the figures of Walkers[i]
};

struct BatchReport {
  eval::StartMode StartMode = eval::StartMode::CellCentres;
  uint64_t Seed = 1;  // of eval::StartMode::Sample
  std::vector<MapReport> Maps;
  Summary Overall;
  // The walkers walked; all but ContourNav's walk alone report per map and walker (ByWalker and
  // OverallByWalker), with the mean stretch and the walks over their bound besides.
  std::vector<Walker> Walkers = {Walker::Contour};
  std::vector<Summary> OverallByWalker;
};

std::string TableText(const BatchReport& report);
std::string CsvText(const BatchReport& report);
std::string JsonText(const BatchReport& report);  // indented, ends with a newline

// The value with `decimals` digits after the point, as the reports print figures.
std::string Fixed(double value, int decimals);

// The field as CSV writes it: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);

}  // namespace contournav::eval
