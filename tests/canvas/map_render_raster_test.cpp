// DrawMap composes the picture row by row; DrawMapCellByCell draws it cell by cell, as the picture
// is defined. These tests hold the two to the same pixels on random maps, and DrawMapRegion to
// exactly those pixels inside its region and no others.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "session/client_area.h"
#include "support/raster_compare.h"

namespace contournav {
namespace {

using testing::CompareRasters;

constexpr TColor kPaper = 0x3A5F7D;
constexpr TColor kStale = 0x123456;

// Random cell states (some of them marks or unknown values a foreign file could hold, walls the
// most common), random records with a quarter of the wall slots empty, and a target (or none)
// anywhere on the map, its corners and edges included.
std::unique_ptr<GridMap> RandomPictureMap(std::mt19937& rng) {
  auto map = std::make_unique<GridMap>();
  std::uniform_int_distribution<int> state(0, 11);
  std::uniform_int_distribution<int> coin(0, 3);
  std::uniform_int_distribution<int> angle(0, 65535);
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      const int s = state(rng);
      map->CellStates[x][y] = static_cast<uint8_t>(s < 6 ? csWall : s < 9 ? csSpace : s - 7);
      TCellSlices& c = map->CellSlices[x][y];
      for (int16_t* wall : {&c.WallN, &c.WallS, &c.WallW, &c.WallE}) {
        *wall = static_cast<int16_t>(coin(rng) == 0 ? -1 : x);
      }
      for (uint16_t* a : {&c.WallNAngleW, &c.WallSAngleW, &c.WallNAngleE, &c.WallSAngleE,
                          &c.WallWAngleN, &c.WallEAngleN, &c.WallWAngleS, &c.WallEAngleS}) {
        *a = static_cast<uint16_t>(angle(rng));
      }
    }
  }
  const int targets[] = {-1, 0, 3, 271, 540, 543};
  std::uniform_int_distribution<int> pick(0, 5);
  map->TargetX = targets[pick(rng)];
  map->TargetY = map->TargetX == -1 ? -1 : targets[1 + pick(rng) % 5];
  return map;
}

struct Placement {
  std::string Name;
  int Width, Height;     // raster [Units: px]
  int OriginX, OriginY;  // client pixel of map pixel (0, 0)
};

class DrawMapOnRasterTest : public ::testing::TestWithParam<Placement> {};

TEST_P(DrawMapOnRasterTest, ComposedRowsEqualCellByCellDrawing) {
  const Placement& p = GetParam();
  std::mt19937 rng(20240613);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const auto map = RandomPictureMap(rng);
    RasterCanvas composed(p.Width, p.Height, kPaper);
    RasterCanvas reference(p.Width, p.Height, kPaper);
    DrawMap(*map, composed, p.OriginX, p.OriginY);
    DrawMapCellByCell(*map, reference, p.OriginX, p.OriginY);
    ASSERT_EQ(CompareRasters(composed, reference, p.Name + "_draw"), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Placements, DrawMapOnRasterTest,
                         ::testing::Values(Placement{"Window", 800, 590, MapOrigin, MapOrigin},
                                           Placement{"CutOnTheLeftAndTop", 300, 200, -260, -20},
                                           Placement{"CutOnTheRightAndBottom", 400, 350, 30, 10},
                                           Placement{"WhollyOff", 100, 100, 200, -700}),
                         [](const auto& testCase) { return testCase.param.Name; });

// Regions: inside the map, across its edges, around the cross, empty, and beyond the raster.
TEST(DrawMapRegionTest, DrawsExactlyTheRegionOfTheFullPicture) {
  const PixelRect regions[] = {
      {100, 120, 189, 209}, {0, 0, 30, 800},      {550, 540, 700, 590},  {16, 16, 561, 561},
      {283, 292, 288, 345}, {300, 300, 300, 400}, {-50, 200, 5000, 201}, {57, 0, 58, 590},
  };
  std::mt19937 rng(7);
  for (const PixelRect& region : regions) {
    SCOPED_TRACE(::testing::Message() << region.Left << "," << region.Top << " .. " << region.Right
                                      << "," << region.Bottom);
    const auto map = RandomPictureMap(rng);
    map->TargetX = 271;
    map->TargetY = 280;
    RasterCanvas full(800, 590, kStale);  // DrawMap leaves the frame around the map as it was
    DrawMap(*map, full, MapOrigin, MapOrigin);
    RasterCanvas expected(800, 590, kStale);
    for (int y = 0; y < 590; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (region.Contains(x, y)) expected.SetPixel(x, y, full.Pixel(x, y));
      }
    }
    RasterCanvas partial(800, 590, kStale);
    partial.SetPenColor(clLime);
    partial.SetBrushColor(clGray);
    DrawMapRegion(*map, partial, MapOrigin, MapOrigin, region);
    EXPECT_EQ(CompareRasters(partial, expected, "region"), "");
    EXPECT_EQ(partial.PenColor(), clLime);
    EXPECT_EQ(partial.BrushColor(), clGray);
    EXPECT_EQ(partial.Clip(), partial.Bounds());
  }
}

}  // namespace
}  // namespace contournav
