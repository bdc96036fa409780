#pragma once
// What the lures and rods tabs show: the data holders their models write
// and their presenters, views and lessons read. The holders live with the
// location scene and start from their initial values with each scene.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/ui/widgets/task_in_progress_tracker.h"
#include "platform/async/cancellation.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_dictionary.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::features::cards_menu {

// Card records compare by value: a rebuilt record equal to the shown one
// announces nothing.
struct SameCardRecord {
  template <class T>
  bool operator()(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b) const {
    return player_state::SameCard(a, b);
  }
};

class ILureMenuData {
 public:
  virtual ~ILureMenuData() = default;
  // The lure to select at the next opening.
  virtual std::optional<int16_t> RequestedActiveLureId() const = 0;
  // The lure cards of the shown area, in the order they were added.
  virtual const platform::reactive::IReadOnlyReactiveDictionary<int16_t, player_state::LureCardPtr>& LureCards() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<player_state::LureCardPtr>& SelectedLureCard() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int16_t>& SelectedLureId() const = 0;
  // The shown area.
  virtual int16_t Location() const = 0;
  virtual bool IsLocationUnlocked() const = 0;
};

// The scalar members the lures tab's model writes.
class ILureMenuMutableData {
 public:
  virtual ~ILureMenuMutableData() = default;
  virtual std::optional<int16_t> RequestedActiveLureId() const = 0;
  virtual void SetRequestedActiveLureId(std::optional<int16_t> lureId) = 0;
  virtual int16_t Location() const = 0;
  virtual void SetLocation(int16_t location) = 0;
  virtual bool IsLocationUnlocked() const = 0;
  virtual void SetIsLocationUnlocked(bool unlocked) = 0;
};

class LureMenuData final : public ILureMenuData, public ILureMenuMutableData {
 public:
  using Interfaces = platform::di::Contracts<ILureMenuData, ILureMenuMutableData>;

  std::optional<int16_t> RequestedActiveLureId() const override { return _requestedActiveLureId; }
  void SetRequestedActiveLureId(std::optional<int16_t> lureId) override { _requestedActiveLureId = lureId; }
  const platform::reactive::IReadOnlyReactiveDictionary<int16_t, player_state::LureCardPtr>& LureCards() const override {
    return _lureCards;
  }
  const platform::reactive::IReadOnlyReactiveProperty<player_state::LureCardPtr>& SelectedLureCard() const override {
    return _selectedLureCard;
  }
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& SelectedLureId() const override { return _selectedLureId; }
  int16_t Location() const override { return _location; }
  void SetLocation(int16_t location) override { _location = location; }
  bool IsLocationUnlocked() const override { return _isLocationUnlocked; }
  void SetIsLocationUnlocked(bool unlocked) override { _isLocationUnlocked = unlocked; }

  platform::reactive::ReactiveDictionary<int16_t, player_state::LureCardPtr>& LureCardsMutable() { return _lureCards; }
  platform::reactive::ReactiveProperty<player_state::LureCardPtr, SameCardRecord>& SelectedLureCardMutable() {
    return _selectedLureCard;
  }
  platform::reactive::ReactiveProperty<int16_t>& SelectedLureIdMutable() { return _selectedLureId; }

 private:
  std::optional<int16_t> _requestedActiveLureId;
  platform::reactive::ReactiveDictionary<int16_t, player_state::LureCardPtr> _lureCards;
  platform::reactive::ReactiveProperty<player_state::LureCardPtr, SameCardRecord> _selectedLureCard{nullptr};
  platform::reactive::ReactiveProperty<int16_t> _selectedLureId{-1};
  int16_t _location = 0;
  bool _isLocationUnlocked = false;
};

class IRodsMenuData {
 public:
  virtual ~IRodsMenuData() = default;
  // The rods of the shown area; every change publishes a new array.
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::vector<player_state::RodCardPtr>>& Cards() const = 0;
  // The position in Cards the model selects; the model may announce the
  // same position again.
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedRodLocalId() const = 0;
  // The rod to select at the next opening.
  virtual std::optional<int16_t> RequestedActiveRodId() const = 0;
  virtual int16_t Location() const = 0;
  virtual bool IsLocationUnlocked() const = 0;
};

