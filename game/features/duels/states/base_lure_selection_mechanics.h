#pragma once
// What the two lure selection mechanics share: the duel's offered lures as
// cards of the current location, and the report of the pick to the server.
// A mechanic lives for one entry into lure selection; a failed pick, or no
// card to pick from, is raised as LureSelectionFailed and leaves the duel.
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "game/features/duels/session/duel_manager.h"
#include "game/player_state/cards/lure_card_data.h"
#include "platform/async/task.h"
#include "platform/engine/routine.h"
#include "platform/system/event.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class DuelStateModel;
class ICardsSystem;
class ItemConsts;
}  // namespace game::player_state
namespace game::ui {
class ISceneMonoController;
}

namespace game::features::duels {

class IMatchmakingScreenController;
class LureSelectionStateSettings;

class ILureSelectionMechanics {
 public:
  virtual ~ILureSelectionMechanics() = default;
  platform::Event<std::exception_ptr> LureSelectionFailed;

  virtual void Start() = 0;
  virtual void Exit() = 0;
  // Ends once the duel's lures are settled; stopped with the state.
  virtual platform::engine::Routine Loop() = 0;
};

// What every mechanic is made with.
struct LureSelectionMechanicsServices {
  std::shared_ptr<LureSelectionStateSettings> Settings;
  std::shared_ptr<IMatchmakingScreenController> MatchmakingScreen;
  std::shared_ptr<ui::ISceneMonoController> SceneMonoController;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> CoroutineManager;
  std::shared_ptr<player_state::DuelStateModel> DuelStateModel;
  std::shared_ptr<player_state::ICardsSystem> LureCardsSystem;
  std::shared_ptr<player_state::ItemConsts> ItemConsts;
  std::shared_ptr<features::duels::DuelManager> DuelManager;
};

// Held by its requests while they run: a state left meanwhile may have
// dropped it.
class BaseLureSelectionMechanics : public ILureSelectionMechanics,
                                   public std::enable_shared_from_this<BaseLureSelectionMechanics> {
 public:
  // `duration`: whole seconds of the selection countdown.
  BaseLureSelectionMechanics(LureSelectionMechanicsServices services, int32_t currentLocation, int32_t duration);

 protected:
  using LureCards = std::vector<player_state::LureCardPtr>;

  // The cards of the location's fish that the server offers, in the
  // location's order; none when the request failed.
  platform::async::Task<LureCards> GetLures(int32_t locationId);
  // Without a card the server picks the player's lure. A failure is raised
  // as LureSelectionFailed; the task itself always succeeds, with false then.
  platform::async::Task<bool> SelectLure(player_state::LureCardPtr selectedLure);
  player_state::LureCardPtr GetSelectedLure(SelectedLureOrigin origin) const;
  // Waits for the offered cards into `cards`; with none, raises the failure
  // and leaves `cards` empty.
  platform::engine::Routine AwaitLures(LureCards& cards);
  // Waits for the pick's report; `selected` is false after a failure.
  platform::engine::Routine AwaitSelection(player_state::LureCardPtr card, bool& selected);
  void RaiseFailure(std::exception_ptr error);

  const std::shared_ptr<LureSelectionStateSettings> _settings;
  const std::shared_ptr<IMatchmakingScreenController> _matchmakingScreen;
  const std::shared_ptr<ui::ISceneMonoController> _sceneMonoController;
  const std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  const int32_t _currentLocation;
  const int32_t _duration;
  const std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  const std::shared_ptr<player_state::ICardsSystem> _lureCardsSystem;
  const std::shared_ptr<player_state::ItemConsts> _itemConsts;
  const std::shared_ptr<DuelManager> _duelManager;
};

}  // namespace game::features::duels
