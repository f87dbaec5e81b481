#include "eval/eval_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace contournav::eval {
namespace {

constexpr const char* kAllMaps = "all maps";

std::string Fixed(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}

double Percent(std::size_t part, std::size_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

std::string StartModeText(const BatchReport& r, std::size_t starts) {
  switch (r.startMode) {
    case StartMode::CellCentres:
      return "cell centres";
    case StartMode::AllPixels:
      return "all free pixels";
    case StartMode::Sample:
      return "sample of " + std::to_string(starts) + " free pixels, seed " + std::to_string(r.seed);
  }
  return {};
}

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
  const MapReport& m = r.maps.front();
  const Summary& s = m.summary;
  std::ostringstream out;
  auto row = [&](const char* name, std::size_t count) {
    out << name << Fixed(Percent(count, s.starts), 2) << " %  (" << count << ")\n";
  };
  out << "map          " << m.path << "\n"
      << "target       " << m.target.x << "," << m.target.y << "\n"
      << "starts       " << s.starts << " (" << StartModeText(r, s.starts) << ")\n";
  row("arrived      ", s.arrived);
  row("gave up      ", s.gaveUp);
  row("stopped      ", s.stopped);
  out << "route length / shortest length, " << s.measured << " arrived routes\n";
  if (s.measured == 0) {
    out << "  (none)\n";
  } else {
    out << "  median     " << Fixed(s.median, 3) << "\n"
        << "  95th pct   " << Fixed(s.p95, 3) << "\n"
        << "  max        " << Fixed(s.max, 3) << "\n";
  }
  return out.str();
}

std::string Padded(const std::string& text, std::size_t width, bool right) {
  if (text.size() >= width) return text;
  const std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

// One table row: the map column left-aligned, the figures right-aligned.
std::string TableRow(const std::vector<std::string>& cells, std::size_t mapWidth) {
  static constexpr std::size_t kWidths[] = {9, 7, 9, 9, 9, 7, 7, 7};
  std::string line = Padded(cells[0], mapWidth, false);
  for (std::size_t i = 1; i < cells.size(); ++i)
    line += "  " + Padded(cells[i], kWidths[i - 1], true);
  return line + "\n";
}

std::vector<std::string> FigureCells(const std::string& name, const std::string& target,
                                     const Summary& s) {
  auto pct = [&](std::size_t n) { return Fixed(Percent(n, s.starts), 2) + " %"; };
  auto ratio = [&](double v) { return s.measured == 0 ? std::string("-") : Fixed(v, 3); };
  return {name,          target,         std::to_string(s.starts), pct(s.arrived),
          pct(s.gaveUp), pct(s.stopped), ratio(s.median),          ratio(s.p95),
          ratio(s.max)};
}

QJsonObject FiguresJson(const Summary& s) {
  QJsonObject o;
  o["starts"] = static_cast<qint64>(s.starts);
  o["arrived"] = static_cast<qint64>(s.arrived);
  o["gave_up"] = static_cast<qint64>(s.gaveUp);
  o["stopped"] = static_cast<qint64>(s.stopped);
  o["arrived_pct"] = Rounded(Percent(s.arrived, s.starts), 2);
  o["gave_up_pct"] = Rounded(Percent(s.gaveUp, s.starts), 2);
  o["stopped_pct"] = Rounded(Percent(s.stopped, s.starts), 2);
  QJsonObject ratio;
  ratio["routes"] = static_cast<qint64>(s.measured);
  const bool any = s.measured != 0;
  ratio["median"] = any ? QJsonValue(Rounded(s.median, 4)) : QJsonValue(QJsonValue::Null);
  ratio["p95"] = any ? QJsonValue(Rounded(s.p95, 4)) : QJsonValue(QJsonValue::Null);
  ratio["max"] = any ? QJsonValue(Rounded(s.max, 4)) : QJsonValue(QJsonValue::Null);
  o["ratio"] = ratio;
  return o;
}

}  // namespace

std::string TableText(const BatchReport& r) {
  if (r.maps.size() == 1) return SingleMapTable(r);
  std::size_t mapWidth = std::string(kAllMaps).size();
  for (const MapReport& m : r.maps) mapWidth = std::max(mapWidth, m.path.size());
  std::string text =
      TableRow({"map", "target", "starts", "arrived", "gave up", "stopped", "median", "p95", "max"},
               mapWidth);
  for (const MapReport& m : r.maps) {
    const std::string target = std::to_string(m.target.x) + "," + std::to_string(m.target.y);
    text += TableRow(FigureCells(m.path, target, m.summary), mapWidth);
  }
  text += TableRow(FigureCells(kAllMaps, "", r.overall), mapWidth);
  text += "starts: " + StartModeText(r, r.overall.starts) +
          "; median, p95, max: route length / shortest length of the arrived routes\n";
  return text;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string CsvText(const BatchReport& r) {
  std::string text =
      "map,target_x,target_y,starts,arrived,gave_up,stopped,arrived_pct,gave_up_pct,stopped_pct,"
      "routes,median,p95,max\n";
  auto row = [&](const std::string& name, const std::string& target, const Summary& s) {
    auto ratio = [&](double v) { return s.measured == 0 ? std::string() : Fixed(v, 4); };
    text += CsvField(name) + "," + target + "," + std::to_string(s.starts) + "," +
            std::to_string(s.arrived) + "," + std::to_string(s.gaveUp) + "," +
            std::to_string(s.stopped) + "," + Fixed(Percent(s.arrived, s.starts), 2) + "," +
            Fixed(Percent(s.gaveUp, s.starts), 2) + "," + Fixed(Percent(s.stopped, s.starts), 2) +
            "," + std::to_string(s.measured) + "," + ratio(s.median) + "," + ratio(s.p95) + "," +
            ratio(s.max) + "\n";
  };
  for (const MapReport& m : r.maps) {
    row(m.path, std::to_string(m.target.x) + "," + std::to_string(m.target.y), m.summary);
  }
  row(kAllMaps, ",", r.overall);
  return text;
}

std::string JsonText(const BatchReport& r) {
  QJsonArray maps;
  for (const MapReport& m : r.maps) {
    QJsonObject o = FiguresJson(m.summary);
    o["map"] = QString::fromStdString(m.path);
    o["target"] = QJsonArray{m.target.x, m.target.y};
    maps.append(o);
  }
  QJsonObject doc;
  doc["start_mode"] = StartModeKey(r.startMode);
  if (r.startMode == StartMode::Sample) {
    // A number while every JSON reader holds it exactly (2^53), else the digits as a string.
    constexpr uint64_t kExactInDouble = uint64_t{1} << 53;
    doc["seed"] = r.seed <= kExactInDouble ? QJsonValue(static_cast<qint64>(r.seed))
                                           : QJsonValue(QString::number(r.seed));
  }
  doc["maps"] = maps;
  QJsonObject summary = FiguresJson(r.overall);
  summary["maps"] = static_cast<qint64>(r.maps.size());
  doc["summary"] = summary;
  return QJsonDocument(doc).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace contournav::eval
