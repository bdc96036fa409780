/*
 * Pairs the plain and protected stores, moving the protected names across on construction and
 * clearing both on request.
 */
#include "game/networking/local_preferences.h"

namespace game::networking {

LocalPreferences::LocalPreferences(std::shared_ptr<platform::storage::IPreferences> plain,
                                   std::shared_ptr<platform::storage::IProtectedStore> protectedStore)
    : plain_(std::move(plain)), protected_(std::move(protectedStore)) {
  // Goes through the members because the parameters are already moved from.
  platform::storage::MovePreferencesToProtectedStore(*plain_, *protected_, ProtectedNames);
}

void LocalPreferences::DeleteAll() {
  plain_->DeleteAll();
  // Entries are deleted by name, so a new protected key must join ProtectedNames.
  for (std::string_view name : ProtectedNames) protected_->Delete(name);
  plain_->Save();
}

}  // namespace game::networking
