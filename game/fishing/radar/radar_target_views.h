#pragma once
// The radar target on the radar field: its fish icon on a background of the
// lure's rarity, its three nested zones scaled for their place on the field,
// and the catch probability. The presenter binds the view to one target of
// the collection, places and sizes it whenever the target is shown, reports
// the icon's world placement back and confirms every shot once the view's
// shot effect has ended. Beside it the small companions of the radar
// screen: the radial mover that turns an element about the radar's centre,
// the fish icon data and its factory, the field's activation switch and the
// radar's rectangle. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/view_steps.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::player_state {
class ICardsSystem;
}
namespace game::services::dynamic_assets {
class AddressablesCardRarityMaterialFactory;
class AddressableSpriteFactory;
class ILureCardAddressablesLoadDataProvider;
}  // namespace game::services::dynamic_assets
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::fishing::radar {

using platform::engine::AnimationCurve;

// Three curves, each from an angle in degrees to a factor of the pivots' offset.
class RadarMovementConfig {
 public:
  AnimationCurve _pivotShiftingCurveX, _pivotShiftingCurveY, _pivotShiftingCurveZ;
  const AnimationCurve& PivotShiftingCurveX() const { return _pivotShiftingCurveX; }
  const AnimationCurve& PivotShiftingCurveY() const { return _pivotShiftingCurveY; }
  const AnimationCurve& PivotShiftingCurveZ() const { return _pivotShiftingCurveZ; }
  // {"_pivotShiftingCurveX": [keys], ...}; a missing curve is flat at 0.
  static std::shared_ptr<RadarMovementConfig> FromJson(const nlohmann::json& values);
};

class DoublePivotRadialMover : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::Transform> _pivot, _mainPivotPoint, _secondaryPivotPoint;
  std::shared_ptr<RadarMovementConfig> _movementConfig;
  // Positive angles turn clockwise.
  void Move(float angle);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

struct FishIconViewData {
  std::shared_ptr<platform::engine::Material> RarityMaterial;
  std::shared_ptr<platform::engine::Sprite> FishIconSprite;
};

class FishIconViewDataFactory {
 public:
  using Dependencies =
      platform::di::Deps<player_state::ICardsSystem, services::dynamic_assets::AddressablesCardRarityMaterialFactory,
                         services::dynamic_assets::AddressableSpriteFactory,
                         services::dynamic_assets::ILureCardAddressablesLoadDataProvider>;
  FishIconViewDataFactory(std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                          std::shared_ptr<services::dynamic_assets::AddressablesCardRarityMaterialFactory> rarityMaterials,
                          std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                          std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> loadData);
  virtual ~FishIconViewDataFactory() = default;
  // An image or material not loaded (or not catalogued) is left empty.
  virtual FishIconViewData Create(int16_t fishId);

 private:
  std::shared_ptr<player_state::ICardsSystem> _lureCardsSystem;
  std::shared_ptr<services::dynamic_assets::AddressablesCardRarityMaterialFactory> _rarityMaterials;
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> _loadData;
};

// Switches the radar field's object on for the mini-game and off after it.
class RadarFieldActivation : public platform::engine::Component {
 public:
  virtual void Activate() { gameObject().SetActive(true); }
  virtual void Deactivate() { gameObject().SetActive(false); }
};

class RadarRectReference final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::RectTransform> _radarRect;
  const std::shared_ptr<platform::engine::RectTransform>& RadarRect() const { return _radarRect; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_radarRect); }
};

class TargetIcon : public platform::engine::Component {
 public:
  static constexpr const char* ColorEndKey = "_ColorEnd";
  static constexpr const char* ColorStartKey = "_ColorStart";
  std::shared_ptr<platform::ui::Image> _fishIcon, _background, _backgroundArrow;
  std::shared_ptr<platform::ui::Text> _probability;

  // The arrow gets a copy whose start colour is the material's end colour;
  // the copy it held before is released, so an icon holds at most one.
  void SetBackgroundMaterial(std::shared_ptr<platform::engine::Material> material);
  void ToggleArrow(bool value);
  void SetFishIcon(std::shared_ptr<platform::engine::Sprite> sprite);
  void SetProbabilityText(std::string text);
  const std::shared_ptr<platform::engine::Material>& ArrowMaterial() const { return _arrowMaterial; }

 protected:
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<platform::engine::Material> _arrowMaterial;
};

