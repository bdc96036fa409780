#pragma once
// The set-up factories' one rule: a family that derives its data once does so
// when the store has synced, or at once when it already has, and only then;
// the subscription does not keep the family alive.
#include <memory>

#include "libs/game_utils/app_events_data.h"

namespace game::services::balancing {

template <class T>
std::shared_ptr<T> SetUpWhenStorageSynced(startup::AppEventsData& appEventsData, std::shared_ptr<T> family, void (T::*setUp)()) {
  appEventsData.OnStorageSynced.SubscribeOrCall([weak = std::weak_ptr<T>(family), setUp] {
    if (const auto alive = weak.lock()) ((*alive).*setUp)();
  }, true);
  return family;
}

}  // namespace game::services::balancing
