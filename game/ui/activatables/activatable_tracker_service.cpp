/*
 * Counts owners per element with a set, so one owner tracking twice still counts once and needs a
 * single release. Elements sit in a list that only grows, and a map from raw pointer to list
 * position finds them; since nothing is removed, positions stay valid and the listed shared
 * pointers keep the map's keys alive.
 */
#include "game/ui/activatables/activatable_tracker_service.h"

namespace game::ui {

// The result points into the list, so use it before anything is appended, which may move the
// entries.
ActivatableOwners* ActivatableTrackerService::Find(const IActivatable* instance) {
  const auto found = _index.find(instance);
  return found == _index.end() ? nullptr : &_trackingItems[found->second].second;
}

void ActivatableTrackerService::TrackActivatable(const std::shared_ptr<IActivatable>& instance, const ActivatableOwner& owner) {
  instance->Activate();
  if (auto* owners = Find(instance.get())) {
    owners->insert(owner);
    return;
  }
  // The size before the append is the new element's position: with two tracked, the third gets 2.
  _index.emplace(instance.get(), _trackingItems.size());
  _trackingItems.emplace_back(instance, ActivatableOwners{owner});
}

void ActivatableTrackerService::UntrackActivatable(const std::shared_ptr<IActivatable>& instance, const ActivatableOwner& owner) {
  if (auto* owners = Find(instance.get())) {
    owners->erase(owner);
    // With owners A and B, releasing A returns here; releasing B goes on to switch off.
    if (!owners->empty()) return;
  }
  instance->Deactivate();
}

std::optional<ActivatableOwners> ActivatableTrackerService::GetOwners(const std::shared_ptr<IActivatable>& instance) const {
  const auto found = _index.find(instance.get());
  if (found == _index.end()) return std::nullopt;
  return _trackingItems[found->second].second;
}

std::vector<std::shared_ptr<IActivatable>> ActivatableTrackerService::GetTrackingItems() const {
  std::vector<std::shared_ptr<IActivatable>> items;
  items.reserve(_trackingItems.size());
  for (const auto& [item, owners] : _trackingItems) items.push_back(item);
  return items;
}

void ActivatableTrackerService::CleanTracking(const std::shared_ptr<IActivatable>& instance) {
  if (auto* owners = Find(instance.get())) owners->clear();
  instance->Deactivate();
}

void CleanAll(IActivatableTrackerManager& manager) {
  for (const auto& item : manager.GetTrackingItems()) manager.CleanTracking(item);
}

void ActivatableTrackerServiceInstaller::InstallBindings() {
  Container().Bind<IActivatableTrackerService, IActivatableTrackerManager>().To<ActivatableTrackerService>().AsSingle();
}

}  // namespace game::ui