class BaseTargetZone : public platform::engine::Component {
 public:
  // The angular width drawn at scale 1.
  float _referenceWidthInDegrees = 1;
  void SetTargetSize(TargetSize size);
  void SetPositionAndFieldSize(float position, MinigameFieldSize fieldSize);
  // (offset + position) / (offset + height): the same angle is drawn larger
  // farther from the centre.
  float RadialFactor() const;
  float ZoneScale(float widthInDegrees) const;

 protected:
  virtual void ActualizeZoneScale() = 0;
  float _currentPosition = 0;
  TargetSize _currentSize;
  MinigameFieldSize _fieldSize;
};

class MaskedTripleTargetZone final : public BaseTargetZone {
 public:
  std::shared_ptr<platform::engine::Transform> _deadZone, _actualZone, _zeroZone, _zeroZoneMask;

 protected:
  void ActualizeZoneScale() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class ITargetView {
 public:
  virtual ~ITargetView() = default;
  virtual int32_t TargetIndex() const = 0;
  virtual Vector3 WorldPosition() const = 0;
  virtual Vector3 WorldScale() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetPosition(Vector2 position, MinigameFieldSize fieldSize) = 0;
  virtual void SetSize(TargetSize size) = 0;
  virtual void SetFish(FishIconViewData data) = 0;
  virtual void SetProbabilityText(std::string text) = 0;
  virtual platform::async::Task<> ShootAsync() = 0;
};

class TargetView final : public platform::engine::Component, public ITargetView {
 public:
  using Interfaces = platform::di::Contracts<ITargetView>;
  static constexpr const char* ShownKey = "Shown";

  int32_t _targetIndex = 0;
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<TargetIcon> _fishIcon;
  std::shared_ptr<BaseTargetZone> _targetZone;
  std::shared_ptr<platform::ui::ParticleSystem> _upgradeEffect;
  std::shared_ptr<DoublePivotRadialMover> _radialMover;
  std::shared_ptr<platform::engine::RectTransform> _positioningRect;
  float _shootEffectDuration = 0;

  int32_t TargetIndex() const override { return _targetIndex; }
  Vector3 WorldPosition() const override;
  Vector3 WorldScale() const override;
  void Show() override;
  void Hide() override;
  void SetPosition(Vector2 position, MinigameFieldSize fieldSize) override;
  void SetSize(TargetSize size) override;
  void SetFish(FishIconViewData data) override;
  void SetProbabilityText(std::string text) override;
  // Waits the effect's length; fails at once on an inactive view, and is
  // cancelled when the view becomes inactive.
  platform::async::Task<> ShootAsync() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  ViewCancellation _cancellationTokenSource;
  MinigameFieldSize _fieldSize;
};

class ITargetPresenter {
 public:
  virtual ~ITargetPresenter() = default;
};

class TargetPresenter final : public ITargetPresenter, public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<ITargetPresenter, platform::IDisposable>;
  using Dependencies = platform::di::Deps<ITargetsCollectionData, ITargetView, IFieldData, FishIconViewDataFactory,
                                          services::localisation::LocalisationDataProvider>;
  TargetPresenter(std::shared_ptr<ITargetsCollectionData> targetsCollection, std::shared_ptr<ITargetView> view,
                  std::shared_ptr<IFieldData> fieldData, std::shared_ptr<FishIconViewDataFactory> fishIconViewDataFactory,
                  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);
  ~TargetPresenter() override;
  void Dispose() override;

 private:
  void Bind(int32_t index);
  void EndSubscriptions();
  void OnShown(bool shown);
  void OnShot();
  static platform::async::Task<> ShowShotAsync(std::shared_ptr<ITargetView> view, std::shared_ptr<ITargetModel> model);

  std::shared_ptr<ITargetsCollectionData> _targetsCollection;
  std::shared_ptr<ITargetModel> _model;
  std::shared_ptr<ITargetData> _data;
  std::shared_ptr<ITargetView> _view;
  std::shared_ptr<IFieldData> _fieldData;
  std::shared_ptr<FishIconViewDataFactory> _fishIconViewDataFactory;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  platform::DisposablePtr _targetsCollectionSubscription;
  std::vector<platform::DisposablePtr> _subscriptions;
  platform::DisposablePtr _shotSubscription;
};

}  // namespace game::fishing::radar
