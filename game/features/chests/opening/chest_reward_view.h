#pragma once
// The chest opening screen: the chest falls in, opens on a tap and moves
// aside, the cards are dealt a deck of eight slots at a time and flipped,
// and after the last pack everything is laid out in a scroll for the claim,
// which flies the cards into groups and on into the reward panels. Every step
// waits for its animation or a tap; a tap during an animation skips to its
// end. Main thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/opening/chest_card_composition.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/rewards_claim_settings.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/model_view_controllers.h"
#include "libs/game_utils/decorators_and_guards.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace platform::engine
namespace platform::ui {
class Animator;
class Button;
class Text;
}  // namespace platform::ui
namespace Quellbay::Utils {
class AnimationEvents;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::fishing {
class FishingGameUiAudioSystem;
}
namespace game::services::analytics {
class DTDLogger;
}
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::ui {
class IFlyingItemHandler;
class IFlyingItemRunner;
}  // namespace game::ui

namespace game::features::chests {

class ChestRewardPanelsView;
class TurnRodIntoPartsView;

// One card slot of the deck.
struct CardSlot {
  // Parent of the slot's card.
  std::shared_ptr<platform::engine::Transform> CardHolder;
  // Triggers "Flip", "Flipped" and "CounterHide".
  std::shared_ptr<platform::ui::Animator> CardVFX;
  // The name a lure or rod card bears in this slot, for the slot's animation.
  std::string ExpectedCardName;
};

class ChestRewardView : public ui::SimpleModelViewController<std::shared_ptr<const ChestRewardViewData>> {
 public:
  using LurePool = platform::di::MemoryPool<ui::LureCardView>;
  using RodPool = platform::di::MemoryPool<ui::RodCardView>;
  using CurrencyFactory = platform::di::IFactory<ui::CurrencyCardController>;
  using BoosterFactory = platform::di::IFactory<ui::BoosterCardController>;
  using RodPartFactory = platform::di::IFactory<ui::RodPartCardController>;
  using SimpleCardPtr = std::shared_ptr<ui::SimpleCardController>;
  using ChestModel = Quellbay::Utils::SerializableKeyValuePair<std::string, std::shared_ptr<platform::engine::GameObject>>;
  using Dependencies =
      platform::di::Deps<services::localisation::LocalisationDataProvider, LurePool, RodPool,
                         platform::di::Id<CurrencyFactory, "SoftCurrency">, platform::di::Id<CurrencyFactory, "HardCurrency">,
                         BoosterFactory, RodPartFactory, ui::IFlyingItemRunner, fishing::FishingGameUiAudioSystem,
                         services::app_services::IVibrationSystem,
                         player_state::IRewardsClaimViewSettingsProvider, services::analytics::DTDLogger,
                         platform::async::CancellationTokenSource>;

  static constexpr const char* ClaimAllText = "CLAIM ALL";
  static constexpr const char* TapToContinueText = "Tap to continue...";
  static constexpr const char* OpenedText = "Opened:";
  static constexpr const char* CounterFormat = "{0} {1}/{2}";
  static constexpr const char* ContinueLogLine = "ChestOpeningContinue";
  static constexpr const char* ClaimLogLine = "ChestOpeningClaim";
  static constexpr const char* GroupTargetError = "Cant find GroupTargetPosition with id: ";
  static constexpr const char* HolderNameFormat = "card holder {0} {1}";
  static constexpr const char* OpenTrigger = "Open";
  static constexpr const char* HideTrigger = "Hide";
  static constexpr const char* FlipTrigger = "Flip";
  static constexpr const char* FlippedTrigger = "Flipped";
  static constexpr const char* CounterHideTrigger = "CounterHide";
  static constexpr const char* ChestFallingState = "Chest_Falling";
  static constexpr const char* ChestOpenState = "Chest_Open";
  static constexpr const char* ChestMoveLeftState = "ChestMoveLeft";
  static constexpr const char* ShowCardsState = "ShowCards";
  static constexpr const char* CardsIdleState = "CardsIdle";
  static constexpr int64_t LayoutDelayMs = 500;
  static constexpr int64_t AfterGroupingDelayMs = 300;
  static constexpr int32_t CardsPerRow = 4;
  // The group targets of the claim, by kind of card.
  enum GroupTarget : int32_t { LureTarget = 0, RodTarget = 1, CurrencyTarget = 2, RodPartTarget = 3, BoosterTarget = 4 };

  ChestRewardView() = default;
  ChestRewardView(const ChestRewardView& other);
  ~ChestRewardView() override;

