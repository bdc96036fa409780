/*
 * Runs the bot's status display and the booster lists. A model change is copied into a queue entry
 * with an end time, and one routine at a time shows an entry, waits for its end and starts the
 * next. Each status has its own content view, which fills its texts and images from the entry's
 * throw and plays show and hide triggers. Injection hands sprites and localisation to those views
 * and has to come before the first status for them to show localised text.
 */
#include "game/features/duels/screens/opponent_status_panel.h"

#include <string>

#include "game/player_state/cards/boosters_faces.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "libs/foundation/numbers_extensions.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/engine_random.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/storage/table_lookups.h"

namespace game::features::duels::screens {

namespace engine = platform::engine;
using Log = Orvendal::Logger::Log;

// ---- booster lists ----

void BoosterItemController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<platform::di::Optional<services::dynamic_assets::BoosterSpriteProvider>>;
  // The null pointer is only a type tag that carries the dependency list; nothing reads through
  // it. The provider is optional, and without one UpdateModel keeps the booster but loads no
  // sprite.
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &BoosterItemController::Construct, container, arguments);
}

void BoosterItemController::UpdateModel(BoosterTypeEnum booster) {
  _booster = booster;
  if (!_sprites || !_icon) return;
  auto load = _sprites->GetAssetAsync({booster, services::dynamic_assets::BoosterVariant::Small});
  // A weak reference, so a slow load doesn't keep the icon alive; if the icon is gone by then, the
  // sprite is dropped.
  std::weak_ptr<platform::ui::Image> icon = _icon;
  // The coroutine takes its values as parameters, which are kept in its own frame. Captures would
  // live in the temporary lambda, which is gone once this statement ends while the load may still
  // be running.
  [](platform::async::Task<std::shared_ptr<engine::Sprite>> load, std::weak_ptr<platform::ui::Image> icon)
      -> platform::async::Task<void> {
    std::shared_ptr<engine::Sprite> sprite;
    try {
      sprite = co_await load;
    } catch (...) {
      co_return;
    }
    if (auto target = icon.lock(); target && sprite) target->SetSprite(sprite);
  }(std::move(load), icon).Forget();
}

void SimpleBoosterListController::OnCloned(const engine::CloneMap& map) {
  ui::SimpleModelViewController<std::vector<BoosterTypeEnum>>::OnCloned(map);
  // The copy constructor copied pointers to the source's item views; this turns them to the
  // clone's own.
  for (auto& item : _items) map.Remap(item);
}

// Walks the views and not the boosters, so leftover views are hidden. With four views and two
// boosters, the first two show and the last two hide; an empty list hides all four.
void SimpleBoosterListController::UpdateModel(std::vector<BoosterTypeEnum> boosters) {
  for (size_t i = 0; i < _items.size(); ++i) {
    if (!_items[i]) continue;
    if (i < boosters.size()) {
      ui::ModelUpdaterUtils::UpdateAndShow(*_items[i], boosters[i]);
    } else {
      _items[i]->Hide(false);
    }
  }
}

void SimpleBoosterListController::Hide(bool skipAnimation) {
  ui::BaseViewController::Hide(skipAnimation);
  // The items are views with their own shown state, so hiding the list has to hide them as well.
  for (auto& item : _items)
    if (item) item->Hide(false);
}

void BoosterListController::OnCloned(const engine::CloneMap& map) {
  SimpleBoosterListController::OnCloned(map);
  map.Remap(_background);
}

void BoosterListController::Show() {
  SimpleBoosterListController::Show();
  // The background is switched by colour: the stored tint while the list is shown, fully clear
  // once it is hidden.
  if (_background) _background->SetColor(_backgroundColor);
}

void BoosterListController::Hide(bool skipAnimation) {
  SimpleBoosterListController::Hide(skipAnimation);
  if (_background) _background->SetColor(engine::Color::clear());
}

// ---- status contents ----

void OpponentStatusContent::Init(DuelPanelSprites sprites, std::shared_ptr<Localisation> localisation) {
  _sprites = std::move(sprites);
  _localisation = std::move(localisation);
}

void OpponentStatusContent::UpdateModel(StatusDataEndTimePair entry) {
  if (_animator) {
    // Both triggers are cleared first, so one left over from an earlier show or hide can't play
    // after this one.
    _animator->ResetTrigger(ShowTrigger);
    _animator->ResetTrigger(HideTrigger);
    _animator->SetTrigger(ShowTrigger);
  }
  Fill(entry);
}

