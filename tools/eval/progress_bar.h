// The evaluator's progress bar on its error stream.
#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace contournav::eval {

// Draws "[#####.....]  45%  1960/4356 starts" on one line of `err`, from one second into the run;
// `unit` names what is counted.
class ProgressBar {
 public:
  explicit ProgressBar(std::ostream& err, const char* unit = "starts")
      : err_(err), unit_(unit), start_(Clock::now()) {}

  void operator()(std::size_t done, std::size_t total) {
    if (!shown_ && Clock::now() - start_ < std::chrono::seconds(1)) return;
    const std::size_t percent = total == 0 ? 100 : done * 100 / total;
    if (shown_ && percent == lastPercent_) return;  // one line per percent, also in a log file
    shown_ = true;
    lastPercent_ = percent;
    constexpr std::size_t kWidth = 40;
    const std::size_t filled = total == 0 ? kWidth : done * kWidth / total;
    err_ << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] "
         << percent << "%  " << done << "/" << total << " " << unit_;
    if (done == total) err_ << "\n";
    err_.flush();
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::ostream& err_;
  const char* unit_;
  Clock::time_point start_;
  bool shown_ = false;
  std::size_t lastPercent_ = 0;
};

}  // namespace contournav::eval
