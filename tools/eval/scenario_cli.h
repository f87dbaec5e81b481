// contournav-eval --scen: a scenario run from the command line. The scenario file is read whole
// and every problem line checked before the map is loaded; the map is loaded, checked and
// pre-calculated once, and nothing is printed on stdout before the report. Exit status as for
// RunEval: 1 for a scenario or map that cannot be read or used.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "eval/eval_cli.h"
#include "eval/scenario_file.h"

namespace contournav::eval {

// The map of a scenario file at `scenarioPath` when no --map names one: FILE.map for a scenario
// FILE.map.scen when it exists, else the map the problems name, in the scenario's folder (as
// given, then by its file name alone). nullopt with `error` saying where it looked.
std::optional<std::string> FindScenarioMap(const std::string& scenarioPath,
                                           const std::vector<ScenarioProblem>& problems,
                                           std::string& error);

// The run for options with ScenarioPath set.
int RunScenarioEval(const EvalOptions& options, std::ostream& out, std::ostream& err);

}  // namespace contournav::eval
