#pragma once
// Scripted draws for a random generator under test: the values the draws
// take instead of the generator's, and the bounds every draw asked for.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class RandomScript {
 public:
  // One call as the script sees it: the bounds asked for and whether it was
  // an integer draw.
  struct Draw {
    bool Integer = false;
    double Min = 0;
    double Max = 0;
    bool operator==(const Draw&) const = default;
  };

  RandomScript(std::vector<double> units, std::vector<int32_t> integers)
      : units_(std::move(units)), integers_(std::move(integers)) {}
  RandomScript(const RandomScript&) = delete;
  RandomScript& operator=(const RandomScript&) = delete;

  // Records the draw and hands out the next unit value; running out throws
  // InvalidOperationException.
  double NextUnit(double min, double max);
  // Records the draw; equal bounds give min and take no value, any other
  // draw the next integer as it is. Running out throws
  // InvalidOperationException.
  int32_t NextInteger(int32_t min, int32_t max);

  const std::vector<Draw>& Draws() const { return draws_; }

 private:
  std::vector<double> units_;
  std::vector<int32_t> integers_;
  size_t nextUnit_ = 0;
  size_t nextInteger_ = 0;
  std::vector<Draw> draws_;
};

}  // namespace platform
