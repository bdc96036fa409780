#pragma once
// The booster tests' server stand-in and the shipped table's five rows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/boosters/networking_boosters_handler.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/async/task.h"

namespace game::features::cards::testing {

using BoosterDTO = ::Common::Protocol::Data::BoosterDTO;

// Answers each switch with the next scripted outcome: a code (0 for
// success), none for an operation failure without a code.
class ScriptedBoostersHandler final : public NetworkingBoostersHandler {
 public:
  ScriptedBoostersHandler() : NetworkingBoostersHandler(nullptr) {}
  platform::async::Task<std::shared_ptr<BoosterDTO>> BoosterActivate(int16_t id) override {
    sent.push_back("on " + std::to_string(id));
    Next();
    co_return std::make_shared<BoosterDTO>();
  }
  platform::async::Task<std::shared_ptr<BoosterDTO>> BoosterDeactivate(int16_t id) override {
    sent.push_back("off " + std::to_string(id));
    Next();
    co_return std::make_shared<BoosterDTO>();
  }
  platform::async::Task<> RunRadarCancelFishing() override {
    sent.push_back("cancel");
    if (held) {
      auto answer = held->Task();
      co_await answer;
    }
    Next();
  }
  void Next() {
    if (outcomes.empty()) return;
    const auto outcome = outcomes.front();
    outcomes.erase(outcomes.begin());
    if (!outcome) throw Orvendal::Protocol::CustomOperations::OperationException<>("no code", std::nullopt);
    if (*outcome != 0) throw Orvendal::Protocol::CustomOperations::OperationException<>("refused", *outcome);
  }

  std::vector<std::optional<int16_t>> outcomes;
  std::vector<std::string> sent;
  // While set, a cancel waits for it to complete before its outcome.
  std::optional<platform::async::TaskCompletionSource<void>> held;
};

// Storage ids 1 to 5 of the types Weight to Luck, as the shipped table.
inline std::vector<BoosterRow> FiveRows() {
  return {{1, BoosterTypeEnum::Weight, "Weight"},
          {2, BoosterTypeEnum::Chance, "Chance"},
          {3, BoosterTypeEnum::Speed, "Speed"},
          {4, BoosterTypeEnum::Sonar, "Sonar"},
          {5, BoosterTypeEnum::Luck, "Luck"}};
}

}  // namespace game::features::cards::testing
