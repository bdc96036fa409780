/*
 * Runs the explanation pages and their animated parts. Injection calls a page's Construct, which
 * passes the services to Init; Init fills the texts, reads the delay and connects the close
 * button, so it has to come before the first Show. Show starts one timer per segment and one for
 * the footer, and the footer's timer also unlocks the close button. Hide sends the page, footer
 * and segments back together.
 */
#include "game/ui/main_screen/tutorial_screens.h"

#include <utility>

#include "game/networking/localisation_data_provider.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;

// ---- a part ----

TutorialScreenPartController::TutorialScreenPartController(const TutorialScreenPartController& other)
    : BaseViewController(other), _animator(other._animator), _settings(other._settings) {}

// Only the animator is remapped. The settings are plain data, and a clone shares them with its
// source.
void TutorialScreenPartController::OnCloned(const engine::CloneMap& map) { map.Remap(_animator); }

void TutorialScreenPartController::Awake() {
  // Turns a duration into a playback speed for the one-second clip. It is computed here only, so a
  // later change to Duration doesn't alter the speed.
  if (_animator && _settings) _animator->SetFloat(SpeedMultiplierParameter, 1 / _settings->Duration);
}

void TutorialScreenPartController::Show() {
  BaseViewController::Show();
  // Without this, a second show during the wait would leave two timers running and trigger the
  // animation twice.
  StopRoutine(_showRoutine);
  _showRoutine = StartRoutine(PlayAfter(_settings ? _settings->StartTime : 0));
}

// The seconds are taken by value because the coroutine goes on after the caller has returned.
engine::Routine TutorialScreenPartController::PlayAfter(float seconds) {
  co_yield engine::WaitForSecondsRealtime{seconds};
  PlayNow();
}

// The page calls this directly for its footer, which therefore follows the page's delay and not
// its own StartTime.
void TutorialScreenPartController::PlayNow() {
  if (_animator) _animator->SetTrigger(PlayTrigger);
}

// The pending play is stopped before the reset, so it can't start the animation again on a hidden
// part. Completion is reported at once, without waiting for the animator.
void TutorialScreenPartController::StartHideAnimation(bool skipAnimation) {
  StopRoutine(_showRoutine);
  _showRoutine = {};
  if (!skipAnimation && _animator) _animator->SetTrigger(ResetTrigger);
  TriggerHidingCompleted();
}

// ---- a page ----

BaseTutorialScreenController::BaseTutorialScreenController(const BaseTutorialScreenController& other)
    : BaseViewController(other),
      _header(other._header),
      _firstSegmentTitle(other._firstSegmentTitle),
      _secondSegmentTitle(other._secondSegmentTitle),
      _thirdSegmentTitle(other._thirdSegmentTitle),
      _tapToContinue(other._tapToContinue),
      _footer(other._footer),
      _closeButton(other._closeButton),
      _screenParts(other._screenParts),
      _tapToContinueShowDelay(other._tapToContinueShowDelay) {}

BaseTutorialScreenController::~BaseTutorialScreenController() { platform::DisposeOf(_closeSubscription); }

// Remap rewrites a pointer in place, hence the addresses of the text fields and the reference to
// each list entry.
void BaseTutorialScreenController::OnCloned(const engine::CloneMap& map) {
  for (auto* text : {&_header, &_firstSegmentTitle, &_secondSegmentTitle, &_thirdSegmentTitle, &_tapToContinue}) map.Remap(*text);
  map.Remap(_footer);
  map.Remap(_closeButton);
  for (auto& part : _screenParts) map.Remap(part);
}

// The listener holds a bare `this`, so it is dropped on destruction of the object even if someone
// still holds the controller; the destructor covers the other path.
void BaseTutorialScreenController::OnDestroy() { platform::DisposeOf(_closeSubscription); }

void BaseTutorialScreenController::Init(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                                        std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider) {
  _localisationDataProvider = std::move(localisationDataProvider);
  _gameBalancingProvider = std::move(gameBalancingProvider);
  // Needs both services stored already, since the texts and the delay are read through them. The
  // call is virtual, so the duel page adds its timer title here.
  SetupData();
  // Injected again, the page keeps one listener.
  platform::DisposeOf(_closeSubscription);
  if (_closeButton) _closeSubscription = _closeButton->onClick.Add(platform::Action([this] { Hide(); }));
}

std::string BaseTutorialScreenController::TutorialText(const std::string& key) const {
  return _localisationDataProvider->GetTutorialText(key);
}

