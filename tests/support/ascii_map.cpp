/*
 * Turns text pictures into maps and maps back into text. Both picture builders go through
 * DrawRows, which resets the map and then opens only the dotted cells, so whatever is not drawn
 * keeps the state ResetMap gave it.
 */
#include "support/ascii_map.h"

#include "precalc/precalc.h"

namespace contournav::testing {

namespace {

void DrawRows(GridMap& map, const std::vector<std::string_view>& rows, int left, int top) {
  ResetMap(map);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < rows[i].size(); ++j) {
      const int x = left + static_cast<int>(j);
      const int y = top + static_cast<int>(i);
      // The row index becomes y and the character index x. Dots shifted off the grid are skipped.
      if (InGrid(map, x, y) && rows[i][j] == '.') map.CellStates[x][y] = csSpace;
    }
  }
}

}  // namespace

GridMap MapFromRows(const std::vector<std::string_view>& rows, int left, int top) {
  GridMap map;
  DrawRows(map, rows, left, top);
  return map;
}

GridMap GridFromRows(const std::vector<std::string_view>& rows) {
  // Needs at least one row. The first row sets the width: dots beyond it in a longer row are
  // dropped.
  GridMap map(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  DrawRows(map, rows, 0, 0);
  return map;
}

GridMap OpenInterior() {
  GridMap map;
  ResetMap(map);
  // Leaves the outermost ring of cells as ResetMap set it.
  FillCells(map, 1, 1, MapSize - 2, MapSize - 2, csSpace);
  return map;
}

std::unique_ptr<GridMap> PrecalculatedOpenInterior() {
  auto map = std::make_unique<GridMap>(OpenInterior());
  Precalculate(*map);
  return map;
}

void FillCells(GridMap& map, int x0, int y0, int x1, int y1, uint8_t state) {
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) map.CellStates[x][y] = state;
  }
}

std::string MapToText(const GridMap& map) {
  static constexpr char kGlyph[4] = {'#', '.', 'w', 's'};
  std::string text;
  for (int y = 0; y < map.Height(); ++y) {
    for (int x = 0; x < map.Width(); ++x) {
      const uint8_t s = map.CellStates[x][y];
      // States above 3 print as '?', so the index stays inside kGlyph.
      text += s < 4 ? kGlyph[s] : '?';
    }
    text += '\n';
  }
  return text;
}

GridMap LCorridor() {
  return MapFromRows({
      "########",
      "#......#",
      "######.#",
      "######.#",
      "######.#",
      "######.#",
      "######.#",
      "########",
  });
}

}  // namespace contournav::testing
