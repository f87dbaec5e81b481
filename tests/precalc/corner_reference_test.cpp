// The corner slots of the pre-calculation against a plain reference (support/precalc_reference.h):
// a contour walk of its own that lists the convex corners in walk order, and for each corner the
// literal loop of the offer rule (the diagonal, from each diagonal cell a horizontal and a vertical
// sub-ray, the stored distance against the cell distance). The pre-calculation must leave every
// corner field of every record exactly as the reference does, on random simply connected maps,
// every example map and the pillar fields.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "maps/example_maps.h"
#include "maps/map_kinds.h"
#include "maps/random_maps.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"
#include "support/precalc_reference.h"

namespace contournav {
namespace {

// The first cell whose corner fields differ, with both records' corner fields; empty when none.
std::string CornerDifference(const GridMap& fast, const GridMap& reference) {
  auto fields = [](const TCellSlices& c) {
    std::ostringstream s;
    s << "SE(" << c.CornerSE.X << "," << c.CornerSE.Y << ")@" << c.CornerSEAngle << " SW("
      << c.CornerSW.X << "," << c.CornerSW.Y << ")@" << c.CornerSWAngle << " NE(" << c.CornerNE.X
      << "," << c.CornerNE.Y << ")@" << c.CornerNEAngle << " NW(" << c.CornerNW.X << ","
      << c.CornerNW.Y << ")@" << c.CornerNWAngle;
    return s.str();
  };
  for (int x = 0; x < fast.Width(); ++x) {
    for (int y = 0; y < fast.Height(); ++y) {
      const std::string a = fields(fast.CellSlices[x][y]);
      const std::string b = fields(reference.CellSlices[x][y]);
      if (a != b) {
        std::ostringstream s;
        s << "cell (" << x << ", " << y << "): pre-calculation " << a << ", reference " << b;
        return s.str();
      }
    }
  }
  return {};
}

struct ReferenceCase {
  std::string Name;
  std::unique_ptr<GridMap> Map;
};

void ExpectSameCorners(const ReferenceCase& c) {
  SCOPED_TRACE(c.Name);
  auto fast = std::make_unique<GridMap>(*c.Map);
  ASSERT_EQ(Precalculate(*fast), Connectivity::Passes) << testing::MapToText(*c.Map);
  // The same map with the same leftover angle fields, so that slots no fan fills compare too.
  auto reference = std::make_unique<GridMap>(*c.Map);
  testing::ReferenceCorners(*reference);
  EXPECT_EQ(CornerDifference(*fast, *reference), "") << testing::MapToText(*c.Map);
}

ReferenceCase Case(std::string name, const GridMap& map) {
  return {std::move(name), std::make_unique<GridMap>(map)};
}

// Leftovers of an earlier pre-calculation in every angle field, as a map edited after one has.
GridMap WithStaleAngles(GridMap map, uint16_t seed) {
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      TCellSlices& c = map.CellSlices[x][y];
      c.CornerSEAngle = static_cast<uint16_t>(seed + x);
      c.CornerSWAngle = static_cast<uint16_t>(seed + y);
      c.CornerNEAngle = static_cast<uint16_t>(seed * 3 + x * y);
      c.CornerNWAngle = static_cast<uint16_t>(seed ^ (x << 8));
    }
  }
  return map;
}

TEST(CornerReferenceTest, EveryExampleAndPillarFieldAgrees) {
  std::vector<ReferenceCase> cases;
  for (std::string_view kind : maps::kExampleKinds) {
    for (uint32_t seed : {1u, 2u, 7u}) {
      auto map = std::make_unique<GridMap>();
      ASSERT_TRUE(maps::MakeExampleMap(kind, seed, *map));
      cases.push_back({std::string(kind) + std::to_string(seed), std::move(map)});
    }
  }
  for (int length : {1, 2, 3, 8, 16, 30}) {
    for (int spacing : {2, 3, 6, 33}) {
      cases.push_back(Case("Pillars" + std::to_string(length) + "x" + std::to_string(spacing),
                           maps::PillarField(length, spacing)));
    }
  }
  cases.push_back(Case("PillarsStaleAngles", WithStaleAngles(maps::PillarField(1, 2), 101)));
  cases.push_back(Case("Serpentine", maps::Serpentine()));
  cases.push_back(Case("Comb", maps::Comb(5, 3)));
  cases.push_back(Case("Spiral", maps::Spiral()));
  cases.push_back(Case("SingleCell", maps::SingleCell(40, 7)));
  GridMap columns = maps::OpenRoom();
  testing::FillCells(columns, 20, 1, 20, 30, csWall);
  testing::FillCells(columns, 40, 1, 40, 10, csWall);
  cases.push_back(Case("TwoHangingColumns", columns));
  for (const ReferenceCase& c : cases) ExpectSameCorners(c);
}

// Pillars of random lengths 1..3 on all four sides of the ring, every other cell, clear of the
// corners: hundreds of fans over a large open middle, the busiest maps for the fans.
GridMap RandomPillars(std::mt19937& rng) {
  GridMap map = maps::OpenRoom();
  std::uniform_int_distribution<int> length(0, 3);
  for (int p = 5; p <= 62; p += 2) {
    const int n = length(rng), s = length(rng), w = length(rng), e = length(rng);
    if (n > 0) testing::FillCells(map, p, 1, p, n, csWall);
    if (s > 0) testing::FillCells(map, p, 67 - s, p, 66, csWall);
    if (w > 0) testing::FillCells(map, 1, p, w, p, csWall);
    if (e > 0) testing::FillCells(map, 67 - e, p, 66, p, csWall);
  }
  return map;
}

TEST(CornerReferenceTest, RandomPillarFieldsAgree) {
  std::mt19937 rng(33);
  for (int i = 0; i < 12; ++i) {
    ExpectSameCorners(Case("RandomPillars" + std::to_string(i), RandomPillars(rng)));
  }
}

// Grids of other sizes, narrow and wide, taller than wide and the reverse, up to several times
// the window's: the same records as the fans cast one by one.
TEST(CornerReferenceTest, MapsOfOtherSizesAgree) {
  struct Size {
    int32_t Width, Height, Stamps;
  };
  constexpr Size kSizes[] = {{4, 4, 2},     {5, 40, 30},      {90, 37, 600},   {37, 90, 600},
                             {69, 68, 500}, {200, 130, 4000}, {300, 300, 3000}};
  std::mt19937 rng(977);
  for (const Size& s : kSizes) {
    for (int brush : {1, 3, 8}) {
      GridMap map = maps::RandomSimplyConnectedMap(rng, s.Stamps, brush, s.Width, s.Height);
      ExpectSameCorners(Case(std::to_string(s.Width) + "x" + std::to_string(s.Height) + "_brush" +
                                 std::to_string(brush),
                             map));
    }
  }
}

TEST(CornerReferenceTest, RandomSimplyConnectedMapsAgree) {
  std::mt19937 rng(20261219);
  std::uniform_int_distribution<int> stamps(1, 600);
  std::uniform_int_distribution<int> brush(1, 8);
  for (int i = 0; i < 120; ++i) {
    const int n = stamps(rng);
    const int b = brush(rng);
    GridMap map = maps::RandomSimplyConnectedMap(rng, n, b);
    if (i % 4 == 0) map = WithStaleAngles(map, static_cast<uint16_t>(i));
    ExpectSameCorners(Case(
        "Random" + std::to_string(i) + "_" + std::to_string(n) + "x" + std::to_string(b), map));
  }
}

}  // namespace
}  // namespace contournav
