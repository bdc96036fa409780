/*
 * Holds the non-template helpers of the provider templates: the error for a fruitless search and
 * the warning for a failed preload.
 */
#include "game/services/dynamic_assets/asset_provider_base.h"

#include "libs/foundation/log.h"

namespace game::services::dynamic_assets {

platform::KeyNotFoundException AssetNotFound(const AssetIdentifier& identifier) {
  std::string repositories;
  // The separator precedes every name but the first; no repositories give "[]".
  for (size_t i = 0; i < identifier.Repositories.size(); ++i)
    repositories += (i ? ", " : "") + identifier.Repositories[i];
  return platform::KeyNotFoundException("Was not able to load asset [" + identifier.Asset + "] from repositories [" +
                                        repositories + "]");
}

void WarnPreloadFailure(const std::exception_ptr& error) { Orvendal::Logger::Log::Warn(error); }

}  // namespace game::services::dynamic_assets
