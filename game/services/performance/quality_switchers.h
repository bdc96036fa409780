#pragma once
// Scene components that follow the graphics level: each is told the current
// level when injected and every later one, until the fishing scene it lives
// in is destroyed. Also the shader switches of the developer shader window,
// which the level does not drive.
#include <memory>
#include <string>
#include <vector>

#include "game/networking/activatable.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/render_quality.h"

namespace game::services::performance {

class IQualityManager;

// The fishing scene's controller as the switchers see it: it announces the
// scene's end.
class ISceneDestroyNotifier {
 public:
  virtual ~ISceneDestroyNotifier() = default;
  virtual platform::Event<>& OnSceneDestroy() = 0;
};

class AbstractQualitySwitcher : public platform::engine::Component {
 public:
  // Levels at which the switcher's subject is on (editor-set).
  std::vector<int32_t> _activeLevels;

  void Construct(std::shared_ptr<IQualityManager> qualityManager, std::shared_ptr<ISceneDestroyNotifier> sceneController);
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  bool IsLevelActive(int32_t level) const;
  virtual void UpdateQualityLevel(int32_t level) = 0;

 protected:
  AbstractQualitySwitcher() = default;
  AbstractQualitySwitcher(const AbstractQualitySwitcher& other);
  void OnDestroy() override;

 private:
  void Unsubscribe();

  std::shared_ptr<IQualityManager> _qualityManager;
  platform::DisposablePtr _qualitySubscription;
  platform::DisposablePtr _sceneSubscription;
};

class ComponentEnableQualitySwitcher final : public AbstractQualitySwitcher {
 public:
  std::vector<std::shared_ptr<platform::engine::Component>> _components;
  void UpdateQualityLevel(int32_t level) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// The emission of the particle system on the same object.
class ParticleSystemQualitySwitcher final : public AbstractQualitySwitcher {
 public:
  void UpdateQualityLevel(int32_t level) override;
};

// Its own object's activity.
class SetActiveQualitySwitcher final : public AbstractQualitySwitcher {
 public:
  void UpdateQualityLevel(int32_t level) override;
};

class CameraDataSettings {
 public:
  bool renderShadows = true;
  platform::ui::CameraOverrideOption requiresColorOption = platform::ui::CameraOverrideOption::UsePipelineSettings;
  bool requiresDepthTexture = false;
};

// The pipeline data of the camera on the same object, from the entry of
// `_settings` at the level (ArgumentOutOfRangeException without one).
class CameraQualitySwitcher final : public AbstractQualitySwitcher {
 public:
  std::vector<std::shared_ptr<CameraDataSettings>> _settings;
  void UpdateQualityLevel(int32_t level) override;
};

class IShaderSwitcher {
 public:
  virtual ~IShaderSwitcher() = default;
  virtual std::string ShaderGroupName() const = 0;
  virtual std::string ShaderName() const = 0;
  virtual int32_t RecommendedQuality() const = 0;
  virtual bool IsActive() const = 0;
};

class SimpleComponentShaderSwitcher final : public platform::engine::Component,
                                            public IShaderSwitcher,
                                            public networking::IActivatable {
 public:
  std::string _shaderGroupName;
  std::string _shaderName;
  int32_t _recommendedQuality = 0;

  std::string ShaderGroupName() const override { return _shaderGroupName; }
  std::string ShaderName() const override { return _shaderName; }
  int32_t RecommendedQuality() const override { return _recommendedQuality; }
  bool IsActive() const override { return gameObject().activeSelf(); }
  void Activate() override { gameObject().SetActive(true); }
  void Deactivate() override { gameObject().SetActive(false); }
};

}  // namespace game::services::performance
