#pragma once
// The tension and energy bars of the fight. A bars view the pulling state
// shows and hides (the hide waits for the finish clip), and small mechanics
// the container owns, updated once per frame from the round state: the
// tension mechanics run as one composite in binding order (bar, red zone,
// alarms), the energy mechanics draw the energy as two consecutive bars.
// Four layouts (B to E) each carry the installer of their variant.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/hud/progress_bars.h"
#include "game/networking/activatable.h"
#include "game/ui/view_controllers.h"
#include "libs/game_utils/decorators_and_guards.h"
#include "platform/di/dependencies.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_quality.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Image;
}
namespace game::player_state {
class FishingStateModel;
class IRodUpgradeConfig;
}  // namespace game::player_state
namespace game::ui {
class IScreenAlertService;
}

namespace game::fishing {

using networking::IActivatable;

class ITensionBarUpdateMechanics {
 public:
  virtual ~ITensionBarUpdateMechanics() = default;
  virtual void Reset() = 0;
  virtual void Update() = 0;
};
class IEnergyBarUpdateMechanics {
 public:
  virtual ~IEnergyBarUpdateMechanics() = default;
  virtual void Update() = 0;
};
// The bars view as the pulling state and the tutorial see it: a view's
// show, hide and activation.
class ICoreMechanicsBarsController {
 public:
  virtual ~ICoreMechanicsBarsController() = default;
  virtual bool IsAnimating() const = 0;
  virtual void Show() = 0;
  virtual void Hide(bool skipAnimation) = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

class ITensionRedZoneLevelConfig {
 public:
  virtual ~ITensionRedZoneLevelConfig() = default;
  virtual float TensionRedZoneLevel() const = 0;
};
class IExtendedTensionRedZoneLevelConfig : public ITensionRedZoneLevelConfig {
 public:
  virtual float LowTensionRedZoneLevel() const = 0;
  virtual float HighTensionRedZoneLevel() const = 0;
};
class IEnergyValueToSwitchBarsConfig {
 public:
  virtual ~IEnergyValueToSwitchBarsConfig() = default;
  virtual float EnergyValueToSwitchBars() const = 0;
};

// Designer values; the defaults stand where a settings file gives none.
class CoreBarsMechanicsSettingsBase : public ITensionRedZoneLevelConfig, public IEnergyValueToSwitchBarsConfig {
 public:
  float _energyValueToSwitchBars = 0.1f;
  float DeltaProgressCollectingDuration = 1;
  float _tensionRedZoneLevel = 0.9f;
  float EnergyValueToSwitchBars() const override { return _energyValueToSwitchBars; }
  float TensionRedZoneLevel() const override { return _tensionRedZoneLevel; }
};
class CoreBarsMechanicsSettingsB final : public CoreBarsMechanicsSettingsBase {
 public:
  using Interfaces = platform::di::Contracts<ITensionRedZoneLevelConfig, IEnergyValueToSwitchBarsConfig>;
};
class CoreBarsMechanicsSettingsC final : public CoreBarsMechanicsSettingsBase {
 public:
  using Interfaces = platform::di::Contracts<ITensionRedZoneLevelConfig, IEnergyValueToSwitchBarsConfig>;
  float FishermanMiddleStateValue = 0.2f;
};
class CoreBarsMechanicsSettingsE final : public IExtendedTensionRedZoneLevelConfig {
 public:
  float HighTensionStart = 0;
  float LowTensionEnd = 0;
  float TensionRedZoneLevel() const override { return HighTensionStart; }
  float HighTensionRedZoneLevel() const override { return HighTensionStart; }
  float LowTensionRedZoneLevel() const override { return LowTensionEnd; }
};

// Parts of a layout, set in the editor.
class RedZonePartsMap : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::RectTransform> RedZoneSeparator;
  std::shared_ptr<platform::engine::RectTransform> RedZoneProgressFill;
  std::shared_ptr<platform::engine::RectTransform> NormalZoneProgressFill;
  void OnCloned(const platform::engine::CloneMap& map) override;
};
class RedZonePartsMapD final : public RedZonePartsMap {
 public:
  std::shared_ptr<platform::engine::RectTransform> RedZoneBackground;
  std::shared_ptr<platform::engine::RectTransform> TensionBoundsRect;
  std::shared_ptr<platform::engine::RectTransform> ComboZoneGradient;
  void OnCloned(const platform::engine::CloneMap& map) override;
};
class RedZonePartsMapE final : public RedZonePartsMap {
 public:
  std::shared_ptr<platform::engine::RectTransform> ComboZoneBackground;
  std::shared_ptr<platform::engine::RectTransform> TensionBoundsRect;
  std::shared_ptr<platform::engine::RectTransform> ComboZoneGradient;
  std::shared_ptr<platform::engine::RectTransform> ComboZoneContainer;
  std::shared_ptr<platform::engine::RectTransform> LowTensionZoneContainer;
  std::shared_ptr<platform::engine::RectTransform> HighTensionZoneContainer;
  void OnCloned(const platform::engine::CloneMap& map) override;
};
class PowerBarUiPartsMap final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::GameObject> EnergyBarRoot;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(EnergyBarRoot); }
};

