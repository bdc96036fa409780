#pragma once
// Keeps, for each element that can be switched on and off, the owners that
// want it on, so an element shown by several screens stays on until the last
// of them lets it go. Any scene module can track an element through the
// scene's one service.
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/networking/activatable.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"

namespace game::ui {

using networking::IActivatable;

// An owner is any object, told apart from others by its address only.
using ActivatableOwner = std::shared_ptr<const void>;
using ActivatableOwners = std::unordered_set<ActivatableOwner>;

class IActivatableTrackerService {
 public:
  virtual ~IActivatableTrackerService() = default;
  // Switches the element on (also when it is on already) and adds `owner`.
  virtual void TrackActivatable(const std::shared_ptr<IActivatable>& instance, const ActivatableOwner& owner) = 0;
  // Removes `owner`; the element is switched off once no owner is left, and
  // also when it was never tracked.
  virtual void UntrackActivatable(const std::shared_ptr<IActivatable>& instance, const ActivatableOwner& owner) = 0;
};

class IActivatableTrackerManager {
 public:
  virtual ~IActivatableTrackerManager() = default;
  // None for an element never tracked.
  virtual std::optional<ActivatableOwners> GetOwners(const std::shared_ptr<IActivatable>& instance) const = 0;
  // Every element ever tracked, owners or not, in the order first tracked.
  virtual std::vector<std::shared_ptr<IActivatable>> GetTrackingItems() const = 0;
  // Forgets the element's owners and switches it off.
  virtual void CleanTracking(const std::shared_ptr<IActivatable>& instance) = 0;
};

class ActivatableTrackerService final : public IActivatableTrackerService, public IActivatableTrackerManager {
 public:
  using Dependencies = platform::di::Deps<>;

  void TrackActivatable(const std::shared_ptr<IActivatable>& instance, const ActivatableOwner& owner) override;
  void UntrackActivatable(const std::shared_ptr<IActivatable>& instance, const ActivatableOwner& owner) override;
  std::optional<ActivatableOwners> GetOwners(const std::shared_ptr<IActivatable>& instance) const override;
  std::vector<std::shared_ptr<IActivatable>> GetTrackingItems() const override;
  void CleanTracking(const std::shared_ptr<IActivatable>& instance) override;

 private:
  ActivatableOwners* Find(const IActivatable* instance);

  // The elements in the order first tracked, each with its owners; an
  // element stays once tracked.
  std::vector<std::pair<std::shared_ptr<IActivatable>, ActivatableOwners>> _trackingItems;
  std::unordered_map<const IActivatable*, std::size_t> _index;
};

// Cleans every tracked element in order. The walk runs over a copy of the
// list, so an element's switch may track others; the first failure ends it
// and is passed on, the elements after it untouched.
void CleanAll(IActivatableTrackerManager& manager);

// The scene's one tracker, under both of its faces.
class ActivatableTrackerServiceInstaller final : public platform::di::Installer {
 public:
  using Dependencies = platform::di::Deps<>;
  void InstallBindings() override;
};

}  // namespace game::ui
