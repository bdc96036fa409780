/*
 * Connects the profile popup's buttons to the account services. An apply press runs a coroutine
 * that sends the name and avatar, raises Applied with whatever profile now holds, and hides the
 * popup. The sign button leads, for an authorized player, through a confirmation to a logout. Both
 * paths can finish after the popup or the presenter is gone, so they carry weak references and
 * check them before touching members.
 */
#include "game/fishing/hub/profile_screen_presenter.h"

#include "game/fishing/hub/generic_popups.h"
#include "game/networking/local_user_data.h"
#include "game/networking/localisation_data_provider.h"
#include "game/networking/user_auth_model.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/popup_service.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"

// The types follow the order of the constructor's parameters; a change to one list needs the same
// change in the other.
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::ProfileScreenPresenter, ::game::ui::IQbPopupNavigator,
                           ::game::networking::UserAuthModel, ::game::networking::ILocalisationDataProvider,
                           ::game::networking::UserDataSyncModel, ::game::player_state::IUserInventoryReader,
                           ::game::networking::LocalUserData);

namespace game::fishing {

using platform::async::Task;

ProfileScreenPresenter::ProfileScreenPresenter(std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
                                               std::shared_ptr<networking::UserAuthModel> userAuthModel,
                                               std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                               std::shared_ptr<networking::UserDataSyncModel> userDataSyncModel,
                                               std::shared_ptr<player_state::IUserInventoryReader> userInventory,
                                               std::shared_ptr<networking::LocalUserData> localUserData)
    : _popupNavigator(std::move(popupNavigator)),
      _userAuthModel(std::move(userAuthModel)),
      _localisation(std::move(localisation)),
      _userDataSyncModel(std::move(userDataSyncModel)),
      _userInventory(std::move(userInventory)),
      _localUserData(std::move(localUserData)) {}

ProfileScreenPresenter::~ProfileScreenPresenter() { Unsubscribe(); }

void ProfileScreenPresenter::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks,
                                   std::shared_ptr<ui::ProfileScreenController> popup) {
  // The base goes first because the handlers below are added to Popup. Unsubscribe then drops
  // handlers from an earlier start, so that one press does not act twice.
  PopupStatePresenter::Start(std::move(callbacks), std::move(popup));
  Unsubscribe();
  _subscriptions.push_back(Popup->ApplyClicked.Add([this](std::string name, std::optional<uint8_t> avatarId) {
    // The inner lambda borrows name and avatarId by reference, so it depends on being run before
    // this handler returns. Apply takes both by value and keeps them across its wait.
    _applyPress.Press([&] { return Apply(std::move(name), avatarId); });
  }));
  _subscriptions.push_back(Popup->SignAppleClicked.Add([this] { SignAppleClicked(); }));
}

void ProfileScreenPresenter::Exit() {
  PopupStatePresenter::Exit();
  Unsubscribe();
}

void ProfileScreenPresenter::Unsubscribe() {
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
}

Task<> ProfileScreenPresenter::Apply(std::string newName, std::optional<uint8_t> avatarId) {
  // Both are copied before the wait. Afterwards the presenter may be gone, so the token is tested
  // before any member is used; the local popup makes sure the one that was pressed gets hidden,
  // even if Popup has changed meanwhile.
  const std::weak_ptr<char> alive = _alive;
  const auto popup = Popup;
  const bool applied = co_await _userDataSyncModel->UserInfoUpdateAsync(newName, avatarId.value_or(0));
  if (alive.expired()) co_return;
  // Applied is raised either way, so listeners can always settle on a definite profile: the sent
  // values on success, the locally known ones on refusal. With no avatar chosen, 0 is both sent
  // and reported.
  if (applied)
    Applied(newName, avatarId.value_or(0));
  else
    Applied(_localUserData->Name(), static_cast<uint8_t>(_userInventory->GetAvatarId()));
  if (popup) popup->Hide(false);
}

void ProfileScreenPresenter::SignAppleClicked() {
  // Signing in from here does nothing: only a signed-in player may log out.
  if (!_userAuthModel->IsAuthorized()) return;
  ShowGenericConfirmation(*_popupNavigator, *_localisation, "ARE YOU SURE?",
                          "You can log back at any time.\n And from any devices.", "LOG OUT",
                          [this, alive = std::weak_ptr<char>(_alive), popup = std::weak_ptr(Popup)] {
                            // The confirmation can stay open longer than the presenter lives, so
                            // the answer is checked before this is used.
                            if (alive.expired()) return;
                            _userAuthModel->LogOut(
                                [popup] {
                                  // Success needs just the popup, held weakly so that a pending
                                  // logout does not keep it alive; this branch works even if the
                                  // presenter has gone.
                                  if (auto shown = popup.lock()) shown->Hide(true);
                                },
                                [this, alive] {
                                  if (!alive.expired()) ShowGenericMessage(*_popupNavigator, "Logout failed", "");
                                });
                          });
}

}  // namespace game::fishing
