/*
 * Drives the hub banner and its red dot from reactive championship data and from objects that are
 * replaced when a scene reloads. In the banner presenter, status, championship and player position
 * collapse into one availability flag; entering ReadyToFishing subscribes to that flag and to the
 * result, and leaving it drops both subscriptions and cancels what they started. Token sources
 * nest: the global one ends the activation's, which ends the banner's countdown. The red dot
 * presenter works apart from this: it remembers the latest running championship and compares it
 * with a stored identifier whenever a new interface arrives.
 */
#include "game/features/championship/screens/championship_banner_presenters.h"

#include <cstdint>

#include "game/features/championship/championships_pages.h"
#include "game/features/championship/screens/championship_banner_view.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/pre_fishing_ceremonies_state_strategy.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/screens_model.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::features::championship {

namespace {

using S = state_machine::FishingGameStates;
using platform::async::CancellationTokenSource;

std::shared_ptr<ChampionshipBannerView> BannerOf(const std::shared_ptr<fishing::FishingGameInterfaceController>& controller) {
  return controller ? std::dynamic_pointer_cast<ChampionshipBannerView>(controller->GetChampionshipsBanner()) : nullptr;
}

// The result is cancelled when any given source is, while cancelling it leaves them running. Null
// entries are skipped, so a caller may pass a source that was already dropped.
std::shared_ptr<CancellationTokenSource> LinkedTo(std::initializer_list<std::shared_ptr<CancellationTokenSource>> sources) {
  std::vector<platform::async::CancellationToken> tokens;
  for (const auto& source : sources)
    if (source) tokens.push_back(source->Token());
  return std::make_shared<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource(tokens));
}

}  // namespace

ChampionshipBannerPresenter::ChampionshipBannerPresenter(std::shared_ptr<IChampionshipLeaderboardData> leaderboard,
                                                         std::shared_ptr<IChampionshipData> data,
                                                         std::shared_ptr<ui::ScreenDataLayer> screenDataLayer,
                                                         std::shared_ptr<MachineProvider> machines,
                                                         std::shared_ptr<InterfaceProvider> interfaces,
                                                         std::shared_ptr<CancellationTokenSource> globalToken,
                                                         std::shared_ptr<fishing::GameCeremoniesData> ceremonies)
    : _leaderboard(std::move(leaderboard)),
      _data(std::move(data)),
      _screenDataLayer(std::move(screenDataLayer)),
      _machines(std::move(machines)),
      _interfaces(std::move(interfaces)),
      _globalToken(std::move(globalToken)),
      _ceremonies(std::move(ceremonies)) {
  _machineUpdates = _machines->OnInstanceUpdated().Add(
      [this](std::shared_ptr<state_machine::FishingGameStateMachine> machine) { StateMachineSubscribe(std::move(machine)); });
  // A machine may exist before this object does, so the current one is taken as well as later
  // ones. Should the same machine arrive twice, StateMachineSubscribe removes its handlers first
  // and one pair stays registered.
  if (auto machine = _machines->Instance()) StateMachineSubscribe(std::move(machine));
  // Any of the three values can be the last to arrive, so each triggers the same evaluation. These
  // subscriptions last until Dispose and keep the flag current while the hub is left.
  _availabilitySources.Add(_data->CurrentChampionshipStatus().Subscribe([this](ChampionshipStatus) { EvaluateAvailability(); }));
  _availabilitySources.Add(_data->CurrentChampionship().Subscribe([this](const OptionalChampionship&) { EvaluateAvailability(); }));
  _availabilitySources.Add(
      _leaderboard->PlayerPosition().Subscribe([this](const std::optional<int32_t>&) { EvaluateAvailability(); }));
}

ChampionshipBannerPresenter::~ChampionshipBannerPresenter() { Dispose(); }

void ChampionshipBannerPresenter::EvaluateAvailability() {
  _champAvailable.SetValue(_data->CurrentChampionshipStatus().Value() == ChampionshipStatus::InProgress &&
                           _data->CurrentChampionship().Value().has_value() &&
                           _leaderboard->PlayerPosition().Value().has_value());
}