// Alarms.
class RedAlertController final : public platform::engine::Component, public IActivatable {
 public:
  std::shared_ptr<platform::ui::Animator> _animator;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_animator); }
  void Activate() override;
  void Deactivate() override;
};
class AnimatorAlertController final : public platform::engine::Component, public IActivatable {
 public:
  std::string BoolPropertyName;
  std::shared_ptr<platform::ui::Animator> _animator;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_animator); }
  void Activate() override;
  void Deactivate() override;
};
class RecolorImageTensionBarUpdateMechanics final : public IActivatable {
 public:
  RecolorImageTensionBarUpdateMechanics(std::shared_ptr<platform::ui::Image> image, platform::engine::Color activatedColor,
                                        platform::engine::Color deactivatedColor);
  void Activate() override;
  void Deactivate() override;

 private:
  std::shared_ptr<platform::ui::Image> _image;
  platform::engine::Color _activatedColor;
  platform::engine::Color _deactivatedColor;
};

// The finish clip's animator; its end event ("OnFinishAnimEnd") clears
// InProgress.
class FinishBarAnimatorController final : public platform::engine::Component, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* kFinishTrigger = "FishingFinishShow";
  std::shared_ptr<platform::ui::Animator> _animator;
  bool InProgress = false;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_animator); }
  void PlayAnimation();
  void OnFinishAnimEnd() { InProgress = false; }
  void OnAnimationEvent(std::string_view functionName) override;
};

class CoreMechanicsBarsViewController final : public ui::BaseViewController, public ICoreMechanicsBarsController {
 public:
  using ui::BaseViewController::Hide;
  std::shared_ptr<FinishBarAnimatorController> _finishAnimatorController;
  void OnCloned(const platform::engine::CloneMap& map) override {
    ui::BaseViewController::OnCloned(map);
    map.Remap(_finishAnimatorController);
  }
  bool IsAnimating() const override { return ui::BaseViewController::IsAnimating(); }
  void Show() override { ui::BaseViewController::Show(); }
  void Hide(bool skipAnimation) override { ui::BaseViewController::Hide(skipAnimation); }
  void Activate() override { ui::BaseViewController::Activate(); }
  void Deactivate() override { ui::BaseViewController::Deactivate(); }

 protected:
  void StartHideAnimation(bool skipAnimation) override;

 private:
  platform::engine::Routine WaitForFinish();
};

class EnergyPowerBarTutorialOverlayController final : public ui::BaseViewController {};

// A bar drawn by widening a mask; raises Filled at every set to full.
class MaskedProgressBar : public ui::BaseViewController, public ISimpleProgressBar {
 public:
  MaskedProgressBar() = default;
  MaskedProgressBar(const MaskedProgressBar& other)
      : ui::BaseViewController(other), _maskRect(other._maskRect), _progress(other._progress), _maxBarWidth(other._maxBarWidth) {}
  platform::Event<> Filled;
  std::shared_ptr<platform::engine::RectTransform> _maskRect;
  float Progress() const override { return _progress; }
  void SetProgress(float value) override;

 protected:
  void Awake() override;
  virtual void FillImage(float value);

 private:
  float _progress = 0;
  float _maxBarWidth = 0;
};

// Mechanics.
class CompositeTensionBarUpdateMechanics final : public ITensionBarUpdateMechanics {
 public:
  explicit CompositeTensionBarUpdateMechanics(std::vector<std::shared_ptr<ITensionBarUpdateMechanics>> mechanics)
      : _mechanics(std::move(mechanics)) {}
  void Reset() override;
  void Update() override;
  const std::vector<std::shared_ptr<ITensionBarUpdateMechanics>>& Mechanics() const { return _mechanics; }

