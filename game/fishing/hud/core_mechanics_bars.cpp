/*
 * Feeds the fight's tension and energy into the bars of four layout variants and wires each
 * variant's parts together in containers. An installer fills a child container, from which the
 * scene's container takes the bar view and the tension and energy updaters. The tension updater is
 * a composite whose parts move the slider, lay out the red zone and switch alarms, while the
 * energy updater spreads one value over two bars. The parts share the fishing state model, whose
 * rod configuration must be set before the red zone is laid out. Alarms need a Reset before their
 * first Update when their condition depends on the rod.
 */
#include "game/fishing/hud/core_mechanics_bars.h"

#include <algorithm>
#include <cmath>

#include "game/player_state/fishing_state_model.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/ui/activatable_wrappers.h"
#include "game/ui/screen_alert_service.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::fishing {

namespace di = platform::di;
namespace ps = game::player_state;
using platform::engine::Vector2;
using Quellbay::Utils::ConstantCondition;
using Quellbay::Utils::FloatRangeCondition;

namespace {

// The bounds are fixed once the condition is made, so a change of rod calls for a new condition.
ConditionalActivationTensionBarMechanics::Condition InRange(float min, float max) {
  return std::make_shared<FloatRangeCondition>(min, max, FloatRangeCondition::Range::InRange);
}

// Accepts null, so callers can pass an optional part of a layout, such as the blinking object or
// the light, without testing for it.
void SetActive(const std::shared_ptr<platform::engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Sets a rectangle to start `inset` from its parent's left edge and be
// `width` wide, as the layout's insets do.
void SetInsetAndSizeFromLeft(platform::engine::RectTransform& rect, float inset, float width) {
  // With both anchors on the left edge, the size delta is the width itself. The anchored position
  // is that of the pivot, so the pivot's share of the width is added: inset 200, width 150 and
  // pivot 0.5 give x = 275. The vertical values are carried over.
  rect.SetAnchorMin({0, rect.anchorMin().y});
  rect.SetAnchorMax({0, rect.anchorMax().y});
  rect.SetSizeDelta({width, rect.sizeDelta().y});
  rect.SetAnchoredPosition({inset + width * rect.pivot().x, rect.anchoredPosition().y});
}

// A binding in `container` served from `child` once and then cached; the
// child, which holds its parent, is let go at the parent's late disposal.
template <class I>
void BindFromChild(di::DiContainer& container, const std::shared_ptr<di::DiContainer>& child) {
  auto binding = container.Bind<I>();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(binding, child);
}

}  // namespace

void RedAlertController::Activate() { _animator->SetBool("Enabled", true); }
void RedAlertController::Deactivate() { _animator->SetBool("Enabled", false); }
// Switches an animator as RedAlertController does, but takes the parameter's name from a field, so
// one class can serve animators whose parameters differ.
void AnimatorAlertController::Activate() { _animator->SetBool(BoolPropertyName, true); }
void AnimatorAlertController::Deactivate() { _animator->SetBool(BoolPropertyName, false); }

RecolorImageTensionBarUpdateMechanics::RecolorImageTensionBarUpdateMechanics(std::shared_ptr<platform::ui::Image> image,
                                                                             platform::engine::Color activatedColor,
                                                                             platform::engine::Color deactivatedColor)
    : _image(std::move(image)), _activatedColor(activatedColor), _deactivatedColor(deactivatedColor) {}
void RecolorImageTensionBarUpdateMechanics::Activate() { _image->SetColor(_activatedColor); }
void RecolorImageTensionBarUpdateMechanics::Deactivate() { _image->SetColor(_deactivatedColor); }

// Raises InProgress together with the trigger; the view's hide routine polls that flag to learn
// when the clip is over.
void FinishBarAnimatorController::PlayAnimation() {
  _animator->SetTrigger(kFinishTrigger);
  InProgress = true;
}

// Clip events arrive by name and other names are ignored. The name here must match the one in the
// finish clip, or the hide that waits for it would not go on.
void FinishBarAnimatorController::OnAnimationEvent(std::string_view functionName) {
  if (functionName == "OnFinishAnimEnd") OnFinishAnimEnd();
}

void CoreMechanicsBarsViewController::StartHideAnimation(bool skipAnimation) {
  if (skipAnimation) {
    ui::BaseViewController::StartHideAnimation(true);
    return;
  }
  // The animation has to start before the routine. PlayAnimation sets InProgress, and the routine
  // checks it at once, so in the other order the wait would be skipped and the bars would hide
  // without their finish.
  _finishAnimatorController->PlayAnimation();
  StartRoutine(WaitForFinish());
}

platform::engine::Routine CoreMechanicsBarsViewController::WaitForFinish() {
  // Checked in this frame first; the finish clip's end event ends the wait.
  while (_finishAnimatorController->InProgress) co_yield nullptr;
  ui::BaseViewController::StartHideAnimation(false);
}

// Measures the full width once, from the mask's parent, so the parent must already have its final
// size; a later resize is not picked up. Without a parent that is a RectTransform the width is 0
// and the bar stays empty at every value.
void MaskedProgressBar::Awake() {
  ui::BaseViewController::Awake();
  const auto* parent = _maskRect->parent();
  const auto* parentRect = dynamic_cast<const platform::engine::RectTransform*>(parent);
  _maxBarWidth = parentRect ? parentRect->rect().width : 0;
  SetProgress(0);
}

// Values outside 0 to 1 are clamped, so 1.2 counts as full. Filled runs on each call that ends at
// 1, not just on the first one, so whatever it triggers has to bear repetition.
void MaskedProgressBar::SetProgress(float value) {
  _progress = std::clamp(value, 0.0f, 1.0f);
  FillImage(_progress);
  if (_progress == 1) Filled();
}

void MaskedProgressBar::FillImage(float value) { _maskRect->SetSizeDelta({_maxBarWidth * value, 0}); }

void CompositeTensionBarUpdateMechanics::Reset() {
  for (const auto& mechanic : _mechanics) mechanic->Reset();
}
// The parts run one after another in list order, and an exception from one of them keeps the later
// ones from running.
void CompositeTensionBarUpdateMechanics::Update() {
  for (const auto& mechanic : _mechanics) mechanic->Update();
}

void SliderUpdateTensionBarMechanics::Update() { _slider->SetProgress(_fishingStateModel->TensionBar()); }

// The configuration is read from the model on each call and not kept, so a layout pass uses the
// rod of the current round. The reference is good only while the model holds that configuration.
const ps::IRodUpgradeConfig& RedZoneResizerTensionBarMechanics::Rod() const {
  if (!_fishingStateModel->RodUpgradeConfig)
    throw platform::InvalidOperationException("The red zone is laid out before the round has a rod configuration.");
  return *_fishingStateModel->RodUpgradeConfig;
}

// Splits the bar at the rod's red-zone start. The slider gives that point as an offset back from
// the right end, hence the change of sign: on a bar of size 400, an offset of -100 makes the red
// part 100 wide and the normal part 300, with the separator at 300.
void RedZoneResizerTensionBarMechanics::SetupRedZone() {
  const float position = _slider->GetPositionAtValue(Rod().RedZone());
  const float redZoneSize = -position;
  const float normalZoneSize = _slider->Size() - redZoneSize;
  auto& parts = *_redZonePartsMap;
  parts.RedZoneSeparator->SetAnchoredPosition({normalZoneSize, 0});
  parts.RedZoneProgressFill->SetSizeDelta({redZoneSize, parts.RedZoneProgressFill->sizeDelta().y});
  parts.RedZoneProgressFill->SetAnchoredPosition({normalZoneSize, 0});
  parts.NormalZoneProgressFill->SetSizeDelta({normalZoneSize, parts.NormalZoneProgressFill->sizeDelta().y});
}

// This variant's red zone has an end as well as a start, so the fill becomes a band inside the
// bounds rectangle. For a zone from 0.4 to 0.7 and bounds 500 wide, the fill is 150 wide and sits
// at x = 200.
void RedZoneResizerTensionBarMechanicsD::SetupRedZone() {
  auto parts = std::dynamic_pointer_cast<RedZonePartsMapD>(_redZonePartsMap);
  if (!parts) throw platform::InvalidCastException("The red-zone parts map of bar variant D is not a RedZonePartsMapD.");
  const auto& rod = Rod();
  const float width = parts->TensionBoundsRect->rect().width;
  auto& fill = *parts->RedZoneProgressFill;
  fill.SetSizeDelta({(rod.RedZoneEnd() - rod.RedZone()) * width, fill.sizeDelta().y});
  const auto local = fill.localPosition();
  fill.SetLocalPosition({rod.RedZone() * width, local.y, local.z});
}

// Places two containers that meet at the red zone's start: low tension from 0 up to it, and the
// combo zone from it to the zone's end. Both are fractions of the bounds rectangle's width, so
// that rectangle must have its size by now.
void RedZoneResizerTensionBarMechanicsE::SetupRedZone() {
  auto parts = std::dynamic_pointer_cast<RedZonePartsMapE>(_redZonePartsMap);
  if (!parts) throw platform::InvalidCastException("The red-zone parts map of bar variant E is not a RedZonePartsMapE.");
  const auto& rod = Rod();
  const float width = parts->TensionBoundsRect->rect().width;
  const auto place = [width](platform::engine::RectTransform& rect, float from, float to) {
    const float size = (to - from) * width;
    float inset = from * width;
    // A rectangle with a negative x scale is drawn leftwards from its pivot, so its inset moves to
    // the far end. For 0.4 to 0.7 of 500 the size is 150 and the inset goes from 200 to 350; with
    // the pivot at the left edge it then covers 350 back to 200.
    if (rect.localScale().x < 0) inset += size;
    SetInsetAndSizeFromLeft(rect, inset, size);
  };
  place(*parts->ComboZoneContainer, rod.RedZone(), rod.RedZoneEnd());
  place(*parts->LowTensionZoneContainer, 0, rod.RedZone());
}

ConditionalActivationTensionBarMechanics::ConditionalActivationTensionBarMechanics(
    std::shared_ptr<IActivatable> activatable, std::shared_ptr<ps::FishingStateModel> fishingStateModel, Condition condition)
    : _activatable(std::move(activatable)), _fishingStateModel(std::move(fishingStateModel)), _condition(std::move(condition)) {}

// Takes a getter instead of a ready condition, for bounds that depend on the rod. Until the first
// Reset calls the getter there is no condition, and Update throws.
ConditionalActivationTensionBarMechanics::ConditionalActivationTensionBarMechanics(
    std::shared_ptr<IActivatable> activatable, std::shared_ptr<ps::FishingStateModel> fishingStateModel,
    std::function<Condition()> conditionGetter)
    : _activatable(std::move(activatable)),
      _fishingStateModel(std::move(fishingStateModel)),
      _conditionGetter(std::move(conditionGetter)) {}

// Records the value before it switches the target, so that Update can tell a change from a repeat.
void ConditionalActivationTensionBarMechanics::Apply(bool show) {
  _lastValue = show;
  if (show)
    _activatable->Activate();
  else
    _activatable->Deactivate();
}

// Rebuilds the condition if there is a getter and then applies the result even when it has not
// changed, which brings the target in line with the current tension whatever state it was left in.
void ConditionalActivationTensionBarMechanics::Reset() {
  // A getter that returns null leaves the earlier condition in force. On the first reset there is
  // none, and the check below throws.
  if (_conditionGetter)
    if (auto made = _conditionGetter()) _condition = std::move(made);
  if (!_condition) throw platform::InvalidOperationException("A tension alarm has no condition to evaluate.");
  Apply(_condition->Eval(_fishingStateModel->TensionBar()));
}

// Touches the target only when the result flips, so an alarm that stays on is not activated again
// on each update.
void ConditionalActivationTensionBarMechanics::Update() {
  if (!_condition) throw platform::InvalidOperationException("A tension alarm is updated before its first reset.");
  const bool show = _condition->Eval(_fishingStateModel->TensionBar());
  if (show != _lastValue) Apply(show);
}

// The red-zone level is read here, once, and the resulting condition is shared by the mechanics
// this factory creates. A later change of the setting has no effect on them.
DefaultRedZoneAlarmingMechanicsFactory::DefaultRedZoneAlarmingMechanicsFactory(
    std::shared_ptr<IActivatable> activatable, std::shared_ptr<ps::FishingStateModel> fishingStateModel,
    const ITensionRedZoneLevelConfig& settings)
    : _activatable(std::move(activatable)),
      _fishingStateModel(std::move(fishingStateModel)),
      _rangeCondidition(std::make_shared<FloatRangeCondition>(settings.TensionRedZoneLevel(), kAlarmMax,
                                                              FloatRangeCondition::Range::InRange)) {}

std::shared_ptr<ITensionBarUpdateMechanics> DefaultRedZoneAlarmingMechanicsFactory::Create() const {
  return std::make_shared<ConditionalActivationTensionBarMechanics>(_activatable, _fishingStateModel, _rangeCondidition);
}

// Keeps the level configuration instead of a finished condition, because the rod may not be known
// yet when the factory is made.
RodAwareRedZoneAlarmingMechanicsFactory::RodAwareRedZoneAlarmingMechanicsFactory(
    std::shared_ptr<IActivatable> activatable, std::shared_ptr<ps::FishingStateModel> fishingStateModel,
    std::shared_ptr<const IExtendedTensionRedZoneLevelConfig> redZoneLevelConfig)
    : _activatable(std::move(activatable)),
      _fishingStateModel(std::move(fishingStateModel)),
      _redZoneLevelConfig(std::move(redZoneLevelConfig)) {}

std::shared_ptr<ITensionBarUpdateMechanics> RodAwareRedZoneAlarmingMechanicsFactory::Create() const {
  auto state = _fishingStateModel;
  auto config = _redZoneLevelConfig;
  // The getter outlives this call, so it holds the factory by shared pointer; the factory itself
  // must therefore be owned by one, or shared_from_this throws. The rod is looked up each time the
  // getter runs, so a new rod takes effect at the next Reset, and a null rod is passed on for
  // Threshold to handle.
  auto self = shared_from_this();
  return std::make_shared<ConditionalActivationTensionBarMechanics>(
      _activatable, _fishingStateModel,
      std::function<ConditionalActivationTensionBarMechanics::Condition()>(
          [self, state, config] { return self->GetRodAwareCondition(*config, state->RodUpgradeConfig.get()); }));
}

// The higher of the two limits wins, so the alarm does not start inside the rod's red zone. With a
// configured level of 0.8, a zone ending at 0.9 gives 0.9 and one ending at 0.7 gives 0.8. Without
// a rod the configured level stands.
float HighTensionRodAwareAlarmingMechanicsFactory::Threshold(const IExtendedTensionRedZoneLevelConfig& config,
                                                             const ps::IRodUpgradeConfig* rod) const {
  return rod && rod->RedZoneEnd() > config.HighTensionRedZoneLevel() ? rod->RedZoneEnd() : config.HighTensionRedZoneLevel();
}
ConditionalActivationTensionBarMechanics::Condition HighTensionRodAwareAlarmingMechanicsFactory::GetRodAwareCondition(
    const IExtendedTensionRedZoneLevelConfig& config, const ps::IRodUpgradeConfig* rod) const {
  return InRange(Threshold(config, rod), kAlarmMax);
}

// Mirrors the high alarm with the lower of the two limits: with a configured level of 0.2, a red
// zone starting at 0.15 gives 0.15 and one starting at 0.4 gives 0.2. Without a rod the configured
// level stands.
float LowTensionRodAwareAlarmingMechanicsFactory::Threshold(const IExtendedTensionRedZoneLevelConfig& config,
                                                            const ps::IRodUpgradeConfig* rod) const {
  return rod && rod->RedZone() < config.LowTensionRedZoneLevel() ? rod->RedZone() : config.LowTensionRedZoneLevel();
}
ConditionalActivationTensionBarMechanics::Condition LowTensionRodAwareAlarmingMechanicsFactory::GetRodAwareCondition(
    const IExtendedTensionRedZoneLevelConfig& config, const ps::IRodUpgradeConfig* rod) const {
  // The lower bound lies far below the bar's values, so in practice the threshold alone decides.
  return InRange(-kAlarmMax, Threshold(config, rod));
}

EnergyBarUpdateMechanicsDefault::EnergyBarUpdateMechanicsDefault(
    std::shared_ptr<ISimpleProgressBar> main, std::shared_ptr<ISimpleProgressBar> secondary,
    std::shared_ptr<ISimpleProgressBar> deltaIndicator, std::shared_ptr<ps::FishingStateModel> fishingStateModel,
    std::shared_ptr<const IEnergyValueToSwitchBarsConfig> settings, std::shared_ptr<platform::engine::GameObject> blinking)
    : _sliderMain(std::move(main)),
      _sliderSecondary(std::move(secondary)),
      _deltaIndicator(std::move(deltaIndicator)),
      _fishingStateModel(std::move(fishingStateModel)),
      _settings(std::move(settings)),
      _blinking(std::move(blinking)) {}

// One energy value fills two bars in turn: the main bar up to the switch value, then the secondary
// bar over the rest. With a switch value of 0.5, energy 0.25 fills half of the main bar, and
// energy 0.75 fills the main bar and half of the secondary.
void EnergyBarUpdateMechanicsDefault::Update() {
  const float e = _fishingStateModel->EnergyBar();
  const float s = _settings->EnergyValueToSwitchBars();
  if (e > s) {
    _sliderMain->SetProgress(1);
    // A switch value of 1 leaves the secondary bar no range, so the test avoids a division by
    // zero; the other branch does the same for a switch value of 0.
    _sliderSecondary->SetProgress(s == 1 ? 0 : std::clamp((e - s) / (1 - s), 0.0f, 1.0f));
  } else {
    _sliderMain->SetProgress(s == 0 ? 0 : std::clamp(e / s, 0.0f, 1.0f));
    _sliderSecondary->SetProgress(0);
  }
  // Reads the main bar's progress back after it was set, so the indicator follows the main bar and
  // not the raw energy.
  _deltaIndicator->SetProgress(_sliderMain->Progress());
  SetActive(_blinking, e >= 1);
}

// Hiding the bar's root, once, is all this constructor does. It stands in for the real mechanics
// when the rules have power moves switched off.
EmptyEnergyBarUpdateMechanics::EmptyEnergyBarUpdateMechanics(const std::shared_ptr<PowerBarUiPartsMap>& parts) {
  SetActive(parts->EnergyBarRoot, false);
}

void ProgressDeltaIndicatorControllerB::Construct(std::shared_ptr<ps::FishingStateModel> fishingStateModel) {
  _fishingStateModel = std::move(fishingStateModel);
}
void ProgressDeltaIndicatorControllerB::Inject(di::DiContainer& container, di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &ProgressDeltaIndicatorControllerB::Construct, container, arguments);
}