  // Editor-set.
  std::shared_ptr<platform::ui::Animator> _cardsAnimator;
  std::shared_ptr<Quellbay::Utils::AnimationEvents> _cardsEvents;
  std::shared_ptr<platform::ui::Animator> _chestMoveAnimator;
  std::shared_ptr<Quellbay::Utils::AnimationEvents> _chestMoveEvents;
  std::shared_ptr<platform::ui::Animator> _3dObjAnimator;
  std::shared_ptr<platform::ui::Text> _leftToOpenLabel;
  std::shared_ptr<platform::ui::Text> _continueText;
  std::shared_ptr<platform::ui::Text> _claimText;
  std::shared_ptr<platform::ui::Text> _doublesAvailable;
  std::shared_ptr<platform::ui::Button> _continueButton;
  std::shared_ptr<platform::ui::Button> _claimRewards;
  std::shared_ptr<platform::ui::Button> _doubleRewards;
  std::shared_ptr<platform::engine::Transform> _cardsPollObjectTransform;
  std::vector<CardSlot> _cardsInDeckContainers;
  std::vector<std::shared_ptr<platform::engine::RectTransform>> _groupFlyTargets;
  std::vector<ChestModel> _chest3dModelInstances;
  std::shared_ptr<ChestRewardPanelsView> _chestRewardPanelsView;
  std::shared_ptr<platform::engine::GameObject> _chest3dSection;
  std::shared_ptr<TurnRodIntoPartsView> _turnRodIntoPartsView;
  std::shared_ptr<ui::BaseAsyncView> _flightItemsHighlight;
  std::shared_ptr<platform::engine::RectTransform> _cardsScrollContainer;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Init(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation, std::shared_ptr<LurePool> lureCardsPool,
            std::shared_ptr<RodPool> rodCardsPool, std::shared_ptr<CurrencyFactory> softCurrencyFactory,
            std::shared_ptr<CurrencyFactory> hardCurrencyFactory, std::shared_ptr<BoosterFactory> boosterFactory,
            std::shared_ptr<RodPartFactory> rodPartFactory, std::shared_ptr<ui::IFlyingItemRunner> flyingItemRunner,
            std::shared_ptr<fishing::FishingGameUiAudioSystem> audio,
            std::shared_ptr<services::app_services::IVibrationSystem> vibrations,
            std::shared_ptr<player_state::IRewardsClaimViewSettingsProvider> claimSettings,
            std::shared_ptr<services::analytics::DTDLogger> dtdLogger, std::shared_ptr<platform::async::CancellationTokenSource> globalToken);

  // The data arrives through SetData.
  using SimpleModelViewController::UpdateModel;
  void UpdateModel(std::shared_ptr<const ChestRewardViewData>) override {}

  // Keeps the data and starts showing its chest; once per chest.
  virtual void SetData(std::shared_ptr<const ChestRewardViewData> data);
  virtual void UpdateLureCardPanel(player_state::LureCardPtr lure);
  virtual void UpdateBoostersData(std::vector<player_state::BoosterDataPtr> boosters);
  virtual void SetDoubleButtonVisible(bool visible) { _doubleButtonVisible = visible; }
  virtual void SetDoubleButtonInteractable(bool interactable);
  virtual void SetClaimButtonInteractable(bool interactable);
  virtual void SetAdsAvailableText(const std::string& text);
  ui::IActivatable& ChestAnimationToggle();
  // The disabling clean-up, then the enabling set-up.
  void RebootView();

  // The tap area's click: runs the first queued tap action.
  void Continue();
  // The claim button's click; runs without being awaited.
  void ClaimRewards();
  void PlaceCardsToScroll();
  void RebuildGroupTargetPositions();
  // InvalidOperationException past the targets.
  platform::engine::Vector3 GetGroupTargetPosition(int32_t id) const;
  platform::engine::Vector3 GetOffsetGroupTargetPosition(int32_t id, int32_t index) const;

  // The double button was clicked.
  platform::Event<> OnAdsPressed;
  // The claim began: the fishing scene shows again.
  platform::Event<> OnShowSceneRequested;
  // The cards lie in the scroll, the claim button is offered.
  platform::Event<> OnReadyToClaim;
  // The claim flight ended.
  platform::Event<> OnRewardsClaimed;

