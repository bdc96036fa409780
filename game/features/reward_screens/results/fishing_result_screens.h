/*
 * Puts a round's result on screen through a common base and two final views, each of which also
 * implements the interface that the fishing round calls. The round hands its state to
 * ShowAndUpdate, the layout fills the public widget fields, and services arrive through Inject and
 * Construct. The show and hide steps belong to the base view controller, and the classes here hook
 * into them with overrides. Private state such as the result numbers and routine handles lasts
 * between those calls.
 */
#pragma once
// The two screens that close a round: the landed fish with its counters, its
// combo, its star row and the earned stars flying to the star-progress badge,
// then Claim; and the escaped fish with its chance line, its star count, the
// paid or free Retry and the late Give up. Neither holds a rule: every number
// comes from the round's state and the balancing.
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "game/fishing/states/result_screens.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"

namespace platform::engine {
// The types declared ahead here appear only in pointers, references and signatures, which keeps
// their headers out of every file that includes this one. A source file that uses their members
// has to include the headers itself.
class Transform;
}
namespace platform::ui {
class Text;
class Button;
class Image;
}  // namespace platform::ui
namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class FishingStateModel;
class UserInventory;
class IFishingResultBalancingProvider;
class ICardsSystem;
// The struct keyword should agree with the definition, because some compilers encode class and
// struct differently in symbol names and a mismatch can fail at link time.
struct FishData;
}  // namespace game::player_state
namespace game::services::balancing {
class IStarBalancingProvider;
class IGameBalancingProvider;
}  // namespace game::services::balancing
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::collection_rewards {
class ICollectionRewardsModel;
class ICollectionRewardsData;
}  // namespace game::services::collection_rewards
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class ILureCardAddressablesLoadDataProvider;
}  // namespace game::services::dynamic_assets
namespace game::fishing {
class UnsuccessfulFishingSettings;
}
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::ui {
class RarityTag;
class TagsListController;
class WaitableLoaderButton;
class FishingResultFABadge;
class FishingResultStarList;
class StarsListController;
class StarsTextController;
class VisualItemMover;
class TweenAlpha;
class UpperComboCounterController;
class GameUiOverlay;
}  // namespace game::ui

namespace game::features::reward_screens {

// What both screens show of the fish: name, rarity tag and tags. The show
// only activates the view; the view's own show animation ends with
// "OnAnimationComplete", which completes the show.
class FishingResultController : public ui::BaseViewController, public platform::ui::IAnimationEventReceiver {
 public:
  // The show clip's closing event must carry exactly this name. With another name the clip would
  // end without OnAnimationEvent calling TriggerShown.
  static constexpr const char* ShowAnimationEndEvent = "OnAnimationComplete";
  // Serves both as the clip that StartShowAnimation looks up and as the state it plays, so the
  // layout has to register the clip under this name.
  static constexpr const char* ShowAnimationState = "Show";

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _name;
  std::shared_ptr<ui::RarityTag> _rarity;
  std::shared_ptr<ui::TagsListController> _tagsList;
  // Plays its show state on each activation; optional.
  std::shared_ptr<platform::ui::Animator> _showAnimator;

  virtual void UpdateModel(const player_state::FishingStateModel& model);
  // TriggerShown is virtual, so on the success screen this reaches that class's override, just as
  // it does when there is no show clip.
  void OnAnimationComplete() { TriggerShown(); }
  void OnAnimationEvent(std::string_view functionName) override {
    // Other event names are ignored, so a clip may carry further events without completing the
    // show early.
    if (functionName == ShowAnimationEndEvent) OnAnimationComplete();
  }

 protected:
  void StartShowAnimation() override;
  // An override in a derived class has to call this one as well, or the clone's name, rarity, tags
  // and animator would not be remapped.
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// Joins the common view base to an interface of the same class name in the fishing namespace. Code
// that names the type chooses between the view and the round's interface by namespace, so the
// qualifier matters.
class SuccessfulFishingController final : public FishingResultController, public fishing::SuccessfulFishingController {
 public:
  // Names the trigger of the points badge's transition, not the state it leads to, although both
  // are spelled the same in the layout.
  static constexpr const char* PointsBadgeShowTrigger = "Show";
  static constexpr const char* StatsGlowState = "StatsGlow";
  static constexpr const char* IdleState = "Idle";
  // A float literal widened to double, so the value is about 1.00999999 and not 1.01. A double
  // coefficient of 1.01 therefore lies just above it; dropping the f would make the two equal.
  static constexpr double ComboThreshold = static_cast<double>(1.01f);