void ProgressDeltaIndicatorControllerB::Reset() {
  // The frame drivers' pace where the engine sets no target.
  const int rate = platform::engine::Time::targetFrameRate() > 0 ? platform::engine::Time::targetFrameRate() : 60;
  // Room for one second more than Duration at the target frame rate: 60 frames and a Duration of 1
  // give 120 slots. At least one slot is kept, because SetProgress indexes the buffer and takes a
  // remainder by its size.
  const auto samples = std::max<int64_t>(1, static_cast<int64_t>((Duration + 1) * static_cast<float>(rate)));
  _buffer.assign(static_cast<size_t>(samples), ProgressTime{0, kAlarmMax});
  _current = 0;
  UpdateParticlesActiveness(false);
}

void ProgressDeltaIndicatorControllerB::SetProgress(float value) {
  // Makes the first call work without an earlier Reset. It has to come before `_current` is read,
  // since Reset sets that to 0.
  if (_buffer.empty()) Reset();
  const auto now = static_cast<float>(platform::engine::Time::time());
  const size_t written = _current;
  _buffer[written].SetData(value, now);
  // Stored before the scan, because SetWidth caps the indicator at this value.
  _lastProgress = value;
  UpdateParticlesActiveness(_fishingStateModel &&
                            (_fishingStateModel->PowerMoveIsAvailable() || _fishingStateModel->PowerMoveIsActive()));
  const size_t n = _buffer.size();
  _current = (_current + 1) % n;
  float lastMin = 1;
  // Newest first: down from the slot just written, then from the end down
  // to the slot after the oldest; the oldest is not scanned.
  const auto scan = [&](size_t index) {
    const auto& sample = _buffer[index];
    // The first sample older than Duration gives the gain over that time: a value of 0.6 now
    // against 0.4 then makes the indicator 0.2 wide. Scanning newest first means the sample found
    // is the one closest to Duration.
    if (now - sample.Time > Duration) {
      SetWidth(value - sample.Progress);
      return true;
    }
    lastMin = std::min(lastMin, sample.Progress);
    return false;
  };
  // With 5 slots and slot 1 just written, the two loops visit 1, 0, 4 and 3, which is from newest
  // to oldest.
  for (size_t i = written + 1; i-- > 0;)
    if (scan(i)) return;
  for (size_t i = n; i-- > _current + 1;)
    if (i > written && scan(i)) return;
  SetWidth(lastMin);
}

