#pragma once
// What the duel screens and the scoring need of a side: its identity, its
// lure, its standing and a points processor of the duel's kind.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/points/points_processor.h"
#include "game/player_state/duel_participants.h"
#include "libs/foundation/log.h"

namespace game::player_state {
class IUserInventoryReader;
}
namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::features::duels {

using DuelRodThrowDTO = ::Common::Protocol::Data::DuelRodThrowDTO;
using DuelType = ::Common::Base::Types::Enums::DuelType;

class BaseDuelParticipantModel : public player_state::IDuelParticipantModel {
 public:
  BaseDuelParticipantModel(std::shared_ptr<player_state::IUserInventoryReader> inventory,
                           std::shared_ptr<const services::balancing::GameBalancingProvider> balancing);
  ~BaseDuelParticipantModel() override;
  BaseDuelParticipantModel(const BaseDuelParticipantModel&) = delete;
  BaseDuelParticipantModel& operator=(const BaseDuelParticipantModel&) = delete;

  int64_t Id() const override = 0;
  virtual std::string Name() const = 0;
  virtual int32_t AvatarId() const = 0;
  virtual int32_t CountryId() const = 0;
  virtual int32_t Rank() const = 0;
  virtual void SetRank(int32_t rank) = 0;
  virtual bool IsLocalPlayer() const = 0;

  // None until InitializePoints and after Reset.
  const std::shared_ptr<IPointsProcessor>& Points() const { return _points; }
  // The processor as the kind asked for; none, with an error line, when the
  // duel is of the other kind.
  template <class T>
  std::shared_ptr<T> GetPointsAs() const {
    auto points = std::dynamic_pointer_cast<T>(_points);
    if (!points) Orvendal::Logger::Log::Error("Incorrect duel type for {0}!", T::TypeName);
    return points;
  }

  // The processor's values; zero and empty while there is none.
  int32_t FishCount() const override { return FishCountProperty().Value(); }
  int32_t DuelFishCount() const;
  int32_t TotalPoints() const { return TotalPointsProperty().Value(); }
  const IntView& FishCountProperty() const;
  const IntView& TotalPointsProperty() const override;
  const EntryView& LastCaughtFish() const;
  const AvailableFishesMap& AvailableFishes() const;

  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& SelectedLureId() const override {
    return _selectedLureIdProperty;
  }
  platform::reactive::IReactiveProperty<BattleState>& Winning() override { return _winningProperty; }
  std::shared_ptr<IDuelParticipantModel> Opponent() const { return _opponent.lock(); }
  void SetOpponent(std::weak_ptr<IDuelParticipantModel> opponent) override { _opponent = std::move(opponent); }

  void InitializePoints(DuelType duelType) override;
  void AddPoints(PointsEntry entry);
  void SelectLure(int16_t lureId) override { _selectedLureIdProperty.SetValue(lureId); }
  void Reset() override;
  // Credits the throws that ended before the duel was taken over, in start
  // order, up to the first still running.
  void ProcessPastActions(const std::vector<DuelRodThrowDTO>& actions) override;

 protected:
  // ProcessPastActions, giving how many throws in start order it went
  // through before the first still running.
  size_t ReplayPastActions(const std::vector<DuelRodThrowDTO>& actions);

  std::shared_ptr<player_state::IUserInventoryReader> _inventory;
  std::shared_ptr<const services::balancing::GameBalancingProvider> _balancing;

 private:
  std::shared_ptr<IPointsProcessor> _points;
  std::weak_ptr<IDuelParticipantModel> _opponent;
  platform::reactive::ReactiveProperty<int16_t> _selectedLureIdProperty{0};
  platform::reactive::ReactiveProperty<BattleState> _winningProperty{BattleState::Draw};
};

// The score entry of a finished throw, its points rounded half to even.
PointsEntry EntryOfThrow(const DuelRodThrowDTO& action);

}  // namespace game::features::duels