  SuccessfulFishingController() = default;
  // Written by hand because the unique_ptr member rules out a generated copy. A new layout or
  // designer field has to be added there to reach a copy, and a new layout reference needs
  // remapping in OnCloned too.
  SuccessfulFishingController(const SuccessfulFishingController& other);
  // Defined outside the header because destroying the unique_ptr to FishData needs the complete
  // type, which is only declared here.
  ~SuccessfulFishingController() override;

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _weightText, _coinsText, _pointsText, _starsText;
  std::shared_ptr<platform::ui::Text> _weightTextGlow, _coinsTextGlow, _starsTextGlow;
  std::shared_ptr<platform::engine::GameObject> _newFishIcon, _newBestWeight, _bestFishIcon;
  std::shared_ptr<platform::ui::Button> _claimButton;
  // Refers to the same button as _claimButton, so both fields act on a single widget.
  std::shared_ptr<ui::WaitableLoaderButton> _claimButtonLoader;
  std::shared_ptr<ui::FishingResultFABadge> _faBadge;
  std::shared_ptr<ui::FishingResultStarList> _starsList;
  std::shared_ptr<ui::VisualItemMover> _coinsMover, _pointsMover;
  std::shared_ptr<platform::ui::Animator> _pointsBadgeAnimator;
  std::shared_ptr<platform::ui::Animator> _statsAnimator;
  std::shared_ptr<platform::engine::Transform> _comboItemFlyingTarget;

  // Designer values.
  std::string _starsFormat = "{0}/{1}";
  // The defaults from here on stay in force for each key that the designer values omit or give
  // with the wrong JSON type.
  float _countReachedAnimDuration = 1;
  float _progressbarMoveDuration = 1;
  float _delayBeforeComboAdd = 1;
  float _countComboApplyAnimDuration = 1;
  float _delayBeforeUpperComboHide = 1;
  float _delayBeforeProgressBarHide = 0.5f;
  float _delayBeforeFABadgeDisapear = 0.5f;
  int32_t _amountOfComboItemFlying = 5;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                 std::shared_ptr<player_state::UserInventory> userInventory,
                 std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel,
                 std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
                 std::shared_ptr<services::balancing::IStarBalancingProvider> starBalancingProvider,
                 std::shared_ptr<ui::UpperComboCounterController> upperComboCounter,
                 std::shared_ptr<player_state::IFishingResultBalancingProvider> fishingResultBalancingProvider,
                 std::shared_ptr<ui::GameUiOverlay> gameUiOverlay,
                 std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem);

  // The round's face.
  void ShowAndUpdate(const player_state::FishingStateModel& model) override;
  // Both overloads are declared because overriding just one would hide the other from callers that
  // use this class. Without an argument the hide animation is not skipped.
  void Hide() override { BaseViewController::Hide(false); }
  // The qualifier is essential: an unqualified call would come straight back to this override and
  // recurse without end.
  void Hide(bool skipAnimation) override { BaseViewController::Hide(skipAnimation); }
  void BlockClaimButton() override { ToggleClaimButtonBlock(true); }
  void UnblockClaimButton() override { ToggleClaimButtonBlock(false); }
  // The round's block and unblock calls both end here, so the claim button's blocked state is
  // handled in one place.
  void ToggleClaimButtonBlock(bool blocked);
  bool StarsAnimationPlayed() const override;
  void Claim() override;
  // The target is a plain pointer, which passes no ownership to the view.
  void MoveCoins(platform::engine::RectTransform* target, int32_t amount) override;
  void MovePoints(platform::engine::RectTransform* target, int32_t amount) override;

  void UpdateModel(const player_state::FishingStateModel& model) override;
  void Activate() override;
  void Deactivate() override;

  // What the first count-up ends at.
  int32_t ResultPoints() const { return _resultPoints; }
  int32_t ResultGold() const { return _resultGold; }
  int32_t ResultStars() const { return _resultStars; }
  int32_t ResultWeight() const { return _resultWeight; }
  bool ComboAchieved() const { return _comboAchieved; }
  // The count-ups, the combo and the star flights of the last show are
  // still under way.
  bool ShowSequencePlaying() const { return _showSequence.IsRunning(); }

 protected:
  void Start() override;
  void OnDestroy() override;
  void TriggerShown() override;
  void StartHideAnimation(bool skipAnimation) override;
  void TriggerHidingCompleted() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine ShowSequence();
  platform::engine::Routine ComboCountUp();
  void ResetFields();
  std::string StarsText(int32_t stars) const;
  std::string WeightText(int32_t grams) const;
  // Takes the mover as a parameter, so coins and points can share one path.
  void Move(const std::shared_ptr<ui::VisualItemMover>& mover, platform::engine::RectTransform* target, int32_t amount);

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> _collectionRewardsModel;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsData> _collectionRewardsData;
  std::shared_ptr<services::balancing::IStarBalancingProvider> _starBalancingProvider;
  std::shared_ptr<ui::UpperComboCounterController> _upperComboCounter;
  std::shared_ptr<player_state::IFishingResultBalancingProvider> _fishingResultBalancingProvider;
  std::shared_ptr<ui::GameUiOverlay> _gameUiOverlay;
  std::shared_ptr<services::app_services::IVibrationSystem> _vibrationSystem;

