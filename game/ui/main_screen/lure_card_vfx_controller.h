#pragma once
// The progress effect of a lure card revealed from a chest: the card's small
// bar fades in at the old share of the copies an upgrade needs, fills to the
// new share under a glow, a label greets a card the player did not own, and
// a full bar starts the card's upgradeable animation. The sequence runs on
// the card: a card that goes inactive ends it, opaque and without glow.
#include <memory>

#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"

namespace platform::engine {
class RectTransform;
class Transform;
}
namespace platform::ui {
class Animator;
class Image;
class Text;
}  // namespace platform::ui
namespace game::networking {
class ILocalisationDataProvider;
}

namespace game::ui {

class LureCardVFXController final : public platform::engine::Component {
 public:
  static constexpr const char* LureUpgradeTriggerHash = "LureUpgradeable";
  static constexpr const char* NewLureTriggerHash = "NewCard";
  static constexpr const char* NewRodText = "new rod";
  static constexpr const char* NewLureText = "new lure";

  LureCardVFXController() = default;
  LureCardVFXController(const LureCardVFXController& other);

  // Set in the layout.
  std::shared_ptr<platform::engine::RectTransform> _progressBar;
  std::shared_ptr<platform::ui::Image> _progressFill;
  std::shared_ptr<platform::ui::Image> _progressBarGlow;
  std::shared_ptr<platform::ui::Text> _newCardText;
  std::shared_ptr<platform::ui::Animator> _cardAnimator;
  float _showDuration = 0.3f;
  float _progressAnimDuration = 0.6f;
  float _maxProgressBarGlowAlpha = 1;
  // Animation progress 0..1 to a 0..1 factor of the glow's opacity.
  platform::engine::AnimationCurve _progressBarGlowAlphaAnimationCurve = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisation) { _localisation = std::move(localisation); }

  // The progresses are shares of the copies an upgrade needs (1: enough);
  // nothing on a card that is not active in the scene.
  void PlaySequence(bool isRod, bool isNew, float prevProgress, float newProgress);
  // The fill fully transparent, its colour kept.
  void HideProgressBar();
  bool IsPlaying() const { return _sequence.IsRunning(); }

 protected:
  void Start() override;
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine Sequence(bool isRod, bool isNew, float prevProgress, float newProgress);
  // A bar stretched over its parent shows `progress` of it, clamped to 0..1.
  void SetProgress(float progress);
  void SetFillAlpha(float alpha);
  void SetGlowAlpha(float alpha);
  void SetGlowActive(bool active);

  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  // The bar's parent, taken when the component starts.
  std::shared_ptr<platform::engine::RectTransform> _progressBarParent;
  platform::engine::RoutineHandle _sequence;
};

// The effect as a lure card lays it out, under the card: "LureCardVFX"
// with the card's animator, the bar of `barSize` whose fill area stretches
// over it, the glow (inactive) and the new-card label.
std::shared_ptr<LureCardVFXController> BuildLureCardVFXLayout(platform::engine::Transform& card, platform::engine::Vector2 barSize);

}  // namespace game::ui
