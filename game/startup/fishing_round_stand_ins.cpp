/*
 * Binds the presenters of two fishing popups, each reachable both by its own class and as a popup
 * state under a strategy id.
 */
#include "game/startup/fishing_round_stand_ins.h"

#include "game/fishing/strategy_ids.h"
#include "game/state_machine/state_callbacks.h"
#include "game/state_machine/state_machine.h"
#include "game/startup/popup_stand_ins.h"
#include "game/startup/round_stand_ins.h"
#include "game/player_state/fishing_state_model.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/game_utils/coroutine_manager.h"

namespace game::startup {

namespace di = platform::di;
namespace ids = game::fishing::strategy_ids;

namespace {

// Its own class and the popup-state interface with `id`.
template <class TPresenter>
void BindPopupPresenter(di::DiContainer& container, const char* id) {
  // FromResolve sends the interface back to the single class binding. A caller asking by id and
  // one asking by class thus get the same presenter; a separate binding could leave them with two.
  container.Bind<TPresenter>().AsSingle();
  container.Bind<ui::IPopupState>().To<TPresenter>().WithId(id).FromResolve();
}

}  // namespace

void StandInStateStrategiesInstaller::InstallBindings() {
  auto& container = Container();
  BindPopupPresenter<AreaSelectorPresenter>(container, ids::AreaSelector.value);
  BindPopupPresenter<NewAreaRewardsPopupPresenter>(container, ids::NewAreaRewards.value);
}

}  // namespace game::startup
