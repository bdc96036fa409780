/*
 * Keeps the player's reward markers in step with the star track and fish tables. Marking adds to
 * the player's list and to the delta together, and taking removes from the list and reports the
 * deletion, so the client can follow the same changes. A marker is known by its type and id alone.
 * Duplicates are checked only against markers still held, so a claimed one could be added again;
 * the callers' sense of "first time" guards against that.
 */
#include "tools/local_server/collection_rules.h"

#include <algorithm>

#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/item_tables_4.h"

namespace LocalServer {

namespace {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;
using Delta = Common::Protocol::Data::ChangePropertiesDTO;

constexpr int16_t kStepStars = static_cast<int16_t>(Enums::PersonalItemType::StepStars);

// A marker already held changes neither the player nor the delta. The optional lists are created
// only when there is something to put in them.
void AddMarker(PlayerState& state, const Data::AchievementDTO& marker, Delta& delta) {
  if (HoldsMarker(state, marker)) return;
  if (!state.Achievements) state.Achievements.emplace();
  state.Achievements->push_back(marker);
  if (!delta.AchievementsAdded) delta.AchievementsAdded.emplace();
  delta.AchievementsAdded->push_back(marker);
}

bool SameMarker(const Data::AchievementDTO& a, const Data::AchievementDTO& b) {
  return a.Type == b.Type && a.AchievementId == b.AchievementId;
}

}  // namespace

// Counts rows rather than stopping at the first unreached one, so the order of the table does not
// matter. With thresholds 5, 12 and 20, 13 stars reach two rows and give step 3; 4 stars give step
// 1.
int32_t StarStepOf(int32_t stars) {
  int32_t reached = 0;
  for (const auto& [key, row] : Grids::UserStarProgressionGSI::Instance()->Values())
    if (row && row->StarsForNextStep() <= stars) ++reached;
  return 1 + reached;
}

void MarkStarSteps(PlayerState& state, ItemChanges& items, std::optional<int32_t> before, int32_t after, Delta& delta) {
  const auto& track = Grids::UserStarProgressionGSI::Instance();
  for (const auto& [key, row] : track->Values()) {
    if (!row) continue;
    const int32_t threshold = row->StarsForNextStep();
    // Only thresholds crossed by this change count. With thresholds 5, 12 and 20 on rows 1 to 3,
    // going from 4 to 13 stars marks steps 2 and 3. Without `before`, each threshold up to `after`
    // counts, even one of 0.
    const bool reachedNow = threshold <= after && !(before && threshold <= *before);
    std::shared_ptr<Grids::UserStarProgressionGRSI> next;
    // The last row has no row after it and so marks nothing. The limit on the key keeps key + 1
    // within int16_t for the cast.
    if (reachedNow && key < INT16_MAX && track->TryGet(static_cast<int16_t>(key + 1), next) && next)
      AddMarker(state, {Enums::AchievementType::StepStars, static_cast<int16_t>(key + 1)}, delta);
  }
  items.Set(Enums::ItemType::Personal, kStepStars, StarStepOf(after));
}

// Does not check that this catch is the first; the caller must, or a claimed reward would be
// marked again. A fish without a row or with an empty list gets no marker, so no empty claim is
// left waiting.
void MarkFirstCatch(PlayerState& state, int16_t fishId, Delta& delta) {
  const std::optional<std::vector<Structs::ItemValue>> rewards = FirstCatchRewards(fishId);
  if (rewards && !rewards->empty()) AddMarker(state, {Enums::AchievementType::NewUnlockedFish, fishId}, delta);
}

bool HoldsMarker(const PlayerState& state, const Data::AchievementDTO& marker) {
  if (!state.Achievements) return false;
  return std::any_of(state.Achievements->begin(), state.Achievements->end(),
                     [&](const Data::AchievementDTO& held) { return SameMarker(held, marker); });
}

// Without the marker, neither the player nor the delta changes. The early return also ensures that
// the optional list exists before it is dereferenced.
void TakeMarker(PlayerState& state, const Data::AchievementDTO& marker, Delta& delta) {
  if (!HoldsMarker(state, marker)) return;
  std::erase_if(*state.Achievements, [&](const Data::AchievementDTO& held) { return SameMarker(held, marker); });
  if (!delta.AchievementsDeleted) delta.AchievementsDeleted.emplace();
  delta.AchievementsDeleted->push_back(marker);
}

std::optional<std::vector<Structs::ItemValue>> StarStepRewards(int16_t stepId) {
  std::shared_ptr<Grids::UserStarProgressionGRSI> row;
  if (!Grids::UserStarProgressionGSI::Instance()->TryGet(stepId, row) || !row) return std::nullopt;
  return row->Rewards();
}

// An empty list and nullopt differ: the first means a known fish without rewards, the second an
// unknown fish.
std::optional<std::vector<Structs::ItemValue>> FirstCatchRewards(int16_t fishId) {
  std::shared_ptr<Grids::FishGRSI> row;
  if (!Grids::FishGSI::Instance()->TryGet(Structs::ItemTypeItemId(Enums::ItemType::Fish, fishId), row) || !row)
    return std::nullopt;
  return row->Rewards();
}

}  // namespace LocalServer
