/*
 * Logs commands as text in call order, so a test can check both what was called and in which
 * sequence. Some commands also change the state that the getters expose, while points and fish
 * count move only when the test sets them. Getters and SetOpponent add nothing to the log.
 */
#pragma once
// A side of a duel that records each call and lets a test set the points.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/duel_participants.h"

namespace game::player_state::testing {

class FakeDuelParticipantModel final : public IDuelParticipantModel {
 public:
  explicit FakeDuelParticipantModel(int64_t id) : id(id) {}

  int64_t Id() const override { return id; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& TotalPointsProperty() const override { return points; }
  platform::reactive::IReactiveProperty<BattleState>& Winning() override { return winning; }
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& SelectedLureId() const override { return selectedLureId; }
  int32_t FishCount() const override { return fishCount; }
  // Held weakly, so two sides that point at each other do not keep each other alive.
  void SetOpponent(std::weak_ptr<IDuelParticipantModel> o) override { opponent = std::move(o); }
  void InitializePoints(::Common::Base::Types::Enums::DuelType duelType) override {
    calls.push_back("InitializePoints " + std::to_string(static_cast<int>(duelType)));
  }
  void SetAvailableLures(const std::vector<int16_t>& ids) override {
    availableLures = ids;
    // The log holds the count only: ids 3 and 7 give "SetAvailableLures 2", and the ids themselves
    // are in availableLures.
    calls.push_back("SetAvailableLures " + std::to_string(ids.size()));
  }
  void SelectLure(int16_t lureId) override {
    // The plain field and the property carry the same id, here and in Reset, so change them
    // together. The id is not checked against availableLures.
    selectedLure = lureId;
    selectedLureId.SetValue(lureId);
    calls.push_back("SelectLure " + std::to_string(lureId));
  }
  void ProcessPastActions(const std::vector<::Common::Protocol::Data::DuelRodThrowDTO>& throws) override {
    calls.push_back("ProcessPastActions " + std::to_string(throws.size()));
  }
  void Reset() override {
    // Lure and winning state return to their initial values; points, fish count, available lures,
    // opponent and the log are kept.
    selectedLure = 0;
    selectedLureId.SetValue(0);
    winning.SetValue(BattleState::Draw);
    calls.push_back("Reset");
  }
  void UpdateWithData(const ::Common::Protocol::Data::DuelBotDTO& bot) override {
    // From here on Id() reports the bot's id in place of the constructor's.
    id = bot.BotId;
    calls.push_back("UpdateWithData " + std::to_string(bot.BotId));
  }
  void SetAndProcessActions(const std::vector<::Common::Protocol::Data::DuelRodThrowDTO>& throws) override {
    calls.push_back("SetAndProcessActions " + std::to_string(throws.size()));
  }

  int64_t id;
  platform::reactive::ReactiveProperty<int32_t> points{0};
  platform::reactive::ReactiveProperty<BattleState> winning{BattleState::Draw};
  std::weak_ptr<IDuelParticipantModel> opponent;
  std::vector<int16_t> availableLures;
  int16_t selectedLure = 0;
  platform::reactive::ReactiveProperty<int16_t> selectedLureId{0};
  int32_t fishCount = 0;
  std::vector<std::string> calls;
};

}  // namespace game::player_state::testing
