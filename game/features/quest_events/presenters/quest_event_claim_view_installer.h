#pragma once
// The location scene's part of the end-of-event claim popup: its presenter,
// made at once, over the popup's single view, which is also served for popup
// QuestEventsRewards. The view is laid out by BuildQuestEventClaimLayout and
// injected by the sub-container that serves it.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::features::quest_events {

class QuestEventClaimView;

// On a scene object, run with InstallInto(the location scene's container).
class QuestEventClaimViewInstaller final : public platform::engine::MonoInstaller {
 public:
  // Required; an empty field fails the build with its name.
  std::shared_ptr<QuestEventClaimView> _questEventClaimView;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_questEventClaimView); }
};

}  // namespace game::features::quest_events
