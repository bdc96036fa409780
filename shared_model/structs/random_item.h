#pragma once
// A value with its weight for the weighted random choice. Weights are not
// normalised and need not sum to 1.
#include <utility>

namespace Common::Base::Types::Classes {

template <class T>
class RandomItem {
 public:
  RandomItem() = default;
  RandomItem(double probability, T value) : Probability(probability), Value(std::move(value)) {}

  double Probability = 0;
  T Value{};
};

}  // namespace Common::Base::Types::Classes

namespace Common::Base::Types::Structs {

template <class T>
struct ValueRandomItem {
  ValueRandomItem() = default;
  ValueRandomItem(double probability, T value) : Probability(probability), Value(std::move(value)) {}

  double Probability = 0;
  T Value{};
};

}  // namespace Common::Base::Types::Structs
