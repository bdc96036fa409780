#pragma once
// The state of the two collection reward tutorials: the first star-step
// reward and the first location reward. The tutorial model computes when
// each may start; the lessons arm and pass them through it.
#include <cstdint>

#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::collections {

class FishCollectionsTutorialData final {
 public:
  using Dependencies = platform::di::Deps<>;
  template <class T>
  using View = const platform::reactive::IReadOnlyReactiveProperty<T>&;

  FishCollectionsTutorialData() = default;
  FishCollectionsTutorialData(const FishCollectionsTutorialData&) = delete;
  FishCollectionsTutorialData& operator=(const FishCollectionsTutorialData&) = delete;

  View<bool> FirstRewardTutorialReady() const { return _firstRewardTutorialReady; }
  // The pending step index the first-reward tutorial claims; -1 when not ready.
  View<int32_t> FirstRewardTutorialStep() const { return _firstRewardTutorialStep; }
  View<bool> FirstRewardTutorialArmed() const { return _firstRewardTutorialArmed; }
  View<bool> FirstRewardTutorialCompleted() const { return _firstRewardTutorialCompleted; }
  View<bool> LocationRewardTutorialReady() const { return _locationRewardTutorialReady; }
  // The area whose reward the tutorial shows; -1 when not ready.
  View<int32_t> LocationRewardTutorialId() const { return _locationRewardTutorialId; }
  // The pending step index that grants it; -1 when not ready.
  View<int32_t> LocationRewardTutorialStep() const { return _locationRewardTutorialStep; }
  View<bool> LocationRewardTutorialArmed() const { return _locationRewardTutorialArmed; }

  void SetFirstTutorialReady(bool firstTutorialReady);
  void SetFirstTutorialRewardStep(int32_t stepIdx);
  void SetFirstTutorialArmed(bool isArmed);
  // Never undone.
  void SetFirstTutorialCompleted();
  void SetLocationTutorialReady(bool locationTutorialReady);
  void SetLocationTutorialRewardId(int32_t areaId);
  void SetLocationTutorialRewardStep(int32_t stepIdx);
  void SetLocationTutorialArmed(bool isArmed);

 private:
  platform::reactive::ReactiveProperty<bool> _firstRewardTutorialReady{false};
  platform::reactive::ReactiveProperty<int32_t> _firstRewardTutorialStep{0};
  platform::reactive::ReactiveProperty<bool> _firstRewardTutorialArmed{false};
  platform::reactive::ReactiveProperty<bool> _firstRewardTutorialCompleted{false};
  platform::reactive::ReactiveProperty<bool> _locationRewardTutorialReady{false};
  platform::reactive::ReactiveProperty<int32_t> _locationRewardTutorialId{0};
  platform::reactive::ReactiveProperty<int32_t> _locationRewardTutorialStep{0};
  platform::reactive::ReactiveProperty<bool> _locationRewardTutorialArmed{false};
};

}  // namespace game::features::collections
