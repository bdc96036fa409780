#pragma once
// A game session that only counts how often it was invalidated.
#include <exception>

#include "game/networking/game_session_system.h"

namespace game::networking::testing {

class CountingGameSession final : public IGameSessionSystem {
 public:
  void NewSession() override {}
  void SuspendSession() override {}
  void ResumeSession() override {}
  void InvalidateSession(std::exception_ptr) override { ++invalidated; }
  int invalidated = 0;
};

}  // namespace game::networking::testing
