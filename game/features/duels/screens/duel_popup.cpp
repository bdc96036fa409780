/*
 * Runs a duel popup in two looks with one life cycle: assigned data fills in the opponent and a
 * random message, Show animates it in and starts a timeout, and a button, a swipe or that timeout
 * ends it. The base class owns the timeout and the callbacks, while the variants supply SetMessage
 * and Animate. The handlers call their callback first and Hide second. Only one timeout is held at
 * a time, so Show and StartHideAnimation both stop the old one first. Layout parts and services
 * are null-checked, so a popup can work without some of them.
 */
#include "game/features/duels/screens/duel_popup.h"

#include <cmath>

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/networking/local_user_data.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/duel_faces.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/string_extensions.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/transform.h"
#include "shared_model/storage/duel_tables_3.h"

namespace game::features::duels::screens {

namespace engine = platform::engine;
using state_machine::FishingGameStates;

// Copies the layout references and settings only. Services and the pending timeout are left out,
// so a clone cannot stop the original's timer and needs its own Construct call.
DuelPopup::DuelPopup(const DuelPopup& other)
    : ui::ModelViewController<std::shared_ptr<DuelPopupData>>(other),
      _avatar(other._avatar),
      _flag(other._flag),
      _nickname(other._nickname),
      _rank(other._rank),
      _okButton(other._okButton),
      _messageTexts(other._messageTexts),
      _timeToHidePopup(other._timeToHidePopup) {}

// Covers the references to layout objects; _messageTexts and _timeToHidePopup are plain values and
// need no remapping.
void DuelPopup::OnCloned(const engine::CloneMap& map) {
  map.Remap(_avatar);
  map.Remap(_flag);
  map.Remap(_nickname);
  map.Remap(_rank);
  map.Remap(_okButton);
}

void DuelPopup::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &DuelPopup::Construct, container, arguments);
}

void DuelPopup::Construct(std::shared_ptr<networking::LocalUserData> localUserData,
                          std::shared_ptr<ui::IAvatarProvider> avatarProvider,
                          std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                          std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem) {
  _localUserData = std::move(localUserData);
  _avatarProvider = std::move(avatarProvider);
  _coroutineManager = std::move(coroutineManager);
  _vibrationSystem = std::move(vibrationSystem);
}

std::vector<std::string> DuelPopup::DesignTableTexts() {
  using ::Common::Storage::GridStorageItems::DuelPopupGSI;
  std::vector<std::string> texts;
  const auto& table = DuelPopupGSI::Instance();
  if (!table) return texts;
  // The counter is wider than the uint8_t key on purpose: with a last key of 255, a uint8_t would
  // wrap to 0 and the loop would never end.
  for (int32_t key = table->FirstKey(); key <= table->LastKey(); ++key) {
    const auto& row = table->Get(static_cast<uint8_t>(key));
    // A missing row still adds an empty entry, so positions follow keys: keys 5 to 8 without 7
    // give four entries, the third one empty.
    texts.push_back(row ? row->Text() : std::string());
  }
  return texts;
}

void DuelPopup::Awake() {
  if (_okButton) _okButton->onClick += platform::Action(this, &DuelPopup::OnOkButtonClicked);
}

void DuelPopup::OnDestroy() {
  // The base clears the model first: no callback runs.
  ui::ModelViewController<std::shared_ptr<DuelPopupData>>::OnDestroy();
  // The delayed call captures this, so it must not outlive the popup.
  StopTimeout();
}

void DuelPopup::OnDataAssigned() {
  const auto& data = Model();
  // With no data, or an opponent of another type, the cast gives null and the opponent fields keep
  // what they showed before; the message is still set.
  const auto opponent = data ? std::dynamic_pointer_cast<BaseDuelParticipantModel>(data->OpponentModel) : nullptr;
  if (opponent) {
    if (_avatar) _avatar->SetSprite(_avatarProvider ? _avatarProvider->GetAvatar(opponent->AvatarId()) : nullptr);
    if (_flag) _flag->UpdateModel(opponent->CountryId());
    if (_nickname) _nickname->SetText(opponent->Name());
    if (_rank) _rank->SetText(std::to_string(opponent->Rank()));
  }
  SetMessage();
}

void DuelPopup::Show() {
  Animate(true, [this] { OnStartShow().Invoke(); });
  if (_vibrationSystem) _vibrationSystem->Haptic(services::app_services::HapticType::Medium);
  // A timer left from an earlier Show would otherwise close this one too soon, and its handle
  // would be lost when overwritten below.
  StopTimeout();
  if (_coroutineManager)
    _delayedHideRoutine = _coroutineManager->DelayedCall(_timeToHidePopup, [this] { OnCancelButtonClicked(true); });
}

void DuelPopup::StartHideAnimation(bool) {
  // Comes first so that the timeout cannot fire a cancel on a popup that is already hiding.
  StopTimeout();
  Animate(false, [this] { TriggerHidingCompleted(); });
  // At once, not after the animation.
  if (const auto& data = Model(); data && data->HideCallback) data->HideCallback();
}

