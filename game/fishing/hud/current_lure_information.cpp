/*
 * Drives a panel that goes along with a cast: bonus texts, booster slots and an estimate for the
 * fish found by sonar. Construct stores the services, wires the two buttons and caches the weight
 * bonus; Show then resets the panel, and UpdateBoosters, CheckForSonar and UpdateMinigameResult
 * fill parts of it as the cast goes on. Button presses leave the panel as events after the next
 * button has been blocked. Booster records come from one shared service, so the slots, the weight
 * text and the "no boosters" message follow the same state.
 */
#include "game/fishing/hud/current_lure_information.h"

#include <cmath>

#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/area_progression/area_unlock_progress_service_face.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "libs/foundation/numbers_extensions.h"
#include "libs/game_utils/scene_components.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/format.h"

namespace game::fishing::hud {

namespace engine = platform::engine;
using Quellbay::Utils::NumbersExtensions;

std::shared_ptr<RadarFishSettings> RadarFishSettings::FromJson(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("RadarFishSettings");
  const std::string at = "the asset";
  if (!values.is_object()) reader.Refuse(at, "an object");
  auto settings = std::make_shared<RadarFishSettings>();
  reader.Float(values, "MinPointsValue", at, settings->MinPointsValue);
  reader.Float(values, "MaxPointsValue", at, settings->MaxPointsValue);
  reader.Float(values, "AccuracyCoeficient", at, settings->AccuracyCoeficient);
  return settings;
}

bool ILureInformationBoosters::AnyActivated() const {
  for (const auto& booster : Boosters())
    if (booster.Activated()) return true;
  return false;
}

void CurrentLureInformationBoosterSlotViewController::UpdateVisuals(const BoosterData& data) {
  BaseBoosterSlotViewController::UpdateVisuals(data);
  gameObject().SetActive(data.Activated());
}

void CurrentLureInformationBoostersSlotViewController::Inject(platform::di::DiContainer&, platform::di::detail::Arguments&) {
  Construct();
}

// The map copies the slot pointers, so the slots must be set before this runs, and a slot field
// changed afterwards is not seen until it runs again.
void CurrentLureInformationBoostersSlotViewController::Construct() {
  _boosters = {{BoosterType::Weight, _weight},
               {BoosterType::Chance, _chance},
               {BoosterType::Speed, _speed},
               {BoosterType::Sonar, _sonar},
               {BoosterType::Luck, _luck}};
}

void CurrentLureInformationBoostersSlotViewController::UpdateBoosterData(const BoosterData& data) {
  const auto slot = _boosters.find(data.BoosterType());
  // A mapped type whose slot was left unset is treated like an unmapped one: it is logged and
  // nothing is drawn.
  if (slot == _boosters.end() || !slot->second) {
    engine::EngineLog::LogError(platform::FormatText("[{0}] Attempt to update unsupported booster type {1}",
                                                     "BoostersSlotsViewController", Orvendal::EnumToString(data.BoosterType())));
    return;
  }
  slot->second->SetData(data);
}

void CurrentLureInformationBoostersSlotViewController::ToggleBoosters(bool value) {
  _boostersRoot->SetActive(value);
  _noBoostersMessage->SetActive(!value);
}

void CurrentLureInformationBoostersSlotViewController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_boostersRoot);
  map.Remap(_noBoostersMessage);
  for (auto* slot : {&_weight, &_chance, &_speed, &_sonar, &_luck}) map.Remap(*slot);
}

void SonarLureInfoViewController::ToggleNextButton(bool value) {
  // The label and the loading indicator swap places, so a blocked button shows progress instead of
  // its text.
  _nextButton->SetInteractable(value);
  _nextButtonText->SetActive(value);
  _loadingIndicator->SetActive(!value);
}

void SonarLureInfoViewController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_nextButton);
  map.Remap(_nextButtonText);
  map.Remap(_loadingIndicator);
}

void CurrentLureInformationController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &CurrentLureInformationController::Construct, container, arguments);
}

