#pragma once
// How far the player has come in the guided onboarding. The tutorial items
// the server keeps become reactive values that follow every delta; transient
// flags let the tutorial steps (and the first-session analytics) tell each
// other which hint has been shown or confirmed; each completed milestone is
// written to the inventory at once and then sent to the server, whose next
// delta has the last word, except that a late reply does not take the
// current step back below a step completed here and still unanswered. Main
// thread.
#include <cstdint>
#include <memory>

#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/tutorial_configs.h"

namespace game::networking {
class ITutorialNetworkHandler;
}  // namespace game::networking
namespace game::player_state {
class IChestsService;
class IShopModel;
class ShopItemModel;
}  // namespace game::player_state
namespace game::startup {
class AppEventsData;
}  // namespace game::startup

namespace game::player_state {

class IGameRulesBalancing;
class UserInventory;

using DailyChallengeTutorialSteps = ::Common::Base::Types::Enums::DailyChallengeTutorialSteps;
using TutorialPassingType = ::Common::Base::Types::Enums::TutorialPassingType;
using TutorialStepsEnum = ::Common::Base::Types::Enums::TutorialStepsEnum;

class TutorialStateModel {
 public:
  using ITutorialNetworkHandler = networking::ITutorialNetworkHandler;
  using Dependencies =
      platform::di::Deps<UserInventory, IShopModel, IGameRulesBalancing, startup::AppEventsData,
                         player_state::IChestsService, ITutorialNetworkHandler>;

  static constexpr const char* LogPrefix = "[TutorialStateModel]";
  static constexpr TutorialStepsEnum FinalTutorialStep = TutorialStepsEnum::EndDuel2;

  TutorialStateModel(std::shared_ptr<UserInventory> userInventory, std::shared_ptr<IShopModel> shopModel,
                     std::shared_ptr<IGameRulesBalancing> gameBalancingProvider,
                     std::shared_ptr<startup::AppEventsData> appEventsData,
                     std::shared_ptr<player_state::IChestsService> chestsService,
                     std::shared_ptr<ITutorialNetworkHandler> tutorialNetworkHandler);
  ~TutorialStateModel();
  TutorialStateModel(const TutorialStateModel&) = delete;
  TutorialStateModel& operator=(const TutorialStateModel&) = delete;

  template <class T>
  using Value = const platform::reactive::IReadOnlyReactiveProperty<T>&;
  using Flag = platform::reactive::ReactiveProperty<bool>;

  // Derived from the inventory: the stored value at construction, then every
  // change (the step: none below a step completed here whose answer has not
  // come yet).
  Value<bool> TutorialPassed() const { return _tutorialPassed; }
  Value<TutorialStepsEnum> CurrentStep() const { return _currentStep; }
  Value<int32_t> FishingSuccess() const { return _fishingSuccess; }
  Value<int32_t> DuelsPlayed() const { return _duelsPlayed; }
  Value<int32_t> DuelsWon() const { return _duelsWon; }
  Value<int32_t> MasterDuelsWon() const { return _masterDuelsWon; }
  Value<bool> LureMenuVisited() const { return _lureMenuVisited; }
  Value<bool> QuestsTutorialCompleted() const { return _questsTutorialCompleted; }
  Value<bool> LureUpgradeTutorialCompleted() const { return _lureUpgradeTutorialCompleted; }
  Value<bool> DailyChallengeFirstPlaceTutorCompleted() const { return _dailyChallengeFirstPlaceTutorCompleted; }
  Value<bool> ChampionshipTutorialPassed() const { return _championshipTutorialPassed; }
  Value<bool> FirstChampionshipTutorialCompleted() const { return _firstChampionshipTutorialCompleted; }
  Value<bool> StarsTutorialCompleted() const { return _starsTutorialCompleted; }
  Value<int32_t> UserLevel() const { return _userLevel; }
  Value<bool> RodSelectionTutorialPassed() const { return _rodSelectionTutorialPassed; }
  // False until the chests service's first update, then republished on every update.
  Value<bool> FreeChestAvailable() const { return _freeChestAvailable; }

  Flag OfferAvailable{false};
  Flag Duel1CompletedTmpFlag{false};

  // Transient flags: false at every start, never persisted.
  Flag MainScreenEnteredForTheFirstTime{false}, FirstFishingEntered{false}, FirstFishingMissClicked{false};
  Flag HoldHintShown{false}, ReleaseReelButtonHintShown{false}, ReleaseReelButtonHintConfirmed{false},
      HeldReelButton{false}, TensionHintConfirmed{false};
  Flag FirstFishingEnded{false}, FirstFishingClaimed{false};
  Flag HintAfterFirstFishingShown{false}, HintAfterFirstFishingConfirmed{false};
  Flag CastingTutorialShown{false}, MinigameHintsConfirmed{false};
  Flag FishingNumberUpgradeTutorialShow{false}, FishingNumberChanceboosterTutorialShow{false};
  Flag FirstStarsHintShown{false}, SecondStarsHintShown{false};
  Flag OneMoreCatchToUnlockDuelHintShown{false}, OneMoreCatchToUnlockDuelHintConfirmed{false},
      GoToDuelHintShown{false}, GoToDuelHintConfirmed{false};
  Flag OneMoreCatchToUnlockDuelMiniGameStart{false}, OneMoreCatchToUnlockDuelMiniGameCompleted{false};
  Flag EndMatchmaking{false};
  Flag HowToWinDuelHintShown{false}, HowToWinDuelHintConfirmed{false};
  Flag ChooseLureHintShown{false};
  Flag FirstDuelEnd{false}, FirstDuelEndConfirmed{false};
  Flag ExploreNewAreasShown{false}, ExploreNewAreasConfirmed{false};
  Flag LevelUpWindowShown{false}, LevelUpWindowConfirmed{false}, LevelUpTutorShown{false};
  Flag OpenUpgradeLureWindowHintShown{false}, OpenUpgradeLureWindowHintConfirmed{false};
  Flag UpgradeLureHintShown{false}, UpgradeLureHintConfirmed{false}, LureUpgradeLureMenuVisited{false};
  Flag QuestsTutorialShown{false};
  Flag DailyChallengeRushTutorialStart{false}, DailyChallengeRushTutorialEnd{false};
  Flag RedZoneHintShown{false}, RedZoneHintConfirmed{false}, FullEnergyHintShown{false}, FullEnergyHintConfirmed{false},
      PowerMoveTriggered{false}, FirstStarsHintConfirmed{false}, SecondStarsHintConfirmed{false},
      HintAboutGettingMoreLureShown{false}, HintAboutGettingMoreLureConfirmed{false}, StarsRewardShown{false},
      OnTapStar{false}, OnStarChestClaim{false}, OnTapChest{false}, OnOpenChest{false}, OnClaimReward{false},
      StarsTutorialInProgress{false};