void DuelPopup::StopTimeout() {
  if (!_delayedHideRoutine) return;
  // The handle is cleared before the routine is terminated, so a second call finds nothing to
  // stop.
  const auto routine = std::exchange(_delayedHideRoutine, std::nullopt);
  if (_coroutineManager) _coroutineManager->TerminateCoroutine(*routine);
}

void DuelPopup::OnOkButtonClicked() {
  // The callback may clear the data: hold it.
  if (const auto data = Model(); data && data->OkCallback) data->OkCallback();
  Hide();
}

void DuelPopup::OnCancelButtonClicked(bool byTimeout) {
  // Here the delayed call is itself running, so its handle is forgotten; otherwise the StopTimeout
  // on the way to hiding would try to terminate the routine that is making this call.
  if (byTimeout) _delayedHideRoutine.reset();
  if (const auto data = Model(); data && data->CancelCallback) data->CancelCallback(byTimeout);
  Hide();
}

std::string DuelPopup::GetMessage() const {
  const auto texts = _messageTexts ? _messageTexts() : std::vector<std::string>{};
  if (texts.empty()) {
    Orvendal::Logger::Log::Error(NoTextsError);
    return {};
  }
  // The index must stay below the size, so this relies on an exclusive upper bound: three texts
  // give 0, 1 or 2.
  const auto index = engine::Random::Range(0, static_cast<int32_t>(texts.size()));
  return Quellbay::Utils::StringExtensions::FixSpecialCharacters(texts[static_cast<size_t>(index)]);
}

std::string DuelPopup::PlayerName() const { return _localUserData ? _localUserData->Name() : std::string(); }

std::string DuelPopup::ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  // An empty search text would match at every position and the loop would not finish.
  if (what.empty()) return text;
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not replaced again. Replacing "a" with "aa" in "ba" gives "baa" and stops.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// The banner.

DuelPopupVariant1::DuelPopupVariant1(const DuelPopupVariant1& other)
    : DuelPopup(other),
      _message(other._message),
      _root(other._root),
      _canvasGroup(other._canvasGroup),
      _shownPivot(other._shownPivot),
      _hiddenPivot(other._hiddenPivot),
      _showDuration(other._showDuration),
      _swipeClickableArea(other._swipeClickableArea),
      _swipeThreshold(other._swipeThreshold),
      _hiddenAlpha(other._hiddenAlpha),
      _shownAlpha(other._shownAlpha) {}

void DuelPopupVariant1::OnCloned(const engine::CloneMap& map) {
  DuelPopup::OnCloned(map);
  map.Remap(_message);
  map.Remap(_root);
  map.Remap(_canvasGroup);
  map.Remap(_swipeClickableArea);
}

std::set<FishingGameStates> DuelPopupVariant1::AllowedStates() const {
  return {FishingGameStates::ReadyToFishing, FishingGameStates::Shop};
}

void DuelPopupVariant1::Awake() {
  DuelPopup::Awake();
  if (!_swipeClickableArea) return;
  using platform::ui::EventTriggerType;
  // Registered once in Awake, not in Show, so showing the popup again does not add the handlers
  // twice.
  _swipeClickableArea->triggers.push_back({EventTriggerType::BeginDrag, [this](platform::ui::PointerEventData&) { OnBeginDrag(); }});
  _swipeClickableArea->triggers.push_back(
      {EventTriggerType::Drag, [this](platform::ui::PointerEventData& data) { OnDrag(data); }});
}

void DuelPopupVariant1::Show() {
  if (_swipeClickableArea) _swipeClickableArea->gameObject().SetActive(true);
  DuelPopup::Show();
}

void DuelPopupVariant1::Hide(bool skipAnimation) {
  DuelPopup::Hide(skipAnimation);
  // The swipe area goes off as soon as hiding is requested, without waiting for the slide to end.
  if (_swipeClickableArea) _swipeClickableArea->gameObject().SetActive(false);
}

void DuelPopupVariant1::SetMessage() {
  // Breaks are flattened before the name goes in, so "Hi\nthere" becomes "Hi there" and the name
  // itself is left as it is.
  auto text = ReplaceAll(GetMessage(), "\n", " ");
  text = ReplaceAll(std::move(text), NameKey, PlayerName());
  if (_message) _message->SetText(std::move(text));
}

