#pragma once
// The values the radar mini-game hands out: the grade and probability of a
// shot, the outcome of one game, and the model and data of one element held
// as a pair.
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/engine/value_types.h"

namespace game::fishing::radar {

// 1 to 3 double as the keys of the grades' result texts.
enum class RadarResultType : int32_t { None = 0, Perfect = 1, Great = 2, Nice = 3 };

struct ProbabilityResult {
  ProbabilityResult() = default;
  ProbabilityResult(float probability, RadarResultType resultType) : Probability(probability), ResultType(resultType) {}
  float Probability = 0;
  RadarResultType ResultType = RadarResultType::None;
  bool operator==(const ProbabilityResult&) const = default;
};

// The all-zero value is the empty result.
struct MinigameResult {
  MinigameResult() = default;
  MinigameResult(int16_t fishId, int32_t targetIndex, platform::engine::Vector3 targetWorldPosition,
                 platform::engine::Vector3 targetWorldScale, radar::ProbabilityResult probabilityResult)
      : FishId(fishId),
        TargetIndex(targetIndex),
        TargetWorldPosition(targetWorldPosition),
        TargetWorldScale(targetWorldScale),
        ProbabilityResult(probabilityResult) {}
  MinigameResult(int16_t fishId, int32_t targetIndex, radar::ProbabilityResult probabilityResult)
      : FishId(fishId), TargetIndex(targetIndex), ProbabilityResult(probabilityResult) {}

  int16_t FishId = 0;
  int32_t TargetIndex = 0;
  platform::engine::Vector3 TargetWorldPosition{};
  platform::engine::Vector3 TargetWorldScale{};
  radar::ProbabilityResult ProbabilityResult;
  bool operator==(const MinigameResult&) const = default;
};

template <class TModel, class TData>
struct ModelDataComposite {
  ModelDataComposite() = default;
  ModelDataComposite(std::shared_ptr<TModel> model, std::shared_ptr<TData> data)
      : Model(std::move(model)), Data(std::move(data)) {}
  std::shared_ptr<TModel> Model;
  std::shared_ptr<TData> Data;
  bool operator==(const ModelDataComposite&) const = default;
};

}  // namespace game::fishing::radar
