#include "game/services/localisation/storage_localisation_provider.h"

#include <algorithm>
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
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

std::string TutorialText(uint8_t id) { return WithLineBreaks(Grids::Tutorial::TutorialFishingGSI::Instance()->Get(id)->Text()); }

}  // namespace

StorageLocalisationProvider::StorageLocalisationProvider() {
  for (const LocalisationKeyRow& row : LocalisationKeyRows) _localisationKeysConverter.emplace(row.Key, row.Id);
}

uint8_t StorageLocalisationProvider::IdOf(std::string_view key) const {
  const auto found = _localisationKeysConverter.find(key);
  if (found == _localisationKeysConverter.end())
    throw platform::KeyNotFoundException("The given key '" + std::string(key) + "' was not present in the dictionary.");
  return static_cast<uint8_t>(found->second);
}

std::string StorageLocalisationProvider::GetTutorialLocalisationText(std::string_view key) const { return TutorialText(IdOf(key)); }

std::string StorageLocalisationProvider::GetTutorialLocalisationText(uint8_t id) const {
  if (id == 0) return "Not found";
  return TutorialText(id);
}

int32_t StorageLocalisationProvider::GetTutorialHintPriority(std::string_view key) const {
  return Grids::Tutorial::TutorialFishingGSI::Instance()->Get(IdOf(key))->Priority();
}

Orvendal::Types::Dictionary<float, std::string> StorageLocalisationProvider::GetFishRarityTexts() const {
  std::vector<std::shared_ptr<Grids::FishRarityTextGRSI>> rows;
  for (const auto& [rarity, row] : Grids::FishRarityTextGSI::Instance()->Values()) rows.push_back(row);
  // Stable: rows of one coefficient keep their table order, and the first is kept.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->ComboPointsCoeffDone() > b->ComboPointsCoeffDone(); });
  Orvendal::Types::Dictionary<float, std::string> texts;
  for (const auto& row : rows) texts.try_emplace(row->ComboPointsCoeffDone(), row->Text());
  return texts;
}

Orvendal::Types::Dictionary<uint8_t, std::string> StorageLocalisationProvider::GetTensionHints(int16_t wellDoneTextId) const {
  Orvendal::Types::Dictionary<uint8_t, std::string> hints;
  for (const auto& [key, row] : Grids::WellDoneTextGSI::Instance()->Values())
    if (key.WellDoneTextId == wellDoneTextId) hints.try_emplace(key.Index, row->Text());
  return hints;
}

}  // namespace game::services::localisation