void ChampionshipBannerPresenter::StateMachineSubscribe(std::shared_ptr<state_machine::FishingGameStateMachine> machine) {
  // The old machine must lose its handlers before the field is overwritten, because the field is
  // the only way back to it. A null machine leaves the presenter detached until the provider
  // announces another.
  StateMachineUnsubscribe();
  _stateMachine = std::move(machine);
  if (!_stateMachine) return;
  _stateMachine->Configure(S::ReadyToFishing)
      .OnEntry(platform::Action(this, &ChampionshipBannerPresenter::Activate))
      .OnExit(platform::Action(this, &ChampionshipBannerPresenter::Deactivate));
}

void ChampionshipBannerPresenter::StateMachineUnsubscribe() {
  if (!_stateMachine) return;
  _stateMachine->Configure(S::ReadyToFishing)
      .RemoveOnEntry(platform::Action(this, &ChampionshipBannerPresenter::Activate))
      .RemoveOnExit(platform::Action(this, &ChampionshipBannerPresenter::Deactivate));
  _stateMachine = nullptr;
}

void ChampionshipBannerPresenter::Activate() {
  Drop(_activateTokenSource);
  // The source must exist before the subscriptions below: RewardGot gives up without it, and the
  // banner's countdown is linked to it.
  _activateTokenSource = LinkedTo({_globalToken});
  _disposables.Add(_data->ChampionshipResult().Subscribe([this](const OptionalResult& result) {
    if (IChampionshipDataUtils::RewardAvailable(*_data)) RewardGot(result);
  }));
  _disposables.Add(_champAvailable.Subscribe([this](bool available) { BannerAvailableChanged(available); }));
}

void ChampionshipBannerPresenter::Deactivate() {
  // Subscriptions go first so that no change of the flag can show the banner again while it is
  // being hidden. The activation's source goes last, and with it a pending wait for the rewards
  // page.
  _disposables.Clear();
  HideBannerAndDisposeToken();
  Drop(_activateTokenSource);
}

void ChampionshipBannerPresenter::BannerAvailableChanged(bool available) {
  if (!available) {
    HideBannerAndDisposeToken();
    return;
  }
  // A countdown may still be running from an earlier showing. It is cancelled before a new one
  // starts, or two loops would write the time text.
  Drop(_updateTokenSource);
  _updateTokenSource = LinkedTo({_activateTokenSource, _globalToken});
  // The interface may have been replaced since the last showing, so the handler comes off the old
  // banner before the field moves to the new one.
  if (_banner) _banner->OnBannerClick -= platform::Action(this, &ChampionshipBannerPresenter::OnButtonPressed);
  _banner = BannerOf(_interfaces->Instance());
  if (!_banner) return;
  if (const auto championship = _data->CurrentChampionship().Value()) _banner->SetName(championship->ChampionshipInfo.EventName);
  _banner->SetPlace(_leaderboard->PlayerPosition().Value().value_or(0));
  _banner->Show();
  // Removing before adding leaves one registration, so a click opens the page once.
  _banner->OnBannerClick -= platform::Action(this, &ChampionshipBannerPresenter::OnButtonPressed);
  _banner->OnBannerClick += platform::Action(this, &ChampionshipBannerPresenter::OnButtonPressed);
  UpdateLoop(_banner, _updateTokenSource->Token()).Forget();
}

// With no banner held, this only drops the token source, so it can be called repeatedly.
// UpdateLoop calls it too, cancelling its own token, and therefore returns right afterwards.
void ChampionshipBannerPresenter::HideBannerAndDisposeToken() {
  Drop(_updateTokenSource);
  if (!_banner) return;
  _banner->OnBannerClick -= platform::Action(this, &ChampionshipBannerPresenter::OnButtonPressed);
  if (_banner->IsShown()) _banner->Hide();
  _banner = nullptr;
}

