// Properties of the whole pre-calculation on a few hundred maps: random simply connected maps
// and every map kind, checked against naive scans of the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "maps/map_kinds.h"
#include "maps/random_maps.h"
#include "precalc/connectivity.h"
#include "precalc/contour.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

using testing::MapToText;

bool Free(const GridMap& map, int x, int y) {
  return IsFree(map, x, y);
}

// One boundary edge as seen from the free cell beside it: its end angles in walk order and its
// end vertices, in cell units (vertex (i, j) is map pixel (8i, 8j)).
struct Edge {
  int Angle1, Angle2;
  int FromX, FromY, ToX, ToY;
};

// The four sides of a free cell: the wall's direction, the slot fields and the way the walk,
// keeping the free area on its right, runs along that side.
struct Side {
  int Dx, Dy;
  int16_t TCellSlices::*Wall;
  uint16_t TCellSlices::*Angle1;
  uint16_t TCellSlices::*Angle2;
  int FromX, FromY, ToX, ToY;  // vertex offsets from the cell's north-west vertex
};

constexpr Side kSides[4] = {
    {0, -1, &TCellSlices::WallN, &TCellSlices::WallNAngleW, &TCellSlices::WallNAngleE, 0, 0, 1, 0},
    {1, 0, &TCellSlices::WallE, &TCellSlices::WallEAngleN, &TCellSlices::WallEAngleS, 1, 0, 1, 1},
    {0, 1, &TCellSlices::WallS, &TCellSlices::WallSAngleE, &TCellSlices::WallSAngleW, 1, 1, 0, 1},
    {-1, 0, &TCellSlices::WallW, &TCellSlices::WallWAngleS, &TCellSlices::WallWAngleN, 0, 1, 0, 0},
};

// A corner slot and where its corner comes from: the wall cell (cx, cy) owns a convex vertex in
// the direction (dx, dy) of the fan; the edge that ends at that vertex lies beside free cell
// (cx + edgeX, cy + edgeY), whose `edgeAngle` field holds the vertex's angle.
struct Slot {
  const char* Name;
  CornerCell TCellSlices::*Slot;
  uint16_t TCellSlices::*Angle;
  int Dx, Dy;
  int EdgeX, EdgeY;
  uint16_t TCellSlices::*EdgeAngle;
};

constexpr Slot kSlots[4] = {
    {"CornerSW", &TCellSlices::CornerSW, &TCellSlices::CornerSWAngle, 1, -1, 1, 0,
     &TCellSlices::WallWAngleN},
    {"CornerNW", &TCellSlices::CornerNW, &TCellSlices::CornerNWAngle, 1, 1, 0, 1,
     &TCellSlices::WallNAngleE},
    {"CornerNE", &TCellSlices::CornerNE, &TCellSlices::CornerNEAngle, -1, 1, -1, 0,
     &TCellSlices::WallEAngleS},
    {"CornerSE", &TCellSlices::CornerSE, &TCellSlices::CornerSEAngle, -1, -1, 0, -1,
     &TCellSlices::WallSAngleW},
};

int NearestWall(const GridMap& map, int x, int y, int dx, int dy) {
  do {
    x += dx;
    y += dy;
  } while (Free(map, x, y));
  return dx != 0 ? x : y;
}

void CheckWallCellsStayEmpty(const GridMap& map) {
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      if (Free(map, x, y)) continue;
      const TCellSlices& c = map.CellSlices[x][y];
      const int16_t fields[12] = {c.WallN,      c.WallS,      c.WallW,      c.WallE,
                                  c.CornerSE.X, c.CornerSE.Y, c.CornerSW.X, c.CornerSW.Y,
                                  c.CornerNE.X, c.CornerNE.Y, c.CornerNW.X, c.CornerNW.Y};
      for (int16_t f : fields) ASSERT_EQ(f, -1) << "wall (" << x << ", " << y << ")";
    }
  }
}

// Every axis slot names the nearest wall in line, and its angles are those of the edge of that
// wall, as recorded in the free cell beside the edge. Returns the boundary edges.
std::vector<Edge> CheckAxisSlots(const GridMap& map) {
  std::vector<Edge> edges;
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      if (!Free(map, x, y)) continue;
      const TCellSlices& c = map.CellSlices[x][y];
      for (const Side& s : kSides) {
        const int wall = NearestWall(map, x, y, s.Dx, s.Dy);
        EXPECT_EQ(c.*s.Wall, wall) << "cell (" << x << ", " << y << ")";
        if (c.*s.Wall != wall) return edges;
        const int ex = s.Dx != 0 ? wall - s.Dx : x;  // the free cell beside the wall's edge
        const int ey = s.Dy != 0 ? wall - s.Dy : y;
        const TCellSlices& e = map.CellSlices[ex][ey];
        EXPECT_EQ(c.*s.Angle1, e.*s.Angle1) << "cell (" << x << ", " << y << ")";
        EXPECT_EQ(c.*s.Angle2, e.*s.Angle2) << "cell (" << x << ", " << y << ")";
        if (ex == x && ey == y) {
          edges.push_back(
              {c.*s.Angle1, c.*s.Angle2, x + s.FromX, y + s.FromY, x + s.ToX, y + s.ToY});
        }
      }
    }
  }
  return edges;
}

