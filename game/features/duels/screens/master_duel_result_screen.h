/*
 * Paces the reveal of a duel's result with flags that animation events set and routines wait on,
 * and presents two result screens behind one interface. CompositeDuelResultScreenView forwards its
 * inline calls to whichever screen CurrentView picks. Each DuelResultScreenView holds a
 * DuelResultPresentation, whose step animators play the parts of the reveal, and an
 * AdsButtonController for the ad. Subscriptions are kept as disposables beside the objects that
 * need them, and types with clone hooks hold pointers into their own object tree, which a copy has
 * to redirect.
 */
#pragma once
// The result screen of a Master duel: a won and a lost screen, the one that
// matches the result shown. Each is the base screen with the two
// participant cards, a reveal paced by its animation's events, a rewarded
// ad that doubles the chest, and the currency and rank icons sprayed into
// the resources bar on claim.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/features/duels/screens/duel_result_screen_base.h"
#include "game/services/ads/ad_records.h"
#include "platform/engine/routine.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"

namespace game::services::ads {
class IAdsService;
}
namespace game::ui {
class ICurrencyTargetProvider;
class ResourcesModelViewController;
}  // namespace game::ui

namespace game::features::duels::screens {

class MasterDuelResultParticipantController;

// One step of the reveal: "Show" plays it, "Reset" puts it back; the clip
// says when it has played.
class StepAnimator : public platform::engine::Component, public ui::IViewController, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* ShowTrigger = "Show";
  static constexpr const char* ResetTrigger = "Reset";

  // Virtual, so a caller holding a StepAnimator pointer reaches a derived step's own version.
  virtual void Show();
  virtual void ResetState();
  // Sets a flag instead of resuming a waiter, so a completion raised before anything waits on it
  // is not lost.
  void OnAnimationCompleted() { _animationCompleted = true; }
  // Not virtual: DuelResultMainStepAnimator declares the same name with five callbacks, which
  // hides this version on that type.
  platform::engine::Routine ShowAndWaitForCompletion();
  void OnAnimationEvent(std::string_view functionName) override;

 protected:
  void Awake() override;
  std::shared_ptr<platform::ui::Animator> _animator;
  // The handler above only ever sets it to true, so a second play needs it cleared first or its
  // wait would end at once.
  bool _animationCompleted = false;
};

class DuelResultMainStepAnimator final : public StepAnimator {
 public:
  using Callback = std::function<void()>;

  // These five handlers each touch one flag and run no callback themselves; the callbacks belong
  // to the routine below.
  void OnPlayerCardsEnabled() { _playerCardsEnabled = true; }
  void OnOpponentCardsEnabled() { _opponentCardsEnabled = true; }
  void OnFooterEnabled() { _footerEnabledCompleted = true; }
  void OnDeltaEnabled() { _deltaEnabledCompleted = true; }
  void OnDeltaApplied() { _deltaAppliedCompleted = true; }
  // The handlers only set flags to true. Left over from an earlier reveal, they would let the next
  // one run through its waits without pausing.
  void ResetFlags();
  // The steps in their fixed order, whatever order the clip raises them in.
  platform::engine::Routine ShowAndWaitForCompletion(Callback onPlayerCardsEnabled, Callback onOpponentCardsEnabled,
                                                     Callback onFooterEnabled, Callback onDeltaEnabled, Callback onDeltaApplied);
  // Replaces the base handler for this type, so the base's completion event is handled only if
  // this override deals with it or passes it on.
  void OnAnimationEvent(std::string_view functionName) override;

 private:
  // One flag for each step rather than a counter, so an early event is remembered under its own
  // name. If the footer event comes before the opponent cards event, its flag is already true when
  // the routine gets to the footer.
  bool _playerCardsEnabled = false;
  bool _opponentCardsEnabled = false;
  bool _footerEnabledCompleted = false;
  bool _deltaEnabledCompleted = false;
  bool _deltaAppliedCompleted = false;
};

class DuelResultPresentation final : public platform::engine::Component, public ui::IViewController {
 public:
  DuelResultPresentation() = default;
  // Written out rather than defaulted, so a new field needs a decision here, and in OnCloned too
  // if it points into the cloned tree.
  DuelResultPresentation(const DuelResultPresentation& other);

  platform::Event<> DeltaEnabled;
  platform::Event<> DeltaApplied;

  std::shared_ptr<DuelResultMainStepAnimator> _mainStep;
  std::shared_ptr<StepAnimator> _playerCardsStep;
  std::shared_ptr<StepAnimator> _opponentCardsStep;
  std::shared_ptr<StepAnimator> _footerStep;
  std::shared_ptr<ui::VisualItemMover> _rankMover;
  std::shared_ptr<ui::VisualItemMover> _softCurrency;
  std::shared_ptr<ui::VisualItemMover> _hardCurrency;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ui::ResourcesModelViewController> resourcesController,
                 std::shared_ptr<ui::ICurrencyTargetProvider> currencyTargetProvider,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines);

  void Present();
  // The three flags are independent, so any mix of rewards can be asked for, including none.
  void PresentRewards(bool hasSoft, bool hasHard, bool hasRank);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine PresentationRoutine();

  std::shared_ptr<ui::ResourcesModelViewController> _resourcesController;
  std::shared_ptr<ui::ICurrencyTargetProvider> _currencyTargetProvider;
  // Kept in a field because the reveal lasts longer than the call that starts it, and a later call
  // may need to reach it.
  platform::engine::RoutineHandle _presentation;
};

