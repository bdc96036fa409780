/*
 * Fills the screen shown after a lost fish and passes its two button presses on as events.
 * ShowAndUpdate shows the screen and then UpdateModel writes the retry price, picture, chance and
 * star count in one pass, ending with OnShown. Each fill also restarts the timed hiding of the
 * give-up button. That timer runs on the injected coroutine manager, not on the screen, so the
 * screen keeps its handle and ends it in OnDestroy.
 */
#include <algorithm>
#include <utility>

#include "game/features/reward_screens/results/fishing_result_screens.h"
#include "game/fishing/states/round_end_settings.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/stars_list_controller.h"
#include "game/ui/widgets/small_widgets.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"
#include "shared_model/storage/fish_tables_2.h"

namespace game::features::reward_screens {

namespace engine = platform::engine;
using CustomFishGSI = ::Common::Storage::GridStorageItems::CustomFishGSI;
using CustomFishGRSI = ::Common::Storage::GridStorageItems::CustomFishGRSI;

namespace {

// Null means an ordinary fish: the table is not loaded, has no such id, or holds an empty row.
// UpdateModel picks its picture and chance by this.
std::shared_ptr<CustomFishGRSI> CustomFishRow(int16_t fishId) {
  std::shared_ptr<CustomFishGRSI> row;
  const auto table = CustomFishGSI::Instance();
  if (table && table->TryGet(fishId, row) && row) return row;
  return nullptr;
}

// Hidden for `seconds` of game time, then shown; whether it takes a press is
// not this routine's business.
engine::Routine HideFor(std::shared_ptr<platform::ui::Button> button, float seconds) {
  // The button is passed by value, so the coroutine holds it for the whole wait.
  button->gameObject().SetActive(false);
  co_yield engine::WaitForSeconds{seconds};
  // The object may have been destroyed during the wait even though the pointer is still held.
  if (!button->IsDestroyed()) button->gameObject().SetActive(true);
}

}  // namespace

// Only layout references are copied. Services, the drawn star offset and the timer handle stay
// behind, so a clone never ends its source's timer.
UnsuccessfulFishingController::UnsuccessfulFishingController(const UnsuccessfulFishingController& other)
    : FishingResultController(other),
      _fishImage(other._fishImage), _chance(other._chance), _retryText(other._retryText),
      _retryButton(other._retryButton), _giveUpButton(other._giveUpButton),
      _retryButtonLoader(other._retryButtonLoader), _starsList(other._starsList), _starsText(other._starsText) {}

UnsuccessfulFishingController::~UnsuccessfulFishingController() = default;

// Points the copied references at the clone's own widgets; a reference missing here would still
// drive the template's widget.
void UnsuccessfulFishingController::OnCloned(const engine::CloneMap& map) {
  FishingResultController::OnCloned(map);
  map.Remap(_fishImage);
  map.Remap(_chance);
  map.Remap(_retryText);
  map.Remap(_retryButton);
  map.Remap(_giveUpButton);
  map.Remap(_retryButtonLoader);
  map.Remap(_starsList);
  map.Remap(_starsText);
}

void UnsuccessfulFishingController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &UnsuccessfulFishingController::Construct, container, arguments);
}

// Only stores the services. UpdateModel reads the model it is handed, not the one injected here.
void UnsuccessfulFishingController::Construct(
    std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
    std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> lurePictures,
    std::shared_ptr<fishing::UnsuccessfulFishingSettings> settings, std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel) {
  _spriteFactory = std::move(spriteFactory);
  _lurePictures = std::move(lurePictures);
  _settings = std::move(settings);
  _lureCardsSystem = std::move(lureCardsSystem);
  _localisationDataProvider = std::move(localisationDataProvider);
  _coroutineManager = std::move(coroutineManager);
  _fishingStateModel = std::move(fishingStateModel);
}

void UnsuccessfulFishingController::Start() {
  if (_retryButton) _retryButton->onClick += platform::Action([this] { RetryClicked(); });
  if (_giveUpButton) _giveUpButton->onClick += platform::Action([this] { GiveUpClicked(); });
}

// The button handlers capture this, so they are dropped together with the screen's own
// subscribers.
void UnsuccessfulFishingController::OnDestroy() {
  RetryClicked.Clear();
  GiveUpClicked.Clear();
  if (_retryButton) _retryButton->onClick.Clear();
  if (_giveUpButton) _giveUpButton->onClick.Clear();
  // The manager would otherwise go on with the delay after the screen is gone.
  if (_coroutineManager) _coroutineManager->TerminateCoroutine(_giveUpDelay);
}

void UnsuccessfulFishingController::ShowAndUpdate(const player_state::FishingStateModel& model) {
  Show();
  UpdateModel(model);
}

void UnsuccessfulFishingController::ToggleButtons(bool interactable) {
  ToggleRetryButton(interactable);
  ToggleGiveUpButton(interactable);
}

