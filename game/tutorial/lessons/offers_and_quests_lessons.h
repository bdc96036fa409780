#pragma once
// Two hub lessons. Offers: after enough won duels the tutorial offer opens
// once in its details window, outside duels, where it may be bought.
// Quests: once quests are on and enough catches or duels are behind the
// player, the guide points at the quest-events button, the only control
// left usable, until it is pressed.
#include <cstdint>
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/deferred_states_group.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/ui/duel_faces.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class RectTransform;
}
namespace game::ui {
class IQuestEventsButtonView;
}
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::player_state {
class DuelStateModel;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::features::shop {
class OfferPackDetailsWindow;
}
namespace game::player_state {
class IShopModel;
class ShopItemModel;
}  // namespace game::player_state
namespace game::fishing {
class IBuyShopModule;
}
namespace game::ui {
class ArrowsUiHighlightController;
class InputLockController;
class ShadowsUiHighlightController;
class TutorialNpcController;
}  // namespace game::ui

namespace game::tutorial {

class ReadyToFishingStateTutorialOffersStrategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks> {
 public:
  using Dependencies =
      platform::di::Deps<player_state::TutorialStateModel, services::balancing::GameBalancingProvider, player_state::IShopModel,
                         fishing::IBuyShopModule, features::shop::OfferPackDetailsWindow, ui::IDuelFlowManager>;
  ReadyToFishingStateTutorialOffersStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                            std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                                            std::shared_ptr<player_state::IShopModel> shopModel,
                                            std::shared_ptr<fishing::IBuyShopModule> buyShopModule,
                                            std::shared_ptr<features::shop::OfferPackDetailsWindow> detailsWindow,
                                            std::shared_ptr<ui::IDuelFlowManager> duelFlowManager);
  // Marking the popup shown ends the override inside this call, before any
  // Exit: the buy listener therefore ends itself, after one press of the
  // offer.
  void Entry() override;
  void Exit() override;

 private:
  void OnBuyPressed(const std::shared_ptr<player_state::ShopItemModel>& offer,
                    const std::shared_ptr<player_state::ShopItemModel>& pressed);

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
  std::shared_ptr<player_state::IShopModel> _shopModel;
  std::shared_ptr<fishing::IBuyShopModule> _buyShopModule;
  std::shared_ptr<features::shop::OfferPackDetailsWindow> _detailsWindow;
  std::shared_ptr<ui::IDuelFlowManager> _duelFlowManager;
  Subscription _buyPress;
};

class TutorialOffersStatesConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, ReadyToFishingStateTutorialOffersStrategy>;
  TutorialOffersStatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                   std::shared_ptr<ReadyToFishingStateTutorialOffersStrategy> companion);
};

// In force from the configured count of won duels while the offer is
// available; only the offer going away removes it.
class TutorialOffersStatesActivationStrategy final
    : public fishing::AbstractConfiguratorInitStrategy<TutorialOffersStatesConfigurator> {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel, platform::di::IFactory<TutorialOffersStatesConfigurator>,
                                          services::balancing::GameBalancingProvider>;
  using Interfaces = platform::di::Contracts<fishing::IOverrideInit, fishing::IOverrideState, platform::IDisposable>;
  TutorialOffersStatesActivationStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                         std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                         const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing);
  bool AddCondition() override;
  bool RemoveCondition() override;
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  int32_t _duelsNeeded;
};

class ReadyToFishingStateTutorialQuestsStrategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks> {
 public:
  using Dependencies =
      platform::di::Deps<player_state::TutorialStateModel, networking::ILocalisationDataProvider, ui::ArrowsUiHighlightController,
                         ui::TutorialNpcController, ui::ShadowsUiHighlightController, ui::InputLockController,
                         ui::IQuestEventsButtonView>;
  ReadyToFishingStateTutorialQuestsStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                            std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                            std::shared_ptr<ui::ArrowsUiHighlightController> arrows,
                                            std::shared_ptr<ui::TutorialNpcController> guide,
                                            std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
                                            std::shared_ptr<ui::InputLockController> inputLock,
                                            std::shared_ptr<ui::IQuestEventsButtonView> button);
  void Entry() override;
  void Exit() override;

 private:
  // Records the lesson; the override goes at once and Exit cleans up. The
  // button opens its screen as usual.
  void OnClicked();
  std::shared_ptr<platform::engine::RectTransform> ButtonRect() const;

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<ui::ArrowsUiHighlightController> _arrows;
  std::shared_ptr<ui::TutorialNpcController> _guide;
  std::shared_ptr<ui::ShadowsUiHighlightController> _shadows;
  std::shared_ptr<ui::InputLockController> _inputLock;
  std::shared_ptr<ui::IQuestEventsButtonView> _button;
  Subscription _clicked;
};

// Attaches on the next hub entry (at once in the hub); a removal ends the
// lesson wherever the machine is.
class TutorialQuestsStatesConfigurator final : public fishing::IOverrideConfigurator, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, ReadyToFishingStateTutorialQuestsStrategy>;
  TutorialQuestsStatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                   std::shared_ptr<ReadyToFishingStateTutorialQuestsStrategy> companion);
  void AddOverride() override { _group.Add(); }
  void RemoveOverride() override;
  void Dispose() override {}

 private:
  std::shared_ptr<ReadyToFishingStateTutorialQuestsStrategy> _companion;
  DeferredStatesGroup _group;
};

// Arbitrated, priority 50. Added outside duels once quests are on, the
// lesson not done, and either count reached (a count of 0 or less never
// is); the counts are read at each check. Only the finished lesson removes
// it, so a duel started later keeps it.
class TutorialQuestsStatesActivationStrategy final
    : public fishing::AbstractPriorityConfigurationInitStrategy<TutorialQuestsStatesConfigurator> {
 public:
  using Dependencies =
      platform::di::Deps<fishing::IActivationStrategiesPriorityManager, platform::di::IFactory<TutorialQuestsStatesConfigurator>,
                         player_state::TutorialStateModel, player_state::DuelStateModel, services::balancing::GameBalancingProvider>;
  using Interfaces = platform::di::Contracts<fishing::IOverrideInit, fishing::IOverrideState,
                                             fishing::IPriorityConfigurationInitStrategy, platform::IDisposable>;
  static constexpr int32_t QuestsPriority = 50;

  TutorialQuestsStatesActivationStrategy(std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
                                         std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                         std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                         std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                         std::shared_ptr<services::balancing::GameBalancingProvider> balancing);
  int32_t Priority() const override { return QuestsPriority; }
  bool AllowDeactivateByHigherPriority() const override { return true; }
  bool AddCondition() override;
  bool RemoveCondition() override;
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
};

}  // namespace game::tutorial