// The edges, ordered by angle, form one closed chain that starts at angle 0 on the south-west
// vertex of the topmost, then leftmost, free cell; edge k spans k * 65535 / L .. (k + 1) * ... .
void CheckEdgeChain(const GridMap& map, std::vector<Edge> edges) {
  const int length = map.ContourLength;
  ASSERT_EQ(static_cast<int>(edges.size()), length);
  std::sort(edges.begin(), edges.end(),
            [](const Edge& a, const Edge& b) { return a.Angle1 < b.Angle1; });
  int startX = -1, startY = -1;
  for (int y = 0; y < map.Height() && startX < 0; ++y) {
    for (int x = 0; x < map.Width() && startX < 0; ++x) {
      if (Free(map, x, y)) {
        startX = x;
        startY = y;
      }
    }
  }
  ASSERT_EQ(edges.front().FromX, startX);
  ASSERT_EQ(edges.front().FromY, startY + 1);
  for (int k = 0; k < length; ++k) {
    const Edge& e = edges[static_cast<std::size_t>(k)];
    const Edge& next = edges[static_cast<std::size_t>((k + 1) % length)];
    ASSERT_EQ(e.Angle1, k * 65535 / length) << "edge " << k;
    ASSERT_EQ(e.Angle2, (k + 1) * 65535 / length) << "edge " << k;
    ASSERT_TRUE(e.ToX == next.FromX && e.ToY == next.FromY) << "edge " << k << " ends apart";
  }
  EXPECT_EQ(edges.front().Angle1, 0);
  EXPECT_EQ(edges.back().Angle2, 65535);
}

// Every stored corner is a wall cell with a convex vertex toward the cell that holds it, lies in
// the right quadrant, and carries the angle at which the contour reaches that vertex.
void CheckCornerSlots(const GridMap& map) {
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      if (!Free(map, x, y)) continue;
      for (const Slot& s : kSlots) {
        const CornerCell corner = map.CellSlices[x][y].*s.Slot;
        if (corner.X == -1) continue;
        SCOPED_TRACE(::testing::Message() << s.Name << " of (" << x << ", " << y << ")");
        const int cx = corner.X, cy = corner.Y;
        ASSERT_TRUE(InGrid(map, cx, cy) && !Free(map, cx, cy));
        ASSERT_TRUE(Free(map, cx + s.Dx, cy) && Free(map, cx, cy + s.Dy) &&
                    Free(map, cx + s.Dx, cy + s.Dy));
        ASSERT_GE((x - cx) * s.Dx, 1);
        ASSERT_GE((y - cy) * s.Dy, 1);
        ASSERT_EQ(map.CellSlices[x][y].*s.Angle,
                  map.CellSlices[cx + s.EdgeX][cy + s.EdgeY].*s.EdgeAngle);
      }
    }
  }
}

int BoundarySides(const GridMap& map) {
  int sides = 0;
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      if (!Free(map, x, y)) continue;
      for (const Side& s : kSides) sides += Free(map, x + s.Dx, y + s.Dy) ? 0 : 1;
    }
  }
  return sides;
}

struct NamedMap {
  std::string Name;
  std::unique_ptr<GridMap> Map;
};

std::vector<NamedMap> PropertyMaps() {
  std::vector<NamedMap> maps;
  const auto add = [&](std::string name, const GridMap& map) {
    maps.push_back({std::move(name), std::make_unique<GridMap>(map)});
  };
  add("OpenRoom", maps::OpenRoom());
  add("SingleCell", maps::SingleCell(17, 50));
  add("Serpentine", maps::Serpentine());
  add("Spiral", maps::Spiral());
  for (int spacing : {3, 4, 7, 33}) add("Comb" + std::to_string(spacing), maps::Comb(spacing));
  for (uint32_t seed : {1u, 2u, 3u}) add("Maze" + std::to_string(seed), maps::Maze(seed));
  for (int length : {1, 2, 5, 30}) {
    for (int spacing : {2, 3, 9}) {
      add("PillarField" + std::to_string(length) + "x" + std::to_string(spacing),
          maps::PillarField(length, spacing));
    }
  }
  std::mt19937 rng(4242);
  std::uniform_int_distribution<int> stamps(1, 60);
  std::uniform_int_distribution<int> brush(1, 8);
  for (int i = 0; i < 300; ++i) {
    add("Random" + std::to_string(i), maps::RandomSimplyConnectedMap(rng, stamps(rng), brush(rng)));
  }
  // Grids of other sizes: the records mean the same at any width and height.
  add("OpenRoom150", maps::OpenRoom(150));
  add("Maze101", maps::Maze(5, 101));
  add("Maze130", maps::Maze(6, 130));
  add("PillarField90", maps::PillarField(1, 2, 90));
  add("PillarField5x4_200", maps::PillarField(5, 4, 200));
  for (const auto [w, h, n] : {std::array{4, 4, 2}, std::array{6, 50, 40}, std::array{90, 37, 500},
                               std::array{37, 90, 500}, std::array{250, 180, 5000}}) {
    for (int b : {1, 4, 8}) {
      add("Grid" + std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(b),
          maps::RandomSimplyConnectedMap(rng, n, b, w, h));
    }
  }
  return maps;
}

TEST(PrecalcPropertiesTest, HoldOnEveryMap) {
  for (NamedMap& m : PropertyMaps()) {
    SCOPED_TRACE(m.Name);
    GridMap& map = *m.Map;
    ASSERT_EQ(CheckSimplyConnected(map), Connectivity::Passes) << MapToText(map);
    TraceContour(map);
    ASSERT_EQ(map.ContourLength, BoundarySides(map)) << MapToText(map);
    CheckWallCellsStayEmpty(map);
    const std::vector<Edge> edges = CheckAxisSlots(map);
    if (HasFailure()) FAIL() << MapToText(map);
    CheckEdgeChain(map, edges);
    CheckCornerSlots(map);
    if (HasFailure()) FAIL() << MapToText(map);
  }
}

}  // namespace
}  // namespace contournav