void ProgressDeltaIndicatorControllerB::SetWidth(float width) {
  // A loss of progress gives a negative width and is shown as none. The upper limit keeps the
  // indicator from being wider than the progress it belongs to.
  const float x = width < 0 ? 0 : std::min(_lastProgress, width);
  _indicatorRect->SetLocalScale({x, 1, 0});
}

void ProgressDeltaIndicatorControllerB::UpdateParticlesActiveness(bool active) {
  if (!_deltaParticles) return;
  if (active && _deltaParticles->isPlaying())
    _deltaParticles->Stop();
  else if (!active && !_deltaParticles->isPlaying())
    _deltaParticles->Play();
}

void ProgressDeltaIndicatorControllerC::Inject(di::DiContainer& container, di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &ProgressDeltaIndicatorControllerC::Construct, container, arguments);
}

void ProgressDeltaIndicatorControllerC::SetProgress(float value) {
  const bool nearPowerMove =
      _fishingStateModel && (_fishingStateModel->PowerMoveIsAvailable() || _fishingStateModel->PowerMoveIsActive());
  // Each value is compared with the one from the call before, so a step of 0.0005 does not light
  // up by itself, however many such steps follow one another. While a power move is available or
  // active the light stays on even if nothing moves.
  UpdateProgressLight(std::abs(value - _lastProgress) > 0.001f || nearPowerMove);
  _lastProgress = value;
}

