/*
 * Carries a target's data to the screen and its shots back to the model. A change in the
 * collection's count makes the presenter bind to the target with the view's index, and from then
 * on subscriptions turn data changes into view calls. Showing a target has a fixed order: place,
 * size, report the world placement, then set the fish, because the later steps use the placement.
 * In the other direction a shot waits for the view's effect and is then confirmed to the model.
 * The zones keep the last position, field size and target size and rescale from all three.
 */
#include "game/fishing/radar/radar_target_views.h"

#include <nlohmann/json.hpp>

#include "game/fishing/radar/view_steps.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "platform/async/frame_awaitables.h"
#include "platform/system/exceptions.h"

namespace game::fishing::radar {

namespace engine = platform::engine;
namespace async = platform::async;
using engine::Quaternion;

std::shared_ptr<RadarMovementConfig> RadarMovementConfig::FromJson(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("RadarMovementConfig");
  auto config = std::make_shared<RadarMovementConfig>();
  config->_pivotShiftingCurveX = reader.Curve(values, "_pivotShiftingCurveX", "the asset");
  config->_pivotShiftingCurveY = reader.Curve(values, "_pivotShiftingCurveY", "the asset");
  config->_pivotShiftingCurveZ = reader.Curve(values, "_pivotShiftingCurveZ", "the asset");
  return config;
}

void DoublePivotRadialMover::Move(float angle) {
  _pivot->SetRotation(Quaternion::Euler(0, 0, -angle));
  const Vector3 main = _mainPivotPoint->position();
  const Vector3 v = _secondaryPivotPoint->position() - main;
  // Each curve scales one axis of the offset between the two points: factor 0 keeps the pivot on
  // the main point, 1 puts it level with the secondary one. With main x 100, secondary x 110 and a
  // factor of 0.5, the pivot's x is 100 + 10 * 0.5 = 105.
  const Vector3 m{_movementConfig->PivotShiftingCurveX().Evaluate(angle), _movementConfig->PivotShiftingCurveY().Evaluate(angle),
                  _movementConfig->PivotShiftingCurveZ().Evaluate(angle)};
  _pivot->SetPosition(main + Vector3::Scale(v, m));
}

// Without the remapping a copy would turn the original's transforms. The movement config is not
// remapped, as it is no part of the cloned object tree.
void DoublePivotRadialMover::OnCloned(const engine::CloneMap& map) {
  map.Remap(_pivot);
  map.Remap(_mainPivotPoint);
  map.Remap(_secondaryPivotPoint);
}

FishIconViewDataFactory::FishIconViewDataFactory(
    std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
    std::shared_ptr<services::dynamic_assets::AddressablesCardRarityMaterialFactory> rarityMaterials,
    std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
    std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> loadData)
    : _lureCardsSystem(std::move(lureCardsSystem)),
      _rarityMaterials(std::move(rarityMaterials)),
      _spriteFactory(std::move(spriteFactory)),
      _loadData(std::move(loadData)) {}

FishIconViewData FishIconViewDataFactory::Create(int16_t fishId) {
  const auto card = _lureCardsSystem->GetLureCardById(fishId);
  FishIconViewData data;
  data.RarityMaterial = _rarityMaterials->Create(card->RarityEnum);
  data.FishIconSprite = _spriteFactory->Create(_loadData->GetData(card->LocationId, card->ItemId, true));
  return data;
}

void TargetIcon::SetBackgroundMaterial(std::shared_ptr<engine::Material> material) {
  _background->material = material;
  // An empty material clears the background only; the arrow and its copy stay as they were.
  if (!material) return;
  // The background uses the given material itself, so writing the start colour into it would
  // recolour the background too; hence the copy.
  auto copy = std::make_shared<engine::Material>(*material);
  copy->SetFloat(ColorStartKey, material->GetFloat(ColorEndKey));
  if (_arrowMaterial) engine::Object::Destroy(_arrowMaterial);
  _arrowMaterial = copy;
  _backgroundArrow->material = std::move(copy);
}

void TargetIcon::ToggleArrow(bool value) { _backgroundArrow->gameObject().SetActive(value); }
void TargetIcon::SetFishIcon(std::shared_ptr<engine::Sprite> sprite) { _fishIcon->SetSprite(std::move(sprite)); }
void TargetIcon::SetProbabilityText(std::string text) { _probability->SetText(std::move(text)); }

void TargetIcon::OnCloned(const engine::CloneMap& map) {
  for (auto* image : {&_fishIcon, &_background, &_backgroundArrow}) map.Remap(*image);
  map.Remap(_probability);
  // A copy makes its own arrow material when it is first given one.
  _arrowMaterial.reset();
}

// Only the arrow's copy was made here, so only it is destroyed; the background's material came
// from outside.
void TargetIcon::OnDestroy() {
  if (_arrowMaterial) engine::Object::Destroy(_arrowMaterial);
  _arrowMaterial.reset();
}

void BaseTargetZone::SetTargetSize(TargetSize size) {
  _currentSize = size;
  ActualizeZoneScale();
}

void BaseTargetZone::SetPositionAndFieldSize(float position, MinigameFieldSize fieldSize) {
  _currentPosition = position;
  _fieldSize = fieldSize;
  // Before the first size arrives the position is only stored, and SetTargetSize does the scaling
  // later.
  if (_currentSize != TargetSize{}) ActualizeZoneScale();
}

float BaseTargetZone::RadialFactor() const {
  // With offset 100, height 300 and position 100 this is 200 / 400 = 0.5; at position 300 it
  // reaches 1. Offset plus height must not be 0.
  return (_fieldSize.VerticalPositionOffset + _currentPosition) / (_fieldSize.VerticalPositionOffset + _fieldSize.Height);
}

// A width of 30 degrees against a reference of 60, at radial factor 0.5, gives 0.25. The reference
// width must not be 0.
float BaseTargetZone::ZoneScale(float widthInDegrees) const { return widthInDegrees / _referenceWidthInDegrees * RadialFactor(); }

void MaskedTripleTargetZone::ActualizeZoneScale() {
  const auto uniform = [](float s) { return Vector3{s, s, s}; };
  const float zone = ZoneScale(_currentSize.ZoneDiameter);
  _deadZone->SetLocalScale(uniform(ZoneScale(_currentSize.DeadZoneDiameter)));
  _actualZone->SetLocalScale(uniform(zone));
  // This scale is relative to the actual zone: the reference width and radial factor cancel out,
  // leaving the ratio of the diameters. A zero zone of 10 in a zone of 40 gets 0.25 anywhere on
  // the field. The zone diameter must not be 0.
  _zeroZone->SetLocalScale(uniform(ZoneScale(_currentSize.ZeroZoneDiameter) / zone));
  _zeroZoneMask->SetLocalScale(uniform(zone));
}

void MaskedTripleTargetZone::OnCloned(const engine::CloneMap& map) {
  for (auto* zone : {&_deadZone, &_actualZone, &_zeroZone, &_zeroZoneMask}) map.Remap(*zone);
}

void TargetView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_animator);
  map.Remap(_fishIcon);
  map.Remap(_targetZone);
  map.Remap(_upgradeEffect);
  map.Remap(_radialMover);
  map.Remap(_positioningRect);
}

