#pragma once
// The Master duel's card table: the player picks one of the offered cards
// before the countdown ends (else a random one is taken), which shortens the
// real end while the shown countdown runs on; the opponent's pick is played
// at a random moment; the server confirms both lures and the two chosen
// cards are presented.
#include <cstdint>
#include <memory>

#include "game/features/duels/states/base_lure_selection_mechanics.h"
#include "game/features/duels/states/lure_selection_screen_controllers.h"
#include "platform/system/disposable.h"

namespace game::features::duels {

class MasterLureSelectionMechanics final : public BaseLureSelectionMechanics {
 public:
  static constexpr const char* LogPrefix = "[Duel]";

  MasterLureSelectionMechanics(LureSelectionMechanicsServices services, int32_t currentLocation, int32_t duration,
                               std::shared_ptr<ILureSelectionScreenController> screen);
  ~MasterLureSelectionMechanics() override;

  void Start() override;
  // Leaves the hint and opponent-pick routines running.
  void Exit() override;
  platform::engine::Routine Loop() override;

 private:
  void Selected(player_state::LureCardPtr card);
  double GetReducedCountdownEndTime(double end) const;
  void UpdateTime(double end);
  // They hold the mechanic, as they may outlive its state.
  static platform::engine::Routine HintsRoutine(std::shared_ptr<MasterLureSelectionMechanics> self);
  static platform::engine::Routine OpponentPickRoutine(std::shared_ptr<MasterLureSelectionMechanics> self);

  const std::shared_ptr<ILureSelectionScreenController> _screen;
  player_state::LureCardPtr _selectedLure;
  double _countdownEndTime = 0;
  double _countdownDisplayedEndTime = 0;
  platform::DisposablePtr _cardSubscription;
};

}  // namespace game::features::duels
