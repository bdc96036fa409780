#include "game/startup/bindings/quest_events_bindings.h"

#include "game/features/quest_events/quest_events_installer.h"
#include "game/stand_ins/red_dot_targets.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindQuestEvents(di::DiContainer& container) {
  container.Install<features::quest_events::QuestEventsInstaller>();
}

namespace {
// The hub's quest-events button until the quest events bring theirs: a
// named rectangle of its own, which a click raises Clicked on.
class QuestEventsButtonStandIn final : public si::IQuestEventsButtonView {
 public:
  QuestEventsButtonStandIn() : _object(platform::engine::GameObject::Create("QuestEventsButton")) {
    Rect = _object->AddComponent<platform::engine::RectTransform>().get();
  }

 private:
  std::shared_ptr<platform::engine::GameObject> _object;
};
}  // namespace

void BindQuestEventsScene(di::DiContainer& container) {
  container.Bind<si::IQuestEventsButtonView>().To<QuestEventsButtonStandIn>().AsSingle();
}

}  // namespace game::startup::bindings
