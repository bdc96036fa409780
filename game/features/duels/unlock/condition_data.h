#pragma once
// One condition of a duel button's unlock: live getters for its progress and
// its required value, and the key of the hint that tells what is missing.
#include <cstdint>
#include <functional>

#include "game/ui/duel_faces.h"
#include "shared_model/enums/login_provider.h"

namespace game::features::duels {

struct ConditionData {
  using LocalizationEnum = ::Common::Base::Types::Enums::LocalizationEnum;

  // Either may be left empty; an empty getter reads 0.
  std::function<int32_t()> ProgressGetter;
  std::function<int32_t()> RequiredGetter;
  LocalizationEnum HintTextKey{};

  int32_t Progress() const { return ProgressGetter ? ProgressGetter() : 0; }
  int32_t Required() const { return RequiredGetter ? RequiredGetter() : 0; }
  bool IsUnlocked() const { return Progress() >= Required(); }
  // The values as they are now, for the readers of the face.
  ui::DuelUnlockCondition Read() const { return {HintTextKey, Progress(), Required()}; }
};

}  // namespace game::features::duels
