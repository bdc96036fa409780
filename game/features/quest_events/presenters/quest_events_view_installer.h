#pragma once
// The location scene's part of the quest events screen: the screen's root
// view, served for popup QuestEvents, with its chapters and progress views
// on the same object, and the three presenters tied to the root view's
// life cycle: once it has shown, the chapters, the track and then the
// screen open; when it starts hiding they close in the same order. The view
// is laid out by the screen's layout builder and injected by the
// sub-container that serves it.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::features::quest_events {

class QuestEventsView;

// On a scene object, run with InstallInto(the location scene's container).
class QuestEventsViewInstaller final : public platform::engine::MonoInstaller {
 public:
  // Required; an empty field fails the build with its name.
  std::shared_ptr<QuestEventsView> _questEventsView;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_questEventsView); }
};

}  // namespace game::features::quest_events
