#pragma once
// The bot's side of a duel: its identity from the server, the throws still
// to be replayed and its status for the opponent panel.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace game::features::duels {

using BotDifficultyEnum = ::Common::Base::Types::Enums::BotDifficultyEnum;

enum class BotStatus : int32_t { Thinks = 0, Casting = 1, Fishing = 2, Caught = 3, Escaped = 4, Surrendered = 5 };

struct StatusData {
  // No status yet.
  BotStatus Status = static_cast<BotStatus>(2147483647);
  std::optional<DuelRodThrowDTO> Action;
};

class BotDuelParticipantModel final : public BaseDuelParticipantModel {
 public:
  using Dependencies = platform::di::Deps<player_state::IUserInventoryReader, services::balancing::GameBalancingProvider>;

  BotDuelParticipantModel(std::shared_ptr<player_state::IUserInventoryReader> inventory,
                          std::shared_ptr<const services::balancing::GameBalancingProvider> balancing);

  int64_t Id() const override { return _id; }
  std::string Name() const override { return _name; }
  int32_t AvatarId() const override { return _avatarId; }
  int32_t CountryId() const override { return _countryId; }
  int32_t Rank() const override { return _rank; }
  void SetRank(int32_t rank) override { _rank = rank; }
  bool IsLocalPlayer() const override { return false; }
  BotDifficultyEnum Difficulty() const { return _difficulty; }

  void UpdateWithData(const ::Common::Protocol::Data::DuelBotDTO& opponent) override;
  void UpdateWithData(int64_t id, std::string name, int32_t rank, BotDifficultyEnum difficulty, int32_t avatarId,
                      int32_t countryId);
  // Credits the throws already over, then queues them all in start order.
  void SetAndProcessActions(const std::vector<DuelRodThrowDTO>& actions) override;
  // The empty slots hold the first rod of the balancing's rod list.
  void SetAvailableLures(const std::vector<int16_t>& ids) override;

  const StatusData& GetStatusData() const { return _statusData; }
  // Stored and announced only when the status differs.
  void SetStatusData(StatusData data);

  std::deque<DuelRodThrowDTO> Actions;
  // How many throws at the head of Actions the loading already went through;
  // the replay credits none of them again.
  size_t ReplayedActions = 0;
  std::optional<DuelRodThrowDTO> CurrentAction;
  double ExpectedPoints = 0;
  platform::Event<> StatusDataChanged;

 private:
  int64_t _id = 0;
  std::string _name;
  int32_t _avatarId = 0;
  int32_t _countryId = 0;
  int32_t _rank = 0;
  BotDifficultyEnum _difficulty{};
  int16_t _placeholderRodId = 0;
  StatusData _statusData;
};

}  // namespace game::features::duels
