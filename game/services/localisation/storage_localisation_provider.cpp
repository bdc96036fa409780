/*
 * Reads texts from the balance grids, each through its grid's Instance, and holds no state of its
 * own. String keys pass through IdOf first and then share the id path.
 */
#include "game/services/localisation/storage_localisation_provider.h"

#include <utility>
#include <vector>

#include "game/services/localisation/localisation_keys.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/fish_tables_2.h"
#include "shared_model/storage/fish_tables_3.h"
#include "shared_model/storage/tutorial_tables_1.h"

namespace game::services::localisation {

namespace {

namespace Grids = ::Common::Storage::GridStorageItems;

// Only the escaped line break: a stored "\t" stays as written.
std::string WithLineBreaks(std::string text) {
  // The search resumes just behind the inserted break, so consecutive escapes are each replaced.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

std::string TutorialText(uint8_t id) { return WithLineBreaks(Grids::Tutorial::TutorialFishingGSI::Instance()->Get(id)->Text()); }

}  // namespace

// Compares exactly, case included.
uint8_t StorageLocalisationProvider::IdOf(std::string_view key) const {
  // A handful of look-ups a screen: the constant table serves as the map.
  for (const LocalisationKeyRow& row : LocalisationKeyRows)
    if (row.Key == key) return row.Id;
  throw platform::KeyNotFoundException("The given key '" + std::string(key) + "' was not present in the dictionary.");
}

std::string StorageLocalisationProvider::GetTutorialLocalisationText(std::string_view key) const { return TutorialText(IdOf(key)); }

std::string StorageLocalisationProvider::GetTutorialLocalisationText(uint8_t id) const {
  if (id == 0) return "Not found";
  return TutorialText(id);
}

// Unlike the text look-up by id, this has no special answer for 0, which no key maps to.
int32_t StorageLocalisationProvider::GetTutorialHintPriority(std::string_view key) const {
  return Grids::Tutorial::TutorialFishingGSI::Instance()->Get(IdOf(key))->Priority();
}

// Rows with coefficients 1, 2 and 1.5 come out as 2, 1.5, 1.
Orvendal::Types::Dictionary<float, std::string> StorageLocalisationProvider::GetFishRarityTexts() const {
  // Highest coefficient first, placed row by row in table order: of two rows
  // with one coefficient, the first keeps it.
  std::vector<std::pair<float, std::string>> ordered;
  for (const auto& [rarity, row] : Grids::FishRarityTextGSI::Instance()->Values()) {
    const float coefficient = row->ComboPointsCoeffDone();
    auto at = ordered.begin();
    while (at != ordered.end() && at->first > coefficient) ++at;
    // The scan stopped at the first entry that is not greater, so an equal coefficient can only be
    // here.
    if (at != ordered.end() && at->first == coefficient) continue;
    ordered.insert(at, {coefficient, row->Text()});
  }
  Orvendal::Types::Dictionary<float, std::string> texts;
  // Moves the texts out of the sorted list, which is not used afterwards.
  for (auto& [coefficient, text] : ordered) texts.try_emplace(coefficient, std::move(text));
  return texts;
}

// The grid's key is a pair of set and index. Rows of other sets are skipped, and an unknown set
// gives an empty dictionary.
Orvendal::Types::Dictionary<uint8_t, std::string> StorageLocalisationProvider::GetTensionHints(int16_t wellDoneTextId) const {
  Orvendal::Types::Dictionary<uint8_t, std::string> hints;
  for (const auto& [key, row] : Grids::WellDoneTextGSI::Instance()->Values())
    if (key.WellDoneTextId == wellDoneTextId) hints.try_emplace(key.Index, row->Text());
  return hints;
}

}  // namespace game::services::localisation