 private:
  std::vector<std::shared_ptr<ITensionBarUpdateMechanics>> _mechanics;
};

class SliderUpdateTensionBarMechanics final : public ITensionBarUpdateMechanics {
 public:
  using Dependencies = platform::di::Deps<SimpleUiProgressbarController, player_state::FishingStateModel>;
  SliderUpdateTensionBarMechanics(std::shared_ptr<SimpleUiProgressbarController> slider,
                                  std::shared_ptr<player_state::FishingStateModel> fishingStateModel)
      : _slider(std::move(slider)), _fishingStateModel(std::move(fishingStateModel)) {}
  void Reset() override {}
  void Update() override;

 private:
  std::shared_ptr<SimpleUiProgressbarController> _slider;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
};

class RedZoneResizerTensionBarMechanics : public ITensionBarUpdateMechanics {
 public:
  using Dependencies =
      platform::di::Deps<SimpleUiProgressbarController, player_state::FishingStateModel, RedZonePartsMap>;
  RedZoneResizerTensionBarMechanics(std::shared_ptr<SimpleUiProgressbarController> slider,
                                    std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                    std::shared_ptr<RedZonePartsMap> redZonePartsMap)
      : _slider(std::move(slider)), _fishingStateModel(std::move(fishingStateModel)), _redZonePartsMap(std::move(redZonePartsMap)) {}
  void Reset() override { SetupRedZone(); }
  void Update() override {}

 protected:
  virtual void SetupRedZone();
  // The rod in use; InvalidOperationException naming the mechanic when the
  // round state has none.
  const player_state::IRodUpgradeConfig& Rod() const;

  std::shared_ptr<SimpleUiProgressbarController> _slider;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<RedZonePartsMap> _redZonePartsMap;
};
// D draws the rod's zone as one fill from RedZone to RedZoneEnd.
class RedZoneResizerTensionBarMechanicsD final : public RedZoneResizerTensionBarMechanics {
 public:
  using RedZoneResizerTensionBarMechanics::RedZoneResizerTensionBarMechanics;

 protected:
  void SetupRedZone() override;
};
// E places the combo zone and the low-tension zone inside the bounds.
class RedZoneResizerTensionBarMechanicsE final : public RedZoneResizerTensionBarMechanics {
 public:
  using RedZoneResizerTensionBarMechanics::RedZoneResizerTensionBarMechanics;

 protected:
  void SetupRedZone() override;
};

// Switches an activatable as a condition on the tension changes; a reset
// applies the state whatever it was, an update only a change.
class ConditionalActivationTensionBarMechanics final : public ITensionBarUpdateMechanics {
 public:
  using Condition = std::shared_ptr<Quellbay::Utils::IGenericCondition<float>>;
  ConditionalActivationTensionBarMechanics(std::shared_ptr<IActivatable> activatable,
                                           std::shared_ptr<player_state::FishingStateModel> fishingStateModel, Condition condition);
  // The condition is made anew at each reset; none keeps the previous one.
  ConditionalActivationTensionBarMechanics(std::shared_ptr<IActivatable> activatable,
                                           std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                           std::function<Condition()> conditionGetter);
  void Reset() override;
  // InvalidOperationException before the first reset made a condition.
  void Update() override;

 private:
  void Apply(bool show);
  std::shared_ptr<IActivatable> _activatable;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::function<Condition()> _conditionGetter;
  Condition _condition;
  bool _lastValue = false;
};

// The largest finite single-precision value, the open end of the alarms.
inline constexpr float kAlarmMax = 3.4028235e38f;

class DefaultRedZoneAlarmingMechanicsFactory final {
 public:
  DefaultRedZoneAlarmingMechanicsFactory(std::shared_ptr<IActivatable> activatable,
                                         std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                         const ITensionRedZoneLevelConfig& settings);
  std::shared_ptr<ITensionBarUpdateMechanics> Create() const;

 private:
  std::shared_ptr<IActivatable> _activatable;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<Quellbay::Utils::FloatRangeCondition> _rangeCondidition;
};

