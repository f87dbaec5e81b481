/*
 * Runs the templated walk with a do-nothing visitor, keeping only the result.
 */
#include "nav/route.h"

namespace contournav {

RouteResult WalkRoute(const GridMap& map, int32_t px, int32_t py, bool skipLaps) {
  NoRouteVisitor none;
  return WalkRoute(map, px, py, none, skipLaps);
}

}  // namespace contournav