void CurrentLureInformationController::Construct(
    std::shared_ptr<ILureInformationBoosters> boostersService,
    std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel, std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
    std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
    std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> loadDataProvider,
    std::shared_ptr<FishPrefabManager> fishPrefabManager,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<RadarFishSettings> radarFishSettings,
    std::shared_ptr<services::area_progression::IAreaUnlockProgressService> areaUnlockProgressService,
    std::shared_ptr<player_state::IRodBoostersService> rodBoostersService) {
  _boostersService = std::move(boostersService);
  _gameBalancingProvider = std::move(gameBalancingProvider);
  _fishingStateModel = std::move(fishingStateModel);
  _lureCardsSystem = std::move(lureCardsSystem);
  _spriteFactory = std::move(spriteFactory);
  _loadDataProvider = std::move(loadDataProvider);
  _fishPrefabManager = std::move(fishPrefabManager);
  _localisation = std::move(localisation);
  _radarFishSettings = std::move(radarFishSettings);
  _areaUnlockProgressService = std::move(areaUnlockProgressService);
  _rodBoostersService = std::move(rodBoostersService);
  // The guards let Construct run again with new services without subscribing twice; a double
  // subscription would raise each button event twice per press.
  if (!_nextClick) _nextClick = _nextFishButton->onClick.Add(platform::Action([this] { OnNextFish(); }));
  if (!_cancelClick) _cancelClick = _cancelFishingButton->onClick.Add(platform::Action([this] { OnCancelFishing(); }));
  // The area shown here is hidden again by Start and by Show; after that CheckForSonar brings it
  // back when the sonar is active.
  SetSonarAreaActive(true);
  // This reads the boosters and the balancing provider, so it has to follow their assignment
  // above. The value is kept for later texts, and UpdateMinigameResult does not compute it anew.
  _weightBoosterEffectValue = GetBoosterBonusValue(BoosterType::Weight);
}

// Looks up the storage id of the type's record and asks the balancing provider for its effect. If
// no record has the type, id 0 is what gets looked up. An effect of 24.6 becomes 25, and for
// Chance 125; an effect of 12.5 rounds to the even 12, and for Chance gives 112.
int32_t CurrentLureInformationController::GetBoosterBonusValue(BoosterType type) const {
  if (type == BoosterType::Sonar) return 0;
  int16_t storageId = 0;
  for (const auto& booster : _boostersService->Boosters())
    if (booster.BoosterType() == type) storageId = static_cast<int16_t>(booster.BoosterStorageId());
  const int32_t value = NumbersExtensions::RoundToInt(_gameBalancingProvider->GetCalculatedBoosterEffectValue(storageId));
  return type == BoosterType::Chance ? value + 100 : value;
}

void CurrentLureInformationController::Show() {
  BaseViewController::Show();
  _boostersGroup->SetActive(false);
  SetSonarAreaActive(false);
  _cancelButtonText->SetActive(true);
  _loadingIndicator->SetActive(false);
  _areaExplore->SetText(_localisation->GetLocalisedBonus(_areaUnlockProgressService->GetBonus()));
  // Passing false refreshes only the bonus text; the score panel's animation is left for the end
  // of the game.
  UpdateMinigameResult(false);
}

void CurrentLureInformationController::UpdateMinigameResult(bool isGameEnded) {
  // The cached bonus counts only while the weight booster is on; otherwise the text is made for a
  // bonus of 0.
  const int32_t weight = _boostersService->CheckBoosterActivated(BoosterType::Weight) ? _weightBoosterEffectValue : 0;
  _minigameResult->SetText(_localisation->GetLocalisedBonus(weight));
  if (!isGameEnded) return;
  _boostersSlotViewController->ToggleBoosters(_boostersService->AnyActivated());
  // Any earlier subscription is dropped first, so repeated calls leave one handler. The new one is
  // added before the trigger is set, so it is in place when the animation completes, and it
  // removes itself at that point.
  DetachScorePanel();
  _scorePanelComplete = _fishScoreBoosterPanelAnimationEvents->Complete.Add(platform::Action([this] { DetachScorePanel(); }));
  _fishScoreBoosterPanelAnimator->SetTrigger(BoostersKey);
}

void CurrentLureInformationController::UpdateBoosters() {
  _boostersGroup->SetActive(true);
  // Each record goes to its slot, which shows or hides itself by the record's activated state; the
  // message below covers the case where none is on.
  for (const auto& booster : _boostersService->Boosters()) _boostersSlotViewController->UpdateBoosterData(booster);
  _boostersSlotViewController->ToggleBoosters(_boostersService->AnyActivated());
}

void CurrentLureInformationController::CheckForSonar() {
  if (!_fishingStateModel->SonarIsActive) return;
  SetSonarAreaActive(true);
  // The task gets a shared pointer to the controller, which keeps it alive while the preload is
  // pending, and nobody waits for the result.
  UpdateSonarFishAsync(engine::SharedOf(*this)).Forget();
}

