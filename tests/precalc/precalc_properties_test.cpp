// Properties of the whole pre-calculation on a few hundred maps: random simply connected maps
// and every map kind, checked against naive scans of the map.
#include <gtest/gtest.h>

#include <algorithm>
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
  int angle1, angle2;
  int fromX, fromY, toX, toY;
};

// The four sides of a free cell: the wall's direction, the slot fields and the way the walk,
// keeping the free area on its right, runs along that side.
struct Side {
  int dx, dy;
  int16_t TCellSlices::*wall;
  uint16_t TCellSlices::*angle1;
  uint16_t TCellSlices::*angle2;
  int fromX, fromY, toX, toY;  // vertex offsets from the cell's north-west vertex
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
  const char* name;
  CornerCell TCellSlices::*slot;
  uint16_t TCellSlices::*angle;
  int dx, dy;
  int edgeX, edgeY;
  uint16_t TCellSlices::*edgeAngle;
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
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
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
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (!Free(map, x, y)) continue;
      const TCellSlices& c = map.CellSlices[x][y];
      for (const Side& s : kSides) {
        const int wall = NearestWall(map, x, y, s.dx, s.dy);
        EXPECT_EQ(c.*s.wall, wall) << "cell (" << x << ", " << y << ")";
        if (c.*s.wall != wall) return edges;
        const int ex = s.dx != 0 ? wall - s.dx : x;  // the free cell beside the wall's edge
        const int ey = s.dy != 0 ? wall - s.dy : y;
        const TCellSlices& e = map.CellSlices[ex][ey];
        EXPECT_EQ(c.*s.angle1, e.*s.angle1) << "cell (" << x << ", " << y << ")";
        EXPECT_EQ(c.*s.angle2, e.*s.angle2) << "cell (" << x << ", " << y << ")";
        if (ex == x && ey == y) {
          edges.push_back(
              {c.*s.angle1, c.*s.angle2, x + s.fromX, y + s.fromY, x + s.toX, y + s.toY});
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
            [](const Edge& a, const Edge& b) { return a.angle1 < b.angle1; });
  int startX = -1, startY = -1;
  for (int y = 0; y < MapSize && startX < 0; ++y) {
    for (int x = 0; x < MapSize && startX < 0; ++x) {
      if (Free(map, x, y)) {
        startX = x;
        startY = y;
      }
    }
  }
  ASSERT_EQ(edges.front().fromX, startX);
  ASSERT_EQ(edges.front().fromY, startY + 1);
  for (int k = 0; k < length; ++k) {
    const Edge& e = edges[static_cast<std::size_t>(k)];
    const Edge& next = edges[static_cast<std::size_t>((k + 1) % length)];
    ASSERT_EQ(e.angle1, k * 65535 / length) << "edge " << k;
    ASSERT_EQ(e.angle2, (k + 1) * 65535 / length) << "edge " << k;
    ASSERT_TRUE(e.toX == next.fromX && e.toY == next.fromY) << "edge " << k << " ends apart";
  }
  EXPECT_EQ(edges.front().angle1, 0);
  EXPECT_EQ(edges.back().angle2, 65535);
}

// Every stored corner is a wall cell with a convex vertex toward the cell that holds it, lies in
// the right quadrant, and carries the angle at which the contour reaches that vertex.
void CheckCornerSlots(const GridMap& map) {
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (!Free(map, x, y)) continue;
      for (const Slot& s : kSlots) {
        const CornerCell corner = map.CellSlices[x][y].*s.slot;
        if (corner.X == -1) continue;
        SCOPED_TRACE(::testing::Message() << s.name << " of (" << x << ", " << y << ")");
        const int cx = corner.X, cy = corner.Y;
        ASSERT_TRUE(InGrid(cx, cy) && !Free(map, cx, cy));
        ASSERT_TRUE(Free(map, cx + s.dx, cy) && Free(map, cx, cy + s.dy) &&
                    Free(map, cx + s.dx, cy + s.dy));
        ASSERT_GE((x - cx) * s.dx, 1);
        ASSERT_GE((y - cy) * s.dy, 1);
        ASSERT_EQ(map.CellSlices[x][y].*s.angle,
                  map.CellSlices[cx + s.edgeX][cy + s.edgeY].*s.edgeAngle);
      }
    }
  }
}

int BoundarySides(const GridMap& map) {
  int sides = 0;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (!Free(map, x, y)) continue;
      for (const Side& s : kSides) sides += Free(map, x + s.dx, y + s.dy) ? 0 : 1;
    }
  }
  return sides;
}

struct NamedMap {
  std::string name;
  std::unique_ptr<GridMap> map;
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
  return maps;
}

TEST(PrecalcPropertiesTest, HoldOnEveryMap) {
  for (NamedMap& m : PropertyMaps()) {
    SCOPED_TRACE(m.name);
    GridMap& map = *m.map;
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
