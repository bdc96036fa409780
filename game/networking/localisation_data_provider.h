#pragma once
// The two texts of the localisation that the request pipeline reads: the
// popups' texts by key, and fixed texts shown as written. The localisation
// sits above this module and implements it.
#include <string>

namespace game::networking {

class ILocalisationDataProvider {
 public:
  virtual ~ILocalisationDataProvider() = default;
  // The text of `key`; throws KeyNotFoundException for a key the localisation does not know.
  virtual std::string GetTutorialText(const std::string& key) const = 0;
  // `key` itself: a fixed text is not looked up.
  virtual std::string GetLocalisedKey(const std::string& key) const = 0;
};

}  // namespace game::networking