class RodsMenuData final : public IRodsMenuData {
 public:
  using Interfaces = platform::di::Contracts<IRodsMenuData>;

  const platform::reactive::IReadOnlyReactiveProperty<std::vector<player_state::RodCardPtr>>& Cards() const override {
    return _cards;
  }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedRodLocalId() const override {
    return _selectedRodLocalId;
  }
  std::optional<int16_t> RequestedActiveRodId() const override { return _requestedActiveRodId; }
  void SetRequestedActiveRodId(std::optional<int16_t> rodId) { _requestedActiveRodId = rodId; }
  int16_t Location() const override { return _location; }
  void SetLocation(int16_t location) { _location = location; }
  bool IsLocationUnlocked() const override { return _isLocationUnlocked; }
  void SetIsLocationUnlocked(bool unlocked) { _isLocationUnlocked = unlocked; }

  platform::reactive::ReactiveProperty<std::vector<player_state::RodCardPtr>>& MutableCards() { return _cards; }
  platform::reactive::ReactiveProperty<int32_t>& MutableSelectedRodLocalId() { return _selectedRodLocalId; }

 private:
  platform::reactive::ReactiveProperty<std::vector<player_state::RodCardPtr>> _cards;
  platform::reactive::ReactiveProperty<int32_t> _selectedRodLocalId{-1};
  std::optional<int16_t> _requestedActiveRodId;
  int16_t _location = 1;
  bool _isLocationUnlocked = false;
};

// The rods tab's view state: what the views show as selected, which of its
// buttons may be pressed, its running actions and the hidden mode.
class RodsMenuVData final {
 public:
  RodsMenuVData();
  ~RodsMenuVData();
  RodsMenuVData(const RodsMenuVData&) = delete;
  RodsMenuVData& operator=(const RodsMenuVData&) = delete;

  platform::reactive::ReactiveProperty<int32_t>& SelectedItemIndex() { return _selectedItemIndex; }
  platform::reactive::ReactiveProperty<player_state::RodCardPtr, SameCardRecord>& SelectedItemData() { return _selectedItemData; }
  // True when the button may be pressed.
  platform::reactive::ReactiveProperty<bool>& EquipButtonLocked() { return _equipButtonLocked; }
  platform::reactive::ReactiveProperty<bool>& FavoriteButtonLocked() { return _favoriteButtonLocked; }
  // Holds the tab's equip and favourite actions while they run.
  ui::TaskInProgressTracker& LockingTasks() { return _lockingTasks; }
  platform::reactive::ReactiveProperty<bool>& HiddenModeActive() { return _hiddenModeActive; }
  // Hidden mode is on and a selected, unlocked rod carries statistics.
  const platform::reactive::IReadOnlyReactiveProperty<bool>& HiddenModeEnabledAndRodStatsAvailable() const {
    return _hiddenModeEnabledAndRodStatsAvailable;
  }
  // Cancelled when the next opening of the tab starts; none before the first.
  std::shared_ptr<platform::async::CancellationTokenSource>& ViewToken() { return _viewToken; }

 private:
  void UpdateHiddenModeEnabledAndRodStatsAvailable();

  platform::reactive::ReactiveProperty<int32_t> _selectedItemIndex{0};
  platform::reactive::ReactiveProperty<player_state::RodCardPtr, SameCardRecord> _selectedItemData{nullptr};
  platform::reactive::ReactiveProperty<bool> _equipButtonLocked{false};
  platform::reactive::ReactiveProperty<bool> _favoriteButtonLocked{false};
  ui::TaskInProgressTracker _lockingTasks;
  platform::reactive::ReactiveProperty<bool> _hiddenModeActive{false};
  platform::reactive::ReactiveProperty<bool> _hiddenModeEnabledAndRodStatsAvailable{false};
  std::shared_ptr<platform::async::CancellationTokenSource> _viewToken;
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::cards_menu
