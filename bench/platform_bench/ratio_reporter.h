#pragma once
// The console report, keeping each case's CPU time per iteration (and the
// time a case measured itself, for those that time only part of an
// iteration) so that main can print ratios of cases measured in the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
        seconds_[run.benchmark_name()] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        manual_[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
      }
    ConsoleReporter::ReportRuns(runs);
  }
  // Seconds per iteration of the case, 0 when it did not run.
  double Seconds(const std::string& name) const {
    const auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }
  // Seconds per iteration as a manually timed case measured them, 0 when it
  // did not run.
  double ManualSeconds(const std::string& name) const {
    const auto it = manual_.find(name);
    return it == manual_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> seconds_;
  std::map<std::string, double> manual_;
};