// The rewarded-ad button: usable only while an ad can be shown, never again
// once one was watched to the end.
class AdsButtonController final {
 public:
  AdsButtonController(std::shared_ptr<services::ads::IAdsService> adsService, services::ads::AdPlacement placement,
                      std::vector<std::shared_ptr<platform::ui::Selectable>> inputs);

  // Static with a shared pointer taken by value: the task holds its own reference, so the
  // controller stays alive across the waits even if the screen drops it meanwhile.
  static platform::async::Task<> SetupAsync(std::shared_ptr<AdsButtonController> self);
  // Whether the ad was watched to the end.
  static platform::async::Task<bool> InteractAsync(std::shared_ptr<AdsButtonController> self);
  void SetInputsInteractable(bool on);

 private:
  std::shared_ptr<services::ads::IAdsService> _adsService;
  services::ads::AdPlacement _placement;
  // A list, because several controls can trigger or mirror the same ad action and have to change
  // state together.
  std::vector<std::shared_ptr<platform::ui::Selectable>> _inputs;
  // Starts false, so a freshly built controller does not yet allow the ad.
  bool _interactionAllowed = false;
  bool _interactionCompleted = false;
};

class DuelResultScreenView final : public BaseDuelResultScreenView {
 public:
  DuelResultScreenView() = default;
  DuelResultScreenView(const DuelResultScreenView& other);

  std::shared_ptr<platform::engine::GameObject> _claimBackgroundCommon;
  std::shared_ptr<platform::ui::Button> _adButton;
  std::shared_ptr<MasterDuelResultParticipantController> _playerModelViewController;
  std::shared_ptr<MasterDuelResultParticipantController> _opponentModelViewController;
  std::shared_ptr<DuelResultPresentation> _resultPresentation;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Only stores the service. A controller already held in _adsButtonController keeps the service
  // it was built with.
  void Initialize(std::shared_ptr<services::ads::IAdsService> adsService) { _adsService = std::move(adsService); }

  void Show() override;
  using BaseDuelResultScreenView::Hide;
  // Overriding one Hide overload hides the base's others by name, and the using declaration above
  // keeps them callable on this type.
  void Hide(bool skipAnimation) override;
  void OnClaimButtonClicked() override;
  void OnAdButtonClicked() override;

  // Returns a reference to the field, which is null until a controller is made and follows later
  // changes. Copy the pointer to hold on to one controller.
  const std::shared_ptr<AdsButtonController>& AdsButton() const { return _adsButtonController; }

 protected:
  void Awake() override;
  void OnDataAssigned() override;
  void OnDataCleared() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // Takes the view as a shared pointer for the same reason as the ad controller's tasks: it must
  // outlive the wait for the ad.
  static platform::async::Task<> PressAd(std::shared_ptr<DuelResultScreenView> self);
  void DropSubscriptions();

  std::shared_ptr<services::ads::IAdsService> _adsService;
  std::shared_ptr<AdsButtonController> _adsButtonController;
  std::vector<platform::DisposablePtr> _presentationSubscriptions;
  bool _adWired = false;
};

class CompositeDuelResultScreenView final : public ui::BaseViewController, public IDuelResultScreenView {
 public:
  CompositeDuelResultScreenView() = default;
  // Copies only the two screen pointers. The model and the subscriptions start empty, so a copy
  // needs its own Construct and never disposes the source's subscriptions.
  CompositeDuelResultScreenView(const CompositeDuelResultScreenView& other)
      : ui::BaseViewController(other),
        IDuelResultScreenView(),
        _wonResultScreen(other._wonResultScreen),
        _lostResultScreen(other._lostResultScreen) {}
  ~CompositeDuelResultScreenView() override;

  std::shared_ptr<BaseDuelResultScreenView> _wonResultScreen;
  std::shared_ptr<BaseDuelResultScreenView> _lostResultScreen;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel) { _duelStateModel = std::move(duelStateModel); }

  // Won or lost, decided anew at every call.
  BaseDuelResultScreenView& CurrentView() const;

  void AssignData(std::shared_ptr<player_state::DuelStateModel> model) override;
  void ClearData() override { CurrentView().ClearData(); }
  void Show() override;
  // Hiding without an argument means hiding with the animation.
  void Hide() override { Hide(false); }
  using ui::BaseViewController::Hide;
  void Hide(bool skipAnimation) override;
  // Asks the current screen each time, so the duration belongs to the screen that would close now.
  float CloseAnimationDuration() const override { return CurrentView().CloseAnimationDuration(); }
  std::shared_ptr<IDuelResultChestView> Chest() override { return CurrentView().Chest(); }
  std::shared_ptr<ui::DailyChallengeBadgeViewBase> DailyChallengeBadgeView() const override {
    return CurrentView().DailyChallengeBadgeView();
  }

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::duels::screens
