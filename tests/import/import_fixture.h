// Moving AI map texts for the importer's tests, and an import that checks what every accepted
// import promises.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "import/map_import.h"
#include "precalc/connectivity.h"
#include "support/ascii_map.h"

namespace contournav::testing {

// A map in the Moving AI text format with the given rows; the header's sizes are taken from the
// rows unless given.
inline std::string MapText(const std::vector<std::string>& rows, int width = -1, int height = -1) {
  if (width < 0) width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  if (height < 0) height = static_cast<int>(rows.size());
  std::string text = "type octile\nheight " + std::to_string(height) + "\nwidth " +
                     std::to_string(width) + "\nmap\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// Imports `text`, and checks what every import promises: the map passes the connectivity check,
// its pre-calculation is done and its target lies in a free cell.
struct Imported {
  ImportResult Result;
  std::unique_ptr<GridMap> Map = std::make_unique<GridMap>();
};

inline Imported Import(const std::string& text, const ImportOptions& options = {}) {
  Imported r;
  r.Result = ImportMovingAiMap(text, options, *r.Map);
  if (r.Result.Error != ImportError::None) return r;
  auto copy = std::make_unique<GridMap>(*r.Map);
  EXPECT_EQ(CheckSimplyConnected(*copy), Connectivity::Passes) << MapToText(*r.Map);
  EXPECT_GT(r.Map->ContourLength, 0);
  EXPECT_FALSE(r.Map->MarksPending);
  EXPECT_TRUE(IsFree(*r.Map, r.Map->TargetX / CellPx, r.Map->TargetY / CellPx));
  return r;
}

// A room of `roomSide` x `roomSide` free cells at the left, a wall column, then `crumbSide` columns
// of free cells standing alone: one every other cell, walls on all eight sides.
inline std::string RoomAndCrumbs(int roomSide, int crumbSide, int height) {
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row(static_cast<std::size_t>(roomSide), y < roomSide ? '.' : '@');
    row += '@';
    for (int x = 0; x < crumbSide; ++x) row += x % 2 == 0 && y % 2 == 0 ? '.' : '@';
    rows.push_back(row);
  }
  return MapText(rows);
}

}  // namespace contournav::testing