void ProgressDeltaIndicatorControllerC::Reset() { UpdateProgressLight(false); }
void ProgressDeltaIndicatorControllerC::UpdateProgressLight(bool show) { SetActive(_light, show); }

// Switches all four figures off before one goes on, so two are not left showing together. The
// state's number is the index into the array, so the array must keep the order of the State enum;
// a number outside it leaves all figures hidden.
void FishermanUiController::SetState(State state) {
  const std::shared_ptr<platform::engine::GameObject>* figures[] = {&_fishermanIdle, &_fishermanComboStart, &_fishermanComboEngaged,
                                                                    &_fishermanPowerMove};
  for (const auto* figure : figures) SetActive(*figure, false);
  const auto index = static_cast<int>(state);
  if (index >= 0 && index < 4) SetActive(*figures[index], true);
}

// The bars are taken by position: 0 is the main bar, 1 the secondary and 2 the delta indicator,
// and `at` throws if one is lacking. Initialisers run in the order in which the members are
// declared, so the move of the state model must stay behind its copy into the nested default.
EnergyBarUpdateMechanicsB::EnergyBarUpdateMechanicsB(const std::shared_ptr<EnergyBars>& bars,
                                                     std::shared_ptr<ps::FishingStateModel> fishingStateModel,
                                                     std::shared_ptr<CoreBarsMechanicsSettingsB> settings,
                                                     const std::shared_ptr<EnergyBlinking>& blinking)
    : _energyBarUpdateMechanicsDefault(bars->Bars.at(0), bars->Bars.at(1), bars->Bars.at(2), fishingStateModel, settings,
                                       blinking->Object),
      _fishingStateModel(std::move(fishingStateModel)),
      _blinking(blinking->Object) {}

