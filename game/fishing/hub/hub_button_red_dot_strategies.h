/*
 * Gives the hub one small game state for each button or panel that can carry a red dot. The dot
 * services and the offset settings reach the constructors but have no member to keep them, so a
 * dot is set up at construction and Entry and Exit then work on that same controller. What each
 * class does keep is its dot and the source its decision depends on. The two classes that also
 * hold a subscription are disposable, because a subscription can reach beyond a single stay in the
 * hub and needs its own end.
 */
#pragma once
// The red dots of the hub's buttons and panels: each strategy makes its dot
// once (hidden, registered with the priority service under its category),
// decides it when the hub is entered and puts it away when the hub is left.
#include <memory>
#include <optional>
#include <vector>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"

namespace game::ui {
// Pointers and references are the sole uses of these types here, so declarations are enough. A
// shared_ptr member may name an incomplete type, because its deleter is chosen where the object is
// created; a source that calls into one of them needs its full header.
class IQuestEventsButtonView;
class IRedDotService;
class IRedDotController;
class RedDotModel;
class IRedDotPriorityService;
// The underlying type is spelled out so that the enum can be passed by value without its list of
// values. The full definition has to name the same int32_t, or the two declarations conflict.
enum class RedDotCategory : int32_t;
}  // namespace game::ui
namespace game::player_state {
class IChestsService;
}  // namespace game::player_state
namespace game::ui {
class FreeChestTimerButtonView;
class IChestsSlotsPanel;
class IFreeChestPresenter;
}  // namespace game::stand_ins
namespace game::ui {
struct RedDotDeltasSettings;
}
namespace game::player_state {
class IUpgradeableLocationLureCardsData;
}
namespace platform::engine {
class RectTransform;
}

namespace game::fishing {

class FishingGameInterfaceController;
class ICollectionsButtonView;

// A hidden dot on `rect`, bound to `model` when given, registered under
// `category`.
std::shared_ptr<ui::IRedDotController> MarkHubRedDot(ui::IRedDotService& redDotService,
                                                            ui::IRedDotPriorityService& priorityService,
                                                            platform::engine::RectTransform* rect,
                                                            platform::engine::Vector2 delta,
                                                            ui::RedDotCategory category,
                                                            std::shared_ptr<ui::RedDotModel> model);

// Shows the dot, or takes it off the screen.
void ShowOrDeactivate(ui::IRedDotController& dot, bool shown);

using HubRedDotState = state_machine::BaseGameState<state_machine::BasicStateCallbacks>;

// Joins two lifetimes: Entry and Exit bracket a stay in the hub, while Dispose ends the
// subscription. The machine may enter and leave many times between construction and disposal, so
// Exit must leave the object fit for another Entry.
class AnyUpgradableLureRedDotReadyToFishingStateStrategy final : public HubRedDotState, public platform::IDisposable {
 public:
  AnyUpgradableLureRedDotReadyToFishingStateStrategy(
      std::shared_ptr<ui::IRedDotService> redDotService,
      std::shared_ptr<ui::IRedDotPriorityService> priorityService,
      std::shared_ptr<player_state::IUpgradeableLocationLureCardsData> upgradeableLures,
      std::shared_ptr<fishing::FishingGameInterfaceController> gameInterface,
      std::shared_ptr<ui::RedDotDeltasSettings> deltas);
  ~AnyUpgradableLureRedDotReadyToFishingStateStrategy() override;

  void Entry() override;
  void Exit() override;
  void Dispose() override;

  // Returns a reference to the member, not a new owner. A caller that needs the dot beyond the
  // life of this strategy has to copy the shared_ptr.
  const std::shared_ptr<ui::IRedDotController>& Dot() const { return _dot; }
  const std::shared_ptr<ui::RedDotModel>& Model() const { return _model; }

 private:
  std::shared_ptr<player_state::IUpgradeableLocationLureCardsData> _upgradeableLures;
  // Held here as well as being available to the dot, so that the strategy can change what the dot
  // displays without asking the controller for its model.
  std::shared_ptr<ui::RedDotModel> _model;
  std::shared_ptr<ui::IRedDotController> _dot;
  // One handle, so one subscription at a time: assigning a new handle over an old one without
  // disposing it first would drop the means to end the old one.
  platform::DisposablePtr _subscription;
};

// Handles several dots where the other strategies here handle one, since every chest slot is
// decided separately. It has no subscription member and is not disposable; the machine drives it
// through Entry and Exit.
class ChestPanelRedDotReadyToFishingStateStrategy final : public HubRedDotState {
 public:
  // chestSlots has no member to hold it, so after construction the work rests on the chest service
  // and the dots already made, not on the panel.
  ChestPanelRedDotReadyToFishingStateStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                              std::shared_ptr<ui::IRedDotPriorityService> priorityService,
                                              std::shared_ptr<player_state::IChestsService> chestsService,
                                              std::shared_ptr<ui::IChestsSlotsPanel> chestSlots,
                                              std::shared_ptr<ui::RedDotDeltasSettings> deltas);

