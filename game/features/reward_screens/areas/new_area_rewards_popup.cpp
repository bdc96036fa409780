/*
 * Presents one queued area reward: the presenter takes it from the rewards system, loads its
 * pictures, shows the popup with a dead button, reports the showing and then wakes the button.
 * Pressing it raises the view's ShowEvent, which the presenter answers by asking for the reward
 * popup to be hidden and the area selector to be shown. The popup itself is hidden when the shared
 * entry state turns disabled. The run is a coroutine that can outlast the presenter, so after each
 * wait it checks a lifetime token before touching any field.
 */
#include "game/features/reward_screens/areas/new_area_rewards_popup.h"

#include <exception>

#include "game/player_state/area_rewards.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/view_entry_systems.h"
#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

namespace {
using Orvendal::Logger::Log;
}  // namespace

// Runs twice per reward, first with the button off and then with it on. A null model leaves the
// view as it was.
void NewAreaRewardsPopupView::UpdateModel(NewAreaRewardsPopupDataPtr model) {
  if (!model) return;
  if (_areaName) _areaName->SetText(model->AreaName);
  if (_areaArt) _areaArt->SetSprite(model->AreaArt);
  if (_chestImage) _chestImage->SetSprite(model->ChestImage);
  if (!_openButton) return;
  // Cleared before adding, so repeated updates leave one listener and one press raises ShowEvent
  // once.
  _openButton->onClick.Clear();
  _openButton->onClick += platform::Action([this] { ShowEvent(); });
  _openButton->SetInteractable(model->Interactable);
}

void NewAreaRewardsPopupView::OnDestroy() {
  // The click listener holds a bare pointer to this view and must not stay on the button after it.
  if (_openButton) _openButton->onClick.Clear();
  SimpleModelViewController::OnDestroy();
}

void NewAreaRewardsPopupView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_areaName);
  map.Remap(_areaArt);
  map.Remap(_chestImage);
  map.Remap(_openButton);
}

NewAreaRewardsPopupPresenter::NewAreaRewardsPopupPresenter(
    std::shared_ptr<player_state::IAreaRewardsSystem> areaRewardsSystem,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<services::dynamic_assets::ChestSpriteProvider> chestSprites,
    std::shared_ptr<services::dynamic_assets::AreasSpriteLoadDataFactory> areaSpriteKeys,
    std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
    std::shared_ptr<ui::AreaRewardViewEntrySystem> areaRewardViewEntrySystem,
    std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelectorViewEntrySystem,
    std::shared_ptr<ui::AreaRewardViewEntryData> areaRewardViewEntryData)
    : _areaRewardsSystem(std::move(areaRewardsSystem)),
      _localisation(std::move(localisation)),
      _chestSprites(std::move(chestSprites)),
      _areaSpriteKeys(std::move(areaSpriteKeys)),
      _spriteFactory(std::move(spriteFactory)),
      _areaRewardViewEntrySystem(std::move(areaRewardViewEntrySystem)),
      _areaSelectorViewEntrySystem(std::move(areaSelectorViewEntrySystem)) {
  // Made last, when the fields are set. Hide checks Popup first, so a state that arrives before
  // there is a popup does nothing.
  _stateSubscription = areaRewardViewEntryData->State().Subscribe(
      [this](const ui::AreaRewardViewEntryState& state) { OnAreaRewardState(state); });
}

NewAreaRewardsPopupPresenter::~NewAreaRewardsPopupPresenter() {
  if (_stateSubscription) _stateSubscription->Dispose();
  Unsubscribe();
}

void NewAreaRewardsPopupPresenter::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks,
                                         std::shared_ptr<NewAreaRewardsPopupView> popup) {
  // The popup is copied here and moved in the next call, because both need it.
  PopupStatePresenter::Start(std::move(callbacks), popup);
  _startTask = StartRoutine(std::move(popup));
  // Nobody has to await the run; the task stays in the field for StartTask.
  _startTask.Forget();
}

