// A lower bound on the steps from a pixel to a target's arrival box, from a breadth-first search
// over the cells: the heuristic that keeps ShortestSearch's A* to the corridors that lead to the
// target, where the Chebyshev distance alone lets it fill every room on the way.
//
// The cell search: from the free cells that hold free pixels of the box (D = 0), over the eight
// neighbour cells, entering free cells (a diagonal needs no more than its end cell free, as a
// pixel step may pass between two wall cells that touch at a corner). Any route of L steps, looked
// at every 8 steps, visits cells each within one of the one before, so D(cell of the start) is at
// most ceil(L / 8): a pixel in a cell with D >= 1 needs at least B = 8 D - 7 steps (B = 0 at D =
// 0).
//
// B jumps by 8 from one cell to the next, which A* with unit steps cannot take (it needs a bound
// that no step changes by more than 1). The bound of pixel p in cell c is therefore the least of
// B(c) and, over the eight neighbour cells c', B(c') plus the Chebyshev distance from p to c':
// still a lower bound (a route from p either arrives from c or leaves it through a neighbour), and
// no step changes it by more than 1 (each term is such a function of p within a cell, and across
// a cell side the neighbours' terms carry over).
//
// Only the neighbours one level nearer can give less than B(c), each B(c) - 8 plus a distance
// that a table gives for the pixel's place in its cell and the set of those neighbours.
//
// The search stops two levels past the start's cells; the cells left unreached get the bound of
// the last level reached (less than theirs, so still a lower bound, and equal to their reached
// neighbours', so no step changes the bound by more than 1 there either). A problem near its
// target therefore costs little. Cost: the cells it reaches; 9 bytes per cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "eval/free_cell_grid.h"
#include "nav/route.h"

namespace contournav::eval {

class CellStepBound {
 public:
  explicit CellStepBound(const FreeCellGrid& cells);

  // Searches the cells from the box of map pixel `target` until past the cells of map pixel
  // `start` and its neighbours. False when no route can arrive from `start` (its neighbours' cells
  // unreached when the search ran out); the bound is then not to be read.
  bool Prepare(RouteStart target, RouteStart start);

  // [Units: steps] The bound for map pixel (px, py) of a free cell.
  int32_t At(int32_t px, int32_t py) const;

  // Forgets the last search: the cells it reached become unreached again.
  void Clear();

  // [Units: bytes] What the object keeps between searches.
  std::size_t BytesKept() const {
    return steps_.size() * sizeof(int32_t) + nearer_.size() + queue_.capacity() * sizeof(uint32_t);
  }

  static constexpr int32_t kFar = 1 << 29;  // the bound of wall cells

 private:
  static constexpr int32_t kWall = -2;
  static constexpr int32_t kUnreached = -1;

  // The free cells holding pixels of the box of `target`: level 0 of the search.
  void SeedBox(RouteStart target);
  // Reaches from the cells queue_[from..to), all at `level`, the cells of the next level.
  void ExpandLevel(std::size_t from, std::size_t to, int32_t level);
  std::size_t CellOf(int32_t px, int32_t py) const {
    return static_cast<std::size_t>((py >> 3) + 1) * stride_ +
           static_cast<std::size_t>((px >> 3) + 1);
  }
  int32_t Bound(std::size_t cell) const {
    const int32_t d = steps_[cell];
    if (d > 0) return 8 * d - 7;
    if (d == 0) return 0;
    return d == kWall ? kFar : 8 * reachedLevel_ - 7;
  }

  int32_t pixelWidth_ = 0;
  int32_t pixelHeight_ = 0;
  std::size_t stride_ = 0;       // cells a row, a wall border on either side included
  std::vector<int32_t> steps_;   // D of each bordered cell, kUnreached or kWall
  std::vector<uint32_t> queue_;  // the cells reached, in the order of the search
  // For each cell reached, its neighbours one level nearer the box: bit k for Dir8 direction k.
  std::vector<uint8_t> nearer_;
  int32_t reachedLevel_ = 0;  // every cell with D up to this has been reached
};

}  // namespace contournav::eval
