#include "game/features/quest_events/views/quest_events_views_layout.h"

#include <string>

#include "game/features/quest_events/views/async_image.h"
#include "game/features/quest_events/views/quest_events_button_view.h"
#include "game/ui/widgets/tween_widgets.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;

std::shared_ptr<engine::GameObject> UiObject(const std::string& name, engine::Transform* parent, bool active = true) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  object->SetActive(active);
  return object;
}

template <class T>
std::shared_ptr<T> PartOn(const std::string& name, engine::Transform* parent, bool active = true) {
  return UiObject(name, parent, active)->template AddComponent<T>();
}

std::shared_ptr<AsyncImage> AsyncImageOn(const std::string& name, engine::Transform* parent) {
  auto object = UiObject(name, parent);
  object->AddComponent<widgets::Image>();
  return object->AddComponent<AsyncImage>();
}

}  // namespace

std::shared_ptr<QuestEventsButtonView> BuildQuestEventsButtonLayout(engine::Transform* parent) {
  // Filled while inactive: the view connects its button when it wakes.
  auto root = UiObject(QuestEventsButtonObjectName, parent, false);
  auto* at = &root->transform();
  auto view = root->AddComponent<QuestEventsButtonView>();
  view->_button = root->AddComponent<widgets::Button>();
  view->_animator = root->AddComponent<widgets::Animator>();
  view->_eventBackground = AsyncImageOn("Background", at);
  view->_eventIcon = AsyncImageOn("Icon", at);
  view->_eventName = PartOn<widgets::Text>("EventName", at);
  view->_timerPrefix = PartOn<widgets::Text>("TimerPrefix", at);
  auto timer = PartOn<ui::TimerView>("Timer", at, false);
  timer->_timerText = timer->gameObject().AddComponent<widgets::Text>();
  view->_timer = timer;
  view->_redDotParent = UiObject("RedDotParent", at)->GetComponent<engine::RectTransform>();
  root->SetActive(true);
  return view;
}

}  // namespace game::features::quest_events