// Held by shared pointer: the mechanics it makes call back into it.
class RodAwareRedZoneAlarmingMechanicsFactory : public std::enable_shared_from_this<RodAwareRedZoneAlarmingMechanicsFactory> {
 public:
  RodAwareRedZoneAlarmingMechanicsFactory(std::shared_ptr<IActivatable> activatable,
                                          std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                          std::shared_ptr<const IExtendedTensionRedZoneLevelConfig> redZoneLevelConfig);
  virtual ~RodAwareRedZoneAlarmingMechanicsFactory() = default;
  virtual std::shared_ptr<ITensionBarUpdateMechanics> Create() const;
  // The threshold the condition starts or ends at, for the rod (none: the
  // settings' level).
  virtual float Threshold(const IExtendedTensionRedZoneLevelConfig& config, const player_state::IRodUpgradeConfig* rod) const = 0;

 protected:
  virtual ConditionalActivationTensionBarMechanics::Condition GetRodAwareCondition(
      const IExtendedTensionRedZoneLevelConfig& config, const player_state::IRodUpgradeConfig* rod) const = 0;

  std::shared_ptr<IActivatable> _activatable;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<const IExtendedTensionRedZoneLevelConfig> _redZoneLevelConfig;
};
class HighTensionRodAwareAlarmingMechanicsFactory final : public RodAwareRedZoneAlarmingMechanicsFactory {
 public:
  using RodAwareRedZoneAlarmingMechanicsFactory::RodAwareRedZoneAlarmingMechanicsFactory;
  float Threshold(const IExtendedTensionRedZoneLevelConfig& config, const player_state::IRodUpgradeConfig* rod) const override;

 protected:
  ConditionalActivationTensionBarMechanics::Condition GetRodAwareCondition(
      const IExtendedTensionRedZoneLevelConfig& config, const player_state::IRodUpgradeConfig* rod) const override;
};
class LowTensionRodAwareAlarmingMechanicsFactory final : public RodAwareRedZoneAlarmingMechanicsFactory {
 public:
  using RodAwareRedZoneAlarmingMechanicsFactory::RodAwareRedZoneAlarmingMechanicsFactory;
  float Threshold(const IExtendedTensionRedZoneLevelConfig& config, const player_state::IRodUpgradeConfig* rod) const override;

 protected:
  ConditionalActivationTensionBarMechanics::Condition GetRodAwareCondition(
      const IExtendedTensionRedZoneLevelConfig& config, const player_state::IRodUpgradeConfig* rod) const override;
};

// Energy e over a switch value s: the main bar fills up to s, the secondary
// from s to 1; the delta indicator follows the main bar; the blinking
// object shows from full energy.
class EnergyBarUpdateMechanicsDefault final {
 public:
  EnergyBarUpdateMechanicsDefault(std::shared_ptr<ISimpleProgressBar> main, std::shared_ptr<ISimpleProgressBar> secondary,
                                  std::shared_ptr<ISimpleProgressBar> deltaIndicator,
                                  std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                  std::shared_ptr<const IEnergyValueToSwitchBarsConfig> settings,
                                  std::shared_ptr<platform::engine::GameObject> blinking);
  void Update();

 private:
  std::shared_ptr<ISimpleProgressBar> _sliderMain;
  std::shared_ptr<ISimpleProgressBar> _sliderSecondary;
  std::shared_ptr<ISimpleProgressBar> _deltaIndicator;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<const IEnergyValueToSwitchBarsConfig> _settings;
  std::shared_ptr<platform::engine::GameObject> _blinking;
};

class DummyEnergyBarUpdateMechanics final : public IEnergyBarUpdateMechanics {
 public:
  using Interfaces = platform::di::Contracts<IEnergyBarUpdateMechanics>;
  void Update() override {}
};
// Power moves off: the energy bar is hidden once, when this is made.
class EmptyEnergyBarUpdateMechanics final : public IEnergyBarUpdateMechanics {
 public:
  using Dependencies = platform::di::Deps<PowerBarUiPartsMap>;
  using Interfaces = platform::di::Contracts<IEnergyBarUpdateMechanics>;
  explicit EmptyEnergyBarUpdateMechanics(const std::shared_ptr<PowerBarUiPartsMap>& parts);
  void Update() override {}
};

// The three bars an energy mechanic draws: main, secondary, delta indicator.
struct EnergyBars {
  std::vector<std::shared_ptr<ISimpleProgressBar>> Bars;
};
// The object shown while the energy is full.
struct EnergyBlinking {
  std::shared_ptr<platform::engine::GameObject> Object;
};

