#pragma once
// The duel companions of the round's end: while a duel runs, its override
// attaches them to the pull-up and the two result states, so the duel's
// participants leave the screen for the landing and come back after it.
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/ui/duel_faces.h"
#include "platform/di/dependencies.h"

namespace game::fishing {

class PullUpDuelStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<ui::IDuelInterfaceController>;
  explicit PullUpDuelStateStrategy(std::shared_ptr<ui::IDuelInterfaceController> duelInterface)
      : _duelInterface(std::move(duelInterface)) {}
  void Entry() override { _duelInterface->DuelParticipantsMoveOut(); }

 private:
  std::shared_ptr<ui::IDuelInterfaceController> _duelInterface;
};

// The success and the failure state's companion: the participants come back on exit.
class DuelParticipantsBackStrategy : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  explicit DuelParticipantsBackStrategy(std::shared_ptr<ui::IDuelInterfaceController> duelInterface)
      : _duelInterface(std::move(duelInterface)) {}
  void Exit() override { _duelInterface->DuelParticipantsMoveIn(); }

 private:
  std::shared_ptr<ui::IDuelInterfaceController> _duelInterface;
};
class SuccessfulFishingDuelStateStrategy final : public DuelParticipantsBackStrategy {
 public:
  using Dependencies = platform::di::Deps<ui::IDuelInterfaceController>;
  using DuelParticipantsBackStrategy::DuelParticipantsBackStrategy;
};
class UnsuccessfulFishingDuelStateStrategy final : public DuelParticipantsBackStrategy {
 public:
  using Dependencies = platform::di::Deps<ui::IDuelInterfaceController>;
  using DuelParticipantsBackStrategy::DuelParticipantsBackStrategy;
};

}  // namespace game::fishing
