#pragma once
// The presentation of a radar result: the result panel plays its show
// animation with the grade and the catch chance while the chosen fish's icon
// flies from the target's place on the radar to a spot of the panel (in a
// simple duel on to the duel's lure spot). The presenter reports the
// presentation to the result model once both have ended, whatever happened
// to them. Also the installers of the radar's views and of the icon's fly
// positions. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/radar/radar_field_views.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_target_views.h"
#include "game/networking/activatable.h"
#include "game/ui/duel_faces.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::player_state {
class DuelStateModel;
}
namespace game::services::balancing {
class ICommonRadarConfig;
class IRadarBalancingProvider;
}  // namespace game::services::balancing

namespace game::fishing::radar {

struct RadarResultViewData {
  FishIconViewData FishIcon;
  std::string ResultText;
  std::string ProbabilityResultText;
  std::string ProbabilityText;
  Vector3 TargetWorldPosition{};
  Vector3 TargetWorldScale{};
  bool IsDuel = false;
  RadarResultType RadarResult = RadarResultType::None;
};

class IRadarResultView {
 public:
  virtual ~IRadarResultView() = default;
  // Completes when the panel's animation has ended and the icon has landed.
  virtual platform::async::Task<> PresentAsync(RadarResultViewData data) = 0;
};

// On the animated panel; its show animation ends by calling
// OnRadarResultFinishedShowing.
class RadarAnimationEvents final : public platform::engine::Component, public platform::ui::IAnimationEventReceiver {
 public:
  ViewEvent<> ResultHidden;
  void OnRadarResultFinishedShowing() { ResultHidden(); }
  void OnAnimationEvent(std::string_view functionName) override {
    if (functionName == "OnRadarResultFinishedShowing") OnRadarResultFinishedShowing();
  }
};

class RadarIconFlyPositions final : public platform::engine::Component, public networking::IActivatable {
 public:
  std::shared_ptr<platform::engine::RectTransform> _resultFishIconReferencePosition, _duelFishIconReferencePosition;
  const std::shared_ptr<platform::engine::RectTransform>& ResultFishIconReferencePosition() const {
    return _resultFishIconReferencePosition;
  }
  const std::shared_ptr<platform::engine::RectTransform>& DuelFishIconReferencePosition() const {
    return _duelFishIconReferencePosition;
  }
  void Activate() override { gameObject().SetActive(true); }
  void Deactivate() override { gameObject().SetActive(false); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_resultFishIconReferencePosition);
    map.Remap(_duelFishIconReferencePosition);
  }
};

// Moves the target icon it sits on.
class FishIconAnim final : public platform::engine::Component {
 public:
  float _fishIconInAnimDelay = 0;
  float _fishIconInAnimDuration = 0.5f;
  platform::ui::EaseFunction _fishIconInAnimEase;
  float _fishIconOutAnimDelay = 0;
  float _fishIconOutAnimDuration = 0.5f;
  platform::ui::EaseFunction _fishIconOutAnimEase;
  float _delayBeforeIconDisappear = 0.5f;
  std::shared_ptr<RadarIconFlyPositions> _flyPositions;

  // Starts the flight; `onStart` runs when the icon starts to fly, `onComplete`
  // when it has landed (never when the component is disabled first).
  void PlayAnimation(bool isDuel, Vector3 initialPosition, Vector3 initialWorldScale, std::function<void()> onStart,
                     std::function<void()> onComplete);
  // The icon's world position goes from `from` to `to` with the progress.
  platform::ui::TweenPtr AnimatePosition(Vector3 from, Vector3 to, float duration);
  // The fly positions lie in another part of the interface: the scene gives them.
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<RadarIconFlyPositions> flyPositions) { _flyPositions = std::move(flyPositions); }

 protected:
  void OnDisable() override;

 private:
  platform::async::Task<> FlyInAsync(bool isDuel, Vector3 initialPosition, Vector3 initialWorldScale,
                                     std::function<void()> onStart, std::function<void()> onComplete);
  platform::async::Task<> FlyOutAsync();
  platform::async::Task<> Await(const platform::ui::TweenPtr& tween);
  void KillAll();

  platform::engine::Transform* _originalParent = nullptr;
  std::vector<platform::ui::TweenPtr> _animationInCompositeDisposable, _animationOutCompositeDisposable;
  // Ends the running flight when the component is disabled.
  ViewCancellation _flight;
};