void OpponentStatusContent::Hide(bool skipAnimation) {
  ui::SimpleModelViewController<StatusDataEndTimePair>::Hide(skipAnimation);
  if (_animator) {
    _animator->ResetTrigger(ShowTrigger);
    _animator->ResetTrigger(HideTrigger);
    _animator->SetTrigger(HideTrigger);
  }
}

const DuelRodThrowDTO* OpponentStatusContent::ActionOrWarn(const StatusDataEndTimePair& entry) const {
  // Points into the entry, so the result may be used only while the entry lives.
  if (entry.Data.Action) return &*entry.Data.Action;
  Log::Warn("Somehow current action is null");
  return nullptr;
}

std::string OpponentStatusContent::FishName(int16_t fishId) const {
  // Without localisation the id itself is the text, so fish 17 reads "17".
  return _localisation ? _localisation->GetFishLocalisationData(fishId).Name() : std::to_string(fishId);
}

void OpponentStatusContent::SetFishImage(const std::shared_ptr<platform::ui::Image>& image, int16_t fishId) const {
  if (image) image->SetSprite(GetFishSprite(fishId));
}

CastStatusContent::CastStatusContent(const CastStatusContent& other)
    : OpponentStatusContent(other), _title(other._title), _castResult(other._castResult), _fishImage(other._fishImage) {}

void CastStatusContent::OnCloned(const engine::CloneMap& map) {
  OpponentStatusContent::OnCloned(map);
  map.Remap(_title);
  map.Remap(_castResult);
  map.Remap(_fishImage);
}

// Builds the localisation key from the bonus id. 2 gives "Rival Nice Cast", 3 "Rival Great Cast"
// and 4 "Rival Perfect Cast"; any other id leaves the bonus empty and gives "Rival Cast".
std::string CastStatusContent::TitleKey(int16_t botBaitBonusId) {
  std::string bonus;
  if (botBaitBonusId == 2) bonus = CastStatusNiceKey;
  else if (botBaitBonusId == 3) bonus = CastStatusGreatKey;
  else if (botBaitBonusId == 4) bonus = CastStatusPerfectKey;
  std::string key = CastStatusTitleKey;
  // The 7 is the length of "[BONUS]". The title key must contain that marker, because replace
  // throws when find comes back with no position. Each bonus word brings its own trailing space.
  key.replace(key.find("[BONUS]"), 7, bonus);
  return key;
}

void CastStatusContent::Fill(const StatusDataEndTimePair& entry) {
  const auto* action = ActionOrWarn(entry);
  // A status without a throw leaves the texts and the image as they were.
  if (!action) return;
  const std::string key = TitleKey(action->BotBaitBonusId);
  if (_title) _title->SetText(_localisation ? _localisation->GetLocalisedKey(key) : key);
  if (_castResult)
    _castResult->SetText(_localisation ? _localisation->GetLocalisedBonus(action->ThrowTheBaitBonus)
                                       : std::to_string(action->ThrowTheBaitBonus));
  // The picture comes from the throw's LureId; only the caught status uses FishId.
  SetFishImage(_fishImage, action->LureId);
}

FishingStatusContent::FishingStatusContent(const FishingStatusContent& other)
    : OpponentStatusContent(other), _fishName(other._fishName), _fishImage(other._fishImage) {}

void FishingStatusContent::OnCloned(const engine::CloneMap& map) {
  OpponentStatusContent::OnCloned(map);
  map.Remap(_fishName);
  map.Remap(_fishImage);
}

void FishingStatusContent::Fill(const StatusDataEndTimePair& entry) {
  const auto* action = ActionOrWarn(entry);
  if (!action) return;
  if (_fishName) _fishName->SetText(FishName(action->LureId));
  SetFishImage(_fishImage, action->LureId);
}

CaughtStatusContent::CaughtStatusContent(const CaughtStatusContent& other)
    : OpponentStatusContent(other), _fishName(other._fishName), _points(other._points), _fishImage(other._fishImage) {}

void CaughtStatusContent::OnCloned(const engine::CloneMap& map) {
  OpponentStatusContent::OnCloned(map);
  map.Remap(_fishName);
  map.Remap(_points);
  map.Remap(_fishImage);
}

