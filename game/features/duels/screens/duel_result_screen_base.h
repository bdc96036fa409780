/*
 * Gathers the parts the duel result screens share, along with the small reward views they hold.
 * Layout code fills the public pointers, injection delivers the services through Construct, and
 * the duel arrives through AssignData and is read back through Model(). Outside callers use the
 * IDuelResultScreenView face, while subclasses change behaviour through the virtual steps, click
 * handlers and data hooks. Views are copied from templates, so each pairs a copy constructor with
 * OnCloned, which receives the map from source objects to their copies.
 */
#pragma once
// What every duel result screen shows and does: the claim and daily
// challenge buttons, the daily challenge badge with its score ceremony, the
// duel chest, the currency rewards and the won sound. The Simple and the
// Master screens extend it.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/features/chests/views/chest_slot_view_controller.h"
#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/daily_challenge_faces.h"
#include "game/ui/model_view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::fishing {
class FishingGameUiAudioSystem;
}
namespace game::player_state {
class IChestRewardModelEvents;
class IUserInventoryReader;
}  // namespace game::player_state
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class DailyChallengeBadgeViewBase;
class IScreensData;
class VisualItemMover;
}  // namespace game::ui

namespace game::features::duels::screens {

using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using DailyChallengeStats = std::optional<ui::DailyChallengePlayerStatsContainer>;

// The result screen's chest: the chests' slot view, seen as the duel states use it.
class DuelResultChestView final : public chests::ChestSlotViewController, public IDuelResultChestView {
 public:
  platform::engine::GameObject* IconObject() override;
  // The qualified call reaches the slot view's own version; an unqualified one would come back to
  // this override and recurse without end.
  void UpdateForPresentation(const player_state::ChestData& chest) override {
    chests::ChestSlotViewController::UpdateForPresentation(chest);
  }
};

// One currency line: its name and its amount.
class RewardEntryView final : public ui::SimpleModelViewController<ItemValue> {
 public:
  // Has to be spelled out, because declaring a copy constructor removes the implicit default one.
  RewardEntryView() = default;
  // Copies the two text pointers as they are, so right after the copy both views name the same
  // texts. _localisation is left out and starts null in the copy, which therefore needs its own
  // injection before it can look up a name.
  RewardEntryView(const RewardEntryView& other) : SimpleModelViewController(other), _type(other._type), _value(other._value) {}

  std::shared_ptr<platform::ui::Text> _type;
  std::shared_ptr<platform::ui::Text> _value;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
    _localisation = std::move(localisation);
  }
  using ui::SimpleModelViewController<ItemValue>::UpdateModel;
  // An all-zero item hides the line.
  void UpdateModel(ItemValue item) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
};

// The soft and the hard currency won.
class RewardsView final : public ui::SimpleModelViewController<player_state::DuelFinishData> {
 public:
  RewardsView() = default;
  // Shares the source's two entries in the same way; no service has to be supplied again here.
  RewardsView(const RewardsView& other)
      : SimpleModelViewController(other), _softEntryModel(other._softEntryModel), _hardEntryModel(other._hardEntryModel) {}

  std::shared_ptr<RewardEntryView> _softEntryModel;
  std::shared_ptr<RewardEntryView> _hardEntryModel;

  using ui::SimpleModelViewController<player_state::DuelFinishData>::UpdateModel;
  void UpdateModel(player_state::DuelFinishData finishData) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// Both bases have a Show and a Hide, so the class overrides the interface's pair and passes them
// on to the view controller.
class BaseDuelResultScreenView : public ui::BaseViewController, public IDuelResultScreenView {
 public:
  // Given out by CloseAnimationDuration(), so that users of the interface can time the closing
  // without knowing the concrete screen.
  static constexpr float CloseAnimationSeconds = 0.3f;
  static constexpr const char* PointsChanged = "PointsChanged";
  // Here the string carries the Trigger suffix and the constant does not, the reverse of
  // ShowTrigger below, so pass the constants instead of retyping the text.
  static constexpr const char* PlaceChanged = "PlaceChangedTrigger";
  static constexpr const char* ShowTrigger = "Show";

  using Dependencies =
      platform::di::Deps<ui::IDailyChallengeData, ui::IDailyChallengePlayerStats, ui::IDailyChallengeTutorialSystem,
                         player_state::IUserInventoryReader, ui::IScreensData, player_state::IChestRewardModelEvents,
                         fishing::FishingGameUiAudioSystem, Quellbay::Utils::CoroutineManager>;

  BaseDuelResultScreenView() = default;
  BaseDuelResultScreenView(const BaseDuelResultScreenView& other);
  ~BaseDuelResultScreenView() override;

