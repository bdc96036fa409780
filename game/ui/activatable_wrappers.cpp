/*
 * Wrappers that pass a switch call on, to one scene object's SetActive or to each element of a
 * list. Both only hold shared pointers and keep no on/off state of their own, so repeated calls
 * are passed on again.
 */
#include "game/ui/activatable_wrappers.h"

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace game::ui {

ActivatableMonoWrapper::ActivatableMonoWrapper(std::shared_ptr<platform::engine::GameObject> gameObject)
    : _gameObject(std::move(gameObject)) {}

ActivatableMonoWrapper::ActivatableMonoWrapper(platform::engine::Transform& transform)
    : _gameObject(platform::engine::SharedOf(transform.gameObject())) {}

void ActivatableMonoWrapper::Activate() { _gameObject->SetActive(true); }
void ActivatableMonoWrapper::Deactivate() { _gameObject->SetActive(false); }

CompositeActivatebleWrapper::CompositeActivatebleWrapper(std::shared_ptr<const Items> activatables)
    : _activatables(std::move(activatables)) {}

// The array moves into a list that this wrapper alone holds, so both constructors feed the same
// loops.
CompositeActivatebleWrapper::CompositeActivatebleWrapper(Items activatables)
    : _activatables(std::make_shared<const Items>(std::move(activatables))) {}

void CompositeActivatebleWrapper::Activate() {
  // An exception from one element ends the loop and leaves the later ones unswitched.
  for (const auto& item : *_activatables) item->Activate();
}
void CompositeActivatebleWrapper::Deactivate() {
  for (const auto& item : *_activatables) item->Deactivate();
}

}  // namespace game::ui
