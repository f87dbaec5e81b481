/*
 * Converts between walkers and their names and derives heat map paths, with WalkerKey as the one
 * spelling that ParseWalkers compares against and HeatmapPathFor puts into file names.
 */
#include "eval/walker_choice.h"

#include <algorithm>
#include <filesystem>

namespace contournav::eval {
namespace {

// ParseWalkers accepts only what is listed here, so a new walker needs an entry as well as a
// WalkerKey case.
constexpr Walker kAll[] = {Walker::Contour, Walker::Bug0, Walker::Bug1, Walker::Bug2};

}  // namespace

const char* WalkerKey(Walker walker) {
  switch (walker) {
    case Walker::Contour:
      return "contour";
    case Walker::Bug0:
      return "bug0";
    case Walker::Bug1:
      return "bug1";
    case Walker::Bug2:
      return "bug2";
  }
  return "";
}

bool ParseWalkers(std::string_view text, std::vector<Walker>& walkers) {
  std::vector<Walker> chosen;
  for (;;) {
    const std::size_t comma = text.find(',');
    // Without a comma the count is npos, which takes the whole rest.
    const std::string_view name = text.substr(0, comma);
    const auto* const known = std::find_if(std::begin(kAll), std::end(kAll),
                                           [&](Walker w) { return name == WalkerKey(w); });
    if (known == std::end(kAll)) return false;
    if (std::find(chosen.begin(), chosen.end(), *known) != chosen.end()) return false;
    chosen.push_back(*known);
    if (comma == std::string_view::npos) break;
    // After "bug0," the rest is empty, and the next round refuses the empty name.
    text.remove_prefix(comma + 1);
  }
  walkers = std::move(chosen);
  return true;
}

bool OnlyTheWalk(const std::vector<Walker>& walkers) {
  return walkers.size() == 1 && walkers.front() == Walker::Contour;
}

std::string HeatmapPathFor(const std::string& path, Walker walker,
                           const std::vector<Walker>& walkers) {
  if (OnlyTheWalk(walkers)) return path;
  const std::filesystem::path p(path);
  std::filesystem::path named = p;
  // The stem loses only the last extension: "out/a.b.png" with bug1 gives "out/a.b-bug1.png".
  named.replace_filename(p.stem().string() + "-" + WalkerKey(walker) + p.extension().string());
  return named.string();
}

}  // namespace contournav::eval
