/*
 * Turns chest enums and records into text and works out a chest's state and remaining time from
 * its stored end second and the game clock. State is a stored value that UpdateState refreshes,
 * while SecondsLeft reads the clock at each call once an end time is set. The two can therefore
 * disagree until UpdateState runs again.
 */
#include "game/player_state/chest_records.h"

#include <algorithm>

#include <fmt/format.h>

#include "libs/foundation/custom_date.h"

namespace game::player_state {

std::string ToString(ChestState state) {
  switch (state) {
    case ChestState::Empty: return "Empty";
    case ChestState::Available: return "Available";
    case ChestState::Waiting: return "Waiting";
    case ChestState::ReadyToOpen: return "ReadyToOpen";
    case ChestState::Opened: return "Opened";
    case ChestState::AccumulativeAvailable: return "AccumulativeAvailable";
    case ChestState::AccumulativeReadyToOpen: return "AccumulativeReadyToOpen";
  }
  return std::to_string(static_cast<int32_t>(state));
}

std::string ToString(ChestSource source) {
  switch (source) {
    case ChestSource::None: return "None";
    case ChestSource::ShopChest: return "ShopChest";
    case ChestSource::AcumalativeChest: return "AcumalativeChest";
    case ChestSource::DuelChest: return "DuelChest";
    case ChestSource::FreeChest: return "FreeChest";
    case ChestSource::QuestEventsRewardChest: return "QuestEventsRewardChest";
    case ChestSource::DailyChallengeChest: return "DailyChallengeChest";
    case ChestSource::CollectionsChests: return "CollectionsChests";
  }
  return std::to_string(static_cast<int32_t>(source));
}

std::string ChestData::AdAcceleration::ToString() const {
  // Doubled braces are how fmt prints a literal brace. A missing LastAccelerated leaves its place
  // blank.
  return fmt::format("AdAcceleration {{ LastAccelerated = {0}, AccelerationAmount = {1} }}",
                     LastAccelerated ? LastAccelerated->ToString() : std::string(), AccelerationAmount.ToString());
}

void ChestData::UpdateState() {
  // Any other state, Opened included, is recomputed below from the end time alone.
  if (State == ChestState::Empty) return;
  if (!AvailableAt) {
    State = ChestState::Available;
    return;
  }
  // The end second itself counts as ready: with AvailableAt 1000, clock 999 gives Waiting and 1000
  // gives ReadyToOpen.
  State = Orvendal::Common::CustomDate::Now() >= *AvailableAt ? ChestState::ReadyToOpen : ChestState::Waiting;
}

std::optional<platform::DateTime> ChestData::AvailableAtDateTime() const {
  if (!AvailableAt) return std::nullopt;
  return Orvendal::Common::CustomDate::DateTimeFromSeconds(*AvailableAt);
}

platform::TimeSpan ChestData::CurrentUnlockTimeSpan() const {
  return platform::TimeSpan::FromSeconds(CurrentTotalUnlockTime);
}

int32_t ChestData::SecondsLeft() const {
  if (!AvailableAt) return CurrentTotalUnlockTime;
  // Widened: an end time and a clock far apart do not wrap.
  const int64_t left = static_cast<int64_t>(*AvailableAt) - Orvendal::Common::CustomDate::Now();
  // End 1000 at clock 1010 gives -10, raised to 0. The upper bound keeps the narrowing cast in
  // range.
  return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

std::string ChestData::ToString() const {
  // The namespace must be spelled out because the member ToString hides the free functions of that
  // name.
  return fmt::format("Chest {0}. {1}. {2}. seconds:{3}", Id, player_state::ToString(State), SpriteId.value_or(""),
                     SecondsLeft());
}

}  // namespace game::player_state