// Taken from the icon rather than the view's root, and meaningful once SetPosition has placed the
// target.
Vector3 TargetView::WorldPosition() const { return _fishIcon->transform().position(); }
Vector3 TargetView::WorldScale() const { return transform().TransformVector(transform().localScale()); }
// Showing and hiding only flip an animator flag. The object is not switched off here, which would
// also end the token that ShootAsync needs.
void TargetView::Show() { _animator->SetBool(ShownKey, true); }
void TargetView::Hide() { _animator->SetBool(ShownKey, false); }

// Polar coordinates: x is the angle in degrees, y the distance along the radius, counted from the
// field's vertical offset. With offset 100 and y 50 the rectangle is anchored at 150.
void TargetView::SetPosition(Vector2 position, MinigameFieldSize fieldSize) {
  _fieldSize = fieldSize;
  _targetZone->SetPositionAndFieldSize(position.y, fieldSize);
  _radialMover->Move(position.x);
  const Vector2 anchored = _positioningRect->anchoredPosition();
  _positioningRect->SetAnchoredPosition({anchored.x, fieldSize.VerticalPositionOffset + position.y});
  // The rotation is reset after the mover has turned the pivot, so that the turn does not leave
  // this rectangle tilted.
  _positioningRect->SetRotation(Quaternion{});
}

// The effect plays on every call, so also when the target is first shown.
void TargetView::SetSize(TargetSize size) {
  _targetZone->SetTargetSize(size);
  _upgradeEffect->Play();
}

void TargetView::SetFish(FishIconViewData data) {
  _fishIcon->SetBackgroundMaterial(std::move(data.RarityMaterial));
  _fishIcon->SetFishIcon(std::move(data.FishIconSprite));
}

void TargetView::SetProbabilityText(std::string text) { _fishIcon->SetProbabilityText(std::move(text)); }

async::Task<> TargetView::ShootAsync() {
  if (!_cancellationTokenSource.Active()) throw platform::NullReferenceException("The target view is inactive");
  const auto token = _cancellationTokenSource.Token();
  // The duration is in seconds and the delay in milliseconds: 0.75 becomes 750, and a fraction of
  // a millisecond is cut off.
  co_await async::Delay(static_cast<int64_t>(_shootEffectDuration * 1000.0f), false, async::FramePhase::Update, token);
}

