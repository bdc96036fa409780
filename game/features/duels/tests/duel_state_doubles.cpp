/*
 * Filters a call log by prefix and answers each chest flight request by logging it, keeping the
 * chest object and handing out a new flight.
 */
#include "game/features/duels/tests/duel_state_doubles.h"

#include "platform/engine/transform.h"

namespace game::features::duels::testing {

CallLog Starting(const CallLog& log, const std::string& prefix) {
  CallLog found;
  for (const auto& line : log)
    if (line.starts_with(prefix)) found.push_back(line);
  return found;
}

// The icon is a bare object with a RectTransform, enough for code that needs its place on screen.
RecordingResultChest::RecordingResultChest(CallLog& log) : icon(platform::engine::GameObject::Create("ResultChestIcon")), _log(log) {
  icon->AddComponent<platform::engine::RectTransform>();
}

std::shared_ptr<ui::IFlyingItemHandler> RecordingFlights::FlyChestToChestSlot(const ui::ChestToChestSlotFlyMechanicsParams& params) {
  _log.push_back("Fly chest to slot " + std::to_string(params.DestinationSlot) + " variant " +
                 std::to_string(static_cast<int>(params.EffectConfigVariant)));
  // Both lists grow together: flown[i] travels on flights[i].
  flown.push_back(params.ChestToFly);
  flights.push_back(std::make_shared<TestFlight>());
  return flights.back();
}

}  // namespace game::features::duels::testing