void CaughtStatusContent::Fill(const StatusDataEndTimePair& entry) {
  const auto* action = ActionOrWarn(entry);
  if (!action) return;
  if (_fishName) _fishName->SetText(FishName(action->FishId));
  // Rounded once before the choice below, so the localised text and the plain fallback show the
  // same whole number.
  const int32_t points = Quellbay::Utils::NumbersExtensions::RoundToInt(action->Points);
  if (_points) _points->SetText(_localisation ? _localisation->GetLocalisedPointsAsString(points) : std::to_string(points));
  SetFishImage(_fishImage, action->FishId);
}

// ---- the panel ----

OpponentStatusController::OpponentStatusController(const OpponentStatusController& other)
    : ui::ModelViewController<std::shared_ptr<BotDuelParticipantModel>>(other),
      _movable(other._movable),
      _canvasGroup(other._canvasGroup),
      _contents(other._contents),
      _moveDuration(other._moveDuration),
      _moveInDelay(other._moveInDelay),
      _moveOutDelay(other._moveOutDelay),
      _now(other._now),
      _showTime(other._showTime) {}

OpponentStatusController::~OpponentStatusController() = default;

void OpponentStatusController::OnCloned(const engine::CloneMap& map) {
  ui::ModelViewController<std::shared_ptr<BotDuelParticipantModel>>::OnCloned(map);
  map.Remap(_movable);
  map.Remap(_canvasGroup);
  // Only the view pointers change; the status each one stands for is already right from the copy.
  for (auto& pair : _contents) map.Remap(pair.Content);
}

void OpponentStatusController::OnDestroy() {
  ui::ModelViewController<std::shared_ptr<BotDuelParticipantModel>>::OnDestroy();
  // Stops a slide or fade that is still under way, so neither runs on after the panel is
  // destroyed.
  for (auto* tween : {&_moveTween, &_fadeTween})
    if (*tween) (*tween)->Kill();
}

// All the contents get the same sprites and localisation. Empty slots in the list are skipped.
void OpponentStatusController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments&) {
  const auto sprites = DuelPanelSprites::From(container);
  const auto localisation = container.TryResolve<Localisation>();
  for (auto& pair : _contents) {
    if (!pair.Content) continue;
    pair.Content->Init(sprites, localisation);
    // The surrender text is the same for any entry and its class has no Fill of its own, so it is
    // set once here.
    if (auto surrendered = std::dynamic_pointer_cast<SurrenderedStatusContent>(pair.Content); surrendered && surrendered->_message) {
      const std::string key = SurrenderedStatusContent::SurrenderKey;
      surrendered->_message->SetText(localisation ? localisation->GetLocalisedKey(key) : key);
    }
  }
}

double OpponentStatusController::DrawShowTime() {
  using ::Common::Base::Types::Enums::DuelConfigs;
  using Configs = ::Common::Storage::GridStorageItems::DuelConfigsExt;
  // The bounds are cast to float so that the draw can fall between whole numbers: bounds of 2 and
  // 4 can give 2.7.
  return engine::Random::Range(static_cast<float>(Configs::Value(DuelConfigs::OpponentFishShowTimeMin)),
                               static_cast<float>(Configs::Value(DuelConfigs::OpponentFishShowTimeMax)));
}

// An assigned clock takes the place of the real one. End times and the wait both read this method,
// so they stay on one time scale.
double OpponentStatusController::Now() const { return _now ? _now() : Orvendal::Common::CustomDate::RealNow(); }

void OpponentStatusController::MoveIn() { StartMove(0, 1, _moveInDelay); }

// Slides right by the panel's own width while fading out: a panel 300 wide goes to x 300. Without
// a movable part the 0 is never used, as StartMove then only fades.
void OpponentStatusController::MoveOut() { StartMove(_movable ? _movable->rect().width : 0, 0, _moveOutDelay); }