// Writes the time left once per frame until the token is cancelled, the championship vanishes or
// its end passes. The presenter may be destroyed during the await, so the weak pointer is checked
// before a member is touched; banner and token are parameters held by the coroutine itself.
platform::async::Task<> ChampionshipBannerPresenter::UpdateLoop(std::shared_ptr<ChampionshipBannerView> banner,
                                                                platform::async::CancellationToken token) {
  const std::weak_ptr<bool> alive = _alive;
  try {
    while (!token.IsCancellationRequested()) {
      if (alive.expired()) co_return;
      const auto championship = _data->CurrentChampionship().Value();
      if (!championship) {
        banner->SetTime(platform::TimeSpan::Zero(), false);
        HideBannerAndDisposeToken();
        co_return;
      }
      const auto left = championship->ChampionshipInfo.FinishedAt - Quellbay::Utils::CustomDateTimeUtils::Now();
      // The time is written before the test, so an overdue championship still leaves zero on the
      // label, as the view clamps negative spans. Exactly zero ticks left does not count as over
      // yet.
      banner->SetTime(left, false);
      if (left.Ticks < 0) {
        HideBannerAndDisposeToken();
        co_return;
      }
      co_await platform::async::NextFrame(platform::async::FramePhase::Update, token);
    }
  } catch (const platform::OperationCanceledException&) {
  }
}

void ChampionshipBannerPresenter::OnButtonPressed() { _screenDataLayer->ActivatePage(ui::ScreenPageType::Championships); }

void ChampionshipBannerPresenter::RewardGot(const OptionalResult&) {
  if (!_activateTokenSource) return;
  WaitAndOpenRewards(_activateTokenSource->Token()).Forget();
}

platform::async::Task<> ChampionshipBannerPresenter::WaitAndOpenRewards(platform::async::CancellationToken token) {
  // The wait belongs to the activation that saw the result: leaving the hub
  // ends it, and the next entry delivers the result again.
  const std::weak_ptr<bool> alive = _alive;
  while (!token.IsCancellationRequested() && _ceremonies->CeremoniesShouldBeSkipped()) {
    // This wait takes no token, so cancellation is noticed at the loop condition and not as an
    // exception. The presenter's existence is checked before _ceremonies is read again.
    co_await platform::async::NextFrame(platform::async::FramePhase::Update);
    if (alive.expired()) co_return;
  }
  // The loop ends either by cancellation or because ceremonies are no longer to be skipped; only
  // the second may open the page.
  if (!token.IsCancellationRequested()) _screenDataLayer->ActivatePage(ui::ScreenPageType::ChampionshipsRewards);
}

// The destructor runs this again after an explicit call, so fields are emptied as they are
// released. Disposal can come while the hub state is active, hence the same cleanup as in
// Deactivate.
void ChampionshipBannerPresenter::Dispose() {
  _disposables.Dispose();
  _availabilitySources.Dispose();
  StateMachineUnsubscribe();
  if (_machineUpdates) std::exchange(_machineUpdates, nullptr)->Dispose();
  HideBannerAndDisposeToken();
  Drop(_updateTokenSource);
  Drop(_activateTokenSource);
  *_alive = false;
}

void ChampionshipBannerPresenter::Drop(std::shared_ptr<CancellationTokenSource>& source) {
  // The field is emptied before Cancel, so code reacting to the cancellation already sees no
  // source and cannot drop it a second time.
  if (auto dropped = std::exchange(source, nullptr)) {
    dropped->Cancel();
    dropped->Dispose();
  }
}

ChampionshipBannerRedDotPresenter::ChampionshipBannerRedDotPresenter(std::shared_ptr<RedDotsProvider> redDots,
                                                                     std::shared_ptr<ChampionshipsViewEntryData> viewEntryData,
                                                                     std::shared_ptr<InterfaceProvider> interfaces,
                                                                     std::shared_ptr<IChampionshipData> data)
    : _redDots(std::move(redDots)),
      _viewEntryData(std::move(viewEntryData)),
      _interfaces(std::move(interfaces)),
      _data(std::move(data)) {
  _interfaceUpdates = _interfaces->OnInstanceUpdated().Add(
      [this](std::shared_ptr<fishing::FishingGameInterfaceController> controller) { SceneReloaded(controller); });
  _stateSources.Add(_data->CurrentChampionship().Subscribe([this](const OptionalChampionship&) { EvaluateState(); }));
  _stateSources.Add(_data->CurrentChampionshipStatus().Subscribe([this](ChampionshipStatus) { EvaluateState(); }));
}

ChampionshipBannerRedDotPresenter::~ChampionshipBannerRedDotPresenter() { Dispose(); }

