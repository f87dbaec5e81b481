// Boost.Graph's A* from one start to the target's arrival box on the implicit free pixel graph
// (pixel_graph.h): the reference the navigation's breadth-first search is checked and timed
// against.
//
// The search ends at the first pixel of the arrival box taken from the queue; the heuristic is the
// Chebyshev distance to the box, which no move can shrink by more than 1, so it is admissible and
// consistent and that first box pixel ends an optimal route. The labels live as long as the object
// and only those a search touched are reset for the next one, so a search from a start near the
// target costs little.
#pragma once

#include <algorithm>
#include <boost/graph/astar_search.hpp>
#include <boost/property_map/property_map.hpp>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "eval/pixel_graph.h"
#include "map/grid_map.h"
#include "nav/shortest_route.h"

namespace contournav::eval {

class AStarToBox {
 public:
  // The map must outlive the object and stay unchanged while it is searched.
  explicit AStarToBox(const GridMap& map)
      : graph_(map),
        dist_(kPixelCount, kInfinity),
        cost_(kPixelCount, kInfinity),
        pred_(kPixelCount),
        color_(kPixelCount, boost::white_color) {
    for (uint32_t v = 0; v < kVertexCount; ++v) pred_[v] = v;
  }

  // Fewest moves from free pixel (px, py) to a free pixel of the arrival box of the map's target,
  // or kNoRoute.
  int32_t Search(int32_t px, int32_t py) {
    const GridMap& map = graph_.Map();
    const uint32_t s = PixelVertex(px, py);
    const BoxHeuristic h(map.TargetX, map.TargetY);
    GoalVisitor vis;
    vis.Touched = &touched_;
    vis.TargetX = map.TargetX;
    vis.TargetY = map.TargetY;
    const boost::typed_identity_property_map<uint32_t> index;
    dist_[s] = 0;
    cost_[s] = h(s);
    int32_t steps = kNoRoute;
    try {
      boost::astar_search_no_init(
          graph_, s, h, vis, boost::make_iterator_property_map(pred_.begin(), index),
          boost::make_iterator_property_map(cost_.begin(), index),
          boost::make_iterator_property_map(dist_.begin(), index), UnitWeightMap(1),
          boost::make_iterator_property_map(color_.begin(), index), index, std::less<int32_t>(),
          boost::closed_plus<int32_t>(kInfinity), kInfinity, int32_t{0});
    } catch (const FoundGoal& goal) {
      steps = dist_[goal.Vertex];
    }
    for (uint32_t v : touched_) Reset(v);
    Reset(s);
    touched_.clear();
    return steps;
  }

 private:
  static constexpr int32_t kInfinity = std::numeric_limits<int32_t>::max();

  struct BoxHeuristic : boost::astar_heuristic<PixelGraph, int32_t> {
    BoxHeuristic(int32_t x, int32_t y) : TargetX(x), TargetY(y) {}
    int32_t operator()(uint32_t v) const {
      const int32_t dx = std::max(0, std::abs(VertexX(v) - TargetX) - 7);
      const int32_t dy = std::max(0, std::abs(VertexY(v) - TargetY) - 7);
      return std::max(dx, dy);
    }
    int32_t TargetX;
    int32_t TargetY;
  };

  struct FoundGoal {
    uint32_t Vertex;
  };

  // Boost's A* has no stop condition of its own: the documented way out is an exception from the
  // visitor. The visitor also lists the vertices whose labels the search changed.
  struct GoalVisitor : boost::default_astar_visitor {
    std::vector<uint32_t>* Touched = nullptr;
    int32_t TargetX = 0;
    int32_t TargetY = 0;
    void discover_vertex(uint32_t v, const PixelGraph&) const { Touched->push_back(v); }
    void examine_vertex(uint32_t v, const PixelGraph&) const {
      if (InArrivalBox(VertexX(v), VertexY(v), TargetX, TargetY)) throw FoundGoal{v};
    }
  };

  void Reset(uint32_t v) {
    dist_[v] = kInfinity;
    cost_[v] = kInfinity;
    pred_[v] = v;
    color_[v] = boost::white_color;
  }

  PixelGraph graph_;
  std::vector<int32_t> dist_;
  std::vector<int32_t> cost_;
  std::vector<uint32_t> pred_;
  std::vector<boost::default_color_type> color_;
  std::vector<uint32_t> touched_;
};

}  // namespace contournav::eval
