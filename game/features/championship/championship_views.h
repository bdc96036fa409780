#pragma once
// The championship screen's views as its presenters drive them: the root
// view of the popup, the target fishes, the leaderboard and the tutorial
// view with its two hint texts. Headless they keep what they were told.
#include <memory>
#include <string>

#include "game/features/championship/screens/championship_screen_views.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/transform.h"

namespace game::features::championship {

class ChampionshipTutorialView : public ui::BaseViewController {
 public:
  ChampionshipTutorialView() = default;
  ChampionshipTutorialView(const ChampionshipTutorialView& other)
      : ui::BaseViewController(other),
        TargetsRect(other.TargetsRect),
        LeaderboardRect(other.LeaderboardRect),
        _targetsText(other._targetsText),
        _leaderboardText(other._leaderboardText) {}

  virtual void SetTargetsHintText(const std::string& text);
  virtual void SetLeaderboardHintText(const std::string& text);
  virtual void SetHintsVisibility(bool targets, bool leaderboard);

  // Editor-set: the rectangles of the two hint texts.
  std::shared_ptr<platform::engine::RectTransform> TargetsRect;
  std::shared_ptr<platform::engine::RectTransform> LeaderboardRect;
  std::shared_ptr<platform::ui::Text> _targetsText;
  std::shared_ptr<platform::ui::Text> _leaderboardText;

  std::string TargetsHintText, LeaderboardHintText;
  bool TargetsHintShown = false, LeaderboardHintShown = false;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::championship