  // Null until a fish is stored, so code that may run before the first update has to check it.
  std::unique_ptr<player_state::FishData> _catchedFish;
  int32_t _resultPoints = 0, _resultGold = 0, _resultStars = 0, _resultWeight = 0;
  // Starts at 1, which is below ComboThreshold and so agrees with _comboAchieved starting as
  // false.
  double _comboCoef = 1;
  bool _comboAchieved = false;
  // A plain pointer that does not keep the transform alive; null means no parent has been
  // remembered.
  platform::engine::Transform* _originalFlyItemParent = nullptr;
  std::shared_ptr<ui::TweenAlpha> _hideTweener;
  // ShowSequencePlaying answers from this handle, so a show sequence started without storing its
  // handle here would go unnoticed.
  platform::engine::RoutineHandle _showSequence;
};

// Built like the success screen, but its interface is mostly about buttons: the round's calls
// forward to Toggle methods that can also be called on the view directly.
class UnsuccessfulFishingController final : public FishingResultController, public fishing::UnsuccessfulFishingController {
 public:
  static constexpr const char* FreeRetryKey = "FREE RETRY";
  static constexpr const char* RetryKey = "Retry";
  static constexpr const char* ChanceKey = "This fish is better than the other";

  UnsuccessfulFishingController() = default;
  UnsuccessfulFishingController(const UnsuccessfulFishingController& other);
  ~UnsuccessfulFishingController() override;

  // Set in the layout.
  std::shared_ptr<platform::ui::Image> _fishImage;
  std::shared_ptr<platform::ui::Text> _chance;
  std::shared_ptr<platform::ui::Text> _retryText;
  std::shared_ptr<platform::ui::Button> _retryButton, _giveUpButton;
  std::shared_ptr<ui::WaitableLoaderButton> _retryButtonLoader;
  std::shared_ptr<ui::StarsListController> _starsList;
  std::shared_ptr<ui::StarsTextController> _starsText;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                 std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> lurePictures,
                 std::shared_ptr<fishing::UnsuccessfulFishingSettings> settings,
                 std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                 std::shared_ptr<player_state::FishingStateModel> fishingStateModel);

  // The round's face.
  void ShowAndUpdate(const player_state::FishingStateModel& model) override;
  void Hide() override { BaseViewController::Hide(false); }
  void Hide(bool skipAnimation) override { BaseViewController::Hide(skipAnimation); }
  void SetButtonsInteractable(bool interactable) override { ToggleButtons(interactable); }
  void SetRetryInteractable(bool interactable) override { ToggleRetryButton(interactable); }
  void ShowRetryLoader(bool shown) override { ToggleRetryLoader(shown); }
  // Give up has a switch of its own, since it becomes available later than the rest of the screen.
  void ToggleGiveUpButton(bool interactable) override;
  std::shared_ptr<platform::engine::RectTransform> RetryButtonRect() const override;

  void ToggleButtons(bool interactable);
  void ToggleRetryButton(bool interactable);
  void ToggleRetryLoader(bool active);
  // Returns a plain pointer, unlike RetryButtonRect, so a caller that wants to keep something
  // beyond the call should hold the shared rect.
  platform::engine::GameObject* RetryButton() const;
  std::shared_ptr<platform::engine::RectTransform> StarsRect() const;
  bool StarsAnimationPlayed() const;

  void UpdateModel(const player_state::FishingStateModel& model) override;

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void StartGiveUpDelay();
  // The id is 16 bits wide, at most 32767. A wider value is narrowed at the call: 40000 would
  // arrive as -25536.
  void SetPicture(int16_t fishId);

  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> _lurePictures;
  std::shared_ptr<fishing::UnsuccessfulFishingSettings> _settings;
  std::shared_ptr<player_state::ICardsSystem> _lureCardsSystem;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  // Kept as a member so that the delay can still be reached after StartGiveUpDelay has returned.
  platform::engine::RoutineHandle _giveUpDelay;
  // INT32_MIN lies outside any real star count, which leaves 0 free to be a proper value.
  int32_t _currentStarsRandom = INT32_MIN;
};

}  // namespace game::features::reward_screens