void EnergyBarUpdateMechanicsB::Update() {
  _energyBarUpdateMechanicsDefault.Update();
  SetActive(_blinking, _fishingStateModel->EnergyBar() >= 1);
}

EnergyBarUpdateMechanicsC::EnergyBarUpdateMechanicsC(const std::shared_ptr<EnergyBars>& bars,
                                                     std::shared_ptr<ps::FishingStateModel> fishingStateModel,
                                                     std::shared_ptr<CoreBarsMechanicsSettingsC> settings,
                                                     const std::shared_ptr<EnergyBlinking>& blinking,
                                                     std::shared_ptr<FishermanUiController> fishermanUiController)
    : _fishingStateModel(fishingStateModel),
      _settings(settings),
      _blinking(blinking->Object),
      _fishermanUiController(std::move(fishermanUiController)),
      _energyBarUpdateMechanicsDefault(bars->Bars.at(0), bars->Bars.at(1), bars->Bars.at(2), fishingStateModel, settings,
                                       blinking->Object) {}

void EnergyBarUpdateMechanicsC::Update() {
  _energyBarUpdateMechanicsDefault.Update();
  // The default update may just have switched the blinking on at full energy. This variant shows
  // that through the fisherman instead, so the line has to come after it.
  SetActive(_blinking, false);
  const float tension = _fishingStateModel->TensionBar();
  const auto& rod = _fishingStateModel->RodUpgradeConfig;
  using State = FishermanUiController::State;
  // The first match wins, from the strongest state down. With a middle value of 0.3 and a red zone
  // from 0.5, tension 0.4 gives ComboStart and 0.6 gives ComboEngaged, while an available power
  // move overrides both. Without a rod, ComboEngaged cannot be reached.
  State state = State::Idle;
  if (_fishingStateModel->PowerMoveIsAvailable())
    state = State::PowerMove;
  else if (rod && tension > rod->RedZone())
    state = State::ComboEngaged;
  else if (tension > _settings->FishermanMiddleStateValue)
    state = State::ComboStart;
  _fishermanUiController->SetState(state);
}

