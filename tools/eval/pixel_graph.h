// The free pixels of a map as an implicit Boost.Graph graph: one vertex per map pixel, an edge from
// a free pixel to each of its eight neighbours whose cell is free, every edge of length 1.
//
// These are the moves a route may make (a one-pixel step along x, y or both into a free cell, as
// StepMayEnter says), so A* on this graph gives shortest route lengths in steps: the benchmark's
// reference for the navigation's own breadth-first search. Boost's
// grid_graph has only axis neighbours, hence this graph of our own. It stores nothing but a pointer
// to the map: out-edges are generated on the fly. Vertex v is pixel (v % 544, v / 544); wall pixels
// are vertices without edges. Moves are symmetric between free pixels, so the graph is undirected
// in effect and a search from the arrival pixels gives every pixel's distance to them.
#pragma once

#include <boost/graph/graph_traits.hpp>
#include <boost/iterator/counting_iterator.hpp>
#include <boost/property_map/property_map.hpp>
#include <cstdint>
#include <iterator>
#include <utility>

#include "map/grid_map.h"
#include "nav/shortest_route.h"

namespace contournav::eval {

inline constexpr uint32_t kVertexCount = static_cast<uint32_t>(kPixelCount);

// Vertex v is map pixel PixelIndex(px, py).
constexpr uint32_t PixelVertex(int px, int py) {
  return static_cast<uint32_t>(PixelIndex(px, py));
}
constexpr int VertexX(uint32_t v) {
  return static_cast<int>(v % uint32_t{kMapPx});
}
constexpr int VertexY(uint32_t v) {
  return static_cast<int>(v / uint32_t{kMapPx});
}

struct PixelEdge {
  uint32_t Source = 0;
  uint32_t Target = 0;
  friend bool operator==(const PixelEdge&, const PixelEdge&) = default;
};

class PixelGraph;

// Walks the free neighbours of one pixel in the order W, NW, N, NE, E, SE, S, SW.
class PixelOutEdgeIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = PixelEdge;
  using difference_type = std::ptrdiff_t;
  using pointer = const PixelEdge*;
  using reference = PixelEdge;

  PixelOutEdgeIterator() = default;
  PixelOutEdgeIterator(const GridMap* map, uint32_t source, int dir)
      : map_(map), source_(source), dir_(dir) {
    SkipBlocked();
  }

  PixelEdge operator*() const {
    const int x = VertexX(source_) + Dir8X[dir_];
    const int y = VertexY(source_) + Dir8Y[dir_];
    return {source_, PixelVertex(x, y)};
  }
  PixelOutEdgeIterator& operator++() {
    ++dir_;
    SkipBlocked();
    return *this;
  }
  PixelOutEdgeIterator operator++(int) {
    PixelOutEdgeIterator old = *this;
    ++*this;
    return old;
  }
  bool operator==(const PixelOutEdgeIterator& o) const {
    return source_ == o.source_ && dir_ == o.dir_;
  }
  bool operator!=(const PixelOutEdgeIterator& o) const { return !(*this == o); }

 private:
  void SkipBlocked() {
    const int x = VertexX(source_);
    const int y = VertexY(source_);
    while (dir_ < 8 && !StepMayEnter(*map_, x + Dir8X[dir_], y + Dir8Y[dir_])) ++dir_;
  }

  const GridMap* map_ = nullptr;
  uint32_t source_ = 0;
  int dir_ = 8;
};

class PixelGraph {
 public:
  using vertex_descriptor = uint32_t;
  using edge_descriptor = PixelEdge;
  using directed_category = boost::directed_tag;
  using edge_parallel_category = boost::disallow_parallel_edge_tag;
  // Boost.Graph looks the graph's category up by this name.
  struct traversal_category  // NOLINT(readability-identifier-naming)
      : boost::incidence_graph_tag,
        boost::vertex_list_graph_tag {};
  using out_edge_iterator = PixelOutEdgeIterator;
  using vertex_iterator = boost::counting_iterator<uint32_t>;
  using adjacency_iterator = void;
  using in_edge_iterator = void;
  using edge_iterator = void;
  using vertices_size_type = uint32_t;
  using edges_size_type = uint32_t;
  using degree_size_type = uint32_t;

  // The map must outlive the graph and stay unchanged while it is searched.
  explicit PixelGraph(const GridMap& map) : map_(&map) {}

  static vertex_descriptor null_vertex() { return kVertexCount; }
  const GridMap& Map() const { return *map_; }

 private:
  const GridMap* map_;
};

// Boost.Graph's free-function interface, found by argument-dependent lookup.
inline std::pair<PixelOutEdgeIterator, PixelOutEdgeIterator> out_edges(uint32_t v,
                                                                       const PixelGraph& g) {
  const GridMap* map = &g.Map();
  if (!StepMayEnter(*map, VertexX(v), VertexY(v))) {
    return {PixelOutEdgeIterator(map, v, 8), PixelOutEdgeIterator(map, v, 8)};
  }
  return {PixelOutEdgeIterator(map, v, 0), PixelOutEdgeIterator(map, v, 8)};
}

inline uint32_t out_degree(uint32_t v, const PixelGraph& g) {
  auto [it, end] = out_edges(v, g);
  return static_cast<uint32_t>(std::distance(it, end));
}

inline uint32_t source(const PixelEdge& e, const PixelGraph&) {
  return e.Source;
}
inline uint32_t target(const PixelEdge& e, const PixelGraph&) {
  return e.Target;
}

inline std::pair<boost::counting_iterator<uint32_t>, boost::counting_iterator<uint32_t>> vertices(
    const PixelGraph&) {
  return {boost::counting_iterator<uint32_t>(0), boost::counting_iterator<uint32_t>(kVertexCount)};
}

inline uint32_t num_vertices(const PixelGraph&) {
  return kVertexCount;
}

// Every move costs one step.
using UnitWeightMap = boost::static_property_map<int32_t, PixelEdge>;

}  // namespace contournav::eval
