/*
 * Turns the time the tension bar spends inside configured zones into a priority level, a praise
 * text and a combo number. Start loads the rows for the equipped rod; Update then moves the
 * timers, raises or lowers the level, changes ComboBonus in the fishing state and passes the
 * result to the two views. The views answer through animation events: one lets a waiting text
 * follow the shown one, the other lets a power move's bonus join the displayed number. Stop closes
 * both views from a coroutine, after a delay if asked.
 */
#include "game/fishing/hud/tension_hints.h"

#include <algorithm>

#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/services/balancing/combo/combo_balancing_storage_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "libs/foundation/log.h"
#include "libs/foundation/numbers_extensions.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/text_style.h"
#include "platform/ui/widgets.h"

namespace game::fishing {

namespace ps = game::player_state;
using Orvendal::Logger::Log;

std::shared_ptr<const services::balancing::IComboConfig> GameTensionHintsBalancing::GetComboConfig(int32_t rodId,
                                                                                                  int32_t lineLevel) const {
  return _combo->GetComboConfig(rodId, lineLevel);
}
std::vector<TensionHintBalancingEntry> GameTensionHintsBalancing::GetTensionHintBalancingEntries(int16_t wellDoneTextId) const {
  return _balancing->GetTensionHintBalancingEntries(wellDoneTextId);
}
// Copied into a map ordered by id; emplace keeps the first text if an id comes twice.
std::map<uint8_t, std::string> GameTensionHintsBalancing::GetTensionHints(int16_t wellDoneTextId) const {
  std::map<uint8_t, std::string> texts;
  for (const auto& [id, text] : _localisation->GetTensionHints(wellDoneTextId)) texts.emplace(id, text);
  return texts;
}
// A missing upgrade row counts as no bonus, so callers need no null check.
int32_t GameTensionHintsBalancing::PowerMoveCombo(int32_t rodId, int32_t reelLevel, int32_t lineLevel) const {
  const auto config = _balancing->GetRodUpgradeBalancing(rodId, reelLevel, lineLevel);
  return config ? config->PowerMoveCombo() : 0;
}

void TensionHintsController::Activate() {
  ui::BaseViewController::Activate();
  if (_parent) _parent->SetActive(true);
  // Both are cleared for a new run: a text whose hidden event never came would otherwise make
  // ShowText queue everything after it.
  _shownText.clear();
  _queuedText.clear();
}

void TensionHintsController::Deactivate() {
  ui::BaseViewController::Deactivate();
  if (_parent) _parent->SetActive(false);
}

// One text is shown and at most one waits. If "A" is showing and "B" and then "C" arrive, "C"
// replaces "B" and is shown after "A"; a repeat of "A" is ignored.
void TensionHintsController::ShowText(const std::string& text) {
  if (_shownText.empty()) {
    _shownText = text;
    _text->SetText(text);
    _hintAnimator->SetTrigger(kVisibleTrigger);
  } else if (text != _shownText) {
    _queuedText = text;
  }
}

void TensionHintsController::OnTextHidden() {
  // Must be empty before ShowText is called below, or the next text would be queued again instead
  // of shown.
  _shownText.clear();
  if (_queuedText.empty()) return;
  const std::string next = std::move(_queuedText);
  // A moved-from string has no guaranteed content, so it is emptied explicitly.
  _queuedText.clear();
  ShowText(next);
}

void TensionHintsController::OnAnimationEvent(std::string_view functionName) {
  if (functionName == "OnTextHidden") OnTextHidden();
}

// Has to run before OnEnable, whose StopPulse writes the scale stored here to the combo text.
void TensionComboController::Awake() {
  ui::BaseViewController::Awake();
  _haveShadow = _comboTextShadow != nullptr;
  _originalBonusScale = _masterBonusText ? _masterBonusText->transform().localScale() : platform::engine::Vector3{1, 1, 1};
}

void TensionComboController::OnEnable() {
  ui::BaseViewController::OnEnable();
  StopPulse();
}

void TensionComboController::OnDisable() {
  StopPulse();
  ui::BaseViewController::OnDisable();
}

void TensionComboController::StopPulse() {
  // A pulse killed halfway leaves the text at an in-between scale, so the rest scale is written
  // back afterwards.
  if (_bonusAnimTween) _bonusAnimTween->Kill();
  _bonusAnimTween.reset();
  if (_comboText) _comboText->transform().SetLocalScale(_originalBonusScale);
}

void TensionComboController::RestartPulse() {
  // From the rest scale up and back, as a rewound pulse plays.
  StopPulse();
  if (!_comboText) return;
  auto& target = _comboText->transform();
  // Tweens take a function of time, so the chosen easing is wrapped in one that captures it by
  // value.
  const auto ease = [](Quellbay::Utils::EasingFunctions function) {
    return [function](float t) { return Quellbay::Utils::EasingFunctionsUtils::EaseValue(t, function); };
  };
  auto up = platform::ui::Tweens::Scale(target, _originalBonusScale * _bonusAnimScale, _bonusAnimDuration);
  up->SetEase(ease(_bonusAnimEase));
  auto down = platform::ui::Tweens::Scale(target, _originalBonusScale, _bonusAnimOutDuration);
  down->SetEase(ease(_bonusAnimOutEase));
  auto sequence = platform::ui::Tweens::MakeSequence();
  sequence->Append(up);
  sequence->Append(down);
  // Kept so that StopPulse can end the whole sequence, both the way up and the way down.
  _bonusAnimTween = sequence;
}

// While a bonus is displayed separately it is taken out of the number: a combo of 15 with a bonus
// of 5 shows "x10" beside "+5". Applying the bonus clears it first, and the same combo shows
// "x15". The lower limit of 0 matters when the combo has decayed below the bonus.
void TensionComboController::ShowValue(int32_t value, bool isIncrease, bool applyBonus) {
  if (applyBonus) _shownBonus = 0;
  ShowText("x" + std::to_string(std::max(0, value - _shownBonus)), isIncrease);
}

void TensionComboController::HideValue(int32_t value) { HideText("x" + std::to_string(value)); }

void TensionComboController::ShowText(const std::string& text, bool isIncrease) {
  // Compared before the new text is set, since afterwards the two would always be equal. The
  // mechanics call this on every update, so without the comparison the pulse would restart each
  // time.
  if (isIncrease && _comboText->text() != text) RestartPulse();
  const auto face = isIncrease ? _comboIncreaseTextColor : _comboDecreaseTextColor;
  const auto outline = isIncrease ? _comboIncreaseTextOutlineColor : _comboDecreaseTextOutlineColor;
  _comboText->SetText(text);
  auto style = _comboText->GetComponent<platform::ui::TextStyle>();
  if (!style) style = _comboText->gameObject().AddComponent<platform::ui::TextStyle>();
  style->SetFaceColor(platform::engine::Color32::From(face));
  style->SetOutlineColor(platform::engine::Color32::From(outline));
  if (_haveShadow) {
    _comboTextShadow->SetText(text);
    _comboTextShadow->SetColor(isIncrease ? _comboIncreaseTextShadowColor : _comboDecreaseTextShadowColor);
  }
  if (_comboVfxAnimator) _comboVfxAnimator->SetTrigger(isIncrease ? kVfxStartTrigger : kVfxStopTrigger);
  _comboAnimator->SetBool(kVisibleBool, true);
}

void TensionComboController::HideText(const std::string& text) {
  _comboText->SetText(text);
  if (_haveShadow) _comboTextShadow->SetText(text);
  _comboAnimator->SetBool(kVisibleBool, false);
}

void TensionComboController::ShowBonus(int32_t value) {
  _shownBonus = value;
  _masterBonusText->SetText("+" + std::to_string(value));
}

// With applyBonus set the displayed bonus is given up and the answer is 0; otherwise it is only
// read.
int32_t TensionComboController::GetCurrentBonus(bool applyBonus) {
  if (!applyBonus) return _shownBonus;
  _shownBonus = 0;
  return 0;
}

void TensionComboController::Deactivate() {
  ui::BaseViewController::Deactivate();
  _shownBonus = 0;
}

// The string has to match the function name in the animation clip; other events are ignored.
void TensionComboController::OnAnimationEvent(std::string_view functionName) {
  if (functionName == "UpdateComboText") UpdateComboText();
}

TensionHintsMechanics::TensionHintsMechanics(std::shared_ptr<ps::FishingStateModel> fishingStateModel,
                                             std::shared_ptr<TensionHintsController> tensionHintsController,
                                             std::shared_ptr<TensionComboController> tensionComboController,
                                             std::shared_ptr<ITensionHintsBalancing> balancing,
                                             std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData,
                                             std::shared_ptr<player_state::IRodBoostersService> rodBoostersService,
                                             std::shared_ptr<pulling::ReelInputController> reelInputController,
                                             std::shared_ptr<ps::PlayerStateModel> playerStateModel,
                                             std::shared_ptr<TensionHintsSettings> tensionHintsSettings,
                                             std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _fishingStateModel(std::move(fishingStateModel)),
      _tensionHintsController(std::move(tensionHintsController)),
      _tensionComboController(std::move(tensionComboController)),
      _balancing(std::move(balancing)),
      _equippedRodCardsData(std::move(equippedRodCardsData)),
      _rodBoostersService(std::move(rodBoostersService)),
      _reelInputController(std::move(reelInputController)),
      _playerStateModel(std::move(playerStateModel)),
      _tensionHintsSettings(std::move(tensionHintsSettings)),
      _coroutineManager(std::move(coroutineManager)) {
  // The callback captures this, so the destructor disposes the subscription; the combo text one is
  // handled the same way.
  _powerMoveSubscription = _reelInputController->OnPowerMove.Add([this] { OnPowerMove(); });
}

TensionHintsMechanics::~TensionHintsMechanics() {
  if (_powerMoveSubscription) _powerMoveSubscription->Dispose();
  if (_comboTextSubscription) _comboTextSubscription->Dispose();
}

// The key, not the line, decides what counts as a repeat. Start empties the set, so each fight can
// report a problem once more, although Update meets it again and again.
void TensionHintsMechanics::ReportOnce(const std::string& key, const std::string& line) {
  if (!_reported.insert(key).second) return;
  Log::Error(line);
}

void TensionHintsMechanics::Start() {
  _tensionHintsController->Activate();
  _tensionComboController->Activate();
  _timeInZone = _timeOutZone = _comboTime = 0;
  _priority = 0;
  _fishingStateModel->ComboBonus = 0;
  _reported.clear();

  _tensionHintBalancing.clear();
  _tensionHints.clear();
  _priorityMax = 0;
  const auto rod = _equippedRodCardsData->EquippedRod().Value();
  _comboConfig = rod ? _balancing->GetComboConfig(rod->ItemId, rod->LineLevel) : nullptr;
  if (!_comboConfig) {
    ReportOnce("config", "The fight has no combo configuration: no rod is equipped or the rod has no combo row.");
    // The rows are already cleared here, so Update finds no candidate and ChangeCombo returns at
    // once: without a configuration the combo neither grows nor decays.
    return;
  }
  const int16_t textId = _comboConfig->WellDoneTextId();
  _tensionHintBalancing = _balancing->GetTensionHintBalancingEntries(textId);
  // Highest priority first: Update relies on this to take the first row that fits, and the front
  // row gives the maximum. The stable sort keeps rows of equal priority in their given order.
  std::stable_sort(_tensionHintBalancing.begin(), _tensionHintBalancing.end(),
                   [](const TensionHintBalancingEntry& a, const TensionHintBalancingEntry& b) { return a.Priority > b.Priority; });
  if (_tensionHintBalancing.empty())
    ReportOnce("set", "The praise-text set " + std::to_string(textId) + " has no rows; the combo only decays in this fight.");
  else
    _priorityMax = _tensionHintBalancing.front().Priority;
  _tensionHints = _balancing->GetTensionHints(textId);
}

// Returns null when no row has this priority, which happens at level 0 or where the rows leave a
// gap.
const TensionHintBalancingEntry* TensionHintsMechanics::EntryOfPriority(int32_t priority) const {
  for (const auto& entry : _tensionHintBalancing)
    if (entry.Priority == priority) return &entry;
  return nullptr;
}

// The zone tested is that of the level to reach, not of the level held. With priorities 1, 2 and
// 3, level 0 aims at row 1 and level 2 at row 3, while level 3 keeps testing row 3. Leaving that
// zone starts the fall, even if the tension still fits the current level's own zone.
void TensionHintsMechanics::Update() {
  const float t = _fishingStateModel->TensionBar();
  const float dt = platform::engine::Time::deltaTime();
  const TensionHintBalancingEntry* candidate = nullptr;
  for (const auto& entry : _tensionHintBalancing)
    if (entry.Priority <= _priority + 1) {
      candidate = &entry;
      break;
    }
  std::optional<uint8_t> zoneId;
  if (candidate && candidate->TensionStartZone <= t && t <= candidate->TensionEndZone) {
    const TensionHintBalancingEntry zone = *candidate;
    _timeOutZone = 0;
    _comboStep = zone.Step;
    _timeInZone += dt;
    if (_timeInZone >= zone.Duration) {
      // The overshoot is carried over: with a duration of 1 second and 1.02 reached, 0.02 counts
      // towards the next step.
      _timeInZone -= zone.Duration;
      // Fills the combo timer so that the first rise from an empty combo pays in this same update
      // instead of one step later. It has to come before the level is raised, as it tests for
      // level 0.
      if (_priority == 0 && _fishingStateModel->ComboBonus == 0) _comboTime = _comboStep;
      if (_priority < _priorityMax) ++_priority;
      // Also runs at the top level, where the level no longer rises; the view drops the text if it
      // is still showing.
      UpdateHint();
    }
    zoneId = zone.Id;
  } else if (_priority >= 1) {
    if (const auto* level = EntryOfPriority(_priority)) {
      _timeInZone = 0;
      _timeOutZone += dt;
      // The fail time is that of the level held. Each fall costs one level and leaves the
      // remainder, so the next lower level then counts against its own fail time.
      if (_timeOutZone >= level->FailTime) {
        _timeOutZone -= level->FailTime;
        --_priority;
        UpdateHint();
      }
    }
  }
  if (_priority >= 1) {
    // Above level 0 the combo grows only in updates spent inside the zone; outside it is held, and
    // decay begins once the level is back at 0. A row with id 0 gives no growth.
    if (zoneId && *zoneId != 0) IncreaseCombo(dt, *zoneId);
  } else {
    DecreaseCombo(dt);
  }
  UpdateCombo(_priority > 0, false);
}

void TensionHintsMechanics::UpdateHint() {
  if (_priority < 1) return;
  const auto* level = EntryOfPriority(_priority);
  // Levels move by one, so a gap in the rows can lead to a level without a row, which shows
  // nothing.
  if (!level) return;
  const auto text = _tensionHints.find(level->Id);
  if (text == _tensionHints.end()) {
    ReportOnce("hint" + std::to_string(level->Id), "The tension hint " + std::to_string(level->Id) + " of the praise-text set " +
                                                        std::to_string(_comboConfig->WellDoneTextId()) + " has no text.");
    return;
  }
  _tensionHintsController->ShowText(text->second);
}

// Shared by growth and decay: a hint id selects growth, none selects decay. Time gathers until the
// current step is reached, then one change is applied and the timer starts again from 0, without
// carrying the overshoot.
void TensionHintsMechanics::ChangeCombo(float dt, std::optional<uint8_t> hintId) {
  if (!_comboConfig) return;
  _comboTime += dt;
  if (_comboTime < _comboStep) return;
  int32_t change = 0;
  if (hintId) {
    try {
      change = _comboConfig->GetComboIncreaseValue(*hintId);
    } catch (const platform::KeyNotFoundException&) {
      ReportOnce("zone" + std::to_string(*hintId), "The zone " + std::to_string(*hintId) + " of the praise-text set " +
                                                       std::to_string(_comboConfig->WellDoneTextId()) +
                                                       " has no combo increase value.");
      // Leaves before the timer is reset, so the next call tries again; the report is still
      // written once.
      return;
    }
  } else {
    change = -_comboConfig->GetComboDecreaseValue(_fishingStateModel->ComboBonus);
  }
  float effect = 0;
  // The booster scales the change in both directions: an effect of 1.5 turns a gain of 4 into 6
  // and a loss of 4 into -6.
  if (_rodBoostersService &&
      _rodBoostersService->TryGetTotalBoosterEffect(::Common::Base::Types::Enums::BoosterTypeEnum::Speed, effect))
    change = Quellbay::Utils::NumbersExtensions::RoundToInt(effect * static_cast<float>(change));
  _comboTime = 0;
  _fishingStateModel->ComboBonus += change;
}

void TensionHintsMechanics::IncreaseCombo(float dt, uint8_t hintId) { ChangeCombo(dt, hintId); }

void TensionHintsMechanics::DecreaseCombo(float dt) {
  ChangeCombo(dt, std::nullopt);
  // One decay step may be larger than what is left: 2 with a loss of 5 gives -3, which becomes 0.
  _fishingStateModel->ComboBonus = std::max(0, _fishingStateModel->ComboBonus);
}

void TensionHintsMechanics::UpdateCombo(bool isIncrease, bool applyBonus) {
  const int32_t combo = _fishingStateModel->ComboBonus;
  if (combo < 1)
    _tensionComboController->HideValue(0);
  else
    _tensionComboController->ShowValue(combo, isIncrease, applyBonus);
}

// The bonus enters the model at once but is shown apart until the animation event arrives. Without
// an equipped rod it is 0.
void TensionHintsMechanics::OnPowerMove() {
  const auto rod = _equippedRodCardsData->EquippedRod().Value();
  const int32_t value = rod ? _balancing->PowerMoveCombo(_playerStateModel->CurrentRodId(), rod->ReelLevel, rod->LineLevel) : 0;
  // Subscribed at most once: several power moves before the event share one subscription, which
  // the handler then disposes.
  if (!_comboTextSubscription)
    _comboTextSubscription = _tensionComboController->OnUpdateComboText.Add([this] { OnComboTextUpdated(); });
  _tensionComboController->ShowBonus(value);
  _fishingStateModel->ComboBonus += value;
}

void TensionHintsMechanics::OnComboTextUpdated() {
  if (_comboTextSubscription) {
    _comboTextSubscription->Dispose();
    _comboTextSubscription.reset();
  }
  UpdateCombo(true, true);
}

namespace {

// The parameters are taken by value because the coroutine outlives the call that started it. The
// weak pointer is tested after the wait, before finish, which uses the mechanics through a plain
// pointer.
platform::engine::Routine StopRoutine(std::weak_ptr<bool> alive, TensionHintsMechanics* self, float delay,
                                      std::function<void()> finish) {
  co_yield platform::engine::WaitForSecondsRealtime{delay};
  if (alive.expired()) co_return;
  (void)self;
  finish();
}

}  // namespace

void TensionHintsMechanics::Stop(bool isWithDalay) {
  const float delay = isWithDalay ? _tensionHintsSettings->HideDeley : 0;
  _coroutineManager->RunCoroutine(StopRoutine(_alive, this, delay, [this] {
    // The routine runs on the application's manager: a stop that comes due
    // after the location was left finds its views gone with their scene.
    if (_tensionHintsController->IsDestroyed() || _tensionComboController->IsDestroyed()) return;
    // Folds a bonus still shown apart into the number and drops the pending subscription before
    // the views are deactivated.
    OnComboTextUpdated();
    _tensionHintsController->Deactivate();
    _tensionComboController->HideText("");
    _tensionComboController->Deactivate();
    _tensionComboController->HideText("");
  }));
}

void TensionHintsMechanicsInstaller::InstallBindings() {
  auto& container = Container();
  // The settings and the mechanics live in the child container, while the two views are bound in
  // the outer one; the mechanics are reached from outside through their interface alone.
  auto child = container.CreateSubContainer("TensionHints");
  child->Bind<TensionHintsSettings>().FromInstance(_settings);
  child->BindInterfacesAndSelfTo<TensionHintsMechanics>().AsSingle();
  container.Bind<TensionHintsController>().FromInstance(_hintScontroller);
  container.Bind<TensionComboController>().FromInstance(_tensionComboController);
  auto mechanics = container.Bind<ITensionHintsMechanics>();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(mechanics, child);
}

}  // namespace game::fishing

namespace game::fishing {

// A new reference to a part of the view needs its own line here, or a copy would keep using the
// original's part.
void TensionHintsController::OnCloned(const platform::engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(_parent);
  map.Remap(_hintAnimator);
  map.Remap(_text);
}

// The tween handle is dropped without Kill, because at this point it would be the original's pulse
// that is stopped.
void TensionComboController::OnCloned(const platform::engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(_comboVfxAnimator);
  map.Remap(_comboAnimator);
  map.Remap(_comboText);
  map.Remap(_comboTextShadow);
  map.Remap(_masterBonusText);
  // The pulse is the copy's own, built when it is enabled.
  _bonusAnimTween = nullptr;
}

}  // namespace game::fishing
