#pragma once
// Turns the shown 3D item about its vertical axis while the player drags
// across it: one degree per pixel of horizontal movement, no inertia, no
// limit and no return to a rest angle.
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

class Item3dRotator final : public platform::engine::Component {
 public:
  Item3dRotator() = default;
  // A copy (Instantiate) starts with no listeners.
  Item3dRotator(const Item3dRotator& other)
      : Component(other), _eventTrigger(other._eventTrigger), _itemHolder(other._itemHolder), _enabled(other._enabled) {}

  platform::Event<> BeginDrag;

  void Awake() override {
    if (!_eventTrigger) return;
    _eventTrigger->triggers.push_back(
        {platform::ui::EventTriggerType::Drag, [this](platform::ui::PointerEventData& data) { OnDrag(data); }});
    _eventTrigger->triggers.push_back(
        {platform::ui::EventTriggerType::BeginDrag, [this](platform::ui::PointerEventData& data) { OnBeginDrag(data); }});
  }

  void OnDrag(const platform::ui::PointerEventData& data) {
    if (!_enabled || !_itemHolder) return;
    // About the downward axis: a drag to the right turns the item leftwards seen from above.
    _itemHolder->SetLocalRotation(_itemHolder->localRotation() *
                                  platform::engine::Quaternion::AngleAxis(data.delta.x, {0, -1, 0}));
  }
  void OnBeginDrag(const platform::ui::PointerEventData&) {
    if (_enabled) BeginDrag.Invoke();
  }

  // Editor-set.
  std::shared_ptr<platform::ui::EventTrigger> _eventTrigger;
  std::shared_ptr<platform::engine::Transform> _itemHolder;
  bool _enabled = true;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_eventTrigger);
    map.Remap(_itemHolder);
  }
};

}  // namespace game::features::cards_menu
