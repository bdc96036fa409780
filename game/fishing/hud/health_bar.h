#pragma once
// The fish's health bar: it floats over the hooked fish, fills and colours
// by the remaining health, shows the health as a number, and pops a damage
// number styled by the fight's power stage. HealthBarMover keeps it over the
// fish on screen and scales it with the fish's distance.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/player_state/fishing_state_model.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"
#include "platform/ui/gradient.h"

namespace platform::engine {
class Camera;
class RectTransform;
}  // namespace platform::engine
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui
namespace game::fishing {
class Area;
}  // namespace game::fishing
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::fishing {

using player_state::PowerStage;

struct DamageLevel {
  PowerStage Intesity = PowerStage::Min;
  platform::engine::Color Color = platform::engine::Color::white();
  float Scale = 1;
};

class HealthBarSettings final {
 public:
  platform::ui::Gradient HealthGradient;
  std::vector<DamageLevel> DamageLevels;
  float MaxShowDamageTime = 1;
  float TopOffset = 100;
  float ScaleFactor = 1;
  float PerspectiveFactor = 2;
  platform::engine::AnimationCurve DamageTextAnimationCurve;
  platform::engine::AnimationCurve HealthTextAnimationCurve;
  platform::engine::Vector2 DamageTextAnimationPositionDelta;
  float DamageTextAnimationTargetScale = 0;
  float DamageTextAnimationTargetAlpha = 0;
  float HealthTextAnimationTargetScale = 1.5f;

  // Designer JSON with the field names (without the underscore); an absent
  // value keeps its default, one of the wrong kind is a FormatException
  // naming it, and so is a second damage level for one stage.
  static std::shared_ptr<HealthBarSettings> FromJson(const nlohmann::json& values);
};

class HealthBar final : public ui::BaseViewController {
 public:
  static constexpr const char* kDamageFormat = "- {0}";
  static constexpr const char* kZeroDamageFormat = "{0}";

  std::shared_ptr<platform::ui::Image> _fill;
  std::shared_ptr<platform::ui::Text> _healthText;
  std::shared_ptr<platform::ui::Text> _damageText;
  std::shared_ptr<HealthBarSettings> _settings;

  // The settings the layout gives win over the container's.
  void Construct(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager, std::shared_ptr<HealthBarSettings> settings);
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

  void Initialize();
  void SetMaxHealth(int32_t max);
  void ApplyDamage(int32_t newHealth, PowerStage intensity);
  int32_t Health() const { return _health; }
  bool AnimatingDamage() const { return _animatingDamage; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Create();
  void CaptureOriginals();
  void UpdateBar();
  void ShowDamage(int32_t damage, PowerStage intensity);
  void ResetDamageNumber();
  const DamageLevel* LevelOf(PowerStage stage);

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  int32_t _health = 0;
  int32_t _maxHealth = 0;
  std::shared_ptr<platform::engine::RectTransform> _damageTextRectTransform;
  std::shared_ptr<platform::engine::RectTransform> _healthTextRectTransform;
  std::shared_ptr<platform::ui::CanvasGroup> _damageTextCanvasGroup;
  platform::engine::Vector2 _damageTextOriginalPosition;
  float _damageTextOriginalScale = 0;
  float _damageTextScaleMultiplier = 1;
  float _damageTextOriginalAlpha = 0;
  float _healthTextOriginalScale = 0;
  bool _animatingDamage = false;
  platform::engine::RoutineHandle _damageRoutine;
  bool _hasDamageRoutine = false;
  std::map<PowerStage, DamageLevel> _damageLevelsDictionary;
  std::vector<PowerStage> _reportedStages;
};

class HealthBarMover final : public ui::BaseViewController {
 public:
  std::shared_ptr<platform::engine::RectTransform> _canvasRect;
  std::shared_ptr<platform::engine::Camera> _camera;
  std::shared_ptr<Area> _fishingArea;
  std::shared_ptr<HealthBarSettings> _settings;

  void Construct(std::shared_ptr<HealthBarSettings> settings) {
    if (!_settings) _settings = std::move(settings);
  }
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

  // Keeps the bar over `worldPosition` inside the canvas; a point behind the
  // camera (viewport depth 0 or less) leaves the scale as it was.
  void Move(platform::engine::Vector3 worldPosition);
  float ReferenceDistanceForMaxScale() const { return _referenceDistanceForMaxScale; }

 protected:
  void Start() override;

 private:
  float _referenceDistanceForMaxScale = 20;
};

// On the fish bait object, which the pulling state keeps at the hook.
class FishBaitController final : public platform::engine::Component {
 public:
  platform::engine::Vector3 Position() const;

 protected:
  void Awake() override;

 private:
  platform::engine::Transform* _transform = nullptr;
};

class FishHealthBarInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<HealthBarMover> _healthBarMover;
  std::shared_ptr<HealthBar> _healthBar;
  void InstallBindings() override;
};

}  // namespace game::fishing