// Slides the pivot and fades the alpha over the same duration. The pivot tween alone carries the
// completion step, so without a root that step runs at once.
void DuelPopupVariant1::Animate(bool showing, std::function<void()> onComplete) {
  const auto fromPivot = showing ? _hiddenPivot : _shownPivot;
  const auto toPivot = showing ? _shownPivot : _hiddenPivot;
  const float fromAlpha = showing ? _hiddenAlpha : _shownAlpha;
  const float toAlpha = showing ? _shownAlpha : _hiddenAlpha;
  if (showing) Activate();
  // Earlier tweens are killed before the start values are set, or they would go on writing to the
  // same pivot and alpha. The new run starts from its full start value, not from where the old one
  // stopped.
  if (_alphaTween) _alphaTween->Kill();
  if (_pivotTween) _pivotTween->Kill();
  if (_root) _root->SetPivot(fromPivot);
  if (_canvasGroup) _canvasGroup->SetAlpha(fromAlpha);
  SetAnimating(true);
  auto done = [this, showing, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    SetAnimating(false);
    // Deactivation comes last, after the completion callback has run and the animating flag is
    // cleared.
    if (!showing) Deactivate();
  };
  if (_canvasGroup) _alphaTween = platform::ui::Tweens::Fade(*_canvasGroup, toAlpha, _showDuration);
  if (!_root) {
    done();
    return;
  }
  // The tween's lambdas hold their own pointer to the rectangle, so they do not read the member
  // while running.
  auto root = _root;
  _pivotTween = platform::ui::Tweens::To([root] { return root->pivot(); }, [root](engine::Vector2 v) { root->SetPivot(v); },
                                         toPivot, _showDuration);
  _pivotTween->OnComplete(std::move(done));
}

void DuelPopupVariant1::OnBeginDrag() {
  _keepDragging = true;
  _currentDragAmount = 0;
}

void DuelPopupVariant1::OnDrag(const platform::ui::PointerEventData& data) {
  if (!_keepDragging) return;
  // Adds up the length of the path, not the distance from the start: 30 units right and 30 back
  // count as 60.
  _currentDragAmount += data.delta.magnitude();
  if (_currentDragAmount > _swipeThreshold) {
    // Cleared before the cancel, so further drag events of the same gesture cannot cancel again;
    // only a new drag sets it back.
    _keepDragging = false;
    OnCancelButtonClicked(false);
  }
}

// The panel.

DuelPopupVariant2::DuelPopupVariant2(const DuelPopupVariant2& other)
    : DuelPopup(other), _title(other._title), _message(other._message), _timer(other._timer), _cancelButton(other._cancelButton) {}

void DuelPopupVariant2::OnCloned(const engine::CloneMap& map) {
  DuelPopup::OnCloned(map);
  map.Remap(_title);
  map.Remap(_message);
  map.Remap(_timer);
  map.Remap(_cancelButton);
}

void DuelPopupVariant2::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  DuelPopup::Inject(container, arguments);
  // A second injection call, made after the base's own, supplies the localisation that only this
  // variant uses.
  engine::InjectMethod(*this, &DuelPopupVariant2::ConstructLocalisation, container, arguments);
}

std::set<FishingGameStates> DuelPopupVariant2::AllowedStates() const { return {FishingGameStates::ReadyToFishing}; }

void DuelPopupVariant2::Awake() {
  DuelPopup::Awake();
  if (_cancelButton) _cancelButton->onClick += platform::Action([this] { OnCancelButtonClicked(false); });
}

void DuelPopupVariant2::OnDataAssigned() {
  DuelPopup::OnDataAssigned();
  if (!_timer) return;
  // The fraction is cut off, so 7.9 seconds counts down from 7. This timer is only a display; the
  // delayed call made in Show is what closes the popup.
  const auto end = Orvendal::Common::CustomDate::Now() + static_cast<int32_t>(std::trunc(TimeToHidePopup()));
  // Captured by value, so the formatter works without the popup; with no localisation it shows the
  // bare number of seconds.
  auto localisation = _localisation;
  _timer->AssignData(std::make_shared<shop::BasicTimeTrackable>(end, [localisation](int32_t seconds) {
    return localisation ? localisation->GetLocalisedShortTimeSpan(platform::TimeSpan::FromSeconds(seconds))
                        : std::to_string(seconds);
  }));
}

void DuelPopupVariant2::Hide(bool skipAnimation) {
  DuelPopup::Hide(skipAnimation);
  if (_timer) _timer->ClearData();
}

void DuelPopupVariant2::SetMessage() {
  const auto text = GetMessage();
  // Only the first line feed splits the text: "A\nB\nC" gives title "A" and message "B\nC".
  // Without one, the title is empty and the whole text is the message.
  const auto lineFeed = text.find('\n');
  const std::string title = lineFeed == std::string::npos ? std::string() : text.substr(0, lineFeed);
  const std::string message = lineFeed == std::string::npos ? text : text.substr(lineFeed + 1);
  if (_title) _title->SetText(ReplaceAll(title, NameKey, PlayerName()));
  if (_message) _message->SetText(message);
}

// Has no tween, so the completion runs inside the call: OnStartShow fires before Show starts the
// timeout, and hiding is reported complete before HideCallback runs.
void DuelPopupVariant2::Animate(bool showing, std::function<void()> onComplete) {
  if (showing) Activate();
  else Deactivate();
  if (onComplete) onComplete();
}

}  // namespace game::features::duels::screens