  // Fire and forget: a failed call is logged and escapes to the unobserved-error sink.
  void CompleteTutorialStep(TutorialStepsEnum step);
  void LureMenuVisit();
  void DuelHintShown();
  void CompleteDailyChallengeFirstPlaceTutor();
  void CompleteQuestsTutor();
  // A coded server failure is logged and the task succeeds; any other fails it.
  platform::async::Task<void> CompleteStarsTutor();
  platform::async::Task<void> CompleteLureUpgradeTutor();
  platform::async::Task<void> PassTutorialAsync(TutorialPassingType type, bool updateInventoryImmediate);

  void UpdateOfferAvailability() { OfferAvailable.SetValue(IsOfferAvailable()); }
  bool IsOfferAvailable() const;

  static bool IsRodSelectionTutorialPassed(TutorialPassingType state) { return Has(state, TutorialPassingType::SelectorRodPopUp); }
  static bool IsChampionshipTutorialPassed(TutorialPassingType state) { return Has(state, TutorialPassingType::ChampionshipEvent); }
  static bool IsFirstChampionshipTutorialPassed(TutorialPassingType state) {
    return Has(state, TutorialPassingType::ChampionshipEvent);
  }

 private:
  static bool Has(TutorialPassingType state, TutorialPassingType flag) {
    return (static_cast<uint16_t>(state) & static_cast<uint16_t>(flag)) != 0;
  }
  template <class T, class Arg, class Map>
  void Follow(platform::reactive::ReactiveProperty<T>& value, platform::Event<Arg>& event, Map map);
  void OnAdditionalDataGot();
  std::shared_ptr<ShopItemModel> TutorialOffer() const;

  std::shared_ptr<UserInventory> _userInventory;
  std::shared_ptr<IShopModel> _shopModel;
  std::shared_ptr<IGameRulesBalancing> _gameBalancingProvider;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::shared_ptr<player_state::IChestsService> _chestsService;
  std::shared_ptr<ITutorialNetworkHandler> _tutorialNetworkHandler;

  platform::reactive::ReactiveProperty<bool> _tutorialPassed{false};
  platform::reactive::ReactiveProperty<TutorialStepsEnum> _currentStep{TutorialStepsEnum{}};
  // The step last completed here, and how many completed steps the server
  // has not answered yet: while any is unanswered, a delta below that step
  // is not followed.
  TutorialStepsEnum _completedStep{};
  std::shared_ptr<int> _unansweredSteps = std::make_shared<int>(0);
  platform::reactive::ReactiveProperty<int32_t> _fishingSuccess{0}, _duelsPlayed{0}, _duelsWon{0}, _masterDuelsWon{0},
      _userLevel{0};
  platform::reactive::ReactiveProperty<bool> _lureMenuVisited{false}, _questsTutorialCompleted{false},
      _lureUpgradeTutorialCompleted{false}, _dailyChallengeFirstPlaceTutorCompleted{false},
      _championshipTutorialPassed{false}, _firstChampionshipTutorialCompleted{false}, _starsTutorialCompleted{false},
      _rodSelectionTutorialPassed{false}, _freeChestAvailable{false};
  platform::CompositeDisposable _subscriptions;
  platform::DisposablePtr _offerPurchased;
  // The hub may outlive the model and fire later.
  std::shared_ptr<int> _alive = std::make_shared<int>();
};

// The boosters tutorial's two flags.
class BoostersTutorialStateModel {
 public:
  using Dependencies = platform::di::Deps<>;
  bool BoostersHintShown = false;
  bool FishCaught = false;
  void Reset() { BoostersHintShown = FishCaught = false; }
};

// The stars tutorial's flags, process-wide; the user-state reset clears them.
class StarsTutorialStateModel {
 public:
  static inline bool LureMenuVisited = false;
  static inline bool PopupShown = false;
  static void Reset() { LureMenuVisited = PopupShown = false; }
};

// Raises Duel1CompletedTmpFlag at the player's first duel win; bound only
// while no duel has been won (AddCondition).
class Duel1CompletedTmpFlagSetupStrategy {
 public:
  using Dependencies = platform::di::Deps<TutorialStateModel>;
  explicit Duel1CompletedTmpFlagSetupStrategy(std::shared_ptr<TutorialStateModel> model);
  ~Duel1CompletedTmpFlagSetupStrategy();
  static bool AddCondition(const TutorialStateModel& model) { return model.DuelsWon().Value() < 1; }

 private:
  std::shared_ptr<TutorialStateModel> _model;
  platform::DisposablePtr _subscription;
};

}  // namespace game::player_state
