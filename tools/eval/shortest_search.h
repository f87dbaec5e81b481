// The fewest steps from one start pixel to the arrival box of a target, for maps of any size: the
// evaluator's per-problem shortest route, where a whole distance field per target (what
// ShortestStepsToArrival gives) would cost millions of pixels for every problem.
//
// The moves and the arrival rule are the walk's (nav/shortest_route.h): a step goes to one of the
// eight neighbour pixels and may enter it when it lies on the map and its cell is free; a position
// arrives within 7 px of the target on both axes; a start that arrives already takes 0 steps, and
// a start in a wall cell may still step into a free neighbour.
//
// The idea: A* over the pixels with unit costs. Its heuristic is first the Chebyshev distance to
// the box alone; where walls keep the route from the straight line and that search has expanded
// 8 pixels per step of the distance, it starts again with the larger of that distance and the
// bound of a breadth-first search over the cells (cell_step_bound.h), which follows the walls but
// costs a pass over the cells nearer the target than the start. No move changes either heuristic
// by more than 1, so each is consistent and the first box pixel reached at the least f ends a
// shortest route. A step changes f by 0, 1 or 2, so the open list is three stacks, one per f,
// taken last in first out: among equal f the pixel found last (nearest the target) goes first,
// and in open space the search runs straight along a shortest route instead of filling the
// rhombus of equally short routes.
//
// Memory: one byte of label per map pixel (the steps modulo 8 of the best route found so far, or
// 0 where the search has not been; the steps of one pixel's routes differ by at most 2, so modulo
// 8 tells them apart), allocated once per object and cleared only in the rows and columns a search
// touched; an eighth of a byte per pixel for the labels of untouched rows (a row per row of cells);
// 9 bytes per cell for the cell search; while a search runs, 8 bytes per open list entry and 4 per
// cell reached. At 4096 x 4096 pixels that is 18 MiB per object (one object per thread).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "eval/cell_step_bound.h"
#include "eval/free_cell_grid.h"
#include "map/grid_map.h"
#include "nav/route.h"
#include "nav/shortest_route.h"

namespace contournav::eval {

class ShortestSearch {
 public:
  // The search copies what it needs: the map may change or go after the object is made.
  explicit ShortestSearch(const GridMap& map);
  explicit ShortestSearch(const FreeCellGrid& cells);

  // Fewest moves from map pixel `start` to a free pixel of the arrival box of map pixel `target`,
  // or kNoRoute. Any coordinates are accepted; pixels off the map count as walls.
  int32_t Steps(RouteStart start, RouteStart target);

  // [Units: bytes] What the object keeps between searches (labels, clean rows, row ranges, the
  // cell search).
  std::size_t BytesKept() const;

 private:
  // A pixel as the search keeps it: x + 2 in the low 16 bits, y + 2 in the high 16 (the labels
  // have a wall border of two pixels all round, so every neighbour of a start has a label).
  using Packed = uint32_t;
  struct Entry {
    Packed P;
    int32_t G;  // the steps of the route to P that this entry carries
  };

  std::size_t IndexOf(Packed p) const { return (p >> 16) * labelStride_ + (p & 0xFFFFu); }
  void Push(Packed p, int32_t g, int32_t f) {
    open_[static_cast<std::size_t>(f & 3)].push_back({p, g});
    ++openCount_;
    least_ = std::min(least_, f);
  }
  void Expand(Packed p, int32_t g);
  // The search, or kOverBudget once it has expanded `budget` pixels.
  int32_t Search(RouteStart start, RouteStart target, int64_t budget);
  void Reset();
  void ClearTouched();

  int32_t pixelWidth_ = 0;
  int32_t pixelHeight_ = 0;
  // Labels of the map pixels with a border of two pixels all round: pixel (px, py) at
  // (py + 2) * labelStride_ + px + 2; kWallLabel on the pixels of wall cells and on the border.
  std::size_t labelStride_ = 0;
  std::vector<uint8_t> labels_;
  // The labels of an untouched row, one row per row of cells (border rows first and last): what
  // clearing copies back.
  std::vector<uint8_t> cleanRows_;
  // The columns each label row's touched pixels span (first > last: none), and the rows touched:
  // the pixels next to those expanded, which hold all the labels a search wrote.
  std::vector<int32_t> firstTouched_;
  std::vector<int32_t> lastTouched_;
  int32_t topTouched_ = INT32_MAX;
  int32_t bottomTouched_ = 0;
  // The open list: the stack for f lives at f % 4.
  std::array<std::vector<Entry>, 4> open_;
  std::size_t openCount_ = 0;
  int32_t least_ = INT32_MAX;  // the least f pushed
  CellStepBound bound_;
  bool useBound_ = false;  // the heuristic takes the cells' bound too
  // The steps of a shortest route once the search has found one; kNoRoute until then.
  int32_t arrived_ = kNoRoute;
  std::array<std::ptrdiff_t, 8> moves_{};  // the Dir8 moves as offsets between label indices
  int32_t targetX_ = 0;                    // the target, in packed coordinates
  int32_t targetY_ = 0;
};

}  // namespace contournav::eval