// Takes the popup by value, so the coroutine keeps it alive across its waits.
platform::async::Task<> NewAreaRewardsPopupPresenter::StartRoutine(std::shared_ptr<NewAreaRewardsPopupView> popup) {
  // Expires when the presenter is destroyed. It lives in the coroutine's own frame, so it can be
  // asked even after the presenter's fields are gone.
  const std::weak_ptr<char> alive = _alive;
  const auto reward = _areaRewardsSystem->DequeueReward();
  if (!reward) {
    // With nothing to announce, the hide request is put off to the end of the frame so that it
    // does not come in the middle of Start.
    co_await platform::async::Yield(platform::async::FramePhase::EndOfFrame);
    if (!alive.expired()) _areaRewardViewEntrySystem->HideAreaReward();
    co_return;
  }
  if (!popup) co_return;
  const int16_t areaId = reward->AreaId;
  // Kept out of sight while the chest picture loads; Show comes only after the model is filled in.
  popup->gameObject().SetActive(false);
  const std::string name = _localisation->GetLocalisedLocationName(areaId);
  std::shared_ptr<platform::engine::Sprite> art;
  if (_spriteFactory && _areaSpriteKeys) art = _spriteFactory->Create(_areaSpriteKeys->GetData(areaId));
  std::shared_ptr<platform::engine::Sprite> chest;
  if (_chestSprites)
    chest = co_await _chestSprites->GetAssetAsync(
        services::dynamic_assets::ChestSpriteKey{reward->ChestDescription, services::dynamic_assets::ChestVariation::Default});
  // The load may have taken longer than the presenter lived, and the next steps use its fields.
  if (alive.expired()) co_return;
  auto model = std::make_shared<NewAreaRewardsPopupData>(name, art, chest, false);
  popup->UpdateModel(model);

  Log::Debug("NewAreaRewardsPopupPresenter Reporting started Area Id {0}", areaId);
  // Called before the popup is shown but awaited after, so the popup does not wait for the
  // server's answer.
  auto report = _areaRewardsSystem->ReportRewardPopupShownAsync(areaId);
  Log::Debug("NewAreaRewardsPopupPresenter Popup show requested for Area Id {0}", areaId);
  popup->Show();
  Log::Debug("NewAreaRewardsPopupPresenter Popup shown for Area Id {0}", areaId);
  std::exception_ptr failure;
  try {
    co_await report;
  } catch (...) {
    // Only stored here, so that the lifetime check below comes first for success and failure
    // alike. If the presenter is gone, a failure ends quietly.
    failure = std::current_exception();
  }
  if (alive.expired()) co_return;
  if (failure) {
    // A popup whose button never wakes would hold the hub; the server kept
    // the reward unshown, so the next start-up announces it again.
    Log::Error("NewAreaRewardsPopupPresenter Report failed for Area Id {0}: {1}", areaId, failure);
    _areaRewardViewEntrySystem->HideAreaReward();
    // Passed on so that the task returned by StartTask ends as failed too.
    std::rethrow_exception(failure);
  }
  // The model cannot be changed, so a copy with the button on is applied in a second update.
  model = model->WithInteractable(true);
  Log::Debug("NewAreaRewardsPopupPresenter Reported Area Id {0}", areaId);
  popup->UpdateModel(model);
  // Drops the subscriptions of an earlier start before the fields are overwritten.
  Unsubscribe();
  _showSubscription = popup->ShowEvent.Add([this] { ShowArea(); });
  // The popup holds this listener, so a strong pointer inside it would make the popup keep itself
  // alive.
  std::weak_ptr<NewAreaRewardsPopupView> weakPopup = popup;
  _closeSubscription = popup->OnClose().Add([this, weakPopup] {
    if (weakPopup.expired()) return;
    Unsubscribe();
  });
}

// Each handle is reset after its disposal, so a second call finds nothing to do. The loop goes
// over addresses in order to reset the fields and not copies. The state subscription is left alone
// because it lasts as long as the presenter.
void NewAreaRewardsPopupPresenter::Unsubscribe() {
  for (auto* subscription : {&_showSubscription, &_closeSubscription}) {
    if (*subscription) (*subscription)->Dispose();
    subscription->reset();
  }
}

void NewAreaRewardsPopupPresenter::Hide(bool skipAnimation) {
  // The owner is checked before the game object is asked for anything. A popup that is already
  // inactive or disabled is left as it is.
  if (!Popup || !Popup->HasOwner() || Popup->gameObject().IsDestroyed()) return;
  if (!Popup->gameObject().activeInHierarchy() || !Popup->enabled()) return;
  Popup->Hide(skipAnimation);
}

void NewAreaRewardsPopupPresenter::ShowArea() {
  // The reward popup is told to go before the selector is requested.
  _areaRewardViewEntrySystem->HideAreaReward();
  _areaSelectorViewEntrySystem->ShowAreaSelector(false);
}

// Reacts to the disabled state only; showing is the work of StartRoutine.
void NewAreaRewardsPopupPresenter::OnAreaRewardState(const ui::AreaRewardViewEntryState& state) {
  Log::Info("Area Reward state {{ Enabled:{0} }}", state.Enabled);
  if (!state.Enabled) Hide(false);
}

}  // namespace game::features::reward_screens