void OpponentStatusController::StartMove(float toPosX, float toAlpha, float delay) {
  if (_movable) {
    // The earlier tween is ended first, or the two would pull the panel towards different places.
    if (_moveTween) _moveTween->Kill();
    std::weak_ptr<engine::RectTransform> movable = _movable;
    _moveTween = platform::ui::Tweens::To(
        [movable] { auto m = movable.lock(); return m ? m->anchoredPosition().x : 0.0f; },
        [movable](float x) {
          // Only x is animated. The current y is read again at each step, so a vertical change
          // made meanwhile is kept.
          if (auto m = movable.lock()) m->SetAnchoredPosition({x, m->anchoredPosition().y});
        },
        toPosX, _moveDuration);
    _moveTween->SetDelay(delay);
  }
  // The fade doesn't depend on the slide, so a panel with only one of the two parts still animates
  // that one.
  if (_canvasGroup) {
    if (_fadeTween) _fadeTween->Kill();
    _fadeTween = platform::ui::Tweens::Fade(*_canvasGroup, toAlpha, _moveDuration);
    _fadeTween->SetDelay(delay);
  }
}

void OpponentStatusController::SubscribeToModel() {
  if (!Model()) return;
  // The returned handle is kept because it is what ends the subscription later.
  _statusSubscription = Model()->StatusDataChanged.Add(platform::Action(this, &OpponentStatusController::OnStatusDataChanged));
}

void OpponentStatusController::UnsubscribeFromModel() {
  // Works through the stored handle and doesn't need the model. Clearing it makes a second call do
  // nothing.
  if (_statusSubscription) _statusSubscription->Dispose();
  _statusSubscription = nullptr;
}

void OpponentStatusController::Restart() {
  _queue.clear();
  if (_showRoutine.IsRunning() && HasOwner()) StopRoutine(_showRoutine);
  // An empty handle counts as not running, so the next status starts a fresh routine.
  _showRoutine = {};
}

// Chains the end times so that waiting statuses follow one another. If the first arrives at 100
// with a show time of 3, it ends at 103; another that arrives at 101 with a show time of 2 ends at
// 105. A permanent status returns 0.
double OpponentStatusController::GetNextEndTime(BotStatus status) {
  if (_lastEndTime == 0) _lastEndTime = Now();
  // A permanent status sets the chain back, so the next passing status
  // counts from its own arrival.
  _lastEndTime = IsPermanent(status) ? 0 : _lastEndTime + (_showTime ? _showTime() : 0);
  return _lastEndTime;
}

void OpponentStatusController::OnStatusDataChanged() {
  if (!Model()) return;
  // A copy, so the queued entry keeps this status even if the model changes again before its turn.
  const StatusData data = Model()->GetStatusData();
  std::vector<BoosterTypeEnum> boosters;
  if (data.Action && data.Action->Boosters)
    boosters = player_state::BoostersExtensions::ParseAsBoosters(static_cast<int32_t>(*data.Action->Boosters));
  // Fixed on arrival and not when the entry is shown, so entries must be given their times in the
  // order they are queued.
  const double endTime = GetNextEndTime(data.Status);
  _queue.push_back({data, endTime, std::move(boosters)});
  // While a routine runs it will fetch this entry itself when it ends; a second one would show two
  // statuses at once.
  if (!_showRoutine.IsRunning()) ShowNext();
}

void OpponentStatusController::ShowNext() {
  if (_queue.empty()) {
    _showRoutine = {};
    return;
  }
  auto entry = std::move(_queue.front());
  // Taken out before its routine starts, so the queue holds only entries that still wait.
  _queue.pop_front();
  _showRoutine = StartRoutine(ShowRoutine(std::move(entry)));
}

// The entry is taken by value because the routine goes on after the caller has returned. A status
// with no matching content hides the others and still takes up its time.
engine::Routine OpponentStatusController::ShowRoutine(StatusDataEndTimePair entry) {
  for (auto& pair : _contents) {
    if (!pair.Content) continue;
    if (pair.Status == entry.Data.Status)
      ui::ModelUpdaterUtils::ShowAndUpdate(*pair.Content, entry);
    else
      pair.Content->Hide(false);
  }
  // A permanent status skips the wait and the hiding. Its content stays up, and the queue is free
  // at once for whatever follows.
  if (!IsPermanent(entry.Data.Status)) {
    const double endTime = entry.EndTime;
    // The clock has to pass the end time, not just reach it. An entry whose time is already over
    // ends at the first check.
    co_yield engine::WaitUntil([this, endTime] { return Now() > endTime; });
    for (auto& pair : _contents)
      if (pair.Content) pair.Content->Hide(false);
  }
  // The next entry starts its own routine; this one ends here.
  ShowNext();
}

}  // namespace game::features::duels::screens
