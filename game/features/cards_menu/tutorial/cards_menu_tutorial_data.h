#pragma once
// The state of the rods side's two lessons: the rod-change lesson's
// completion and the count of open rods it waits for, and the part-upgrade
// lesson's completion, step, readiness and the part it points at. Written by
// the tutorial system; read by the lessons.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player_state/cards/rod_card_data.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::features::cards_menu {

class IRodsMenuData;

using RodParameterType = ::Common::Base::Types::Enums::RodParameterType;

class ICardsMenuTutorialData {
 public:
  virtual ~ICardsMenuTutorialData() = default;
  // The rods of the rods tab that are not locked.
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& OpenRodsCount() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& ChangeRodTutorialCompleted() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& UpgradeRodPartTutorialCompleted() const = 0;
  // 0 until the first step has been shown, then 1.
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& UpgradeRodPartTutorialStep() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<RodParameterType>& UpgradeRodPartParameter() const = 0;
  // The equipped rod has a part upgrade the player can pay for.
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& UpgradeRodPartTutorialReady() const = 0;
};

class CardsMenuTutorialData final : public ICardsMenuTutorialData, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IRodsMenuData>;
  using Interfaces = platform::di::Contracts<ICardsMenuTutorialData, platform::IDisposable>;
  explicit CardsMenuTutorialData(std::shared_ptr<IRodsMenuData> rodsMenuData);
  ~CardsMenuTutorialData() override;

  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& OpenRodsCount() const override { return _openRodsCount; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& ChangeRodTutorialCompleted() const override { return ChangeRodCompleted; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& UpgradeRodPartTutorialCompleted() const override {
    return UpgradeRodPartCompleted;
  }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& UpgradeRodPartTutorialStep() const override { return UpgradeRodPartStep; }
  const platform::reactive::IReadOnlyReactiveProperty<RodParameterType>& UpgradeRodPartParameter() const override {
    return _upgradeRodPartParameter;
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& UpgradeRodPartTutorialReady() const override { return _upgradeRodPartReady; }

  // Ready first, then the parameter: a reader of readiness sees the old part.
  void SetUpgradeRodPartReadyForParameterType(RodParameterType type);
  void SetUpgradeRodPartTutorialNotReady() { _upgradeRodPartReady.SetValue(false); }
  void SetUpgradeRodPartParameter(RodParameterType type) { _upgradeRodPartParameter.SetValue(type); }
  void Dispose() override;

  // The system's writers.
  platform::reactive::ReactiveProperty<bool> ChangeRodCompleted{false};
  platform::reactive::ReactiveProperty<bool> UpgradeRodPartCompleted{false};
  platform::reactive::ReactiveProperty<int32_t> UpgradeRodPartStep{0};

 private:
  platform::reactive::ReactiveProperty<int32_t> _openRodsCount{0};
  platform::reactive::ReactiveProperty<RodParameterType> _upgradeRodPartParameter{RodParameterType::Power};
  platform::reactive::ReactiveProperty<bool> _upgradeRodPartReady{false};
  platform::DisposablePtr _cardsSubscription;
};

}  // namespace game::features::cards_menu