// The chosen variant installs into a child container, so its settings and parts stay out of the
// scene's own bindings. Only the types bound here are visible from outside, and a new one needs a
// line of its own.
void CoreMechanicsBarsInstaller::InstallBindings() {
  auto& container = Container();
  auto child = container.CreateSubContainer("CoreMechanicsBars");
  _coreMechanicsBarInstaller->InstallInto(*child);
  BindFromChild<ICoreMechanicsBarsController>(container, child);
  BindFromChild<CoreMechanicsBarsViewController>(container, child);
  BindFromChild<ITensionBarUpdateMechanics>(container, child);
  BindFromChild<IEnergyBarUpdateMechanics>(container, child);
  BindFromChild<EnergyPowerBarTutorialOverlayController>(container, child);
}

// Shared base of the variants that use the common slider and red alert. Subclasses change the
// result through the two Setup methods, and bind their settings before calling this.
void CoreMechanicsBarInstallerDefault::InstallInto(di::DiContainer& container) {
  auto bars = container.CreateSubContainer("TensionBar");
  bars->Bind<SimpleUiProgressbarController>().FromInstance(_tensionSlider);
  bars->Bind<IActivatable>().FromInstance(std::static_pointer_cast<IActivatable>(_redAlertController));
  // The composite's members come from a further child, made once, by the
  // variant's own list; the installer lives as long as its layout.
  auto* self = this;
  // The lambda takes the container as a raw pointer, because a shared one would make the container
  // own itself through its own binding. The separate list container lets ResolveAllLocal collect
  // just the mechanics bound there.
  bars->Bind<CompositeTensionBarUpdateMechanics>()
      .FromMethod([self, bars = bars.get()] {
        auto list = bars->CreateSubContainer("TensionBarMechanics");
        self->SetupTensionBarUpdateMechanics(*list);
        return std::make_shared<CompositeTensionBarUpdateMechanics>(list->ResolveAllLocal<ITensionBarUpdateMechanics>());
      })
      .AsSingle();
  SetupRedZonePartsMap(*bars);

  BindFacesOfBars(container, bars, _barsController);
}

void CoreMechanicsBarInstallerAbstract::BindFacesOfBars(di::DiContainer& container, const std::shared_ptr<di::DiContainer>& bars,
                                                        const std::shared_ptr<CoreMechanicsBarsViewController>& view) {
  // The installer keeps the strong reference and the binding below only a weak one. The child
  // holds its parent, so a strong capture in the parent's binding would close a ring that is never
  // freed.
  _barsContainer = bars;
  container.Bind<ITensionBarUpdateMechanics>()
      .FromMethod([source = std::weak_ptr<di::DiContainer>(bars)] {
        auto held = source.lock();
        if (!held) throw platform::ObjectDisposedException("The tension bar's container is gone.");
        return std::static_pointer_cast<ITensionBarUpdateMechanics>(held->Resolve<CompositeTensionBarUpdateMechanics>());
      })
      .AsCached();
  container.Bind<ICoreMechanicsBarsController>().FromInstance(std::static_pointer_cast<ICoreMechanicsBarsController>(view));
  // The tension lessons draw over the bars themselves.
  container.Bind<CoreMechanicsBarsViewController>().FromInstance(view);
  // `true` also finds an overlay that is laid out inactive. A layout without one leaves the type
  // unbound in this container, so asking for it then fails.
  if (auto overlay = gameObject().GetComponentInChildren<EnergyPowerBarTutorialOverlayController>(true))
    container.Bind<EnergyPowerBarTutorialOverlayController>().FromInstance(overlay);
}

template <class TResizer>
void CoreMechanicsBarInstallerDefault::BindBarMechanics(di::DiContainer& container) {
  // The three parts common to these variants: slider, red-zone layout and alarm. The resizer is
  // the one that differs, hence the template parameter.
  container.Bind<ITensionBarUpdateMechanics>().To<SliderUpdateTensionBarMechanics>().AsSingle();
  container.Bind<ITensionBarUpdateMechanics>().To<TResizer>().AsSingle();
  auto alert = _redAlertController;
  container.Bind<ITensionBarUpdateMechanics>()
      .FromMethod([alert](di::InjectContext& context) {
        auto& c = *context.Container;
        // The factory can be a temporary, since the mechanics it creates hold their own shared
        // pointers to the alert, the state and the condition.
        return DefaultRedZoneAlarmingMechanicsFactory(alert, c.Resolve<ps::FishingStateModel>(),
                                                      *c.Resolve<ITensionRedZoneLevelConfig>())
            .Create();
      })
      .AsCached();
}

void CoreMechanicsBarInstallerDefault::SetupTensionBarUpdateMechanics(di::DiContainer& container) {
  BindBarMechanics<RedZoneResizerTensionBarMechanics>(container);
}

void CoreMechanicsBarInstallerDefault::SetupRedZonePartsMap(di::DiContainer& container) {
  container.Bind<RedZonePartsMap>().FromInstance(_redZonePartsMap);
}

