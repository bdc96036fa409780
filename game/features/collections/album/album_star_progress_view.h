#pragma once
// The album's star progress: the player's stars against the next milestone
// as a text and a bar, and the milestone lit while a star-step reward
// waits. Not the star progress screen's view.
#include <memory>
#include <string>

#include "platform/engine/game_object.h"

namespace platform::ui {
class Slider;
class Text;
}  // namespace platform::ui
namespace game::features::collections::star_progress {
class RewardsMilestoneIndicator;
}

namespace game::features::collections::album {

class StarProgressView final : public platform::engine::Component {
 public:
  StarProgressView() = default;
  StarProgressView(const StarProgressView& other)
      : Component(other),
        _starSlider(other._starSlider),
        _starsText(other._starsText),
        _milestoneIndicator(other._milestoneIndicator) {}

  // Set in the layout.
  std::shared_ptr<platform::ui::Slider> _starSlider;
  std::shared_ptr<platform::ui::Text> _starsText;
  std::shared_ptr<star_progress::RewardsMilestoneIndicator> _milestoneIndicator;

  void Initialize(const std::string& progressText, float progressValue, bool reached);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::collections::album
