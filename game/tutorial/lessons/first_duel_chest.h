/*
 * Splits the chest lesson into parts that switch on and off separately, each with an activation
 * strategy that decides and a configurator that connects. The activation strategies share the win
 * limit through a common base class, and some add conditions of their own. The configurators for
 * the clean-up, hub and screen parts hook into state machines, while those that deal with popups
 * also hold event listeners for as long as their override lasts. Listeners call back through raw
 * pointers, so ownership and the order of disposal matter throughout.
 */
#pragma once
// The first chests won in duels, opened under guidance while the duel wins
// do not pass the configured count: the won chest opens no popup by itself,
// the main screen points at the chest slots, the slots screen stays inert
// while chests are still flying in and then points at the available chest,
// and the chest popup points at its open button and cannot be closed.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/tutorial/lessons/tutorial_hints.h"
#include "game/ui/chest_slots_faces.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_manager.h"
#include "game/ui/popup_stack.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::features::chests {
class ChestsSlotsViewController;
}  // namespace game::features::chests
namespace game::player_state {
class IChestsService;
class DuelStateModel;
class TutorialStateModel;
}  // namespace game::player_state
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::features::duels {
class FirstDuelChestCleanUpStateStrategy;
class IDuelChestMechanics;
}

namespace game::tutorial {

using PopupEvents = ui::IPopupEventsManager<ui::QuellbayPopups>;
using ChestPopupState = state_machine::BasePopupState<state_machine::BasicStateCallbacks, ui::IPopup>;

// Whether any chest entry is ready to be unlocked.
bool AnyChestAvailable(const player_state::IChestsService& chests);

// Up to N duel wins, where N is the first-chest tutorial's count.
class FirstDuelChestCountStrategy {
 protected:
  // Protected, as the class serves only as a base: it supplies the win limit and the model to the
  // activation strategies that inherit it.
  FirstDuelChestCountStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                              const services::balancing::GameBalancingProvider& balancing);
  // Inclusive comparison of current wins with the stored count; it does not itself reject a count
  // of 0.
  bool WithinCount() const;

  // Reachable by derived classes because they also subscribe to its properties.
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  // Fixed at construction. Strategies that point at a chest treat a value below 1 as the lesson
  // being off.
  int32_t _count;
};

// Needs no methods of its own: the constructor registers one action for the duel machine's CleanUp
// state, and the base class handles adding and removing it.
class FirstDuelChestPopupBlockerConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::DuelStateMachine, features::duels::FirstDuelChestCleanUpStateStrategy>;
  FirstDuelChestPopupBlockerConfigurator(std::shared_ptr<state_machine::DuelStateMachine> duelMachine,
                                         std::shared_ptr<features::duels::FirstDuelChestCleanUpStateStrategy> cleanUp);
};

// The count class is inherited privately, so the limit is a tool for the implementation and not
// part of the strategy's interface.
class FirstDuelChestPopupBlockerActivationStrategy final
    : public fishing::AbstractConfiguratorInitStrategy<FirstDuelChestPopupBlockerConfigurator>,
      private FirstDuelChestCountStrategy {
 public:
  FirstDuelChestPopupBlockerActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                               std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                               const services::balancing::GameBalancingProvider& balancing);
  // The win limit is the whole condition; whether a chest is free is not asked.
  bool AddCondition() override { return WithinCount(); }
  void Subscribe() override;
};

// Hub pointer at the chest slots panel. Entry can decide to show nothing, while Exit clears
// without checking.
class FirstDuelChestReadyToFishingStateStrategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks> {
 public:
  FirstDuelChestReadyToFishingStateStrategy(const features::chests::ChestsSlotsViewController& chestSlots,
                                            std::shared_ptr<player_state::IChestsService> chests,
                                            HintOverlays overlays);
  void Entry() override;
  void Exit() override;

