/*
 * Runs the rewards popup from showing to claim. SetView fills the view from the stored
 * championship result, then starts two detached tasks: one loads the picture, the other unlocks
 * the claim button after a delay. A press travels from the button through the view's OnClaim to
 * ClaimHandler, which requests the rewards and hands them to PresentClaim for the matching
 * presentation and the return to the main page. Tasks can outlive the presenter, so they hold the
 * shared _alive flag and test it before touching members after a wait. The layout builder supplies
 * the widgets, the view and the installer that binds it.
 */
#include "game/features/championship/screens/championships_rewards_tournament.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/state_machine/fishing_game_states.h"
#include "game/ui/duel_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_service.h"
#include "game/ui/screens_model.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/assets/addressables.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/inject_after_install.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::championship {

namespace engine = platform::engine;
namespace async = platform::async;
namespace da = services::dynamic_assets;
namespace ps = player_state;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

// ---- view ----

ChampionshipsRewardsTournamentView::ChampionshipsRewardsTournamentView(const ChampionshipsRewardsTournamentView& other)
    : BaseAsyncView(other),
      _placeText(other._placeText),
      _pointsText(other._pointsText),
      _claimButton(other._claimButton),
      _rewardImage(other._rewardImage),
      _rewardReflection(other._rewardReflection),
      _avatarImage(other._avatarImage),
      _amountText(other._amountText) {}

// Relays the button to the view's own event, so the presenter needs no access to the widget. The
// subscription test keeps a repeated Awake from raising OnClaim twice for one press. The copy
// constructor leaves the subscription out, so a clone hooks up its own button.
void ChampionshipsRewardsTournamentView::Awake() {
  if (_claimButton && !_claimSubscription) _claimSubscription = _claimButton->onClick.Add([this] { OnClaim(); });
}

// A view without a claim button counts as locked, even after SetInputLocked(false), because
// nothing can be pressed.
bool ChampionshipsRewardsTournamentView::InputLocked() const { return !_claimButton || !_claimButton->interactable(); }

void ChampionshipsRewardsTournamentView::SetInputLocked(bool value) {
  if (_claimButton) _claimButton->SetInteractable(!value);
}

void ChampionshipsRewardsTournamentView::SetPointsAndPlace(int32_t points, int32_t place) {
  if (_pointsText) _pointsText->SetText(std::to_string(points));
  if (_placeText) _placeText->SetText(std::to_string(place));
}

void ChampionshipsRewardsTournamentView::SetAvatar(SpritePtr sprite) {
  if (_avatarImage) _avatarImage->SetSprite(std::move(sprite));
}

// A null sprite hides its part. For the reward only the image component is disabled, while for the
// reflection the whole object is switched off.
void ChampionshipsRewardsTournamentView::SetRewardSprite(SpritePtr sprite, SpritePtr reflection) {
  if (_rewardImage) {
    // The null test has to come before the move, which leaves the pointer empty; the reflection
    // below keeps the same order.
    _rewardImage->SetEnabled(sprite != nullptr);
    _rewardImage->SetSprite(std::move(sprite));
  }
  if (_rewardReflection) {
    _rewardReflection->gameObject().SetActive(reflection != nullptr);
    _rewardReflection->SetSprite(std::move(reflection));
  }
}

