#pragma once
// Localised texts from a table a test fills; a key it lacks fails as the
// real provider's lookup does.
#include <map>
#include <string>

#include "game/networking/localisation_data_provider.h"
#include "platform/system/exceptions.h"

namespace game::networking::testing {

class TableTexts final : public ILocalisationDataProvider {
 public:
  explicit TableTexts(std::map<std::string, std::string> texts = {}) : texts(std::move(texts)) {}
  std::string GetTutorialText(const std::string& key) const override {
    const auto found = texts.find(key);
    if (found == texts.end()) throw platform::KeyNotFoundException(key);
    return found->second;
  }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
  std::map<std::string, std::string> texts;
};

}  // namespace game::networking::testing
