#pragma once
// The texts the game keeps in balance tables of their own rather than in the
// localisation table: tutorial and hint texts with their priorities, the
// texts that name a catch by its combo coefficient, and the tension hints of
// a hint set. Each is read in the store's current language.
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/serializer/collection_types.h"

namespace game::services::localisation {

class StorageLocalisationProvider {
 public:
  static constexpr std::string_view English = "EN";

  // The text of the key's row with each escaped "\n" a line break; a key
  // without a row id throws KeyNotFoundException.
  std::string GetTutorialLocalisationText(std::string_view key) const;
  // "Not found" for id 0, without reading the table.
  std::string GetTutorialLocalisationText(uint8_t id) const;
  int32_t GetTutorialHintPriority(std::string_view key) const;
  // Coefficient to text, highest coefficient first; of two rows with one
  // coefficient the first in table order.
  Orvendal::Types::Dictionary<float, std::string> GetFishRarityTexts() const;
  // The hint set's index to text in table order, the first of two rows with one index.
  Orvendal::Types::Dictionary<uint8_t, std::string> GetTensionHints(int16_t wellDoneTextId) const;

 private:
  // The key's row id from the key table (localisation_keys.h).
  uint8_t IdOf(std::string_view key) const;
};

}  // namespace game::services::localisation
