#pragma once
// The fish collections and album subsystem in the project container: the
// collection rewards, the fish collections and the achievements.
#include "platform/di/di_container.h"

namespace game::startup::bindings {

#if ORV_DEVELOPER_TOOLS
// The developer settings of the debug fish collections, kept in the
// preference store as integers (the flag: nonzero is on); never shipped data.
inline constexpr const char* MockFishCollectionsEnabledKey = "MockFishCollections._enabled";
inline constexpr const char* MockFishCollectionsLocationIndexKey = "MockFishCollections._locationIndex";
inline constexpr const char* MockFishCollectionsFishIndexKey = "MockFishCollections._fishIndex";
#endif

// Its settings assets: the debug fish collections, in developer builds only.
void BindCollectionsSettings(platform::di::DiContainer& container);
void BindCollections(platform::di::DiContainer& container);

}  // namespace game::startup::bindings