void TargetView::OnEnable() { _cancellationTokenSource.Begin(); }
void TargetView::OnDisable() { _cancellationTokenSource.End(); }

TargetPresenter::TargetPresenter(std::shared_ptr<ITargetsCollectionData> targetsCollection, std::shared_ptr<ITargetView> view,
                                 std::shared_ptr<IFieldData> fieldData,
                                 std::shared_ptr<FishIconViewDataFactory> fishIconViewDataFactory,
                                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation)
    : _targetsCollection(std::move(targetsCollection)),
      _view(std::move(view)),
      _fieldData(std::move(fieldData)),
      _fishIconViewDataFactory(std::move(fishIconViewDataFactory)),
      _localisation(std::move(localisation)) {
  // Subscribed last, since the callback uses the view and the collection set above. A count of 0
  // is ignored, so emptying the collection does not itself end the binding.
  _targetsCollectionSubscription = _targetsCollection->Targets().ObserveCountChanged(true).Subscribe([this](size_t count) {
    if (count != 0) Bind(_view->TargetIndex());
  });
}

TargetPresenter::~TargetPresenter() { Dispose(); }

void TargetPresenter::Dispose() {
  // The collection's subscription ends first, so that no count change can bind again after the
  // target's subscriptions are gone.
  if (_targetsCollectionSubscription) _targetsCollectionSubscription->Dispose();
  _targetsCollectionSubscription.reset();
  EndSubscriptions();
}

void TargetPresenter::Bind(int32_t index) {
  const auto target = _targetsCollection->TryGetTarget(index);
  if (!target) {
    EndSubscriptions();
    return;
  }
  // Count changes that leave this view's target in place stop here, so nothing is subscribed
  // twice.
  if (target->Model == _model || target->Data == _data) return;
  // The old target's callbacks read _data through `this`, so they have to end before it points to
  // the new target.
  EndSubscriptions();
  _model = target->Model;
  _data = target->Data;
  _subscriptions.push_back(_data->Shown().Subscribe([this](bool shown) { OnShown(shown); }));
  // A default size means none has been set yet and is not drawn.
  _subscriptions.push_back(_data->TargetSize().Where([](const TargetSize& size) { return size != TargetSize{}; }).Subscribe(
      [this](const TargetSize& size) {
        // A size that changes while the target is hidden is skipped; OnShown applies the current
        // one.
        if (_data->Shown().Value()) _view->SetSize(size);
      }));
  _subscriptions.push_back(_data->ProbabilityResult().Subscribe([this](const radar::ProbabilityResult& result) {
    _view->SetProbabilityText(_localisation->GetLocalisedFloatPercent(result.Probability));
  }));
  _shotSubscription = _model->OnShot.Add(platform::Action([this] { OnShot(); }));
}

void TargetPresenter::EndSubscriptions() {
  for (auto& subscription : _subscriptions) subscription->Dispose();
  _subscriptions.clear();
  if (_shotSubscription) _shotSubscription->Dispose();
  _shotSubscription.reset();
}

void TargetPresenter::OnShown(bool shown) {
  if (!shown) {
    _view->Hide();
    return;
  }
  _view->Show();
  // The position goes before the size because the zones' scale depends on the distance from the
  // centre.
  _view->SetPosition(_data->Position(), _fieldData->FieldSize());
  _view->SetSize(_data->TargetSize().Value());
  // Reported only after placing, or the model would get the placement of the previous showing.
  _model->ReportWorldPosition(_view->WorldPosition(), _view->WorldScale());
  _view->SetFish(_fishIconViewDataFactory->Create(_data->FishId()));
}

// The event handler cannot wait, so the effect runs on its own; ShowShotAsync handles the view's
// failures itself.
void TargetPresenter::OnShot() { ShowShotAsync(_view, _model).Forget(); }

// Static, with its own references: if the presenter is disposed or bound to another target during
// the effect, the view and model stay alive and the confirmation still goes to the target that was
// shot.
async::Task<> TargetPresenter::ShowShotAsync(std::shared_ptr<ITargetView> view, std::shared_ptr<ITargetModel> model) {
  try {
    co_await view->ShootAsync();
  } catch (const platform::OperationCanceledException&) {
  } catch (...) {
    ReportViewFailure("Error happened during showing the shoot effect: {0}", std::current_exception());
  }
  // Reached after the effect has ended, been cancelled or failed, so trouble in the view does not
  // hold back the confirmation.
  model->ReportShootConfirmed();
}

}  // namespace game::fishing::radar