// Affects only whether the button takes a press. Visibility is changed separately by HideFor, so
// the give-up button can be enabled while still hidden.
void UnsuccessfulFishingController::ToggleRetryButton(bool interactable) {
  if (_retryButton) _retryButton->SetInteractable(interactable);
}

void UnsuccessfulFishingController::ToggleGiveUpButton(bool interactable) {
  if (_giveUpButton) _giveUpButton->SetInteractable(interactable);
}

void UnsuccessfulFishingController::ToggleRetryLoader(bool active) {
  if (_retryButtonLoader) _retryButtonLoader->SetLoaderActive(active);
}

// Null when the layout has no retry button; callers have to check.
engine::GameObject* UnsuccessfulFishingController::RetryButton() const {
  return _retryButton ? &_retryButton->gameObject() : nullptr;
}

std::shared_ptr<engine::RectTransform> UnsuccessfulFishingController::RetryButtonRect() const {
  return _retryButton ? _retryButton->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

std::shared_ptr<engine::RectTransform> UnsuccessfulFishingController::StarsRect() const {
  return _starsList ? _starsList->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// True while the star row is animating, not after it has finished.
bool UnsuccessfulFishingController::StarsAnimationPlayed() const { return _starsList && _starsList->InProgress; }

// Without a button or a manager the button's visibility is left as it is. Without settings the
// delay is 0, so the button is hidden and comes back after an empty wait.
void UnsuccessfulFishingController::StartGiveUpDelay() {
  if (!_giveUpButton || !_coroutineManager) return;
  // The latest fill decides: Give up appears the full time after it.
  _coroutineManager->TerminateCoroutine(_giveUpDelay);
  // The handle is kept for the next fill and for OnDestroy, the two places that cancel the delay.
  _giveUpDelay = _coroutineManager->RunCoroutine(HideFor(_giveUpButton, _settings ? _settings->GiveUpButtonAppearTime : 0));
}

// Goes from fish id to lure card, from the card's location and item to a picture key, and from the
// key to the sprite. If a service or the card is missing, the previous picture stays.
void UnsuccessfulFishingController::SetPicture(int16_t fishId) {
  if (!_fishImage || !_lureCardsSystem || !_lurePictures || !_spriteFactory) return;
  const auto card = _lureCardsSystem->GetLureCardById(fishId);
  if (!card) return;
  const auto key = _lurePictures->GetData(card->LocationId, card->ItemId, true);
  _fishImage->SetSprite(_spriteFactory->Create(key));
}

// The base class takes the model first. Every widget is filled independently, so a missing one
// does not stop the others.
void UnsuccessfulFishingController::UpdateModel(const player_state::FishingStateModel& model) {
  FishingResultController::UpdateModel(model);
  StartGiveUpDelay();

  // A price of 0 or less shows the free text; from 1 upwards the price is written into the retry
  // text.
  if (_retryText && _localisationDataProvider)
    _retryText->SetText(model.ThrowRetryPrice < 1
                            ? _localisationDataProvider->GetLocalisedKey(FreeRetryKey)
                            : _localisationDataProvider->GetLocalisedKeyAndPrice(RetryKey, 0, model.ThrowRetryPrice, "", ""));

  const auto& fish = model.FishData;
  const auto custom = CustomFishRow(fish.ItemId);
  // A custom fish is pictured by the best fish its row names, since that id is the one looked up
  // among the lure cards.
  SetPicture(custom ? custom->BestFishId() : fish.ItemId);

  if (_chance && _localisationDataProvider) {
    // The custom row carries its own chance. For other fish it is the complement of the
    // similar-fish chance: 0.25 gives 0.75, shown as a percentage.
    const float probability = custom ? custom->FishChance() : 1 - fish.SimilarFishChance;
    _chance->SetText(_localisationDataProvider->GetLocalisedKey(ChanceKey) + " " +
                     _localisationDataProvider->GetLocalisedFloatPercent(probability));
  }

  // A retried round shows the star count of the failure before it.
  if (!model.RetryIsActive) _currentStarsRandom = engine::Random::Range(0, 2);
  // INT32_MIN stands for no draw yet, which a retried round can meet on a fresh screen. It must
  // not reach the subtraction below, where it would overflow.
  const int32_t offset = _currentStarsRandom == INT32_MIN ? 0 : _currentStarsRandom;
  if (_starsList) _starsList->UpdateModel(fish);
  if (_starsText) {
    const int32_t slots = _starsList ? _starsList->MaxStars() : 0;
    // Capped to the slots before the offset is taken off. A level of 7 in 5 slots with offset 1
    // shows 4; a level of 1 with offset 1 would give 0 and is raised to 1.
    const int32_t stars = std::min<int32_t>(fish.CurrentItemLevel, slots);
    _starsText->UpdateModel(ui::StarsTextModel(std::max(stars - offset, 1), slots));
  }
  // Comes last, so whoever reacts to it finds the texts and the picture request already made.
  OnShown();
}

}  // namespace game::features::reward_screens