// B's delta indicator: how far the main bar grew over the last Duration
// seconds of game time, from a ring of samples (Duration + 1) seconds long.
class ProgressDeltaIndicatorControllerB final : public platform::engine::Component, public ISimpleProgressBar {
 public:
  struct ProgressTime {
    float Progress = 0;
    float Time = 0;
    void SetData(float progress, float time) {
      Progress = progress;
      Time = time;
    }
  };
  std::shared_ptr<platform::engine::RectTransform> _indicatorRect;
  std::shared_ptr<platform::ui::ParticleSystem> _deltaParticles;
  float Duration = 1;
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_indicatorRect);
    map.Remap(_deltaParticles);
  }

  void Construct(std::shared_ptr<player_state::FishingStateModel> fishingStateModel);
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  float Progress() const override { return _lastProgress; }
  void SetProgress(float value) override;
  // Sizes the ring by the engine's target frame rate (60 when it has none)
  // and empties it.
  void Reset();
  void UpdateParticlesActiveness(bool active);
  void SetWidth(float width);
  size_t BufferSize() const { return _buffer.size(); }

 protected:
  void Awake() override { Reset(); }

 private:
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::vector<ProgressTime> _buffer;
  size_t _current = 0;
  float _lastProgress = 0;
};

// C's delta light: on while the main bar moves or a power move is near.
class ProgressDeltaIndicatorControllerC final : public platform::engine::Component, public ISimpleProgressBar {
 public:
  std::shared_ptr<platform::engine::GameObject> _light;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_light); }
  void Construct(std::shared_ptr<player_state::FishingStateModel> fishingStateModel) {
    _fishingStateModel = std::move(fishingStateModel);
  }
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  float Progress() const override { return _lastProgress; }
  void SetProgress(float value) override;
  void Reset();
  void UpdateProgressLight(bool show);

 private:
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  float _lastProgress = 0;
};

class FishermanUiController final : public platform::engine::Component {
 public:
  enum class State { Idle = 0, ComboStart = 1, ComboEngaged = 2, PowerMove = 3 };
  std::shared_ptr<platform::engine::GameObject> _fishermanIdle;
  std::shared_ptr<platform::engine::GameObject> _fishermanComboStart;
  std::shared_ptr<platform::engine::GameObject> _fishermanComboEngaged;
  std::shared_ptr<platform::engine::GameObject> _fishermanPowerMove;
  void SetState(State state);
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class EnergyBarUpdateMechanicsB final : public IEnergyBarUpdateMechanics {
 public:
  using Dependencies = platform::di::Deps<EnergyBars, player_state::FishingStateModel, CoreBarsMechanicsSettingsB, EnergyBlinking>;
  using Interfaces = platform::di::Contracts<IEnergyBarUpdateMechanics>;
  EnergyBarUpdateMechanicsB(const std::shared_ptr<EnergyBars>& bars, std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                            std::shared_ptr<CoreBarsMechanicsSettingsB> settings, const std::shared_ptr<EnergyBlinking>& blinking);
  void Update() override;

 private:
  EnergyBarUpdateMechanicsDefault _energyBarUpdateMechanicsDefault;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<platform::engine::GameObject> _blinking;
};

class EnergyBarUpdateMechanicsC final : public IEnergyBarUpdateMechanics {
 public:
  using Dependencies =
      platform::di::Deps<EnergyBars, player_state::FishingStateModel, CoreBarsMechanicsSettingsC, EnergyBlinking, FishermanUiController>;
  using Interfaces = platform::di::Contracts<IEnergyBarUpdateMechanics>;
  EnergyBarUpdateMechanicsC(const std::shared_ptr<EnergyBars>& bars, std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                            std::shared_ptr<CoreBarsMechanicsSettingsC> settings, const std::shared_ptr<EnergyBlinking>& blinking,
                            std::shared_ptr<FishermanUiController> fishermanUiController);
  void Update() override;

 private:
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<CoreBarsMechanicsSettingsC> _settings;
  std::shared_ptr<platform::engine::GameObject> _blinking;
  std::shared_ptr<FishermanUiController> _fishermanUiController;
  EnergyBarUpdateMechanicsDefault _energyBarUpdateMechanicsDefault;
};

// Installers. A layout's CoreMechanicsBarsInstaller lets its variant
// installer fill a child container and serves the four faces the pulling
// state and the tutorial take from it.
class CoreMechanicsBarInstallerAbstract : public platform::engine::Component {
 public:
  virtual void InstallInto(platform::di::DiContainer& container) = 0;

