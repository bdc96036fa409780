#pragma once
// The star-progress badge of the success screen: the player's stars against
// the stars of the next milestone of the star track, counting up by one as
// each earned star lands on its icon.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"

namespace platform::engine {
class Transform;
}
namespace platform::ui {
class Animator;
class Text;
}  // namespace platform::ui

namespace game::ui {

class FishingResultFABadge final : public platform::engine::Component {
 public:
  static constexpr const char* ShowState = "Show";
  static constexpr const char* HideState = "Hide";

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _starProgressText;
  std::shared_ptr<platform::engine::Transform> _starIcon;
  std::string _starProgressFormat = "{0}/{1}";
  std::shared_ptr<platform::ui::Animator> _animator;

  // Where the flying stars land.
  const std::shared_ptr<platform::engine::Transform>& StarIcon() const { return _starIcon; }
  int32_t CurrentStars() const { return _currentStars; }
  int32_t NextStepStars() const { return _nextStepStars; }
  bool IsShown() const { return _isShown; }

  void SetStarProgress(int32_t currentStars, int32_t nextStepStars);
  // Plays the show once; a shown badge stays as it is.
  void Show();
  // Plays the hide only on a shown badge.
  void HideAnimated();
  // The hidden end state at once, whatever the badge showed.
  void Hide();
  // One more star landed.
  void PlayCollisionEffect();

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void WriteText();

  int32_t _currentStars = 0;
  int32_t _nextStepStars = 0;
  bool _isShown = false;
};

}  // namespace game::ui
