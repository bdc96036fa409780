#pragma once
// The duel session's start-up call as start-up tests see it, written to the
// shared call log as "DuelManager.FetchLastDuelInfoAsync", with " duel" when
// the start-up data carried an open duel.
#include <memory>

#include "game/features/duels/session/duel_manager.h"
#include "game/startup/testing/recording.h"

namespace game::startup::testing {

class RecordingDuelSession final : public features::duels::ILastDuelInfoReceiver, Recording {
 public:
  explicit RecordingDuelSession(stand_ins::CallLogPtr log) : Recording(std::move(log), "DuelManager") {}
  void FetchLastDuelInfoAsync(const std::shared_ptr<features::duels::DuelDTO>& duelState) override {
    Do(duelState ? "FetchLastDuelInfoAsync duel" : "FetchLastDuelInfoAsync");
  }
};

}  // namespace game::startup::testing