 protected:
  // In `container`: the tension mechanics of `bars` (its composite), the
  // bars view and the tutorial overlay found below the installer.
  // The installer keeps `bars`, which holds its parent, so that no
  // container holds a child of its own.
  void BindFacesOfBars(platform::di::DiContainer& container, const std::shared_ptr<platform::di::DiContainer>& bars,
                       const std::shared_ptr<CoreMechanicsBarsViewController>& view);

 private:
  std::shared_ptr<platform::di::DiContainer> _barsContainer;
};

class CoreMechanicsBarsInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<CoreMechanicsBarInstallerAbstract> _coreMechanicsBarInstaller;
  void InstallBindings() override;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_coreMechanicsBarInstaller); }
};

class CoreMechanicsBarInstallerDefault : public CoreMechanicsBarInstallerAbstract {
 public:
  std::shared_ptr<CoreMechanicsBarsViewController> _barsController;
  std::shared_ptr<SimpleUiProgressbarController> _tensionSlider;
  std::shared_ptr<ISimpleProgressBar> _energySliderHorizontal;
  std::shared_ptr<ISimpleProgressBar> _energySliderVertical;
  std::shared_ptr<RedAlertController> _redAlertController;
  std::shared_ptr<platform::engine::GameObject> _blinking;
  std::shared_ptr<RedZonePartsMap> _redZonePartsMap;
  std::shared_ptr<PowerBarUiPartsMap> _powerBarUiPartsMap;

  void InstallInto(platform::di::DiContainer& container) override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 protected:
  virtual void SetupTensionBarUpdateMechanics(platform::di::DiContainer& container);
  virtual void SetupRedZonePartsMap(platform::di::DiContainer& container);
  // The bar, the red-zone layout of `TResizer` and the plain alarm, in order.
  template <class TResizer>
  void BindBarMechanics(platform::di::DiContainer& container);
  // Power moves on: the variant's two-bar energy mechanics, else the empty one.
  template <class TEnergy>
  void BindEnergyMechanics(platform::di::DiContainer& container, std::shared_ptr<ISimpleProgressBar> deltaIndicator);
};

class CoreMechanicsBarInstallerB final : public CoreMechanicsBarInstallerDefault {
 public:
  std::shared_ptr<CoreBarsMechanicsSettingsB> _settings;
  std::shared_ptr<ProgressDeltaIndicatorControllerB> _progressDeltaIndicatorControllerB;
  void InstallInto(platform::di::DiContainer& container) override;
  void OnCloned(const platform::engine::CloneMap& map) override {
    CoreMechanicsBarInstallerDefault::OnCloned(map);
    map.Remap(_progressDeltaIndicatorControllerB);
  }
};

class CoreMechanicsBarInstallerC : public CoreMechanicsBarInstallerDefault {
 public:
  std::shared_ptr<CoreBarsMechanicsSettingsC> _settings;
  std::shared_ptr<FishermanUiController> _fishermanUiController;
  std::shared_ptr<ProgressDeltaIndicatorControllerC> _progressDeltaIndicatorControllerC;
  void InstallInto(platform::di::DiContainer& container) override;
  void OnCloned(const platform::engine::CloneMap& map) override {
    CoreMechanicsBarInstallerDefault::OnCloned(map);
    map.Remap(_fishermanUiController);
    map.Remap(_progressDeltaIndicatorControllerC);
  }
};

class CoreMechanicsBarInstallerD final : public CoreMechanicsBarInstallerC {
 protected:
  void SetupTensionBarUpdateMechanics(platform::di::DiContainer& container) override;
  // InvalidCastException naming the parts map unless it is a D map.
  void SetupRedZonePartsMap(platform::di::DiContainer& container) override;
};

class CoreMechanicsBarInstallerE final : public CoreMechanicsBarInstallerAbstract {
 public:
  std::shared_ptr<CoreMechanicsBarsViewController> _barsController;
  std::shared_ptr<SimpleUiProgressbarController> _tensionSlider;
  std::shared_ptr<RedZonePartsMapE> _redZonePartsMap;
  std::shared_ptr<CoreBarsMechanicsSettingsE> _settings;
  std::shared_ptr<platform::engine::GameObject> _comboZoneArrowsAlarm;
  std::shared_ptr<platform::engine::GameObject> _lowAlertProgressBar;
  std::shared_ptr<AnimatorAlertController> _highAlertController;
  std::shared_ptr<AnimatorAlertController> _lowAlertController;

  void InstallInto(platform::di::DiContainer& container) override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::fishing
