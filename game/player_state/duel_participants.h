#pragma once
// The two sides of a duel as the duel state and the round read them; the
// duels feature implements them with their points.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/reactive/reactive_property.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/protocol/data/fishing_duel_records.h"

namespace game::player_state {

enum class BattleState : int32_t { Draw = 0, Win = 1, Lose = 2 };

class IDuelParticipantModel {
 public:
  virtual ~IDuelParticipantModel() = default;
  virtual int64_t Id() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& TotalPointsProperty() const = 0;
  virtual platform::reactive::IReactiveProperty<BattleState>& Winning() = 0;
  virtual void SetOpponent(std::weak_ptr<IDuelParticipantModel> opponent) = 0;
  virtual void InitializePoints(::Common::Base::Types::Enums::DuelType duelType) = 0;
  virtual void SetAvailableLures(const std::vector<int16_t>& ids) = 0;
  virtual void SelectLure(int16_t lureId) = 0;
  // The lure chosen for the duel; 0 for none.
  virtual const platform::reactive::IReadOnlyReactiveProperty<int16_t>& SelectedLureId() const = 0;
  // The fish caught in the current duel.
  virtual int32_t FishCount() const = 0;
  virtual void ProcessPastActions(const std::vector<::Common::Protocol::Data::DuelRodThrowDTO>& throws) = 0;
  virtual void Reset() = 0;
  // The bot's side only.
  virtual void UpdateWithData(const ::Common::Protocol::Data::DuelBotDTO& bot) = 0;
  virtual void SetAndProcessActions(const std::vector<::Common::Protocol::Data::DuelRodThrowDTO>& throws) = 0;
};

}  // namespace game::player_state