void ChampionshipBannerRedDotPresenter::EvaluateState() {
  const auto championship = _data->CurrentChampionship().Value();
  // Only a running championship is stored. When it ends or disappears the former value stays, so
  // _champState does not return to empty.
  if (championship && _data->CurrentChampionshipStatus().Value() == ChampionshipStatus::InProgress)
    _champState.SetValue(championship);
}

void ChampionshipBannerRedDotPresenter::SceneReloaded(const std::shared_ptr<fishing::FishingGameInterfaceController>& controller) {
  _disposables.Clear();
  // Its removal went with the subscriptions: the new interface decides again.
  RemoveDot();
  _banner = nullptr;
  if (!controller) return;
  _banner = BannerOf(controller);
  // The banner has to be set before this point, because ChampStatusUpdated gives up without one.
  _disposables.Add(_champState.Subscribe([this](const OptionalChampionship& championship) {
    if (championship) ChampStatusUpdated(*championship);
  }));
}

void ChampionshipBannerRedDotPresenter::ChampStatusUpdated(const Championship& championship) {
  if (_redDotController) return;
  if (StoredIdentifier() == championship.UniqueIdentifier) return;
  if (!_banner) return;
  const auto rect = _banner->gameObject().GetComponent<platform::engine::RectTransform>();
  if (!rect) return;
  auto service = _redDots->Instance();
  if (!service) return;
  const auto size = rect->rect().size();
  // The provider may hold another scene's service by the time the dot is removed, so the one that
  // placed it is kept.
  _dotService = service;
  _redDotController = service->MarkObject(std::make_shared<ui::RedDotModel>(ui::RedDotAnimatingShakeType::Loop), rect.get(),
                                           {size.x * 0.5f, size.y * 0.5f});
  const int64_t identifier = championship.UniqueIdentifier;
  // The subscription below outlives its first use and stays until the next reload or Dispose.
  // Without this flag, a later opening of the screen would store this identifier again, even over
  // a newer one.
  auto done = std::make_shared<bool>(false);
  _disposables.Add(_viewEntryData->State().Subscribe([this, identifier, done](const ChampionshipsViewEntryState& state) {
    if (!state.Enabled || *done) return;
    *done = true;
    Store(identifier);
    RemoveDot();
  }));
}

void ChampionshipBannerRedDotPresenter::RemoveDot() {
  // Both fields are emptied even when the dot turns out to be gone, because ChampStatusUpdated
  // places no dot while _redDotController is set.
  const auto dot = std::exchange(_redDotController, nullptr);
  const auto service = std::exchange(_dotService, nullptr);
  // A dot of the previous scene went with its pool when the scene unloaded.
  if (!dot) return;
  if (const auto component = std::dynamic_pointer_cast<platform::engine::Component>(dot);
      component && (!component->HasOwner() || component->IsDestroyed()))
    return;
  dot->Deactivate();
  if (service) service->DotDespawn(dot);
}

int64_t ChampionshipBannerRedDotPresenter::StoredIdentifier() {
  const auto& preferences = platform::storage::PreferencesHolder::Current();
  const auto low = static_cast<uint32_t>(preferences.GetInt(LowWordKey, 0));
  const auto high = static_cast<uint32_t>(preferences.GetInt(HighWordKey, 0));
  // Going through uint32_t keeps a negative low word from spreading its sign over the high half.
  // Stored words 5 and 1 give 5 + 4294967296 = 4294967301; two missing keys give 0.
  return static_cast<int64_t>(static_cast<uint64_t>(low) | (static_cast<uint64_t>(high) << 32));
}

void ChampionshipBannerRedDotPresenter::Store(int64_t identifier) {
  auto& preferences = platform::storage::PreferencesHolder::Current();
  // The identifier is split into two 32-bit preferences: 4294967301 is 0x100000005 and is written
  // as 5 and 1. The keys belong together, since reading joins whatever two words it finds.
  const auto bits = static_cast<uint64_t>(identifier);
  preferences.SetInt(LowWordKey, static_cast<int32_t>(static_cast<uint32_t>(bits & 0xFFFFFFFFu)));
  preferences.SetInt(HighWordKey, static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
  preferences.Save();
}

void ChampionshipBannerRedDotPresenter::Dispose() {
  _disposables.Dispose();
  _stateSources.Dispose();
  if (_interfaceUpdates) std::exchange(_interfaceUpdates, nullptr)->Dispose();
}

}  // namespace game::features::championship