 private:
  // Taken from the view controller at construction and used for the arrow, the highlight and the
  // input hole alike.
  std::shared_ptr<platform::engine::RectTransform> _panel;
  std::shared_ptr<player_state::IChestsService> _chests;
  HintOverlays _overlays;
};

// Chest popup part of the lesson. Arrow and close lock are set together when the popup is shown
// and released together by RemoveHighlight, whichever way the lesson ends.
class FirstDuelChestPopupTutorialStateStrategy final : public ChestPopupState {
 public:
  FirstDuelChestPopupTutorialStateStrategy(HintOverlays overlays, std::shared_ptr<ui::IChestPopupCloseLock> chestScene);
  void PopupShown(std::shared_ptr<ui::IPopup> popup) override;
  void PopupClosed(std::shared_ptr<ui::IPopup> popup) override;
  // Public because the configurator has to call it when the override goes while the popup is still
  // open.
  void RemoveHighlight();

 private:
  HintOverlays _overlays;
  // The lock set through this outlasts a single call, so each path that sets it to true needs a
  // later one that sets it to false.
  std::shared_ptr<ui::IChestPopupCloseLock> _chestScene;
};

// Joins the hub pointer, which follows the state machine, with the popup pointer, which follows
// show and close events. Both come into force with the same override.
class FirstDuelChestConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, FirstDuelChestReadyToFishingStateStrategy,
                         FirstDuelChestPopupTutorialStateStrategy, PopupEvents>;
  FirstDuelChestConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                             std::shared_ptr<FirstDuelChestReadyToFishingStateStrategy> readyToFishing,
                             std::shared_ptr<FirstDuelChestPopupTutorialStateStrategy> chestPopup,
                             std::shared_ptr<PopupEvents> popupEvents);
  // The body runs before the members are destroyed, so the listeners are gone while the strategy
  // they point to still exists.
  ~FirstDuelChestConfigurator() override { DisposeListeners(); }
  void AddOverride() override;
  // Leaves the main screen's pointer to its state's exit.
  void RemoveOverride() override;
  void Dispose() override;

 private:
  void DisposeListeners();

  // Owns the object that the listeners reach by raw pointer, so it has to stay set while
  // _listeners has entries.
  std::shared_ptr<FirstDuelChestPopupTutorialStateStrategy> _chestPopup;
  std::shared_ptr<PopupEvents> _popupEvents;
  // Holds the show and close listeners while the override is in force and is empty otherwise.
  std::vector<platform::DisposablePtr> _listeners;
};

// Strictest of the conditions here: besides the win limit it wants a free chest, a count above 0
// and no duel UI on screen.
class FirstDuelChestActivationStrategy final : public fishing::AbstractConfiguratorInitStrategy<FirstDuelChestConfigurator>,
                                               private FirstDuelChestCountStrategy {
 public:
  FirstDuelChestActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                   std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                   std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                   const services::balancing::GameBalancingProvider& balancing);
  bool AddCondition() override;
  void Subscribe() override;

 private:
  // Read for a single flag, whether the duel UI is active, which is also tracked so that the
  // lesson can come in once the duel UI has gone.
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
};

// Finds the slots popup during the Screen state, either already open or on its next showing, and
// has it blocked until the chests have landed.
class FishDuelChestScreenStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<ui::IPopupStackManager, PopupEvents, features::duels::IDuelChestMechanics>;
  FishDuelChestScreenStateStrategy(std::shared_ptr<ui::IPopupStackManager> popupStack, std::shared_ptr<PopupEvents> popupEvents,
                                   std::shared_ptr<features::duels::IDuelChestMechanics> duelChest);
  // The show callback captures this, so the subscription is ended here in case Exit was not
  // called.
  ~FishDuelChestScreenStateStrategy() override { _showListener.Reset(); }
  void Entry() override;
  // A block already waiting goes on until the chests have landed.
  void Exit() override { _showListener.Reset(); }

 private:
  // Starts the wait without holding up the caller; a popup that is not a slots view is passed
  // over.
  void Block(const std::shared_ptr<ui::IPopup>& popup);

  std::shared_ptr<ui::IPopupStackManager> _popupStack;
  std::shared_ptr<PopupEvents> _popupEvents;
  std::shared_ptr<features::duels::IDuelChestMechanics> _duelChest;
  // Filled only when the popup was not yet open on entry.
  Subscription _showListener;
};

class FishDuelChestScreenConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, FishDuelChestScreenStateStrategy>;
  FishDuelChestScreenConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                  std::shared_ptr<FishDuelChestScreenStateStrategy> screen);
};

// Same condition as the clean-up blocker, so both apply over the same range of wins.
class FishDuelChestScreenStateActivationStrategy final
    : public fishing::AbstractConfiguratorInitStrategy<FishDuelChestScreenConfigurator>,
      private FirstDuelChestCountStrategy {
 public:
  FishDuelChestScreenStateActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                             std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                             const services::balancing::GameBalancingProvider& balancing);
  bool AddCondition() override { return WithinCount(); }
  void Subscribe() override;
};

// Points at the first available slot when the slots popup is shown and clears the hints at the
// first press on that slot. It does not override PopupClosed, so closing is left to the base
// class.
class FirstDuelChestSlotsPopupTutorialStrategy final : public ChestPopupState {
 public:
  FirstDuelChestSlotsPopupTutorialStrategy(std::shared_ptr<player_state::IChestsService> chests, HintOverlays overlays);
  // Ends the press subscription, whose callback captures this, in case the slot was not pressed.
  ~FirstDuelChestSlotsPopupTutorialStrategy() override { _press.Reset(); }
  void PopupShown(std::shared_ptr<ui::IPopup> popup) override;

 private:
  void OnPressed();

  std::shared_ptr<player_state::IChestsService> _chests;
  HintOverlays _overlays;
  // Rect of the slot last pointed at; null until a showing has found an available chest, hence the
  // check in OnPressed.
  std::shared_ptr<platform::engine::RectTransform> _arrowRect;
  // Assigned anew on each showing that finds a slot, and reset by the press itself.
  Subscription _press;
};

// Implements the override interface directly, as it registers nothing with a state machine and
// works from popup events and the popup stack alone.
class FishDuelChestSlotsConfigurator final : public fishing::IOverrideConfigurator, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<FirstDuelChestSlotsPopupTutorialStrategy, ui::IPopupStackManager, PopupEvents>;
  FishDuelChestSlotsConfigurator(std::shared_ptr<FirstDuelChestSlotsPopupTutorialStrategy> slots,
                                 std::shared_ptr<ui::IPopupStackManager> popupStack, std::shared_ptr<PopupEvents> popupEvents);
  // Disposes the listeners while _slots, which they call by raw pointer, is still alive.
  ~FishDuelChestSlotsConfigurator() override { Dispose(); }
  void AddOverride() override;
  void RemoveOverride() override { Dispose(); }
  void Dispose() override;

 private:
  std::shared_ptr<FirstDuelChestSlotsPopupTutorialStrategy> _slots;
  std::shared_ptr<ui::IPopupStackManager> _popupStack;
  std::shared_ptr<PopupEvents> _popupEvents;
  // Has only the close listener if the popup was open when the override was added, and both close
  // and show listeners if it was not.
  std::vector<platform::DisposablePtr> _listeners;
};

// The class name keeps the game's own spelling.
class FIshDuelChestSlotsActivationStrategy final
    : public fishing::AbstractConfiguratorInitStrategy<FishDuelChestSlotsConfigurator>,
      private FirstDuelChestCountStrategy {
 public:
  FIshDuelChestSlotsActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                       std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                       const services::balancing::GameBalancingProvider& balancing);
  // Adds a count of at least 1 and a free chest to the win limit.
  bool AddCondition() override;
  void Subscribe() override;
};

}  // namespace game::tutorial
