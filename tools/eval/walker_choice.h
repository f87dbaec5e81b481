// Which walkers the evaluator walks (--walkers): their names on the command line and in the
// reports, and where each walker's heat map goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nav/bug_walk.h"

namespace contournav::eval {

// The walker's name in options and reports: contour, bug0, bug1, bug2.
const char* WalkerKey(Walker walker);

// A comma-separated list of walker names, each at most once, into `walkers` in the order given;
// false (walkers unchanged) for an empty list, an unknown name or a repeated one.
bool ParseWalkers(std::string_view text, std::vector<Walker>& walkers);

// True for the evaluator's default, ContourNav's walk alone: its reports keep their old layout.
bool OnlyTheWalk(const std::vector<Walker>& walkers);

// The heat map file of `walker`: `path` itself for the walk alone, else the walker's name put
// before the extension ("heat.png" and bug1 give "heat-bug1.png").
std::string HeatmapPathFor(const std::string& path, Walker walker,
                           const std::vector<Walker>& walkers);

}  // namespace contournav::eval
