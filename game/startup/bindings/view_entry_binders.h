#pragma once
// Shorthands of the screens' bindings: view entries' data and systems bound
// without their cross-scene providers, a page's system and data from its
// factory.
#include "game/ui/mvpd_static_extensions.h"
#include "platform/di/di_container.h"

namespace game::startup::bindings {

template <class... T>
void BindViewEntriesData(platform::di::DiContainer& container) {
  (ui::MvpdStaticExtensions::BindViewEntryData<T>(container, false), ...);
}
template <class... T>
void BindViewEntriesSystems(platform::di::DiContainer& container) {
  (ui::MvpdStaticExtensions::BindViewEntrySystem<T>(container, false), ...);
}
template <class TSystem, class TData>
void BindPageFromFactory(platform::di::DiContainer& container) {
  ui::MvpdStaticExtensions::BindPageDataAndSystemFromFactory<TSystem, TData>(container, false, false);
}

}  // namespace game::startup::bindings