  // As the tests and the headless player see the run.
  const std::shared_ptr<const ChestRewardViewData>& Data() const { return _data; }
  int32_t OpenedCards() const { return _openedCards; }
  size_t PendingTapActions() const { return _tapActions.size(); }
  const std::vector<std::shared_ptr<ui::LureCardView>>& LureCards() const { return _lureCardsPool; }
  const std::vector<std::shared_ptr<ui::RodCardView>>& RodCards() const { return _rodCardsPool; }
  const std::vector<SimpleCardPtr>& SimpleCards() const { return _simpleCardsPool; }
  const std::vector<std::shared_ptr<platform::engine::GameObject>>& CardObjects() const { return _cardsObjectPool; }
  const std::vector<std::shared_ptr<platform::engine::RectTransform>>& ScrollHolders() const { return _scrollListContainers; }
  const std::vector<std::shared_ptr<ui::ICardController>>& RodToPartsCards() const { return _rodToPartsInstances; }
  const std::shared_ptr<platform::ui::Animator>& ChestAnimator() const { return _chestAnimator; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  // Hides at once: there is no hide animation.
  void StartHideAnimation(bool skipAnimation) override;

 private:
  using Action = std::function<void()>;
  using Token = std::shared_ptr<platform::async::CancellationTokenSource>;

  void EnableView();
  void DisableView();
  void ShowChest(const std::string& chestId);
  void DropPendingTap();
  void Unsubscribe(platform::DisposablePtr& subscription);
  void SkipChestShow();
  void ChestShown();
  void ChestOpen();
  void ChestMove();
  void ChestOpened();
  void ShowCardPack();
  void SkipChestOpening();
  platform::async::Task<> ShowedCardPack();
  void HideCardPack();
  void CardPackHidden();
  void PrepareCardPack();
  void CreateCard(const ChestCardComposition& composition, const CardSlot& slot);
  void CommonCardSetup(ui::BaseCardView& card, const CardSlot& slot);
  SimpleCardPtr CreateSimpleCard(const player_state::SimpleCardData& data, platform::engine::Transform* parent,
                                 const platform::reactive::ReactiveProperty<int32_t>* amount);
  SimpleCardPtr MakeSimpleCardView(player_state::SimpleCardType type);
  void CreateRodToPartsCards();
  // The progress effect of a dealt lure card: its bar hidden as its pack
  // comes in, played once its slot's flip has shown it.
  struct LureCardProgress {
    std::weak_ptr<ui::LureCardView> Card;
    // A lure at its top level counts towards nothing.
    bool Plays = false;
    bool IsNew = false;
    float Previous = 0;
    float Current = 0;
  };
  void PrepareLureCardProgress(ui::LureCardView& card, const player_state::LureCardData& lure, int32_t won);
  platform::engine::Routine PlayLureCardProgressWhenShown(LureCardProgress progress);

  platform::async::Task<> ClaimRewardsAsync();
  platform::async::Task<> PlayRodToPartsAnimationIfNeededAsync();
  platform::async::Task<> GroupRewards();
  platform::async::Task<> Mover(platform::engine::RectTransform& rect, platform::engine::Vector3 endPosition);
  platform::async::Task<> MoveCard(platform::engine::RectTransform& rect, int32_t targetId, int32_t index);
  platform::async::CancellationToken GlobalToken() const;
  static bool IsValid(const Token& token);

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<LurePool> _lureCardsFactory;
  std::shared_ptr<RodPool> _rodCardsFactory;
  std::shared_ptr<CurrencyFactory> _softCurrencyFactory;
  std::shared_ptr<CurrencyFactory> _hardCurrencyFactory;
  std::shared_ptr<BoosterFactory> _boosterFactory;
  std::shared_ptr<RodPartFactory> _rodPartFactory;
  std::shared_ptr<ui::IFlyingItemRunner> _flyingItemRunner;
  std::shared_ptr<fishing::FishingGameUiAudioSystem> _audio;
  std::shared_ptr<services::app_services::IVibrationSystem> _vibrations;
  std::shared_ptr<const player_state::IChestFlowSettings> _chestFlowSettings;
  std::shared_ptr<services::analytics::DTDLogger> _dtdLogger;
  std::shared_ptr<platform::async::CancellationTokenSource> _globalToken;

  std::shared_ptr<const ChestRewardViewData> _data;
  std::deque<Action> _tapActions;
  int32_t _openedCards = 0;
  int32_t _rewardsCount = 0;
  int32_t _currentShowedCardsNum = 0;
  bool _isCardPackPrepared = false;
  bool _doubleButtonVisible = false;
  std::vector<std::shared_ptr<ui::LureCardView>> _lureCardsPool;
  std::vector<std::shared_ptr<ui::RodCardView>> _rodCardsPool;
  std::vector<SimpleCardPtr> _simpleCardsPool;
  std::vector<std::shared_ptr<platform::engine::GameObject>> _cardsObjectPool;
  std::vector<std::shared_ptr<platform::engine::RectTransform>> _scrollListContainers;
  std::vector<std::shared_ptr<ui::ICardController>> _rodToPartsInstances;
  bool _rodToPartsMade = false;
  std::shared_ptr<platform::ui::Animator> _chestAnimator;
  std::shared_ptr<Quellbay::Utils::AnimationEvents> _chestAnimationEvents;
  Token _sessionToken;
  std::shared_ptr<ui::IActivatable> _chestAnimationToggle;

  // The step handlers' hold on the animation events and the cards' amounts.
  platform::DisposablePtr _chestShownSubscription;
  platform::DisposablePtr _chestMoveSubscription;
  platform::DisposablePtr _chestOpenedSubscription;
  platform::DisposablePtr _showedCardPackSubscription;
  platform::DisposablePtr _cardPackHiddenSubscription;
  std::vector<platform::DisposablePtr> _amountSubscriptions;
  std::vector<platform::DisposablePtr> _buttonSubscriptions;
  // The claim's flights to the groups, ended with the run.
  std::vector<std::shared_ptr<ui::IFlyingItemHandler>> _gridFlights;
  // The lure cards of the pack being dealt.
  std::vector<LureCardProgress> _packLureCardsProgress;
};

}  // namespace game::features::chests
