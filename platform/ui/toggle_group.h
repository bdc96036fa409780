#pragma once
// Toggles that exclude each other, as tabs do: turning one on turns the
// others of the group off.
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/ui/widgets.h"

namespace platform::ui {

class ToggleGroup final : public engine::Component {
 public:
  ToggleGroup() = default;
  // A copy (Instantiate) keeps its toggles and listens to them when it wakes.
  ToggleGroup(const ToggleGroup& other) : Component(other), toggles(other.toggles) {}
  ~ToggleGroup() override;

  // Set in the layout, before the group wakes.
  std::vector<std::shared_ptr<Toggle>> toggles;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override {
    for (auto& toggle : toggles) map.Remap(toggle);
  }

 private:
  void TurnedOn(const Toggle& chosen);
  void Release();

  std::vector<DisposablePtr> subscriptions_;
};

}  // namespace platform::ui