  void Entry() override;
  void Exit() override;

  // One per chest slot, by the chest's id.
  const std::vector<std::shared_ptr<ui::IRedDotController>>& Dots() const { return _dots; }

 private:
  // Works on a single slot, so one chest's state can be settled without touching the dots of the
  // others.
  void ShowDot(int32_t chestId);

  std::shared_ptr<player_state::IChestsService> _chestsService;
  // The position in the vector carries meaning: it ties a dot to its chest. Sorting, or erasing an
  // element from the middle, would shift the later dots onto other chests' ids.
  std::vector<std::shared_ptr<ui::IRedDotController>> _dots;
};

// Shows the dot when the button itself asks for one.
class CollectionsButtonRedDotReadyToFishingStateStrategy final : public HubRedDotState {
 public:
  CollectionsButtonRedDotReadyToFishingStateStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                                     std::shared_ptr<ui::IRedDotPriorityService> priorityService,
                                                     std::shared_ptr<ICollectionsButtonView> button,
                                                     std::shared_ptr<ui::RedDotDeltasSettings> deltas);
  void Entry() override;
  void Exit() override;
  const std::shared_ptr<ui::IRedDotController>& Dot() const { return _dot; }

 private:
  // Kept after construction because the button is asked again on later entries; its answer may
  // differ from one stay in the hub to the next.
  std::shared_ptr<ICollectionsButtonView> _button;
  std::shared_ptr<ui::IRedDotController> _dot;
};

// Keeps the button and the dot and nothing else, so the decision has no other source stored here.
// With no subscription member, it has no handle to release in Exit or in a destructor.
class QuestEventsButtonRedDotReadyToFishingStateStrategy final : public HubRedDotState {
 public:
  QuestEventsButtonRedDotReadyToFishingStateStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                                     std::shared_ptr<ui::IRedDotPriorityService> priorityService,
                                                     std::shared_ptr<ui::IQuestEventsButtonView> button,
                                                     std::shared_ptr<ui::RedDotDeltasSettings> deltas);
  void Entry() override;
  void Exit() override;
  const std::shared_ptr<ui::IRedDotController>& Dot() const { return _dot; }

 private:
  std::shared_ptr<ui::IQuestEventsButtonView> _button;
  std::shared_ptr<ui::IRedDotController> _dot;
};

// Shown while a chest slot stands empty: a duel would fill it.
class DuelButtonRedDotReadyToFishingStateStrategy final : public HubRedDotState {
 public:
  DuelButtonRedDotReadyToFishingStateStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                              std::shared_ptr<ui::IRedDotPriorityService> priorityService,
                                              std::shared_ptr<player_state::IChestsService> chestsService,
                                              std::shared_ptr<fishing::FishingGameInterfaceController> gameInterface,
                                              std::shared_ptr<ui::RedDotDeltasSettings> deltas);
  void Entry() override;
  void Exit() override;
  const std::shared_ptr<ui::IRedDotController>& Dot() const { return _dot; }

 private:
  // Kept so that the slots can be looked at afresh on each entry: a chest gained or opened since
  // the last stay changes the answer.
  std::shared_ptr<player_state::IChestsService> _chestsService;
  std::shared_ptr<ui::IRedDotController> _dot;
};

// Follows the free chest's readiness for its whole life, not only in the hub.
class FreeChestRedDotReadyToFishingStateStrategy final : public HubRedDotState, public platform::IDisposable {
 public:
  FreeChestRedDotReadyToFishingStateStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                             std::shared_ptr<ui::IRedDotPriorityService> priorityService,
                                             std::shared_ptr<ui::IFreeChestPresenter> freeChestPresenter,
                                             std::shared_ptr<ui::FreeChestTimerButtonView> freeChestButton,
                                             std::shared_ptr<ui::RedDotDeltasSettings> deltas);
  ~FreeChestRedDotReadyToFishingStateStrategy() override;
  void Entry() override;
  void Exit() override;
  void Dispose() override;
  const std::shared_ptr<ui::IRedDotController>& Dot() const { return _dot; }

 private:
  // Takes the readiness as an argument, so a caller that has just been handed a new value can pass
  // it straight on instead of asking the presenter again.
  void Refresh(bool ready);

  std::shared_ptr<ui::IFreeChestPresenter> _freeChestPresenter;
  std::shared_ptr<ui::IRedDotController> _dot;
  // Belongs to the strategy's life and not to a stay in the hub, which is why the class has
  // Dispose and a destructor beside Exit.
  platform::DisposablePtr _subscription;
};

}  // namespace game::fishing
