#pragma once
// Stand-in for the localisation service: the texts of the tutorial text
// table by key, and the identity lookup of plain keys.
#include <string>

namespace game::stand_ins {

class LocalisationDataProvider {
 public:
  virtual ~LocalisationDataProvider() = default;
  // The text of `key`; throws for a key the table does not know.
  virtual std::string GetTutorialText(const std::string& key) const = 0;
  virtual std::string GetLocalisedKey(const std::string& key) const { return key; }
};

}  // namespace game::stand_ins