// Null when the view has no reward image, so users of the flight's start point must allow for
// that.
std::shared_ptr<engine::RectTransform> ChampionshipsRewardsTournamentView::GetRewardImage() {
  return _rewardImage ? _rewardImage->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// No amount clears the text, which also removes a number left from an earlier showing.
void ChampionshipsRewardsTournamentView::SetAmount(std::optional<int32_t> amount) {
  if (_amountText) _amountText->SetText(amount ? std::to_string(*amount) : std::string());
}

// The copy constructor leaves the clone pointing at the original's widgets, and remapping turns
// those pointers to the clone's own. A new widget field must be added in both places, or a clone
// would drive the original's widget.
void ChampionshipsRewardsTournamentView::OnCloned(const engine::CloneMap& map) {
  BaseAsyncView::OnCloned(map);
  map.Remap(_placeText);
  map.Remap(_pointsText);
  map.Remap(_claimButton);
  map.Remap(_rewardImage);
  map.Remap(_rewardReflection);
  map.Remap(_avatarImage);
  map.Remap(_amountText);
}

// ---- presenter ----

namespace {

// The chest opening's claim, awaited by the claim; the handler goes with the wait.
struct ChestClaimWait {
  // Covers a wait that ends before any claim arrives; after a claim the handler has already
  // emptied the subscription.
  ~ChestClaimWait() {
    if (subscription) subscription->Dispose();
  }
  bool claimed = false;
  platform::DisposablePtr subscription;
};

}  // namespace

ChampionshipsRewardsTournamentPresenter::ChampionshipsRewardsTournamentPresenter(
    std::shared_ptr<IChampionshipData> championshipData, std::shared_ptr<ps::IUserInventoryReader> inventory,
    std::shared_ptr<ui::IAvatarProvider> avatarProvider, std::shared_ptr<da::ItemSpriteProvider> itemSprites,
    std::shared_ptr<da::ChestSpriteProvider> chestSprites, std::shared_ptr<ps::IChestRewardModel> chestRewardModel,
    std::shared_ptr<ps::IChestRewardModelEvents> chestRewardModelEvents, std::shared_ptr<ui::ScreenDataLayer> screenDataLayer,
    std::shared_ptr<FlyMechanicsProvider> flyMechanics, std::shared_ptr<IChampionshipRewardsSystem> rewardsSystem,
    std::shared_ptr<services::balancing::IChestBalancingProvider> chestBalancing,
    std::shared_ptr<ps::IRewardsClaimSystem> rewardsClaimSystem, std::shared_ptr<async::CancellationTokenSource> applicationToken)
    : _championshipData(std::move(championshipData)),
      _inventory(std::move(inventory)),
      _avatarProvider(std::move(avatarProvider)),
      _itemSprites(std::move(itemSprites)),
      _chestSprites(std::move(chestSprites)),
      _chestRewardModel(std::move(chestRewardModel)),
      _chestRewardModelEvents(std::move(chestRewardModelEvents)),
      _screenDataLayer(std::move(screenDataLayer)),
      _flyMechanics(std::move(flyMechanics)),
      _rewardsSystem(std::move(rewardsSystem)),
      _chestBalancing(std::move(chestBalancing)),
      _rewardsClaimSystem(std::move(rewardsClaimSystem)),
      _applicationToken(std::move(applicationToken)) {}

ChampionshipsRewardsTournamentPresenter::~ChampionshipsRewardsTournamentPresenter() {
  *_alive = false;
  // The handler captures the raw presenter pointer, so it must not stay hooked to a view that
  // lives longer.
  if (_claimSubscription) _claimSubscription->Dispose();
}

// The missing result is tested before its reward, since the second test reads through the first. A
// result that is there but has no reward yields "Champ result reward is null". Problems are
// reported without throwing, and the caller decides what to do on false.
bool ChampionshipsRewardsTournamentPresenter::ValidateResult(const std::optional<ChampionshipResult>& result) {
  const char* problem = !result ? "Champ result is null" : !result->Reward ? "Champ result reward is null" : nullptr;
  if (!problem) return true;
  engine::EngineLog::LogError(problem);
  platform::sdk::CrashReporter::Current().RecordException(std::make_exception_ptr(platform::Exception(problem)));
  return false;
}

void ChampionshipsRewardsTournamentPresenter::SetView(const std::shared_ptr<ChampionshipsRewardsTournamentView>& view) {
  view->SetInputLocked(true);
  // Dropping the former subscription first keeps one press from starting two claims when a view is
  // set again.
  if (_claimSubscription) _claimSubscription->Dispose();
  _claimSubscription = view->OnClaim.Add([this] { ClaimHandler().Forget(); });

  const auto result = _championshipData->ChampionshipResult().Value();
  // Without a usable result the steps below are skipped, including the timed unlock, so the button
  // remains locked.
  if (!ValidateResult(result)) return;
  _reward = result->Reward;
  view->SetPointsAndPlace(result->Score, result->Place);
  // The avatar's id is stored as the amount of a Personal inventory item; avatar 1 stands in when
  // there is no such entry.
  int32_t avatarId = 0;
  if (!_inventory->TryGetItemAmount(ItemType::Personal, static_cast<int16_t>(::Common::Base::Types::Enums::PersonalItemType::AvatarId),
                                    avatarId))
    avatarId = 1;
  view->SetAvatar(_avatarProvider->GetAvatar(avatarId));
  // Clears what an earlier showing left, so the old reward is not seen while the new picture
  // loads.
  view->SetRewardSprite(nullptr, nullptr);
  view->SetAmount(std::nullopt);
  LoadRewardPicture(view, *_reward).Forget();
  UnlockClaimAfterDelay(view, ++_showing).Forget();
}

// The member is emptied before disposal, so a later SetView or the destructor finds nothing left
// to dispose.
void ChampionshipsRewardsTournamentPresenter::ViewUnsubscribe(const std::shared_ptr<ChampionshipsRewardsTournamentView>&) {
  if (auto subscription = std::exchange(_claimSubscription, nullptr)) subscription->Dispose();
}

async::Task<> ChampionshipsRewardsTournamentPresenter::UnlockClaimAfterDelay(std::weak_ptr<ChampionshipsRewardsTournamentView> view,
                                                                             uint64_t showing) {
  // This copy of the flag stays readable after the presenter is gone. It is tested first below
  // because _showing and View are members. The number rules out older delays: if showing 1 is
  // replaced by showing 2 within the 1500 ms, the first delay wakes, sees 1 against 2 and leaves
  // the button alone.
  const auto alive = _alive;
  co_await async::Delay(ClaimLockMilliseconds);
  // Only the showing it was started for.
  if (!*alive || showing != _showing || View != view.lock()) co_return;
  // The pointer can still be held by others after the view's object was destroyed, hence both
  // tests.
  if (auto shown = view.lock(); shown && !shown->IsDestroyed()) shown->SetInputLocked(false);
}

async::Task<> ChampionshipsRewardsTournamentPresenter::LoadRewardPicture(std::weak_ptr<ChampionshipsRewardsTournamentView> view,
                                                                         ItemValue reward) {
  const auto alive = _alive;
  // A chest gets a picture and a reflection but no amount; other rewards get an amount and a
  // picture without reflection.
  if (reward.Type == ItemType::Chests) {
    ps::ChestData chest(reward.Id, reward.Id);
    chest.SpriteId = _chestBalancing->GetChestSpriteId(reward.Id);
    // A local copy keeps the provider alive through both awaits, and from here on no presenter
    // member is used. The item path below does the same.
    const auto chestSprites = _chestSprites;
    auto sprite = co_await chestSprites->GetAssetAsync(chest, da::ChestVariation::Default);
    auto reflection = co_await chestSprites->GetAssetAsync(chest, da::ChestVariation::Reflection);
    if (auto shown = view.lock(); shown && !shown->IsDestroyed()) shown->SetRewardSprite(std::move(sprite), std::move(reflection));
    co_return;
  }
  // Set before the picture is awaited, so the number does not wait for loading. A value of 5 shows
  // "5", while 1 shows nothing.
  if (auto shown = view.lock()) shown->SetAmount(reward.Value > 1 ? std::optional<int32_t>(reward.Value) : std::nullopt);
  const auto itemSprites = _itemSprites;
  auto sprite = co_await itemSprites->GetAssetAsync(ItemTypeItemId{reward.Type, reward.Id});
  if (auto shown = view.lock(); shown && !shown->IsDestroyed()) shown->SetRewardSprite(std::move(sprite), nullptr);
}

// Holds the view strongly for the whole claim, so it can still be closed after the request even if
// View has changed meanwhile.
async::Task<> ChampionshipsRewardsTournamentPresenter::ClaimHandler() {
  const auto view = View;
  if (!view) co_return;
  const auto alive = _alive;
  // Read before the request, so the choice of presentation does not depend on what the stored
  // result holds once the request is done.
  const auto result = _championshipData->ChampionshipResult().Value();
  const std::optional<ItemValue> predicted = result ? result->Reward : std::nullopt;
  // Blocks a second press while the request is running.
  view->SetInputLocked(true);

  std::vector<ItemValue> granted;
  std::exception_ptr failure;
  try {
    granted = co_await _rewardsSystem->ReceiveRewardsAsync();
  } catch (...) {
    // Kept for later so that the test of the presenter's life comes first for success and failure
    // alike; if the presenter is gone, the failure is dropped with it.
    failure = std::current_exception();
  }
  if (!*alive) co_return;
  if (failure) {
    // Left open, the page would stay on an empty rewards screen; the result
    // stays, so the next entry to the hub opens it again.
    view->Hide(true);
    _screenDataLayer->ActivatePage(ui::ScreenPageType::MainGame);
    // Rethrown only after the page has changed, so the player is back on the main page and the
    // task still ends as failed.
    std::rethrow_exception(failure);
  }
  // Nothing was granted, so there is nothing to present; this also guarantees the front element
  // read below.
  if (granted.empty()) {
    view->Hide(true);
    _screenDataLayer->ActivatePage(ui::ScreenPageType::MainGame);
    co_return;
  }
  _reward = granted.front();
  co_await PresentClaim(view, predicted.value_or(ItemValue{}), std::move(granted));
}

// Needs a non-empty granted list. The predicted reward decides the chest case, and otherwise the
// first granted item decides: a predicted chest that grants boosters takes the chest branch, while
// predicted boosters that grant boosters take the claim flow.
async::Task<> ChampionshipsRewardsTournamentPresenter::PresentClaim(std::shared_ptr<ChampionshipsRewardsTournamentView> view,
                                                                    ItemValue predicted, std::vector<ItemValue> granted) {
  const auto alive = _alive;
  const ItemValue first = granted.front();
  if (predicted.Type == ItemType::Chests) {
    // Without an application token source a default token is used for both waits.
    const auto token = _applicationToken ? _applicationToken->Token() : async::CancellationToken{};
    const auto events = _chestRewardModelEvents;
    _chestRewardModel->ChestReceived(predicted.Id, granted, ps::ChestSource::DailyChallengeChest,
                                     state_machine::FishingGameStates::PreFishingCeremonies, 0, ps::ChestOpenSource::General);
    const auto wait = std::make_shared<ChestClaimWait>();
    // The handler holds the wait weakly. A strong capture would let the event keep the wait alive,
    // and its destructor could not unhook the handler when the task ends early. It is hooked
    // before the first await, so a claim made during the hide delay is noticed too.
    wait->subscription = events->OnRewardClaimed.Add([weak = std::weak_ptr<ChestClaimWait>(wait)] {
      if (const auto state = weak.lock()) {
        state->claimed = true;
        if (auto own = std::exchange(state->subscription, nullptr)) own->Dispose();
      }
    });
    // The popup stays for another 500 ms after the chest is handed over, then hides while the wait
    // for the claim goes on.
    co_await async::Delay(ChestHideDelayMilliseconds, false, async::FramePhase::Update, token);
    if (!view->IsDestroyed()) view->Hide();
    // Named: a lambda made inside the awaited call would be a temporary of the suspended expression.
    std::function<bool()> claimed = [wait] { return wait->claimed; };
    // Polled on updates; the main page is activated only once the chest's reward has been claimed.
    co_await async::WaitUntil(claimed, async::FramePhase::Update, token);
  } else if (first.Type == ItemType::Boosters || first.Type == ItemType::Currency) {
    const auto claimSystem = _rewardsClaimSystem;
    // The list is moved away here, so later steps must not read it. The popup hides only after the
    // flow has finished, as the flow is given the reward image's rect.
    co_await claimSystem->Show(std::move(granted), std::make_shared<ps::SimpleRewardFlowInputData>(view->GetRewardImage()));
    if (!*alive) co_return;
    if (!view->IsDestroyed()) view->Hide();
  } else {
    // The flight is optional: with no provider or no current instance the popup just closes.
    if (const auto fly = _flyMechanics ? _flyMechanics->Instance() : nullptr) {
      // Kept in a local so that the raw pointer passed below stays valid during the call.
      const auto from = view->GetRewardImage();
      fly->Fly(ui::TailedItemToUiElementFlyMechanicsParams(ItemTypeItemId{first.Type, first.Id}, from.get(),
                                                           services::balancing::FlyToResourceGroupEffectVariant::Default, true));
    }
    view->Hide(true);
  }
  // Needed after the chest waits, because the screen layer is reached through the presenter.
  if (!*alive) co_return;
  _screenDataLayer->ActivatePage(ui::ScreenPageType::MainGame);
}

// ---- installer ----

void ChampionshipsRewardsTournamentViewInstaller::InstallBindings() {
  using Mvpd = ui::MvpdStaticExtensions;
  auto& container = Container();
  const auto view = Quellbay::Utils::Filled(_baseView, "ChampionshipsRewardsTournamentViewInstaller", "_baseView");
  // Binds the very view that sits on this popup, so whoever resolves it gets that instance and no
  // new one.
  container.Bind<ChampionshipsRewardsTournamentView>().FromInstance(view);
  Mvpd::BindsSubViewsProvider(container);
  Mvpd::BindSubViewInfo(container, view, ui::QuellbayPopups::ChampionshipsRewardsTournament, std::nullopt, std::nullopt);

  // The popup's objects take their services from its container once every binding is in.
  engine::InjectObjectAfterInstall(container, gameObject(), "ChampionshipsRewardsTournamentViewInstaller");
}

// The copied field still names the template's view; without the remap a clone would bind that view
// instead of its own.
void ChampionshipsRewardsTournamentViewInstaller::OnCloned(const engine::CloneMap& map) {
  MonoInstaller::OnCloned(map);
  map.Remap(_baseView);
}

// ---- layout ----

namespace {

// Makes a child object with a RectTransform and then the wanted widget. GetRewardImage relies on
// that RectTransform being on the same object as the image.
template <class T>
std::shared_ptr<T> Part(const std::string& name, engine::Transform* parent) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  return object->AddComponent<T>();
}

}  // namespace