template <class TEnergy>
void CoreMechanicsBarInstallerDefault::BindEnergyMechanics(di::DiContainer& container,
                                                           std::shared_ptr<ISimpleProgressBar> deltaIndicator) {
  // Read once: the variant is fixed for the scene's life.
  const bool powerMoves = container.Resolve<ps::IGameRulesBalancing>()->PowerMoveEnabled();
  // Bound ahead of the branch because the empty mechanics take the parts map in their constructor
  // to hide the bar.
  container.Bind<PowerBarUiPartsMap>().FromInstance(_powerBarUiPartsMap);
  if (!powerMoves) {
    container.BindInterfacesAndSelfTo<EmptyEnergyBarUpdateMechanics>().AsSingle();
    return;
  }
  container.BindInterfacesAndSelfTo<TEnergy>().AsSingle();
  container.Bind<EnergyBlinking>().FromInstance(std::make_shared<EnergyBlinking>(EnergyBlinking{_blinking}));
  // The order of the three bars is a contract with the energy mechanics, which read them by index
  // as main, secondary and delta indicator.
  container.Bind<EnergyBars>().FromInstance(
      std::make_shared<EnergyBars>(EnergyBars{{_energySliderHorizontal, _energySliderVertical, std::move(deltaIndicator)}}));
}

void CoreMechanicsBarInstallerB::InstallInto(di::DiContainer& container) {
  // Bound in the outer container before the bars are built, so that the alarm in the nested
  // container can find its red-zone level there.
  container.Bind<CoreBarsMechanicsSettingsB, ITensionRedZoneLevelConfig, IEnergyValueToSwitchBarsConfig>().FromInstance(_settings);
  CoreMechanicsBarInstallerDefault::InstallInto(container);
  BindEnergyMechanics<EnergyBarUpdateMechanicsB>(container, _progressDeltaIndicatorControllerB);
  // Duration sets the size of the indicator's sample buffer, so it must be in place before the
  // first Reset or SetProgress.
  _progressDeltaIndicatorControllerB->Duration = _settings->DeltaProgressCollectingDuration;
}

void CoreMechanicsBarInstallerC::InstallInto(di::DiContainer& container) {
  container.Bind<CoreBarsMechanicsSettingsC, ITensionRedZoneLevelConfig, IEnergyValueToSwitchBarsConfig>().FromInstance(_settings);
  CoreMechanicsBarInstallerDefault::InstallInto(container);
  // EnergyBarUpdateMechanicsC takes this controller in its constructor, so the binding has to
  // exist before those mechanics are resolved.
  container.Bind<FishermanUiController>().FromInstance(_fishermanUiController);
  BindEnergyMechanics<EnergyBarUpdateMechanicsC>(container, _progressDeltaIndicatorControllerC);
}

void CoreMechanicsBarInstallerD::SetupTensionBarUpdateMechanics(di::DiContainer& container) {
  BindBarMechanics<RedZoneResizerTensionBarMechanicsD>(container);
}

void CoreMechanicsBarInstallerD::SetupRedZonePartsMap(di::DiContainer& container) {
  // Checked while installing, so a layout with the wrong parts map fails here and not later, when
  // the red zone is laid out. Binding both types serves users of the base map and of this
  // variant's own.
  auto parts = std::dynamic_pointer_cast<RedZonePartsMapD>(_redZonePartsMap);
  if (!parts) throw platform::InvalidCastException("The red-zone parts map of bar variant D is not a RedZonePartsMapD.");
  container.Bind<RedZonePartsMap, RedZonePartsMapD>().FromInstance(parts);
}

