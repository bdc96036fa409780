#pragma once
// Screen facts other features write and the screens read: the name of the
// popup shown last, the loaded scene, the daily challenge reward waiting to
// be shown, and the chest reward entry's readiness.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/ui/view_entries.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::ui {

// The daily challenge reward popup's model: the player's finishing place.
struct DailyChallengeRewardPopupParams {
  int32_t Place = 0;
  bool operator==(const DailyChallengeRewardPopupParams&) const = default;
};

template <class T>
class IScreenDataParams {
 public:
  virtual ~IScreenDataParams() = default;
  virtual bool Status() const = 0;
  virtual const std::optional<T>& Params() const = 0;
};

template <class T>
class ScreenDataParams final : public IScreenDataParams<T> {
 public:
  explicit ScreenDataParams(bool status) : _status(status) {}
  ScreenDataParams(bool status, T params) : _status(status), _params(std::move(params)) {}
  bool Status() const override { return _status; }
  const std::optional<T>& Params() const override { return _params; }

 private:
  bool _status;
  std::optional<T> _params;
};

using DailyChallengeRewardReadyValue = std::shared_ptr<const IScreenDataParams<DailyChallengeRewardPopupParams>>;

class GeneralScreensParams {
 public:
  platform::reactive::ReactiveProperty<std::string> CurrentPopup{std::string()};
  platform::reactive::ReactiveProperty<int32_t> CurrentScene{0};
};

// The writers; every update but the chest's notifies even when unchanged.
class IScreensData {
 public:
  virtual ~IScreensData() = default;
  // The shown popup's name, or the empty text once one closed.
  virtual void UpdateCurrentPopup(std::string currentPopup) = 0;
  virtual void UpdateCurrentScene(int32_t currentScene) = 0;
  virtual void UpdateDailyChallengeReward(DailyChallengeRewardReadyValue screenDataParams) = 0;
  // A plain set of the chest reward entry.
  virtual void UpdateChestRewardReadiness(bool isVisible) = 0;
};

class IScreensDataAccess {
 public:
  virtual ~IScreensDataAccess() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::string>& CurrentPopup() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& CurrentScene() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<DailyChallengeRewardReadyValue>& DailyChallengeRewardReady()
      const = 0;
};

class ScreensData final : public IScreensData, public IScreensDataAccess {
 public:
  using Dependencies = platform::di::Deps<ChestRewardViewEntryData>;
  using Interfaces = platform::di::Contracts<IScreensData, IScreensDataAccess>;
  explicit ScreensData(std::shared_ptr<ChestRewardViewEntryData> chestRewardViewEntryData)
      : _chestRewardViewEntryData(std::move(chestRewardViewEntryData)) {}

  void UpdateCurrentPopup(std::string currentPopup) override {
    _params.CurrentPopup.SetValueAndForceNotify(std::move(currentPopup));
  }
  void UpdateCurrentScene(int32_t currentScene) override { _params.CurrentScene.SetValueAndForceNotify(currentScene); }
  void UpdateDailyChallengeReward(DailyChallengeRewardReadyValue screenDataParams) override {
    _dailyChallengeReward.SetValueAndForceNotify(std::move(screenDataParams));
  }
  void UpdateChestRewardReadiness(bool isVisible) override {
    _chestRewardViewEntryData->WriteState().SetValue({isVisible});
  }

  const platform::reactive::IReadOnlyReactiveProperty<std::string>& CurrentPopup() const override {
    return _params.CurrentPopup;
  }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& CurrentScene() const override {
    return _params.CurrentScene;
  }
  const platform::reactive::IReadOnlyReactiveProperty<DailyChallengeRewardReadyValue>& DailyChallengeRewardReady()
      const override {
    return _dailyChallengeReward;
  }

 private:
  GeneralScreensParams _params;
  platform::reactive::ReactiveProperty<DailyChallengeRewardReadyValue> _dailyChallengeReward;
  std::shared_ptr<ChestRewardViewEntryData> _chestRewardViewEntryData;
};

}  // namespace game::ui
