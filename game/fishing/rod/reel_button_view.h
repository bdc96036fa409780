#pragma once
// The reel button as the player sees it: its icon set per mode (idle,
// rolling, low tension, power move), the press animation, the handle that
// follows the reel angle, the upward swipe that completes the power move,
// the caption under it and the glow of its plain-button mode. The input
// itself is the reel input controller's; CastButtonInstaller binds the
// views and the input into the scene.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/fishing/pulling/reel_caption.h"
#include "game/ui/model_view_controllers.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class RectTransform;
class Sprite;
}  // namespace platform::engine
namespace platform::ui {
class Animator;
class Image;
class ParticleSystem;
}  // namespace platform::ui
namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::fishing::pulling {
class ReelInputController;
struct ReelDragDelta;
}  // namespace game::fishing::pulling

namespace game::fishing {

class IGameRod;
class IGameRodProvider;
class IGameReelData;
class IGameReelModel;
class ReelSettings;

struct CastButtonModeSprites {
  std::shared_ptr<platform::engine::Sprite> InnerIcon;
  std::shared_ptr<platform::engine::Sprite> OuterIcon;
  std::shared_ptr<platform::engine::Sprite> Handle;
};

class ReelButtonController final : public ui::BaseViewController {
 public:
  static constexpr const char* kPressed = "Pressed";
  static constexpr const char* kPressTriggered = "PressTriggered";

  ReelButtonController() = default;
  ReelButtonController(const ReelButtonController&) = delete;
  ~ReelButtonController() override;

  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<platform::engine::RectTransform> _rect;
  std::shared_ptr<platform::engine::RectTransform> _reelHandle;
  std::shared_ptr<platform::ui::ParticleSystem> _powerMoveUiEffects;
  float _handleFollowingRate = 0.5f;
  float _maxDeltaPosY = 300;
  float _swipeGestureLengthMultiplier = 1;
  CastButtonModeSprites _idleModeSprites;
  CastButtonModeSprites _rollingModeSprites;
  CastButtonModeSprites _lowTensionModeSprites;
  CastButtonModeSprites _powerMoveModeSprites;
  std::shared_ptr<platform::ui::Image> _powerUp;
  std::shared_ptr<platform::ui::Image> _innerIcon;
  std::shared_ptr<platform::ui::Image> _outerIcon;
  std::shared_ptr<platform::ui::Image> _handle;

  void Construct(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                 std::shared_ptr<pulling::ReelInputController> reelInputController, std::shared_ptr<ReelSettings> reelSettings,
                 std::shared_ptr<IGameRodProvider> rodProvider);
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

  void RodChanged(const std::shared_ptr<IGameRod>& rod);
  void CheckForLowTensionMode(float tension);
  // Both do nothing until a rod is loaded.
  void UpdateRotation();
  void ApplyRotation();
  void RotateHandle(float angleDelta);
  void PlayUiEffectsOnPowerMove();
  void ToggleLowTensionMode(bool value);
  bool LowTensionModeBlocked() const { return _lowTensionModeBlocked; }
  // The cached resting height; 0 until read.
  float StartRectY() const { return _startRectY; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Apply(const CastButtonModeSprites& sprites);
  void SetNormalSprites();
  void SetRollingSprites();
  void SetLowTensionSprites();
  void SetPowerMoveSprites();
  bool PowerMoveMode() const;
  float RestingY();
  void MoveToRest();
  void SetReelMode();
  void SetButtonMode();
  void OnPowerMoveToggled(bool value);
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerDrag(const pulling::ReelDragDelta& delta);
  platform::engine::Routine BlockLowTension();
  void Unsubscribe();

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<ReelSettings> _reelSettings;
  std::shared_ptr<pulling::ReelInputController> _reelInputController;
  std::shared_ptr<IGameReelModel> _reelModel;
  std::shared_ptr<IGameReelData> _reelData;
  std::shared_ptr<IGameRodProvider> _rodProvider;
  std::vector<platform::DisposablePtr> _disposables;
  std::vector<platform::DisposablePtr> _inputSubscriptions;
  float _startRectY = 0;
  bool _lowTensionModeBlocked = false;
  bool _pressed = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

using pulling::ReelButtonTextType;

// The caption under the button: one text object per type.
class ReelButtonTextController final : public ui::SimpleModelViewController<ReelButtonTextType> {
 public:
  std::shared_ptr<platform::engine::GameObject> _throwText;
  std::shared_ptr<platform::engine::GameObject> _holdText;
  std::shared_ptr<platform::engine::GameObject> _tapText;
  std::shared_ptr<platform::engine::GameObject> _pullText;
  std::shared_ptr<platform::engine::GameObject> _letGoText;

  void Construct(std::shared_ptr<ReelSettings> reelSettings) { _reelSettings = std::move(reelSettings); }
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

  using ui::SimpleModelViewController<ReelButtonTextType>::UpdateModel;
  // The same type twice toggles nothing.
  void UpdateModel(ReelButtonTextType type) override;
  // The fight's tension rule (pulling::CaptionForTension).
  void CheckForTension(float tension, float tapThreshold);
  // The caption of a fight frame (pulling::FightCaption): Pull while a power
  // move is available or running, else the tension rule.
  void ShowFightCaption(const player_state::FishingStateModel& state);
  ReelButtonTextType CurrentMode() const { return _currentMode; }

 protected:
  void Awake() override;

 private:
  std::shared_ptr<ReelSettings> _reelSettings;
  std::map<ReelButtonTextType, std::shared_ptr<platform::engine::GameObject>> _texts;
  ReelButtonTextType _currentMode = ReelButtonTextType::None;
};

// Shown while the button is a plain button or power-move mode is on.
class CastButtonGlowController final : public platform::engine::Component {
 public:
  CastButtonGlowController() = default;
  CastButtonGlowController(const CastButtonGlowController&) = delete;
  ~CastButtonGlowController() override;
  void Construct(std::shared_ptr<pulling::ReelInputController> reelInputController);
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

 private:
  std::vector<platform::DisposablePtr> _subscriptions;
};

// Binds the button's views and its input into the scene container; the
// views take their dependencies once the container has resolved.
class CastButtonInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<ReelButtonController> _reelButtonController;
  std::shared_ptr<ReelButtonTextController> _reelButtonTextController;
  std::shared_ptr<CastButtonGlowController> _castButtonGlowController;
  std::shared_ptr<pulling::ReelInputController> _reelInputController;
  void InstallBindings() override;
};

}  // namespace game::fishing
