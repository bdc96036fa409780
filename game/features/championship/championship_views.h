#pragma once
// The championship screen's views as its presenters drive them: the root
// view of the popup, the target fishes, the leaderboard and the tutorial
// view with its two hint texts. Headless they keep what they were told.
#include <memory>
#include <string>

#include "game/ui/view_controllers.h"
#include "platform/engine/transform.h"

namespace game::features::championship {

class ChampionshipsView : public ui::BaseViewController {};
class ChampionshipMultiTargetsView : public ui::BaseViewController {};
class ChampionshipPlayersView : public ui::BaseViewController {};

class ChampionshipTutorialView : public ui::BaseViewController {
 public:
  virtual void SetTargetsHintText(const std::string& text) { TargetsHintText = text; }
  virtual void SetLeaderboardHintText(const std::string& text) { LeaderboardHintText = text; }
  virtual void SetHintsVisibility(bool targets, bool leaderboard) {
    TargetsHintShown = targets;
    LeaderboardHintShown = leaderboard;
  }

  // Editor-set: the rectangles of the two hint texts.
  std::shared_ptr<platform::engine::RectTransform> TargetsRect;
  std::shared_ptr<platform::engine::RectTransform> LeaderboardRect;

  std::string TargetsHintText, LeaderboardHintText;
  bool TargetsHintShown = false, LeaderboardHintShown = false;
};

}  // namespace game::features::championship
