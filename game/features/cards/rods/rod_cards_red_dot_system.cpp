/*
 * Maintains two sets of rod ids to be marked for the player: newly unlocked rods and unlocked rods
 * with an affordable upgrade. The first survives restarts through local preferences and changes
 * through SetNewRods, which saves before it publishes. The second is not stored: it is computed at
 * construction and then follows the upgradeable rods view.
 */
#include "game/features/cards/rods/rod_cards_red_dot_system.h"

#include <charconv>
#include <limits>

#include "platform/engine/log_console.h"
#include "platform/storage/preferences.h"
#include "game/networking/local_preferences.h"

namespace game::features::cards {

std::vector<int16_t> RodCardsRedDotSystem::LocalStorage::Read(const platform::storage::IPreferences& preferences) {
  std::vector<int16_t> ids;
  // A missing key means no new rods, which matches Write: it deletes the key for an empty list.
  if (!preferences.HasKey(Key)) return ids;
  const std::string text = preferences.GetString(Key);
  size_t start = 0;
  while (start <= text.size()) {
    // Without a further comma, find returns npos, which is clamped to the text's length. For
    // "3,12" the pieces are "3" and "12"; start then becomes 5, past the length of 4, and the loop
    // ends.
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string_view piece(text.data() + start, end - start);
    int16_t id = 0;
    const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The number must fill the whole piece and fit 16 bits, so "12x" and "40000" are both refused.
    // A bad piece is logged and skipped, and the ids around it are still read.
    if (error == std::errc() && last == piece.data() + piece.size() && !piece.empty())
      ids.push_back(id);
    else
      platform::engine::EngineLog::LogWarning("[RodCardsRedDotSystem] A stored rod id is unreadable: '" + std::string(piece) + "'");
    start = end + 1;
  }
  return ids;
}

void RodCardsRedDotSystem::LocalStorage::Write(platform::storage::IPreferences& preferences, const std::vector<int16_t>& ids) {
  if (ids.empty()) {
    preferences.DeleteKey(Key);
  } else {
    std::string text;
    for (const auto id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    preferences.SetString(Key, text);
  }
  preferences.Save();
}

RodCardsRedDotSystem::RodCardsRedDotSystem(std::shared_ptr<LocationRodCardsData> locationRodCardsData,
                                           std::shared_ptr<UpgradeableRodsData> upgradeableRodsData,
                                           std::shared_ptr<networking::LocalPreferences> preferences)
    : _locationRodCardsData(std::move(locationRodCardsData)),
      _upgradeableRodsData(std::move(upgradeableRodsData)),
      _preferences(std::move(preferences)) {
  const auto stored = LocalStorage::Read(Preferences());
  // Set directly, not through SetNewRods, as these ids have just come from storage.
  _newUnlockedRods.SetValue(RodIdSet(stored.begin(), stored.end()));
  RodIdSet upgradeable;
  _upgradeableRodsData->LocationUpgradeableRods().ForEach([&upgradeable](const int16_t& id, const RodCardPtr& rod) {
    // The upgradeable view does not look at the lock, so locked rods have to be left out here and
    // in onAdded.
    if (!rod->ItemLocked) upgradeable.insert(id);
  });
  _upgradeableRods.SetValue(upgradeable);
  // No handler for additions: a rod that enters the area is not new by that alone. One that leaves
  // the area loses its mark, in storage too.
  _locationRodsObserver = std::make_unique<RodObserver>(
      _locationRodCardsData->CurrentLocationRods(), nullptr,
      [this](const int16_t& id, const RodCardPtr&) {
        auto ids = _newUnlockedRods.Get();
        ids.erase(id);
        SetNewRods(std::move(ids));
      },
      [this](const int16_t& id, const RodCardPtr& oldRod, const RodCardPtr& newRod) {
        // Only the step from locked to unlocked marks a rod as new; a level change on an unlocked
        // rod does not.
        if (!oldRod->ItemLocked || newRod->ItemLocked) return;
        auto ids = _newUnlockedRods.Get();
        ids.insert(id);
        SetNewRods(std::move(ids));
      });
  const auto onAdded = [this](const int16_t& id, const RodCardPtr& rod) {
    if (rod->ItemLocked) return;
    auto ids = _upgradeableRods.Get();
    ids.insert(id);
    _upgradeableRods.SetValue(std::move(ids));
  };
  _upgradeableRodsObserver = std::make_unique<RodObserver>(_upgradeableRodsData->LocationUpgradeableRods(), onAdded,
                                                           [this](const int16_t& id, const RodCardPtr&) {
                                                             auto ids = _upgradeableRods.Get();
                                                             ids.erase(id);
                                                             _upgradeableRods.SetValue(std::move(ids));
                                                           });
}

platform::storage::IPreferences& RodCardsRedDotSystem::Preferences() const {
  return _preferences->Plain();
}

void RodCardsRedDotSystem::SetNewRods(RodIdSet ids) {
  // Has to run before the next line, which moves the ids away. Listeners to the property thus find
  // storage already up to date.
  LocalStorage::Write(Preferences(), std::vector<int16_t>(ids.begin(), ids.end()));
  _newUnlockedRods.SetValue(std::move(ids));
}

// An id that is not marked leaves the set as it was, though storage is still written.
void RodCardsRedDotSystem::SetRodShown(int16_t rodId) {
  auto ids = _newUnlockedRods.Get();
  ids.erase(rodId);
  SetNewRods(std::move(ids));
}

void RodCardsRedDotSystem::Dispose() {
  // Ends the two observers only; both sets keep their last values.
  if (_locationRodsObserver) _locationRodsObserver->Dispose();
  if (_upgradeableRodsObserver) _upgradeableRodsObserver->Dispose();
}

}  // namespace game::features::cards
