/*
 * Draws a fish's health, animates the number of each hit and keeps the bar near a point in the
 * world. FromJson checks the designer values first; HealthBar and HealthBarMover then read them on
 * every change. Damage flows from ApplyDamage through ShowDamage into a tween that moves, scales
 * and fades the text, and ResetDamageNumber returns it to the resting values taken by
 * CaptureOriginals. Construct and Awake both prepare the bar through Create, so either may come
 * first, but settings must be present before health is set.
 */
#include "game/fishing/hud/health_bar.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/view_injection.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/fishing/scene/location_anchors.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/tween_callbacker.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::fishing {

using platform::engine::Vector2;
using platform::engine::Vector3;
using Orvendal::Logger::Log;

namespace {

// The order must match the values of PowerStage, since the table is read both ways: StageName
// indexes it by stage, and FromJson turns a position back into a stage.
constexpr const char* kStageNames[] = {"Min", "Low", "Medium", "High", "Max"};

// A value outside the table, including a negative one that becomes huge as size_t, gives "unknown"
// instead of reading past the end.
const char* StageName(PowerStage stage) {
  const auto index = static_cast<size_t>(stage);
  return index < std::size(kStageNames) ? kStageNames[index] : "unknown";
}

// Replaces the first {0} only. The format must contain one: without it the position is npos and
// replace throws.
std::string Formatted(const char* format, int32_t value) {
  std::string text = format;
  const auto at = text.find("{0}");
  return text.replace(at, 3, std::to_string(value));
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The lower bound wins when a bar is larger than the canvas.
float ClampTo(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

void SetUniformScale(platform::engine::Transform& transform, float scale) { transform.SetLocalScale({scale, scale, scale}); }

// The shape is checked before any channel is read, and the indexing at the end relies on Refuse
// not returning. Channel values are not limited to a range.
platform::engine::Color ReadColor(const services::balancing::AssetReader& reader, const nlohmann::json& value, const std::string& at) {
  if (!value.is_array() || value.size() != 4) reader.Refuse(at, "four numbers (red, green, blue, alpha)");
  for (const auto& channel : value)
    if (!channel.is_number()) reader.Refuse(at, "four numbers (red, green, blue, alpha)");
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

}  // namespace

// Builds the path of each value as it descends, so a refusal names the exact spot, such as
// HealthBarSettings.DamageLevels[2].Intesity.
std::shared_ptr<HealthBarSettings> HealthBarSettings::FromJson(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("HealthBarSettings");
  const std::string at = "HealthBarSettings";
  if (!values.is_object()) reader.Refuse(at, "an object");
  auto settings = std::make_shared<HealthBarSettings>();
  reader.Float(values, "MaxShowDamageTime", at, settings->MaxShowDamageTime);
  reader.Float(values, "TopOffset", at, settings->TopOffset);
  reader.Float(values, "ScaleFactor", at, settings->ScaleFactor);
  reader.Float(values, "PerspectiveFactor", at, settings->PerspectiveFactor);
  reader.Float(values, "DamageTextAnimationTargetScale", at, settings->DamageTextAnimationTargetScale);
  reader.Float(values, "DamageTextAnimationTargetAlpha", at, settings->DamageTextAnimationTargetAlpha);
  reader.Float(values, "HealthTextAnimationTargetScale", at, settings->HealthTextAnimationTargetScale);
  settings->DamageTextAnimationCurve = reader.Curve(values, "DamageTextAnimationCurve", at);
  settings->HealthTextAnimationCurve = reader.Curve(values, "HealthTextAnimationCurve", at);
  // An absent key keeps the default offset, while a key that is present but malformed is refused.
  // The gradient and the damage levels follow the same rule.
  if (const auto delta = values.find("DamageTextAnimationPositionDelta"); delta != values.end()) {
    if (!delta->is_array() || delta->size() != 2 || !(*delta)[0].is_number() || !(*delta)[1].is_number())
      reader.Refuse(at + ".DamageTextAnimationPositionDelta", "two numbers");
    settings->DamageTextAnimationPositionDelta = {(*delta)[0].get<float>(), (*delta)[1].get<float>()};
  }
  if (const auto gradient = values.find("HealthGradient"); gradient != values.end()) {
    const std::string gradientAt = at + ".HealthGradient";
    if (!gradient->is_object()) reader.Refuse(gradientAt, "an object");
    std::vector<platform::ui::Gradient::ColorKey> colors;
    std::vector<platform::ui::Gradient::AlphaKey> alphas;
    if (const auto keys = gradient->find("colorKeys"); keys != gradient->end()) {
      if (!keys->is_array()) reader.Refuse(gradientAt + ".colorKeys", "an array");
      for (size_t i = 0; i < keys->size(); ++i) {
        const std::string keyAt = gradientAt + ".colorKeys[" + std::to_string(i) + "]";
        const auto& key = (*keys)[i];
        if (!key.is_object() || !key.contains("color")) reader.Refuse(keyAt, "an object with a color");
        // The time starts at 0 and is passed to the reader to be filled in; the colour, in
        // contrast, is required.
        platform::ui::Gradient::ColorKey made{ReadColor(reader, key["color"], keyAt + ".color"), 0};
        reader.Float(key, "time", keyAt, made.time);
        colors.push_back(made);
      }
    }
    if (const auto keys = gradient->find("alphaKeys"); keys != gradient->end()) {
      if (!keys->is_array()) reader.Refuse(gradientAt + ".alphaKeys", "an array");
      for (size_t i = 0; i < keys->size(); ++i) {
        const std::string keyAt = gradientAt + ".alphaKeys[" + std::to_string(i) + "]";
        if (!(*keys)[i].is_object()) reader.Refuse(keyAt, "an object");
        platform::ui::Gradient::AlphaKey made;
        reader.Float((*keys)[i], "alpha", keyAt, made.alpha);
        reader.Float((*keys)[i], "time", keyAt, made.time);
        alphas.push_back(made);
      }
    }
    // Once the gradient object is present it replaces the default as a whole, even if one or both
    // key lists are absent and therefore empty.
    settings->HealthGradient = platform::ui::Gradient(std::move(colors), std::move(alphas));
  }
  if (const auto levels = values.find("DamageLevels"); levels != values.end()) {
    if (!levels->is_array()) reader.Refuse(at + ".DamageLevels", "an array");
    for (size_t i = 0; i < levels->size(); ++i) {
      const std::string levelAt = at + ".DamageLevels[" + std::to_string(i) + "]";
      const auto& level = (*levels)[i];
      if (!level.is_object()) reader.Refuse(levelAt, "an object");
      DamageLevel made;
      const auto stage = level.find("Intesity");
      // A missing or non-text stage becomes an empty name, which matches no table entry and is
      // refused like an unknown one.
      const auto name = stage == level.end() || !stage->is_string() ? std::string() : stage->get<std::string>();
      const auto known = std::find(std::begin(kStageNames), std::end(kStageNames), name);
      if (known == std::end(kStageNames)) reader.Refuse(levelAt + ".Intesity", "a power stage (Min, Low, Medium, High, Max)");
      // The distance from the start of the table is the stage's value: "Medium" is at position 2
      // and becomes the stage with value 2.
      made.Intesity = static_cast<PowerStage>(known - std::begin(kStageNames));
      // Duplicates are refused here because the lookup built in Create keeps the first level for a
      // stage and would silently drop a later one.
      for (const auto& other : settings->DamageLevels)
        if (other.Intesity == made.Intesity) reader.Refuse(levelAt + ".Intesity", "a stage without a level yet");
      if (level.contains("Color")) made.Color = ReadColor(reader, level["Color"], levelAt + ".Color");
      reader.Float(level, "Scale", levelAt, made.Scale);
      settings->DamageLevels.push_back(made);
    }
  }
  return settings;
}

// The first non-null settings stay for good; a later call only swaps the coroutine manager. Create
// runs again here because Awake may have run before there were levels to index.
void HealthBar::Construct(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                          std::shared_ptr<HealthBarSettings> settings) {
  _coroutineManager = std::move(coroutineManager);
  if (!_settings) {
    _settings = std::move(settings);
    Create();
  }
}

void HealthBar::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  ui::BaseViewController::Inject(container, arguments);
  platform::engine::InjectMethod(*this, &HealthBar::Construct, container, arguments);
}

void HealthBar::Awake() {
  ui::BaseViewController::Awake();
  Create();
}

// Can run repeatedly: the lookup is cleared and rebuilt, and an existing canvas group is reused.
// Pointers returned earlier by LevelOf are invalid afterwards.
void HealthBar::Create() {
  _damageLevelsDictionary.clear();
  if (_settings)
    for (const auto& level : _settings->DamageLevels) _damageLevelsDictionary.emplace(level.Intesity, level);
  if (_damageText) {
    _damageTextRectTransform = _damageText->GetComponent<platform::engine::RectTransform>();
    _damageTextCanvasGroup = _damageText->GetComponent<platform::ui::CanvasGroup>();
    // The tween sets the alpha through this group without a null check, so one is added when the
    // text has none.
    if (!_damageTextCanvasGroup) _damageTextCanvasGroup = _damageText->gameObject().AddComponent<platform::ui::CanvasGroup>();
  }
  if (_healthText) _healthTextRectTransform = _healthText->GetComponent<platform::engine::RectTransform>();
}

void HealthBar::Start() {
  ui::BaseViewController::Start();
  CaptureOriginals();
}

// Must run while the texts are at rest, or a half-finished animation would become the new resting
// state. Only the x scale is stored, as the texts are scaled uniformly, and the resting alpha is
// set to 1 rather than read.
void HealthBar::CaptureOriginals() {
  if (!_damageTextRectTransform || !_healthTextRectTransform || !_damageTextCanvasGroup) Create();
  if (_damageTextRectTransform) {
    _damageTextOriginalPosition = _damageTextRectTransform->anchoredPosition();
    _damageTextOriginalScale = _damageTextRectTransform->localScale().x;
  }
  _damageTextOriginalAlpha = 1;
  if (_healthTextRectTransform) _healthTextOriginalScale = _healthTextRectTransform->localScale().x;
}

// Stops a running number before the reset, so that no later update moves the text away from its
// resting place.
void HealthBar::Initialize() {
  if (_hasDamageRoutine && _coroutineManager) _coroutineManager->TerminateCoroutine(_damageRoutine);
  _hasDamageRoutine = false;
  ResetDamageNumber();
}

// Also refills the bar: health becomes the new maximum, and a number still showing from earlier is
// removed.
void HealthBar::SetMaxHealth(int32_t max) {
  _maxHealth = max;
  ResetDamageNumber();
  _health = max;
  UpdateBar();
}

// Takes the health that remains, not the damage. With 100 before and 70 now, ShowDamage gets 30,
// so it must run before _health is overwritten. A Min hit moves the bar without a number.
// Unchanged health shows a zero, unless a number is already animating, which is then left to
// finish.
void HealthBar::ApplyDamage(int32_t newHealth, PowerStage intensity) {
  if (intensity != PowerStage::Min && (newHealth != _health || !_animatingDamage)) ShowDamage(_health - newHealth, intensity);
  _health = newHealth;
  UpdateBar();
}

void HealthBar::UpdateBar() {
  // A maximum of 0 gives an empty bar instead of a division by zero. The casts avoid integer
  // division: 30 of 120 gives 0.25, not 0. Only the fill and its colour use the limited fraction;
  // the text shows the health as it is.
  const float fraction = _maxHealth == 0 ? 0 : Clamp01(static_cast<float>(_health) / static_cast<float>(_maxHealth));
  _fill->SetFillAmount(fraction);
  _fill->SetColor(_settings->HealthGradient.Evaluate(fraction));
  // Plain health and a damage of zero share this format, so changing it affects both texts.
  _healthText->SetText(Formatted(kZeroDamageFormat, _health));
}

// Returns null when the settings lack the stage, and the caller must handle that. Each such stage
// is logged once per bar, as hits can repeat many times in a round.
const DamageLevel* HealthBar::LevelOf(PowerStage stage) {
  const auto found = _damageLevelsDictionary.find(stage);
  if (found != _damageLevelsDictionary.end()) return &found->second;
  if (std::find(_reportedStages.begin(), _reportedStages.end(), stage) == _reportedStages.end()) {
    _reportedStages.push_back(stage);
    Log::Error(std::string("The health bar settings have no damage level for the power stage ") + StageName(stage) + ".");
  }
  return nullptr;
}

void HealthBar::ShowDamage(int32_t damage, PowerStage intensity) {
  // A hidden bar starts no animation, but ApplyDamage still updates its health and fill.
  if (!gameObject().activeInHierarchy()) return;
  const Vector2 target = _damageTextOriginalPosition + _settings->DamageTextAnimationPositionDelta;
  if (_animatingDamage) {
    // The old routine has to end before the reset; otherwise it would go on writing position and
    // scale over those of the new number.
    if (_hasDamageRoutine && _coroutineManager) _coroutineManager->TerminateCoroutine(_damageRoutine);
    _hasDamageRoutine = false;
    ResetDamageNumber();
  }
  // Damage and stage are copied into the lambda because the tween keeps it beyond this call. The
  // bar itself is captured as a bare pointer and must still exist when the tween runs.
  auto onStart = [this, damage, intensity] {
    _animatingDamage = true;
    _damageText->gameObject().SetActive(true);
    // A stage without a level keeps the number in the text's own style.
    if (const auto* level = LevelOf(intensity)) {
      _damageText->SetColor(level->Color);
      _damageTextScaleMultiplier = level->Scale;
    } else {
      _damageTextScaleMultiplier = 1;
    }
    _damageText->SetText(Formatted(damage != 0 ? kDamageFormat : kZeroDamageFormat, damage));
  };
  // Blends from rest to target by the curve's value, held to 0..1. With a resting scale of 1, a
  // target of 2, a blend of 0.5 and a level scale of 1.5, the number is drawn at (1 + 0.5) * 1.5 =
  // 2.25. The level scale applies from the start, so at blend 0 the size is already 1.5.
  auto onUpdate = [this, target](float p) {
    const auto& settings = *_settings;
    const float a = Clamp01(settings.DamageTextAnimationCurve.Evaluate(p));
    _damageTextRectTransform->SetAnchoredPosition(_damageTextOriginalPosition + (target - _damageTextOriginalPosition) * a);
    SetUniformScale(*_damageTextRectTransform,
                    (_damageTextOriginalScale + (settings.DamageTextAnimationTargetScale - _damageTextOriginalScale) * a) *
                        _damageTextScaleMultiplier);
    _damageTextCanvasGroup->SetAlpha(_damageTextOriginalAlpha + (settings.DamageTextAnimationTargetAlpha - _damageTextOriginalAlpha) * a);
    // The health text follows its own curve, so it can swell and return while the number moves on.
    // The level scale does not affect it.
    const float b = Clamp01(settings.HealthTextAnimationCurve.Evaluate(p));
    SetUniformScale(*_healthTextRectTransform,
                    _healthTextOriginalScale + (settings.HealthTextAnimationTargetScale - _healthTextOriginalScale) * b);
  };
  auto routine = Quellbay::Utils::TweenCallbacker::Tween(onStart, onUpdate, [this] { ResetDamageNumber(); },
                                                          _settings->MaxShowDamageTime, Quellbay::Utils::EasingFunctions::Linear,
                                                          false);
  // Without a shared coroutine manager the component runs the routine itself.
  if (_coroutineManager) {
    _damageRoutine = _coroutineManager->RunCoroutine(std::move(routine));
  } else {
    _damageRoutine = StartRoutine(std::move(routine));
  }
  _hasDamageRoutine = true;
}

// Serves as both the tween's end and a general reset, so it must work at any time. The flag is
// cleared before the check for the text, so a bar without one does not stay marked as animating.
void HealthBar::ResetDamageNumber() {
  _animatingDamage = false;
  if (!_damageText) return;
  _damageText->gameObject().SetActive(false);
  _damageText->SetText("");
  // A zero counts as not captured yet, since SetMaxHealth or Initialize may come before Start.
  // Without this step the texts could be scaled to nothing or left fully transparent.
  if (_damageTextOriginalAlpha == 0 || _damageTextOriginalScale == 0 || _healthTextOriginalScale == 0) CaptureOriginals();
  if (_damageTextRectTransform) {
    _damageTextRectTransform->SetAnchoredPosition(_damageTextOriginalPosition);
    SetUniformScale(*_damageTextRectTransform, _damageTextOriginalScale);
  }
  if (_damageTextCanvasGroup) _damageTextCanvasGroup->SetAlpha(_damageTextOriginalAlpha);
  if (_healthTextRectTransform) SetUniformScale(*_healthTextRectTransform, _healthTextOriginalScale);
}

void HealthBarMover::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  ui::BaseViewController::Inject(container, arguments);
  platform::engine::InjectMethod(*this, &HealthBarMover::Construct, container, arguments);
}

void HealthBarMover::Start() {
  ui::BaseViewController::Start();
  // The stand-in fish area has no target bounds: their centre is its origin.
  const float areaZ = _fishingArea ? _fishingArea->transform().position().z : 0;
  // The distance along z from camera to fishing area is the reference for Move. A camera at z -10
  // and an area at z 5 give 15. It is measured once, so a later camera move does not change it.
  _referenceDistanceForMaxScale = std::abs(_camera->transform().position().z - areaZ);
}

// Viewport coordinates run from 0 to 1, so subtracting 0.5 measures from the canvas centre. On a
// canvas 1000 wide with a bar 200 wide, a point at 0.95 gives 450 and is held at 400, where the
// bar's edge meets the canvas edge.
void HealthBarMover::Move(Vector3 worldPosition) {
  const Vector3 v = _camera->WorldToViewportPoint(worldPosition);
  const Vector2 canvas = _canvasRect->sizeDelta();
  auto own = RectTransform();
  const Vector2 bar = own->sizeDelta();
  const float topOffset = _settings->TopOffset;
  const float x = ClampTo((v.x - 0.5f) * canvas.x, bar.x / 2 - canvas.x / 2, canvas.x / 2 - bar.x / 2);
  // The offset lifts the bar above the point and is also taken off the upper limit. With height
  // 600, bar height 40 and offset 50, a point at 0.9 gives 290 and is held at 230. The lower limit
  // is the canvas edge itself, without half the bar.
  const float y = ClampTo((v.y - 0.5f) * canvas.y + topOffset, -canvas.y / 2, canvas.y / 2 - bar.y / 2 - topOffset);
  own->SetAnchoredPosition({x, y});
  // At or behind the camera the depth is zero or negative and cannot be divided by sensibly, so
  // the bar keeps its last scale.
  if (v.z <= 0) return;
  // Scale falls with depth. With reference 15 and factor 1, a depth of 30 gives 0.5, and a
  // perspective factor of 2 turns that into 0.25. There is no upper limit, so a point very near
  // the camera gives a very large bar.
  float f = _referenceDistanceForMaxScale * _settings->ScaleFactor / v.z;
  if (_settings->PerspectiveFactor != 1) f = std::pow(f, _settings->PerspectiveFactor);
  own->SetLocalScale({f, f, 1});
}

void FishBaitController::Awake() { _transform = &transform(); }

// Falls back to the component's own transform when asked before Awake has cached it.
Vector3 FishBaitController::Position() const { return (_transform ? *_transform : transform()).position(); }

// Both components already exist, so they are bound as instances. They are also listed for
// injection because their Construct methods take dependencies from the container.
void FishHealthBarInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<HealthBarMover>().FromInstance(_healthBarMover);
  container.Bind<HealthBar>().FromInstance(_healthBar);
  InjectComponentsOnResolve(container, "FishHealthBar", {_healthBarMover, _healthBar});
}

}  // namespace game::fishing
