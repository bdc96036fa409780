#pragma once
// The star counter inside the resources bar: the player's stars on a
// label, a button that reveals a star reward, an info button that opens the
// star page, the animated reward stars and a short glow when a flying star
// hits the bar. A switch of the global configuration decides whether it is
// shown at all.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "game/networking/activatable.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace game::networking {
class IGlobalConfig;
class IGlobalConfigBalancingProvider;
}  // namespace game::networking
namespace game::player_state {
class UserInventory;
}

namespace game::ui {

class BaseViewController;

// The ids under which the scene binds the star and experience pages for the
// bars that open them.
inline constexpr char StarTutorialScreenId[] = "StarTutorialScreen";
inline constexpr char ExpTutorialScreenId[] = "ExpTutorialScreen";

class StarsBar final : public platform::engine::Component,
                       public networking::IActivatable,
                       public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* ShowStarTrigger = "Show";
  static constexpr const char* RevealRewardTrigger = "RevealReward";
  static constexpr const char* EndlessShaking = "EndlessShaking";
  // Seconds of game time the collision glow stays after the last hit.
  static constexpr float CollisionEffectSeconds = 2;

  StarsBar() = default;
  // A copy (Instantiate) starts with no listeners and no services.
  StarsBar(const StarsBar& other);
  ~StarsBar() override;

  // Editor-set.
  std::shared_ptr<platform::engine::GameObject> _collisionEffect;
  std::shared_ptr<platform::ui::Text> _progressLabel;
  std::shared_ptr<platform::ui::Animator> _rewardStarsAnimator;
  std::shared_ptr<platform::ui::Button> _revealRewardButton;
  std::shared_ptr<platform::ui::Button> _infoButton;
  std::shared_ptr<platform::engine::RectTransform> StartIconRect;

  bool CollisionEffectInProgress = false;
  // Empty until cached.
  std::optional<platform::engine::Vector3> ShownStarsIconPosition;
  platform::Event<> OnTapStar;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // The star page is any view whose Show opens it. Hides the bar at once
  // when the configuration does not allow it.
  void Construct(std::shared_ptr<player_state::UserInventory> userInventory,
                 std::shared_ptr<BaseViewController> starTutorialScreenController,
                 std::shared_ptr<networking::IGlobalConfigBalancingProvider> gameBalancingProvider);

  bool Allowed() const;
  // 0 below step 1, else the step's StarsForNextStep.
  static int32_t GetStarsForStep(int32_t stepIndex);
  // The step of the star track the bar presents, and the maximum it shows;
  // 0 and 0: the bar shows the player's whole count.
  int32_t PresentingStep() const { return 0; }
  int32_t MaxStars() const;
  int32_t CurrentProgress() const { return _currentProgress; }

  void DisableIfNotAllowed();
  // Shown only when allowed.
  void Activate() override;
  void Deactivate() override;
  void UpdateStarsProgress();
  // "count/maximum", or the count alone when there is no maximum.
  void UpdateStarsVisual();
  // Re-reads the count; on an active bar the glow stays until
  // CollisionEffectSeconds after the last hit.
  void PlayCollisionEffect();
  // Allowed: shows the reward stars (on an active bar) and keeps the action
  // for the reveal. Not allowed: runs the action at once and keeps nothing.
  void PlayRewardEffect(std::function<void()> onRevealReward);
  void RevealReward();
  // The reveal animation's event: runs the kept action, which stays kept.
  void RevealExploded();
  // The reward stars' clip events, when they play on the bar's own object.
  void OnAnimationEvent(std::string_view functionName) override;
  void StartEndlessShaking();
  void StopEndlessShaking();
  void ShowInfoScreen();
  // After the current frame, the star icon's world position.
  platform::async::Task<> CacheShowStarsIconPosition();

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine HideCollisionEffectLater();
  void SetTrigger(const char* trigger);

  std::shared_ptr<networking::IGlobalConfig> _globalConfig;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<BaseViewController> _starTutorialScreenController;
  int32_t _currentProgress = 0;
  std::function<void()> _onRevealAction;
  platform::engine::RoutineHandle _lastCollisionEffect;
};

}  // namespace game::ui
