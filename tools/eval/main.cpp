// contournav-eval: route quality against the shortest path (see eval_cli.h).
#include <iostream>
#include <string>
#include <vector>

#include "eval/eval_cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return contournav::eval::RunEval(args, std::cout, std::cerr);
}