  // Set in the layout.
  std::shared_ptr<RewardsView> _rewardsController;
  std::shared_ptr<platform::ui::Button> _claimButton;
  std::shared_ptr<platform::ui::Button> _dailyChallengeButton;
  // Also handed out by Chest() as an IDuelResultChestView; it is null there if the layout has not
  // set it.
  std::shared_ptr<DuelResultChestView> _chest;
  std::shared_ptr<platform::engine::RectTransform> _chestParent;
  // LayOutBase leaves this pointer null and builds only the place for the badge, under the daily
  // challenge button.
  std::shared_ptr<ui::DailyChallengeBadgeViewBase> _dailyChallengeBadgeView;
  std::shared_ptr<ui::VisualItemMover> _visualItemMover;
  // Point icons that fly to the badge.
  int32_t _amountOfPoints = 10;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // The parameters repeat the types of Dependencies in the same order; change the two lists
  // together.
  void Construct(std::shared_ptr<ui::IDailyChallengeData> dailyChallengeData,
                 std::shared_ptr<ui::IDailyChallengePlayerStats> playerStats,
                 std::shared_ptr<ui::IDailyChallengeTutorialSystem> tutorialSystem,
                 std::shared_ptr<player_state::IUserInventoryReader> inventory, std::shared_ptr<ui::IScreensData> screensData,
                 std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardEvents,
                 std::shared_ptr<fishing::FishingGameUiAudioSystem> audio,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines);

  // IDuelResultScreenView.
  void AssignData(std::shared_ptr<player_state::DuelStateModel> model) override;
  void ClearData() override;
  void Show() override { ui::BaseViewController::Show(); }
  // The interface's Hide takes no argument, so it forwards to the overload that does. The using
  // declaration below keeps that overload visible, since a Hide declared here would otherwise hide
  // it by name.
  void Hide() override { Hide(false); }
  using ui::BaseViewController::Hide;
  float CloseAnimationDuration() const override { return CloseAnimationSeconds; }
  std::shared_ptr<IDuelResultChestView> Chest() override { return _chest; }
  std::shared_ptr<ui::DailyChallengeBadgeViewBase> DailyChallengeBadgeView() const override {
    return _dailyChallengeBadgeView;
  }

  // Returns a reference to the member itself, so its content changes with the member. Copy the
  // pointer to keep a model alive across a wait.
  const std::shared_ptr<player_state::DuelStateModel>& Model() const { return _model; }
  bool DcRewardFlow() const;
  // Puts a chest view under the chest's place at the chest's own size.
  void ParentChest(platform::engine::Transform& chest);

  // The badge ceremony's steps; each wait ends quietly when cancelled.
  virtual platform::async::Task<> StartupAnimation(platform::async::CancellationToken token);
  // Either set of stats may be empty, so an override has to check both. They come by value so that
  // the coroutine keeps its own copies while it is suspended.
  virtual platform::async::Task<> CountAnimation(DailyChallengeStats cached, DailyChallengeStats current,
                                                 platform::async::CancellationToken token);
  virtual platform::async::Task<> CompleteAnimation(DailyChallengeStats current, platform::async::CancellationToken token);
  virtual void OnClaimButtonClicked();
  virtual void OnDailyChallengeButtonClicked();
  // The base holds no ad button; in the layouts only the Master screens get one.
  virtual void OnAdButtonClicked();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  virtual void OnDataAssigned();
  // Empty, so a subclass with nothing of its own to drop needs no override.
  virtual void OnDataCleared() {}

  void SetButtonsInteractable(bool on);
  static platform::async::Task<> Wait(float seconds, platform::async::CancellationToken token);

  // Protected, unlike the other services, so that subclasses can use it directly.
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutines;

 private:
  // Static and given a shared pointer to the screen, so the running coroutine keeps the screen
  // alive across its waits; a member coroutine would hold only a bare this.
  static platform::async::Task<> StartupFlowAnimation(std::shared_ptr<BaseDuelResultScreenView> self,
                                                      platform::async::CancellationToken token);
  void ShowVictoryDailyChallengeData();
  void ShowOngoingDailyChallengeData();
  void ShowCurrentDailyChallengeData();
  void UpdateBadge(int32_t place, int32_t score, std::optional<ui::ViewVariant> variant);
  void CancelCeremony();

  // Starts null, so Model() gives an empty pointer before a duel is assigned.
  std::shared_ptr<player_state::DuelStateModel> _model;
  // Starts at one on each axis and not at zero, which would shrink a chest to nothing if used as
  // its size.
  platform::engine::Vector3 _cachedChestSize{1, 1, 1};
  // Starts null, so code that cancels has to check it first.
  std::shared_ptr<platform::async::CancellationTokenSource> _cancellationTokenSource;
  std::shared_ptr<ui::IDailyChallengeData> _dailyChallengeData;
  std::shared_ptr<ui::IDailyChallengePlayerStats> _playerStats;
  std::shared_ptr<ui::IDailyChallengeTutorialSystem> _tutorialSystem;
  std::shared_ptr<player_state::IUserInventoryReader> _inventory;
  std::shared_ptr<ui::IScreensData> _screensData;
  std::shared_ptr<player_state::IChestRewardModelEvents> _chestRewardEvents;
  std::shared_ptr<fishing::FishingGameUiAudioSystem> _audio;
  platform::DisposablePtr _rewardClaimed;
  platform::DisposablePtr _placeRolled;
  bool _wired = false;
};

}  // namespace game::features::duels::screens
