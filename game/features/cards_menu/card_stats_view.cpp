/*
 * Writes lure statistics into text rows and animates their changes. Each public setter packs its
 * row, animator, hidden flag, start and end values and text functions into a RowChange, and
 * ChangeRowAsync plays it: it stops the row's old count, starts a new one, triggers Hide, waits
 * for the flag that the animator's relay raises, writes the badge and triggers Show. Only after
 * that does the setter store the new values, which are the next change's starting point. Init has
 * to come before the setters, and Start connects the relays that animated changes wait on.
 */
#include "game/features/cards_menu/card_stats_view.h"

#include <utility>

#include "game/features/cards_menu/widgets/animation_trigger_translator.h"
#include "game/features/cards_menu/widgets/info_popup_view.h"
#include "game/player_state/item_consts.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/result_widget_faces.h"
#include "platform/async/frame_awaitables.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::features::cards_menu {

namespace async = platform::async;
namespace engine = platform::engine;

namespace {

// The flags 1, 2, 4 and 8 combine to 15. A new row's flag has to be added here as well as to the
// table in ForEachRow, or ForEachRow rejects it.
constexpr int32_t KnownParameters = static_cast<int32_t>(FishParameter::FishZone) | static_cast<int32_t>(FishParameter::Weight) |
                                    static_cast<int32_t>(FishParameter::Points) | static_cast<int32_t>(FishParameter::Speed);
// Shared by the weight row's value and its badge, so both are formatted with the same digits.
constexpr int32_t WeightDigits = 4;

// True when the two share a bit. All is -1, with every bit set, so it matches each row's flag;
// None matches nothing.
bool Has(FishParameter parameter, FishParameter flag) {
  return (static_cast<int32_t>(parameter) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace

// ---- FishAttributeController ----

void FishAttributeController::Awake() {
  SimpleAttributeController::Awake();
  // The badge starts hidden and appears through VisibleNextText; SetNextText changes its text but
  // not its visibility.
  if (NexValueParent) NexValueParent->SetActive(false);
}

// The copy constructor copies the source's pointers, so each one has to go through the map here,
// or the clone would go on writing to the source's text and badge.
void FishAttributeController::OnCloned(const engine::CloneMap& map) {
  SimpleAttributeController::OnCloned(map);
  map.Remap(NexValueText);
  map.Remap(NexValueParent);
}

void FishAttributeController::SetNextText(const std::optional<std::string>& nextText) {
  // A badge text of "12%" becomes "+12%"; no text clears the badge, leaving no lone plus sign.
  if (NexValueText) NexValueText->SetText(nextText ? "+" + *nextText : std::string());
}

void FishAttributeController::VisibleNextText(bool value) {
  if (NexValueParent) NexValueParent->SetActive(value);
}

// ---- FishAttributeWithButton ----

void FishAttributeWithButton::Awake() {
  FishAttributeController::Awake();
  // SetNextText below never writes to the badge text, so whatever the editor left in it is cleared
  // once here.
  if (NexValueText) NexValueText->SetText({});
}

void FishAttributeWithButton::OnCloned(const engine::CloneMap& map) {
  FishAttributeController::OnCloned(map);
  map.Remap(_infoPopupView);
}

void FishAttributeWithButton::SetNextText(const std::optional<std::string>& nextText) {
  // Replaces the base behaviour entirely: the delta fills the message's {0} without a plus sign,
  // and a missing delta fills it with an empty string.
  if (_infoPopupView) _infoPopupView->SetMessage(platform::FormatText(_message, nextText.value_or(std::string())));
}

// ---- CardStatsView ----

CardStatsView::CardStatsView(const CardStatsView& other)
    : Component(other),
      _changeParameterDuration(other._changeParameterDuration),
      _rodSpeed(other._rodSpeed),
      _fishZone(other._fishZone),
      _fishWeight(other._fishWeight),
      _fishPoints(other._fishPoints),
      _fishSpeedAnimator(other._fishSpeedAnimator),
      _fishZoneAnimator(other._fishZoneAnimator),
      _fishWeightAnimator(other._fishWeightAnimator),
      _fishPointsAnimator(other._fishPointsAnimator) {}

// Rows and animators are remapped together, since a clone's row has to be paired with the clone's
// own animator. Fields added to the copy constructor that point into the hierarchy belong here
// too.
void CardStatsView::OnCloned(const engine::CloneMap& map) {
  for (auto* row : {&_rodSpeed, &_fishZone, &_fishWeight, &_fishPoints}) map.Remap(*row);
  for (auto* animator : {&_fishSpeedAnimator, &_fishZoneAnimator, &_fishWeightAnimator, &_fishPointsAnimator}) map.Remap(*animator);
}

void CardStatsView::Init(std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider) {
  _localisationDataProvider = std::move(localisationDataProvider);
}

// Each callback raises the flag that the matching setter names in its RowChange. The pairing of
// animator and flag has to agree in both places, or a change would wait on another row's
// animation.
void CardStatsView::Start() {
  RelayHiddenFlag(_fishZoneAnimator, [this] { _fishZoneAnimationHidden = true; });
  RelayHiddenFlag(_fishWeightAnimator, [this] { _weightAnimationHidden = true; });
  RelayHiddenFlag(_fishPointsAnimator, [this] { _pointsAnimationHidden = true; });
  RelayHiddenFlag(_fishSpeedAnimator, [this] { _rodSpeedAnimationHidden = true; });
}

void CardStatsView::RelayHiddenFlag(const std::shared_ptr<platform::ui::Animator>& animator, std::function<void()> setFlag) {
  if (!animator) return;
  // An animator without a relay is passed over, and its flag then stays false. An animated change
  // on that row would end its wait only by cancellation.
  if (auto relay = animator->GetComponent<AnimationTriggerTranslator>()) relay->Init(std::move(setFlag));
}

void CardStatsView::Hide() {
  // The map is emptied before the kills, so IsCounting is already false and nothing that a kill
  // sets off can disturb this loop.
  auto running = std::exchange(_countAnimations, {});
  for (auto& [row, tween] : running) tween->Kill();
}

// A delta of zero gives no text, which makes the row clear its old badge instead of showing a
// zero.
std::optional<std::string> CardStatsView::BadgeText(int32_t delta, const std::function<std::string(float)>& text) const {
  if (!VisibleDelta(static_cast<float>(delta))) return std::nullopt;
  return text(static_cast<float>(delta));
}

async::Task<> CardStatsView::SetFishZoneAsync(async::CancellationToken cancellation, int32_t newValue, int32_t delta, bool animate) {
  // The shared pointer lives in the coroutine's frame and keeps the view alive through the wait,
  // for the write that follows it.
  auto self = engine::SharedOf(*this);
  // The provider is captured by value because the count's tween keeps a copy of this function and
  // can still be running after the setter has completed.
  auto zone = [loc = _localisationDataProvider](float value) { return loc->GetLocalisedZone(value); };
  RowChange change{_fishZone,
                   _fishZoneAnimator,
                   &CardStatsView::_fishZoneAnimationHidden,
                   static_cast<float>(_currentZone),
                   0,
                   static_cast<float>(newValue),
                   0,
                   [zone](float value, float) { return zone(value); },
                   BadgeText(delta, zone),
                   animate};
  co_await ChangeRowAsync(self, std::move(change), cancellation);
  // Reached only if the wait was not cancelled. After a cancellation the next change counts from
  // the earlier value again.
  self->_currentZone = newValue;
}

async::Task<> CardStatsView::SetRodSpeedAsync(async::CancellationToken cancellation, int32_t newValue, int32_t delta, bool animate) {
  auto self = engine::SharedOf(*this);
  auto percent = [loc = _localisationDataProvider](float value) { return loc->GetLocalisedIntPercent(value); };
  RowChange change{_rodSpeed,
                   _fishSpeedAnimator,
                   &CardStatsView::_rodSpeedAnimationHidden,
                   static_cast<float>(_currentRodSpeed),
                   0,
                   static_cast<float>(newValue),
                   0,
                   [percent](float value, float) { return percent(value); },
                   BadgeText(delta, percent),
                   animate};
  co_await ChangeRowAsync(self, std::move(change), cancellation);
  // Stored when the badge is updated, which may be before the count itself reaches the new value.
  self->_currentRodSpeed = newValue;
}

async::Task<> CardStatsView::SetFishWeightAsync(async::CancellationToken cancellation, int32_t newMin, int32_t newMax,
                                                int32_t /*deltaMin*/, int32_t deltaMax, bool animate) {
  auto self = engine::SharedOf(*this);
  auto loc = _localisationDataProvider;
  // Both ends of the range are counted, but the badge follows the maximum alone: with an unchanged
  // maximum it is cleared even if the minimum moved.
  RowChange change{_fishWeight,
                   _fishWeightAnimator,
                   &CardStatsView::_weightAnimationHidden,
                   static_cast<float>(_currentWeightMin),
                   static_cast<float>(_currentWeightMax),
                   static_cast<float>(newMin),
                   static_cast<float>(newMax),
                   [loc](float min, float max) { return loc->GetLocalisedWeight(min, max, WeightDigits, ""); },
                   BadgeText(deltaMax, [loc](float delta) { return loc->GetLocalisedWeight(delta, WeightDigits, ""); }),
                   animate};
  co_await ChangeRowAsync(self, std::move(change), cancellation);
  // Minimum and maximum are stored together after the wait, so the next count never starts from a
  // mix of old and new ends.
  self->_currentWeightMin = newMin;
  self->_currentWeightMax = newMax;
}

async::Task<> CardStatsView::SetFishPointsAsync(async::CancellationToken cancellation, int32_t newMin, int32_t newMax,
                                                int32_t /*deltaMin*/, int32_t deltaMax, bool animate) {
  auto self = engine::SharedOf(*this);
  auto loc = _localisationDataProvider;
  RowChange change{_fishPoints,
                   _fishPointsAnimator,
                   &CardStatsView::_pointsAnimationHidden,
                   static_cast<float>(_currentPointsMin),
                   static_cast<float>(_currentPointsMax),
                   static_cast<float>(newMin),
                   static_cast<float>(newMax),
                   [loc](float min, float max) { return loc->GetLocalisedPoints(min, max, "0"); },
                   BadgeText(deltaMax, [loc](float delta) { return loc->GetLocalisedPoints(delta, std::nullopt, "0"); }),
                   animate};
  co_await ChangeRowAsync(self, std::move(change), cancellation);
  self->_currentPointsMin = newMin;
  self->_currentPointsMax = newMax;
}

async::Task<> CardStatsView::ChangeRowAsync(std::shared_ptr<CardStatsView> self, RowChange change,
                                            async::CancellationToken cancellation) {
  // Stops the old count first on both paths; otherwise its next step would overwrite the text set
  // below. A null row finds no entry, as StartCount stores none.
  self->StopCount(change.row.get());
  // The animated path depends on an event from the animator, so a missing or inactive one takes
  // the direct path, where value and badge are written at once.
  if (!change.animate || !change.animator || !change.animator->isActiveAndEnabled()) {
    if (change.row) {
      change.row->SetText(change.valueText(change.toMin, change.toMax));
      change.row->SetNextText(change.badge);
    }
    co_return;
  }
  self->StartCount(change);
  change.animator->ResetTrigger("Hide");
  change.animator->SetTrigger("Hide");
  // A pointer to member lets this one routine wait on and clear whichever of the view's flags
  // belongs to the row.
  bool CardStatsView::*hidden = change.hidden;
  // Waits for the end of the hide, not of the count, so the badge changes while out of sight and
  // the value may still be counting.
  co_await async::WaitUntil([view = self.get(), hidden] { return view->*hidden; }, async::FramePhase::Update, cancellation);
  if (change.row) change.row->SetNextText(change.badge);
  // Cleared once used, so the row's next change waits for its own hide instead of passing on this
  // one.
  self.get()->*hidden = false;
  change.animator->ResetTrigger("Show");
  change.animator->SetTrigger("Show");
}

void CardStatsView::StopCount(const FishAttributeController* row) {
  const auto found = _countAnimations.find(row);
  if (found == _countAnimations.end()) return;
  // This copy keeps the tween alive after its map entry is erased. Erasing before the kill means
  // the row no longer counts as running while the kill takes place.
  auto tween = found->second;
  _countAnimations.erase(found);
  tween->Kill();
}

void CardStatsView::StartCount(const RowChange& change) {
  if (!change.row) return;
  const FishAttributeController* key = change.row.get();
  // t runs from 0 to 1 and both ends move linearly: from 10 to 30, t = 0.25 shows 10 + 20 * 0.25 =
  // 15.
  auto tween = platform::ui::Tweens::Float(
      0, 1, _changeParameterDuration,
      [row = change.row, text = change.valueText, fromMin = change.fromMin, fromMax = change.fromMax, toMin = change.toMin,
       toMax = change.toMax](float t) { row->SetText(text(fromMin + (toMin - fromMin) * t, fromMax + (toMax - fromMax) * t)); });
  // The tween holds its completion callback, so a shared pointer captured there would make the
  // tween own itself.
  std::weak_ptr<platform::ui::Tween> weak = tween;
  tween->OnComplete([this, key, weak] {
    const auto found = _countAnimations.find(key);
    // Erases the entry only if it is still this tween; a newer count for the same row keeps its
    // place.
    if (found != _countAnimations.end() && found->second == weak.lock()) _countAnimations.erase(found);
  });
  tween->SetTarget(engine::SharedOf(*this));
  _countAnimations[key] = std::move(tween);
}

void CardStatsView::ForEachRow(FishParameter parameter, const std::function<void(FishAttributeController&)>& action) const {
  // All needs its own exemption because -1 has bits outside 15. A value of 16 throws before any
  // row is touched, while None passes and reaches no row.
  if (parameter != FishParameter::All && (static_cast<int32_t>(parameter) & ~KnownParameters) != 0)
    throw platform::ArgumentOutOfRangeException("parameter");
  const std::pair<FishParameter, const std::shared_ptr<FishAttributeController>*> rows[] = {
      {FishParameter::FishZone, &_fishZone},
      {FishParameter::Weight, &_fishWeight},
      {FishParameter::Points, &_fishPoints},
      {FishParameter::Speed, &_rodSpeed}};
  // Weight and Speed together make 10, which reaches the weight and rod speed rows; rows not set
  // in the editor are skipped.
  for (const auto& [flag, row] : rows)
    if (Has(parameter, flag) && *row) action(**row);
}

void CardStatsView::VisibleParameters(bool state, FishParameter parameter) {
  ForEachRow(parameter, [state](FishAttributeController& row) { row.SetVisible(state); });
}

void CardStatsView::VisibleDeltaParameters(bool state, FishParameter parameter) {
  ForEachRow(parameter, [state](FishAttributeController& row) { row.VisibleNextText(state); });
}

// ---- FishParametersView ----

FishParametersView::FishParametersView(const FishParametersView& other)
    : CardStatsView(other),
      _fishNameText(other._fishNameText),
      _bestFish(other._bestFish),
      _bestFishText(other._bestFishText),
      _bestFishPoints(other._bestFishPoints),
      _fishStarsText(other._fishStarsText),
      _fishStarsListController(other._fishStarsListController) {}

void FishParametersView::OnCloned(const engine::CloneMap& map) {
  // The base call remaps the statistics rows and animators; the lines after it handle just the
  // fields added by this class.
  CardStatsView::OnCloned(map);
  map.Remap(_fishNameText);
  map.Remap(_bestFish);
  map.Remap(_bestFishText);
  map.Remap(_bestFishPoints);
  map.Remap(_fishStarsText);
  map.RemapFace(_fishStarsListController);
}

void FishParametersView::SetFishName(const std::string& fishName) {
  if (_fishNameText) _fishNameText->SetText(fishName);
}

void FishParametersView::VisibleFishStars(bool visibility) {
  if (_bestFish) _bestFish->SetActive(visibility);
}

// Points and star count come from the separate arguments, while the star list is drawn from
// fishData, so the caller has to pass values that agree. Init must have supplied the provider if
// any of the texts is set.
void FishParametersView::SetFishStars(int32_t biggestFishPoints, uint8_t biggestFishStars, const player_state::FishData& fishData) {
  if (_bestFishText) _bestFishText->SetText(_localisationDataProvider->GetLocalisedKey("My Best: "));
  if (_bestFishPoints) _bestFishPoints->SetText(_localisationDataProvider->GetLocalisedPointsWithIcon(biggestFishPoints));
  if (_fishStarsText)
    _fishStarsText->SetText(_localisationDataProvider->GetLocalisedStarsAmount(biggestFishStars, player_state::ItemConsts::MaxStars, ""));
  if (_fishStarsListController) {
    _fishStarsListController->Show();
    _fishStarsListController->UpdateModel(fishData);
  }
}

}  // namespace game::features::cards_menu
