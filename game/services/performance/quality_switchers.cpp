/*
 * Applies the current graphics level to scene objects and keeps them in step with later changes.
 * Construct pulls the level once and then subscribes, so a subclass needs only UpdateQualityLevel
 * to react to both. The subscriptions end with the scene, with the component or with a new
 * Construct, whichever comes first.
 */
#include "game/services/performance/quality_switchers.h"

#include <algorithm>

#include "game/services/performance/quality_manager.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"

namespace game::services::performance {

// A copy made from a template is a new switcher: it subscribes when injected.
AbstractQualitySwitcher::AbstractQualitySwitcher(const AbstractQualitySwitcher& other)
    : Component(other), _activeLevels(other._activeLevels) {}

void AbstractQualitySwitcher::Construct(std::shared_ptr<IQualityManager> qualityManager,
                                        std::shared_ptr<ISceneDestroyNotifier> sceneController) {
  // Drops the subscriptions of an earlier injection, which would otherwise be replaced without
  // being disposed.
  Unsubscribe();
  _qualityManager = std::move(qualityManager);
  // The event only reports later changes, so the present level has to be applied by hand. If this
  // throws, no subscription is made.
  UpdateQualityLevel(_qualityManager->QualityLevel());
  _qualitySubscription = _qualityManager->OnQualityChanged().Add([this](int32_t level) { UpdateQualityLevel(level); });
  _sceneSubscription = sceneController->OnSceneDestroy().Add([this] { Unsubscribe(); });
}

void AbstractQualitySwitcher::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &AbstractQualitySwitcher::Construct, container, arguments);
}

bool AbstractQualitySwitcher::IsLevelActive(int32_t level) const {
  // An empty list means the subject is off at every level.
  return std::find(_activeLevels.begin(), _activeLevels.end(), level) != _activeLevels.end();
}

void AbstractQualitySwitcher::Unsubscribe() {
  if (_qualitySubscription) _qualitySubscription->Dispose();
  if (_sceneSubscription) _sceneSubscription->Dispose();
  // Cleared so that a second run, for example OnDestroy after the scene has ended, finds nothing
  // to dispose.
  _qualitySubscription = nullptr;
  _sceneSubscription = nullptr;
}

// A switcher outlived by the scene controller must not be called again.
void AbstractQualitySwitcher::OnDestroy() { Unsubscribe(); }

void ComponentEnableQualitySwitcher::UpdateQualityLevel(int32_t level) {
  const bool active = IsLevelActive(level);
  for (const auto& component : _components)
    if (component) component->SetEnabled(active);
}

void ComponentEnableQualitySwitcher::OnCloned(const platform::engine::CloneMap& map) {
  // The copied pointers still refer to the template's components; the map redirects them, so that
  // a clone does not switch the template's parts.
  for (auto& component : _components) map.Remap(component);
}

void ParticleSystemQualitySwitcher::UpdateQualityLevel(int32_t level) {
  if (auto particles = GetComponent<platform::ui::ParticleSystem>()) particles->emission.enabled = IsLevelActive(level);
}

// Deactivating the object does not end the subscription, so a later active level can switch it on
// again.
void SetActiveQualitySwitcher::UpdateQualityLevel(int32_t level) { gameObject().SetActive(IsLevelActive(level)); }

void CameraQualitySwitcher::UpdateQualityLevel(int32_t level) {
  auto data = GetComponent<platform::ui::CameraRenderData>();
  if (!data) return;
  // Fixed at every level, and written before the lookup, so they hold even when the level has no
  // entry.
  data->antialiasing = platform::ui::AntialiasingMode::None;
  data->dithering = false;
  data->allowXRRendering = false;
  // The level is the index, so levels 0 to 2 need three entries; a null entry counts as missing.
  // _activeLevels plays no part here.
  if (level < 0 || static_cast<size_t>(level) >= _settings.size() || !_settings[static_cast<size_t>(level)])
    throw platform::ArgumentOutOfRangeException("level", "No camera settings for quality level " + std::to_string(level) + ".");
  const auto& settings = *_settings[static_cast<size_t>(level)];
  data->renderShadows = settings.renderShadows;
  data->requiresColorOption = settings.requiresColorOption;
  data->requiresDepthTexture = settings.requiresDepthTexture;
}

}  // namespace game::services::performance