// Every widget is filled before the only co_await, so the picture, name and points range do not
// wait for the prefab. The preload merely gets the fish ready for later.
platform::async::Task<> CurrentLureInformationController::UpdateSonarFishAsync(std::shared_ptr<CurrentLureInformationController> self) {
  self->_sonarArea->ShowNextButton();
  const auto fish = self->_fishingStateModel->FishData;
  const auto card = self->_lureCardsSystem->GetLureCardById(fish.ItemId);
  self->_fishImage->SetSprite(self->_spriteFactory->Create(self->_loadDataProvider->GetData(card->LocationId, card->ItemId, true)));
  self->_fishName->SetText(card->ItemName);
  float k = 0;
  // An available sonar booster effect replaces the configured accuracy. A smaller k gives a
  // narrower range.
  if (!self->_rodBoostersService->TryGetBoosterEffect(BoosterType::Sonar, k)) k = self->_radarFishSettings->AccuracyCoeficient;
  // r decides how the range is split around the real points, so these are seldom its exact middle.
  // At 0.5 both sides are equal; a larger r moves the range down and a smaller one moves it up.
  const float r = engine::Random::Range(self->_radarFishSettings->MinPointsValue, self->_radarFishSettings->MaxPointsValue);
  // Single precision throughout, as the designers' numbers were tuned with:
  // 0.3 x 0.5 gives 85 and 115 for 100 points.
  const auto points = static_cast<float>(fish.Points);
  // Before rounding the range is k * points wide whatever r is, and with k not negative and r from
  // 0 to 1 it contains the real points. Rounding the low end down and the high end up keeps that
  // true. For 100 points, k = 0.5 and r = 0.25, the ends are 87.5 and 137.5, shown as "87-138".
  const auto low = static_cast<int32_t>(std::floor((1.0f - k * r) * points));
  const auto high = static_cast<int32_t>(std::ceil((1.0f + k * (1.0f - r)) * points));
  self->_fishPoints->SetText(std::to_string(low) + "-" + std::to_string(high));
  try {
    // A failed preload is logged and recorded here because the caller has let go of the task and
    // would not see the exception. The sonar details already on screen stay as they are.
    co_await self->_fishPrefabManager->Preload(fish.ItemId);
  } catch (...) {
    const auto failure = std::current_exception();
    engine::EngineLog::LogError(platform::FormatText("{0}", failure));
    platform::sdk::CrashReporter::Current().RecordException(failure);
  }
}

void CurrentLureInformationController::OnNextFish() {
  // Blocking the button comes before the event: a subscriber that calls CheckForSonar at once gets
  // the button enabled again, and the reverse order would undo that.
  _sonarArea->HideNextButton();
  OnNextFishButtonClick();
}

void CurrentLureInformationController::OnCancelFishing() {
  _sonarArea->HideNextButton();
  OnCancelFishingButtonClick();
  // The cancel label gives way to the loading indicator until the next Show swaps them back.
  _cancelButtonText->SetActive(false);
  _loadingIndicator->SetActive(true);
}

void CurrentLureInformationController::SetSonarAreaActive(bool active) {
  // Start and Show both come through here, so a panel with no sonar area set can still pass them.
  if (!_sonarArea) return;
  active ? _sonarArea->Show() : _sonarArea->Hide();
}

void CurrentLureInformationController::HideNextFishButton() { _sonarArea->HideNextButton(); }

void CurrentLureInformationController::Hide(bool skipAnimation) {
  BaseViewController::Hide(skipAnimation);
  // The reset trigger takes the score panel back from the state started by UpdateMinigameResult,
  // and the detach drops a completion handler that may still be waiting.
  _fishScoreBoosterPanelAnimator->SetTrigger(ResetKey);
  DetachScorePanel();
}

void CurrentLureInformationController::DetachScorePanel() {
  // Clearing the pointer after disposal makes further calls harmless, which matters as Hide,
  // UpdateMinigameResult and the completion handler can each get here first.
  if (_scorePanelComplete) _scorePanelComplete->Dispose();
  _scorePanelComplete.reset();
}

void CurrentLureInformationController::OnCloned(const engine::CloneMap& map) {
  // The lists cover the scene parts only; services reach a copy through Construct. A new scene
  // part needs an entry here too, or the copy would go on using the original's.
  for (auto* group : {&_resultGroup, &_boostersGroup, &_areaBonusGroup, &_cancelButtonText, &_loadingIndicator})
    map.Remap(*group);
  map.Remap(_sonarArea);
  map.Remap(_fishImage);
  for (auto* text : {&_fishName, &_fishPoints, &_areaExplore, &_minigameResult}) map.Remap(*text);
  map.Remap(_nextFishButton);
  map.Remap(_cancelFishingButton);
  map.Remap(_boostersSlotViewController);
  map.Remap(_fishScoreBoosterPanelAnimator);
  map.Remap(_fishScoreBoosterPanelAnimationEvents);
}

void CurrentLureInformationInstaller::InstallBindings() {
  // The controller is looked up on the installer's own object, so the two components have to sit
  // together.
  Container().Bind<CurrentLureInformationController>().FromInstance(GetComponent<CurrentLureInformationController>());
}

}  // namespace game::fishing::hud
