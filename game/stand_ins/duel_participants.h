/*
 * Callers drive each side of a duel through one interface and watch its points, outcome and lure
 * as reactive properties. The in-memory side works nothing out: points and the fish count stay as
 * set until a caller writes the public fields, and throws are noted only by their number. Most
 * state-changing calls append a line to one list, which therefore keeps their order.
 */
#pragma once
// The two sides of a duel, until the duels subsystem exists and replaces
// them with its participant models: only what the duel state calls and
// reads. The fake records each call and lets a test set the points.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/reactive_property.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/protocol/data/fishing_duel_records.h"

namespace game::stand_ins {

// Draw is both the starting and the reset value, so an undecided duel reads the same as a drawn
// one.
enum class BattleState : uint8_t { Draw = 0, Win = 1, Lose = 2 };

class IDuelParticipantModel {
 public:
  virtual ~IDuelParticipantModel() = default;
  virtual int64_t Id() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& TotalPointsProperty() const = 0;
  // Returned writable, unlike the other properties: whoever decides the duel sets the outcome
  // here.
  virtual platform::reactive::IReactiveProperty<BattleState>& Winning() = 0;
  // Held weakly, so two sides that point at each other do not keep each other alive.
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

class FakeDuelParticipantModel final : public IDuelParticipantModel {
 public:
  explicit FakeDuelParticipantModel(int64_t id) : id(id) {}

  int64_t Id() const override { return id; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& TotalPointsProperty() const override { return points; }
  platform::reactive::IReactiveProperty<BattleState>& Winning() override { return winning; }
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& SelectedLureId() const override { return selectedLureId; }
  int32_t FishCount() const override { return fishCount; }
  void SetOpponent(std::weak_ptr<IDuelParticipantModel> o) override { opponent = std::move(o); }
  void InitializePoints(::Common::Base::Types::Enums::DuelType duelType) override {
    // The enum is logged as its number, so a type with value 2 gives "InitializePoints 2".
    calls.push_back("InitializePoints " + std::to_string(static_cast<int>(duelType)));
  }
  // The log line holds just the count, so three ids give "SetAvailableLures 3"; the ids themselves
  // are in availableLures.
  void SetAvailableLures(const std::vector<int16_t>& ids) override {
    availableLures = ids;
    calls.push_back("SetAvailableLures " + std::to_string(ids.size()));
  }
  // The id is not checked against availableLures. The plain field and the property hold the same
  // value and must change together, as they do here and in Reset.
  void SelectLure(int16_t lureId) override {
    selectedLure = lureId;
    selectedLureId.SetValue(lureId);
    calls.push_back("SelectLure " + std::to_string(lureId));
  }
  void ProcessPastActions(const std::vector<::Common::Protocol::Data::DuelRodThrowDTO>& throws) override {
    calls.push_back("ProcessPastActions " + std::to_string(throws.size()));
  }
  // Clears the lure and the outcome only; points, fishCount, availableLures, the opponent and the
  // earlier log lines survive into the next duel.
  void Reset() override {
    selectedLure = 0;
    selectedLureId.SetValue(0);
    winning.SetValue(BattleState::Draw);
    calls.push_back("Reset");
  }
  void UpdateWithData(const ::Common::Protocol::Data::DuelBotDTO& bot) override {
    // Id() returns the bot's id from here on, replacing the one given at construction.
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

}  // namespace game::stand_ins