void BaseTutorialScreenController::SetupData() {
  // The five strings are fetched before any field is tested, so a missing text field still costs a
  // lookup but is then skipped.
  const std::pair<platform::ui::Text*, std::string> texts[] = {{_header.get(), HeaderText()},
                                                                 {_firstSegmentTitle.get(), FirstSegmentTitleText()},
                                                                 {_secondSegmentTitle.get(), SecondSegmentTitleText()},
                                                                 {_thirdSegmentTitle.get(), ThirdSegmentTitleText()},
                                                                 {_tapToContinue.get(), TapToContinueText()}};
  for (const auto& [field, text] : texts)
    if (field) field->SetText(text);
  // The same balancing value sets the delay on all three pages.
  _tapToContinueShowDelay = static_cast<float>(_gameBalancingProvider->TutorialDuelHintTime());
}

// False during the delay, and also for a page without a close button.
bool BaseTutorialScreenController::IsClosable() const { return _closeButton && _closeButton->IsInteractable(); }

void BaseTutorialScreenController::Show() {
  // A page under an inactive parent would stay invisible. Hide doesn't switch the parent off
  // again.
  if (auto* parent = transform().parent()) parent->gameObject().SetActive(true);
  BaseViewController::Show();
  for (const auto& part : _screenParts)
    if (part) part->Show();
  // A show while the timer runs starts the delay over.
  StopRoutine(_footerRoutine);
  // Locked on every show, because the previous one may have left the button enabled.
  if (_closeButton) _closeButton->SetEnabled(false);
  _footerRoutine = StartRoutine(ShowFooterAfter(_tapToContinueShowDelay));
}

engine::Routine BaseTutorialScreenController::ShowFooterAfter(float seconds) {
  co_yield engine::WaitForSecondsRealtime{seconds};
  // Unlocked before the footer is touched, so a page without a footer can still be closed. With a
  // delay of 2, taps count from two seconds after Show, whether or not the segments have finished.
  if (_closeButton) _closeButton->SetEnabled(true);
  if (_footer) _footer->PlayNow();
}

void BaseTutorialScreenController::Hide(bool skipAnimation) {
  // Deactivating the page ends its footer timer.
  BaseViewController::Hide(skipAnimation);
  // Hidden even when the delay hasn't run out and the footer never played.
  if (_footer) _footer->Hide(skipAnimation);
  for (const auto& part : _screenParts)
    if (part) part->Hide(skipAnimation);
}

// ---- the pages ----

DuelTutorialScreenController::DuelTutorialScreenController(const DuelTutorialScreenController& other)
    : BaseTutorialScreenController(other), _timerTitle(other._timerTitle), _timerValue(other._timerValue) {}

void DuelTutorialScreenController::OnCloned(const engine::CloneMap& map) {
  // The base call remaps the shared fields; without it the clone would go on changing its source's
  // texts and button.
  BaseTutorialScreenController::OnCloned(map);
  map.Remap(_timerTitle);
  map.Remap(_timerValue);
}

void DuelTutorialScreenController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &DuelTutorialScreenController::Construct, container, arguments);
}

void DuelTutorialScreenController::Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                             std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                                             std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider) {
  // Kept apart from Init, which takes only the services common to the pages; Show reads the duel
  // type from it.
  _duelStateModel = std::move(duelStateModel);
  Init(std::move(localisationDataProvider), std::move(gameBalancingProvider));
}

void DuelTutorialScreenController::SetupData() {
  BaseTutorialScreenController::SetupData();
  // The title is fixed once per injection, while the value beside it is set on every show.
  if (_timerTitle) _timerTitle->SetText(TutorialText(TimerTitleKey));
}

void DuelTutorialScreenController::Show() {
  // Read at each show because the duel type can differ from last time, and written before the page
  // appears so no old duration is seen. With a value field present, the page must have been
  // injected.
  if (_timerValue) _timerValue->SetText(_gameBalancingProvider->GetFormattedDuelDuration(_duelStateModel->DuelType));
  BaseTutorialScreenController::Show();
}

void ExpTutorialScreenController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &ExpTutorialScreenController::Construct, container, arguments);
}

// This page adds no fields or services of its own, so Init does all the work and the base's clone
// handling is enough.
void ExpTutorialScreenController::Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                                            std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider) {
  Init(std::move(localisationDataProvider), std::move(gameBalancingProvider));
}

void StarTutorialScreenController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &StarTutorialScreenController::Construct, container, arguments);
}

// As on the experience page, only the text keys differ from the base.
void StarTutorialScreenController::Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                                             std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider) {
  Init(std::move(localisationDataProvider), std::move(gameBalancingProvider));
}

}  // namespace game::ui