class RadarResultView final : public platform::engine::Component, public IRadarResultView {
 public:
  using Interfaces = platform::di::Contracts<IRadarResultView>;
  static constexpr const char* ShowKey = "Show";
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<RadarAnimationEvents> _animationEvents;
  std::shared_ptr<TargetIcon> _targetIcon;
  std::shared_ptr<FishIconAnim> _fishIconAnim;
  std::shared_ptr<platform::ui::Text> _result, _resultVfx, _probabilityResult;

  platform::async::Task<> PresentAsync(RadarResultViewData data) override;

 protected:
  void Awake() override;
  void OnEnable() override { _cancellationTokenSource.Begin(); }
  void OnDisable() override { _cancellationTokenSource.End(); }
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void OnResultHidden();

  std::optional<platform::async::TaskCompletionSource<bool>> _presentationTcs, _fishIconAnimationTcs;
  ViewCancellation _cancellationTokenSource;
  platform::DisposablePtr _resultHidden;
};

class IRadarResultPresenter {
 public:
  virtual ~IRadarResultPresenter() = default;
};

class RadarResultPresenter final : public IRadarResultPresenter, public platform::IDisposable {
 public:
  static constexpr const char* ProbabilityResultKey = "Fish lure chance [CHANCE]";
  using Interfaces = platform::di::Contracts<IRadarResultPresenter, platform::IDisposable>;
  using Dependencies = platform::di::Deps<IRadarResultModel, IRadarResultData, IRadarResultView, ui::IDuelFlowManager,
                                          player_state::DuelStateModel, FishIconViewDataFactory,
                                          services::localisation::LocalisationDataProvider,
                                          services::balancing::IRadarBalancingProvider>;
  RadarResultPresenter(std::shared_ptr<IRadarResultModel> model, std::shared_ptr<IRadarResultData> data,
                       std::shared_ptr<IRadarResultView> view, std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
                       std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                       std::shared_ptr<FishIconViewDataFactory> fishIconViewDataFactory,
                       std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                       std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancing);
  ~RadarResultPresenter() override { Dispose(); }
  void Dispose() override;

 private:
  RadarResultViewData BuildViewData(const MinigameResult& result) const;
  static platform::async::Task<> PresentAsync(std::shared_ptr<IRadarResultView> view, std::shared_ptr<IRadarResultModel> model,
                                              RadarResultViewData data);

  std::shared_ptr<IRadarResultModel> _model;
  std::shared_ptr<IRadarResultData> _data;
  std::shared_ptr<IRadarResultView> _view;
  std::shared_ptr<ui::IDuelFlowManager> _duelFlowManager;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<FishIconViewDataFactory> _fishIconViewDataFactory;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<const services::balancing::ICommonRadarConfig> _commonConfig;
  platform::DisposablePtr _subscription;
};

class RadarViewInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<RadarBoostersView> _radarBoostersViewView;
  std::shared_ptr<RadarResultView> _resultView;
  void InstallBindings() override;
  std::shared_ptr<platform::di::DiContainer> Child() const { return _child; }

 protected:
  // The child holds the scene's container, which holds these views.
  void OnDestroy() override { _child.reset(); }
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_radarBoostersViewView);
    map.Remap(_resultView);
  }

 private:
  std::shared_ptr<platform::di::DiContainer> _child;
};

class RadarIconFlyPositionsInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;
};

}  // namespace game::fishing::radar