// Builds its own tension container instead of extending the default one, since its alarms follow
// the rod and are made up of several targets. The rod-dependent conditions are getters, so they
// are evaluated at Reset, when the round's rod is known, and not while the parts are being bound.
void CoreMechanicsBarInstallerE::InstallInto(di::DiContainer& container) {
  auto bars = container.CreateSubContainer("TensionBar");
  bars->Bind<SimpleUiProgressbarController>().FromInstance(_tensionSlider);
  bars->Bind<RedZonePartsMap, RedZonePartsMapE>().FromInstance(_redZonePartsMap);
  bars->Bind<IExtendedTensionRedZoneLevelConfig>().FromInstance(_settings);
  auto* self = this;
  bars->Bind<CompositeTensionBarUpdateMechanics>()
      .FromMethod([self, bars = bars.get()] {
        auto list = bars->CreateSubContainer("TensionBarMechanics");
        auto state = list->Resolve<ps::FishingStateModel>();
        auto alerts = list->Resolve<ui::IScreenAlertService>();
        list->Bind<ITensionBarUpdateMechanics>().To<SliderUpdateTensionBarMechanics>().AsSingle();
        list->Bind<ITensionBarUpdateMechanics>().To<RedZoneResizerTensionBarMechanicsE>().AsSingle();
        auto arrows = std::make_shared<ui::ActivatableMonoWrapper>(self->_comboZoneArrowsAlarm);
        list->Bind<ITensionBarUpdateMechanics>()
            .FromMethod([arrows, state] {
              return std::make_shared<ConditionalActivationTensionBarMechanics>(
                  arrows, state, std::function<ConditionalActivationTensionBarMechanics::Condition()>([state] {
                    const auto& rod = state->RodUpgradeConfig;
                    // The arrows point to the combo zone while tension is below it, and only for a
                    // zone at least 0.3 wide. A zone from 0.4 to 0.8 shows them up to 0.4; one
                    // from 0.4 to 0.6 does not show them at all.
                    if (rod && rod->RedZoneEnd() - rod->RedZone() >= 0.3f) return InRange(-kAlarmMax, rod->RedZone());
                    // A constant and not null: Reset keeps the earlier condition when it gets
                    // null, so the arrows would go on following the previous rod.
                    return ConditionalActivationTensionBarMechanics::Condition(std::make_shared<ConstantCondition>(false));
                  }));
            })
            .AsCached();
        auto parts = self->_redZonePartsMap;
        // Background and gradient are switched as one, so a single alarm drives both and they
        // cannot get out of step.
        auto zone = std::make_shared<ui::CompositeActivatebleWrapper>(ui::CompositeActivatebleWrapper::Items{
            std::make_shared<ui::ActivatableMonoWrapper>(platform::engine::SharedOf(parts->ComboZoneBackground->gameObject())),
            std::make_shared<ui::ActivatableMonoWrapper>(platform::engine::SharedOf(parts->ComboZoneGradient->gameObject()))});
        list->Bind<ITensionBarUpdateMechanics>()
            .FromMethod([zone, state] {
              return std::make_shared<ConditionalActivationTensionBarMechanics>(
                  zone, state, std::function<ConditionalActivationTensionBarMechanics::Condition()>([state] {
                    const auto& rod = state->RodUpgradeConfig;
                    // Null without a rod, so the first Reset throws if the round's rod is not yet
                    // set; on later ones the last zone stays in force.
                    return rod ? InRange(rod->RedZone(), rod->RedZoneEnd()) : nullptr;
                  }));
            })
            .AsCached();
        auto settings = std::static_pointer_cast<const IExtendedTensionRedZoneLevelConfig>(self->_settings);
        // Joins a bar's own animator alert with the screen alert service, so that one alarm
        // switches both. The high and the low pair hold the same service object.
        const auto pair = [alerts](const std::shared_ptr<AnimatorAlertController>& alert) {
          return std::make_shared<ui::CompositeActivatebleWrapper>(
              ui::CompositeActivatebleWrapper::Items{alert, std::static_pointer_cast<IActivatable>(alerts)});
        };
        // Shared pointers are required here, because Create calls shared_from_this; the bindings
        // below also keep the factories alive until they are resolved.
        auto high = std::make_shared<HighTensionRodAwareAlarmingMechanicsFactory>(pair(self->_highAlertController), state, settings);
        auto low = std::make_shared<LowTensionRodAwareAlarmingMechanicsFactory>(pair(self->_lowAlertController), state, settings);
        list->Bind<ITensionBarUpdateMechanics>().FromMethod([high] { return high->Create(); }).AsCached();
        list->Bind<ITensionBarUpdateMechanics>().FromMethod([low] { return low->Create(); }).AsCached();
        return std::make_shared<CompositeTensionBarUpdateMechanics>(list->ResolveAllLocal<ITensionBarUpdateMechanics>());
      })
      .AsSingle();

  BindFacesOfBars(container, bars, _barsController);
  // Gives the energy updater a binding, which the outer installer exposes for each variant,
  // although this one drives no energy bar.
  container.BindInterfacesAndSelfTo<DummyEnergyBarUpdateMechanics>().AsSingle();
}

}  // namespace game::fishing

namespace game::fishing {

// Points a copied layout at its own rectangles instead of those it was copied from. A reference
// added to this class needs a line here, or the copy would go on moving the original's parts.
void RedZonePartsMap::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(RedZoneSeparator);
  map.Remap(RedZoneProgressFill);
  map.Remap(NormalZoneProgressFill);
}

void RedZonePartsMapD::OnCloned(const platform::engine::CloneMap& map) {
  // The base call handles the three inherited references, so just this variant's own are listed
  // below it.
  RedZonePartsMap::OnCloned(map);
  map.Remap(RedZoneBackground);
  map.Remap(TensionBoundsRect);
  map.Remap(ComboZoneGradient);
}

void RedZonePartsMapE::OnCloned(const platform::engine::CloneMap& map) {
  RedZonePartsMap::OnCloned(map);
  map.Remap(ComboZoneBackground);
  map.Remap(TensionBoundsRect);
  map.Remap(ComboZoneGradient);
  map.Remap(ComboZoneContainer);
  map.Remap(LowTensionZoneContainer);
  map.Remap(HighTensionZoneContainer);
}

void FishermanUiController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_fishermanIdle);
  map.Remap(_fishermanComboStart);
  map.Remap(_fishermanComboEngaged);
  map.Remap(_fishermanPowerMove);
}

// The settings are left out, since they are shared data and not objects of the layout that is
// being copied.
void CoreMechanicsBarInstallerDefault::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_barsController);
  map.Remap(_tensionSlider);
  map.RemapFace(_energySliderHorizontal);
  map.RemapFace(_energySliderVertical);
  map.Remap(_redAlertController);
  map.Remap(_blinking);
  map.Remap(_redZonePartsMap);
  map.Remap(_powerBarUiPartsMap);
}

// Lists the slider, the parts map and the view itself, because this variant does not go through
// the default installer's remapping.
void CoreMechanicsBarInstallerE::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_barsController);
  map.Remap(_tensionSlider);
  map.Remap(_redZonePartsMap);
  map.Remap(_comboZoneArrowsAlarm);
  map.Remap(_lowAlertProgressBar);
  map.Remap(_highAlertController);
  map.Remap(_lowAlertController);
}

}  // namespace game::fishing
