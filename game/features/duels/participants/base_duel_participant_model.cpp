/*
 * Holds what both sides of a duel share: a points processor picked by duel kind, the chosen lure
 * and the standing. The accessors forward to the processor and fall back to constants while there
 * is none. InitializePoints must run before throws are credited, since AddPoints drops entries
 * without a processor; Reset returns the side to that empty state.
 */
#include "game/features/duels/participants/base_duel_participant_model.h"

#include <algorithm>

#include "game/features/duels/points/master_points_processor.h"
#include "game/features/duels/points/simple_points_processor.h"
#include "game/player_state/user_inventory.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/numbers_extensions.h"

namespace game::features::duels {

namespace {
// The accessors return references, so the fallbacks need static lifetime. A reference taken before
// InitializePoints stays on these constants and never sees the processor's values.
const platform::reactive::ReactiveProperty<int32_t> NoCount{0};
const platform::reactive::ReactiveProperty<PointsEntry> NoEntry{PointsEntry{}};
const AvailableFishesMap NoFishes;
}  // namespace

PointsEntry EntryOfThrow(const DuelRodThrowDTO& action) {
  return PointsEntry(action.FishId, action.RodId, Quellbay::Utils::NumbersExtensions::RoundToInt(action.Points),
                     action.Boosters.value_or(BoosterTypeEnum::None), false);
}

BaseDuelParticipantModel::BaseDuelParticipantModel(std::shared_ptr<player_state::IUserInventoryReader> inventory,
                                                   std::shared_ptr<const services::balancing::GameBalancingProvider> balancing)
    : _inventory(std::move(inventory)), _balancing(std::move(balancing)) {}

BaseDuelParticipantModel::~BaseDuelParticipantModel() = default;

int32_t BaseDuelParticipantModel::DuelFishCount() const { return _points ? _points->DuelFishCount().Value() : 0; }
const IntView& BaseDuelParticipantModel::FishCountProperty() const { return _points ? _points->FishCount() : NoCount; }
const IntView& BaseDuelParticipantModel::TotalPointsProperty() const { return _points ? _points->TotalPoints() : NoCount; }
const EntryView& BaseDuelParticipantModel::LastCaughtFish() const { return _points ? _points->LastCaughtFish() : NoEntry; }
const AvailableFishesMap& BaseDuelParticipantModel::AvailableFishes() const {
  return _points ? _points->AvailableFishes() : NoFishes;
}

void BaseDuelParticipantModel::InitializePoints(DuelType duelType) {
  // Empty when no opponent is set yet, and the processor is given it only here, so SetOpponent
  // comes first. Weak, so that the two sides do not keep each other alive.
  const std::weak_ptr<BaseDuelParticipantModel> opponent = std::dynamic_pointer_cast<BaseDuelParticipantModel>(_opponent.lock());
  if (duelType == DuelType::Master) {
    _points = std::make_shared<MasterPointsProcessor>(*_inventory, _balancing, opponent);
  } else {
    _points = std::make_shared<SimplePointsProcessor>(opponent);
  }
}

void BaseDuelParticipantModel::AddPoints(PointsEntry entry) {
  if (_points) _points->AddPoints(std::move(entry));
}

// The link to the opponent is left in place.
void BaseDuelParticipantModel::Reset() {
  _points = nullptr;
  _selectedLureIdProperty.SetValue(0);
  _winningProperty.SetValue(BattleState::Draw);
}

void BaseDuelParticipantModel::ProcessPastActions(const std::vector<DuelRodThrowDTO>& actions) { ReplayPastActions(actions); }

size_t BaseDuelParticipantModel::ReplayPastActions(const std::vector<DuelRodThrowDTO>& actions) {
  if (actions.empty()) return 0;
  const double now = Orvendal::Common::CustomDate::RealNow();
  std::vector<const DuelRodThrowDTO*> ordered;
  ordered.reserve(actions.size());
  for (const auto& action : actions) ordered.push_back(&action);
  // Stable, so throws with equal start times keep their given order and the returned count fits a
  // list sorted the same way.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const DuelRodThrowDTO* a, const DuelRodThrowDTO* b) { return a->StartTime < b->StartTime; });
  // With ends at 4, 12 and 11 in start order and now at 11, the second throw stops the loop: one
  // has passed and the third waits.
  size_t passed = 0;
  for (const DuelRodThrowDTO* action : ordered) {
    // Later throws wait for the live replay, even those already over.
    if (now < action->EndTime) break;
    // A throw that was not completed counts as passed but earns nothing.
    ++passed;
    if (action->IsCompleted) AddPoints(EntryOfThrow(*action));
  }
  return passed;
}

}  // namespace game::features::duels