std::shared_ptr<engine::GameObject> BuildChampionshipsRewardsTournamentLayout() {
  namespace widgets = platform::ui;
  auto root = engine::GameObject::CreateTemplate(ChampionshipRewardPopupTournamentName);
  root->AddComponent<engine::RectTransform>();
  auto* at = &root->transform();
  auto view = root->AddComponent<ChampionshipsRewardsTournamentView>();
  view->_placeText = Part<widgets::Text>("PlaceText", at);
  view->_pointsText = Part<widgets::Text>("PointsText", at);
  view->_avatarImage = Part<widgets::Image>("Avatar", at);
  view->_rewardReflection = Part<widgets::Image>("RewardReflection", at);
  view->_rewardImage = Part<widgets::Image>("RewardImage", at);
  view->_amountText = Part<widgets::Text>("AmountText", at);
  view->_claimButton = Part<widgets::Button>("ClaimButton", at);
  // The button's graphic is an image on the button's own object.
  view->_claimButton->targetGraphic = view->_claimButton->gameObject().AddComponent<widgets::Image>();
  auto installer = root->AddComponent<ChampionshipsRewardsTournamentViewInstaller>();
  // InstallBindings reads this field, so it must be set before the installer runs.
  installer->_baseView = view;
  root->AddComponent<engine::GameObjectContextComponent>();
  root->SetActive(false);
  return root;
}

// Registers a builder, so the layout is made when the builder is called and not here; its JSON
// argument is ignored. Address and root object take their name from the same constant.
void RegisterChampionshipsRewardsTournamentTemplate() {
  platform::assets::Addressables::RegisterTemplate(ui::PopupTemplateAddress(ChampionshipRewardPopupTournamentName),
                                                   [](const nlohmann::json&) { return BuildChampionshipsRewardsTournamentLayout(); });
}

}  // namespace game::features::championship
