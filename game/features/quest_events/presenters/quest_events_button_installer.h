#pragma once
// The hub's part of the main screen's quest events button: the laid-out
// button (BuildQuestEventsButtonLayout) served as the button's face and
// ticked every frame, its presenter and the hub's dimming around it, both
// made at once.
#include <memory>

#include "game/ui/hub_faces.h"

namespace game::features::quest_events {

class QuestEventsButtonView;

class QuestEventsButtonInstaller final : public ui::HubButtonInstallerBase {
 public:
  // Required; an empty field fails the install with its name.
  std::shared_ptr<QuestEventsButtonView> _questEventsButtonView;

  void Install(platform::di::DiContainer& container) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_questEventsButtonView); }
};

}  // namespace game::features::quest_events
