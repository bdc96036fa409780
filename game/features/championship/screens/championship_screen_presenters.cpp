/*
 * Connects the championship popup's views to the championship data and to page navigation. SetView
 * is where the work starts: the root subscribes to result and status, the targets are built once,
 * the leaderboard is redrawn on every published value, and the main tab gets a loop that refreshes
 * its countdown. What was started is ended through Disposables, ViewUnsubscribe or a cancelled
 * token. Subscriptions may deliver a value during the Subscribe call itself, so code after such a
 * call has to cope with a view that is already closed.
 */
#include "game/features/championship/screens/championship_screen_presenters.h"

#include <exception>
#include <string>

#include "game/features/championship/screens/championship_banner_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/duel_faces.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_service.h"
#include "game/ui/popups/positioned_popup.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entry_systems.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::features::championship {

namespace {

using Orvendal::Logger::Log;
using ui::ScreenPageType;

constexpr float HintBackAlpha = 0.7f;

// Rethrows the stored exception to get its type back, since an exception_ptr can't be inspected
// directly. Anything not derived from std::exception gets the fixed text. The pointer must hold an
// exception: rethrowing a null one is undefined.
std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

ChampionshipsRootPresenter::ChampionshipsRootPresenter(std::shared_ptr<IChampionshipData> data,
                                                       std::shared_ptr<ui::ScreenDataLayer> screenDataLayer,
                                                       std::shared_ptr<ui::IQbPopupNavigator> navigator,
                                                       std::shared_ptr<networking::ILocalisationDataProvider> localisation)
    : _data(std::move(data)),
      _screenDataLayer(std::move(screenDataLayer)),
      _navigator(std::move(navigator)),
      _localisation(std::move(localisation)) {}

// The button handlers are attached before the subscriptions, because the first subscription may
// already close the view, and ViewUnsubscribe then has them to remove.
void ChampionshipsRootPresenter::SetView(const std::shared_ptr<ChampionshipsView>& view) {
  view->OnClosePressed += platform::Action(this, &ChampionshipsRootPresenter::ClosePressedHandler);
  view->OnHintPressed += platform::Action(this, &ChampionshipsRootPresenter::HintPressedHandler);
  // Either first value may already leave the page, which closes the view
  // and releases what it tracked before the subscription is handed back.
  auto result = _data->ChampionshipResult().Subscribe([this](const OptionalResult& value) {
    // The value alone doesn't decide: the data is asked whether a reward is available, so a result
    // without one leaves the screen open.
    if (IChampionshipDataUtils::RewardAvailable(*_data)) RewardGot(value);
  });
  // Stops here when the first value has closed the view; a status subscription made after that
  // would belong to a screen no longer shown.
  if (!KeepWhileShown(std::move(result))) return;
  KeepWhileShown(_data->CurrentChampionshipStatus().Subscribe([this](ChampionshipStatus status) {
    // The two subscriptions share the ways out. A championship that is not in progress and has no
    // reward leads to the main page; with a reward waiting, this handler does nothing and leaves
    // the move to the result subscription above.
    if (status != ChampionshipStatus::InProgress && !IChampionshipDataUtils::RewardAvailable(*_data)) ClosePressedHandler();
  }));
}

bool ChampionshipsRootPresenter::KeepWhileShown(platform::DisposablePtr subscription) {
  // A null View means the close has already happened during Subscribe. Adding the subscription to
  // Disposables now would come too late for that close to end it, so it is ended by hand.
  if (!View) {
    subscription->Dispose();
    return false;
  }
  Disposables.push_back(std::move(subscription));
  return true;
}

// Each Action is built again from the same object and method as in SetView, which is how the
// handler to remove is matched. A handler added there needs its counterpart here.
void ChampionshipsRootPresenter::ViewUnsubscribe(const std::shared_ptr<ChampionshipsView>& view) {
  view->OnClosePressed -= platform::Action(this, &ChampionshipsRootPresenter::ClosePressedHandler);
  view->OnHintPressed -= platform::Action(this, &ChampionshipsRootPresenter::HintPressedHandler);
}

// Serves the close button and the status subscription alike, so both leave the screen by the same
// route.
void ChampionshipsRootPresenter::ClosePressedHandler() { _screenDataLayer->ActivatePage(ScreenPageType::MainGame); }

// The result is not read here; the subscription has checked for a reward before calling, and this
// method just changes the page.
void ChampionshipsRootPresenter::RewardGot(const OptionalResult&) {
  _screenDataLayer->ActivatePage(ScreenPageType::ChampionshipsRewards);
}

void ChampionshipsRootPresenter::HintPressedHandler() {
  const auto rect = View ? View->HintButtonRect() : nullptr;
  if (!rect) return;
  const auto at = rect->position();
  const auto size = rect->rect().size();
  // Moves the anchor by half the button's size to the left and down, keeping the depth. A button
  // at 100, 50 with a size of 40 by 20 gives 80, 40, which is its lower left corner when the pivot
  // is in the centre.
  const platform::engine::Vector3 position{at.x - size.x * 0.5f, at.y - size.y * 0.5f, at.z};
  ui::PositionedPopupModel model(_localisation->GetTutorialText(HintKey), true,
                                 ui::PopupPositionModel(position, {1, 1}, ui::PositionedPopupDirection::Bottom, HintBackAlpha));
  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*_navigator, ui::QuellbayPopups::Positioned, std::nullopt, model, false,
                                                 false, 0, true);
}

ChampionshipMultiTargetsPresenter::ChampionshipMultiTargetsPresenter(
    std::shared_ptr<IChampionshipData> data, std::shared_ptr<player_state::IEquippedLureCardsData> equippedLures,
    std::shared_ptr<player_state::ILureCardsData> lureCards,
    std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> pictures,
    std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> sprites,
    std::shared_ptr<ui::ScreenDataLayer> screenDataLayer, std::shared_ptr<LuresMenuModelProvider> luresMenuModel,
    std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenuEntry)
    : _data(std::move(data)),
      _equippedLures(std::move(equippedLures)),
      _lureCards(std::move(lureCards)),
      _pictures(std::move(pictures)),
      _sprites(std::move(sprites)),
      _screenDataLayer(std::move(screenDataLayer)),
      _luresMenuModel(std::move(luresMenuModel)),
      _luresMenuEntry(std::move(luresMenuEntry)) {}

// The targets are a snapshot taken when the view is set. Nothing here subscribes, so a later
// change of the equipped lure or of the points shows up the next time SetView runs.
void ChampionshipMultiTargetsPresenter::SetView(const std::shared_ptr<ChampionshipMultiTargetsView>& view) {
  view->SetData(BuildTargets());
}

// Makes one item per id in FishesId, in that order, by joining three sources: points from the
// player's stats, name, location and picture from the lure cards, and the press action from the
// equipped lure. Without a championship or an id list the result is empty.
std::vector<ChampionshipTargetItemVData> ChampionshipMultiTargetsPresenter::BuildTargets() const {
  std::vector<ChampionshipTargetItemVData> targets;
  const auto championship = _data->CurrentChampionship().Value();
  if (!championship || !championship->ChampionshipInfo.FishesId) return targets;
  const auto equipped = _equippedLures->EquippedLure().Value();
  const auto& stats = championship->PlayerFishStats;
  for (const int16_t fishId : *championship->ChampionshipInfo.FishesId) {
    ChampionshipTargetItemVData target;
    target.FishId = fishId;
    // Stays null when there are no stats or none match, and the points are then 0. With duplicate
    // entries for a fish the first one counts.
    const ChampionshipFishStats* entry = nullptr;
    if (stats)
      for (const auto& stat : *stats)
        if (stat.FishId == fishId) {
          entry = &stat;
          break;
        }
    // Find returns a pointer to the stored card pointer, so an id that is missing and an id stored
    // with a null card both end up as a null card.
    const auto* found = _lureCards->Lures().Find(fishId);
    const player_state::LureCardPtr card = found ? *found : nullptr;
    // Shown by its id, without a picture, rather than left out.
    if (!card || !entry)
      Log::Error("ChampionshipMultiTargetsPresenter target {0} has no {1}", fishId, card ? "stats entry" : "lure card");
    target.FishPoints = entry ? entry->Points : 0;
    if (card) {
      target.FishName = card->ItemName;
      target.FishLocation = card->Location;
      // The picture's task is passed on without being awaited, so building the list doesn't wait
      // for assets; the target's view awaits it.
      target.FishIcon = _sprites->CreateAsync(_pictures->GetData(card->LocationId, card->ItemId, true));
    } else {
      target.FishName = std::to_string(fishId);
    }
    // With lure 12 equipped and targets 12 and 15, pressing 12 goes straight to the main game and
    // pressing 15 opens the cards menu at lure 15. The second action holds a plain pointer to this
    // presenter, so it must not run after the presenter is destroyed.
    if (equipped && equipped->CardId == fishId)
      target.OnClick = [layer = _screenDataLayer] { layer->ActivatePage(ScreenPageType::MainGame); };
    else
      target.OnClick = [this, fishId] { OpenLure(fishId); };
    targets.push_back(std::move(target));
  }
  return targets;
}

// The wanted lure is set on the model before the page opens, so that the request is in place by
// the time the menu shows. Without a model instance the menu still opens, with no lure requested.
void ChampionshipMultiTargetsPresenter::OpenLure(int16_t lureId) const {
  if (const auto model = _luresMenuModel->Instance()) model->SetRequestedItemId(lureId);
  _screenDataLayer->ActivatePage(ScreenPageType::CardsMenu);
  _luresMenuEntry->Activate();
}

ChampionshipPlayersPresenter::ChampionshipPlayersPresenter(std::shared_ptr<IChampionshipData> data,
                                                           std::shared_ptr<IChampionshipLeaderboardData> leaderboard,
                                                           std::shared_ptr<ui::IAvatarProvider> avatars,
                                                           std::shared_ptr<ui::IFlagProvider> flags)
    : _data(std::move(data)), _leaderboard(std::move(leaderboard)), _avatars(std::move(avatars)), _flags(std::move(flags)) {}

void ChampionshipPlayersPresenter::SetView(const std::shared_ptr<ChampionshipPlayersView>&) {
  // The current value comes first, at once: only that draw scrolls.
  auto first = std::make_shared<bool>(true);
  Disposables.push_back(_leaderboard->Leaderboard().Subscribe([this, first](const LeaderboardList& value) {
    // The flag is behind a shared pointer because a lambda's call operator is const, and so that
    // copies of the handler see the same flag.
    const bool scroll = std::exchange(*first, false);
    DrawLeaderboard(value, scroll).Forget();
  }));
}

// The place comes from the position in the list, not from comparing scores: index 0 becomes place
// 1. Without an avatar or flag provider the picture is null.
daily_challenge::DailyChallengeLeaderboardItem ChampionshipPlayersPresenter::ConvertToDcItem(const ChampionshipScore& score,
                                                                                             int32_t index) const {
  const auto& info = score.UserInfo;
  return daily_challenge::DailyChallengeLeaderboardItem(info.Name, _avatars ? _avatars->GetAvatar(info.Avatar) : nullptr,
                                                         _flags ? _flags->GetFlag(info.Flag) : nullptr, info.RodInformation,
                                                         score.Score, index + 1);
}

// The guard around Draw. The subscription starts this task and forgets it, so a failure is logged
// here instead of reaching a caller. The list is taken by value, since a coroutine must own what
// it uses after it suspends.
platform::async::Task<> ChampionshipPlayersPresenter::DrawLeaderboard(LeaderboardList leaderboard, bool scrollToPlace) {
  try {
    co_await Draw(std::move(leaderboard), scrollToPlace);
  } catch (...) {
    Log::Error("ChampionshipPlayersPresenter DrawLeaderboard failed: {0}", ErrorText(std::current_exception()));
  }
}

// Turns the list into rows, the player's own row and the prizes, then waits for the view's list to
// show them. A null list is logged and leaves the rows as they are; a list without the player's
// entry, an empty one included, throws.
platform::async::Task<> ChampionshipPlayersPresenter::Draw(LeaderboardList leaderboard, bool scrollToPlace) {
  if (!leaderboard) {
    Log::Warn("ChampionshipPlayersPresenter DrawLeaderboard received empty leaderboard");
    co_return;
  }
  // A copy of the handle, as the member is cleared when the popup closes and the list is still in
  // use during the await below.
  const auto view = View;
  if (!view || !view->List) throw std::runtime_error("the players view has no list");
  int32_t playerIndex = -1;
  for (size_t i = 0; i < leaderboard->size(); ++i)
    if ((*leaderboard)[i].IsPlayerScore) {
      playerIndex = static_cast<int32_t>(i);
      break;
    }
  if (playerIndex < 0) throw std::runtime_error("the leaderboard has no player entry");
  std::vector<daily_challenge::DailyChallengeLeaderboardItem> rows;
  rows.reserve(leaderboard->size());
  for (size_t i = 0; i < leaderboard->size(); ++i) rows.push_back(ConvertToDcItem((*leaderboard)[i], static_cast<int32_t>(i)));
  // The player's entry is converted a second time because it is passed separately while staying
  // among the rows. For a player at index 4 of 10, rows holds all 10 and player carries place 5.
  auto player = ConvertToDcItem((*leaderboard)[static_cast<size_t>(playerIndex)], playerIndex);
  std::vector<daily_challenge::DailyChallengeRewardItem> prizes;
  if (const auto championship = _data->CurrentChampionship().Value(); championship && championship->ChampionshipInfo.Prizes)
    for (const auto& prize : *championship->ChampionshipInfo.Prizes) prizes.push_back({prize});
  Log::Debug("{0} {1} received new leaderboard {2} / {3}", "ChampionshipPlayersPresenter", "DrawLeaderboard",
             playerIndex + 1, leaderboard->size());
  co_await view->List->UpdateLeaderboard(std::move(player), std::move(rows), std::move(prizes), -1, scrollToPlace);
}

ChampionshipTabsPresenter::ChampionshipTabsPresenter(std::shared_ptr<IChampionshipData> data,
                                                     std::shared_ptr<platform::async::CancellationTokenSource> globalToken)
    : _data(std::move(data)), _globalToken(std::move(globalToken)) {}

// Covers a presenter destroyed without Dispose; after a Dispose there is no token source left and
// StopLoop does nothing.
ChampionshipTabsPresenter::~ChampionshipTabsPresenter() { StopLoop(); }

void ChampionshipTabsPresenter::Dispose() {
  StopLoop();
  ui::BasePresenter<ChampionshipTabsView>::Dispose();
}

// Fills the first tab alone. The name is set once, while the time is refreshed by the loop. A loop
// from an earlier call is stopped first, so that two loops don't write to the tab.
void ChampionshipTabsPresenter::SetView(const std::shared_ptr<ChampionshipTabsView>& view) {
  const auto tab = view->Tabs.empty() ? nullptr : view->Tabs.front();
  if (!tab) return;
  if (const auto championship = _data->CurrentChampionship().Value()) tab->SetName(championship->ChampionshipInfo.EventName);
  StopLoop();
  // Linked to the injected token when there is one, so that either that token or StopLoop ends the
  // loop. Cancelling the linked source leaves the injected one untouched.
  _updateTokenSource = std::make_shared<platform::async::CancellationTokenSource>(
      _globalToken ? platform::async::CancellationTokenSource::CreateLinkedTokenSource({_globalToken->Token()})
                   : platform::async::CancellationTokenSource());
  UpdateLoop(tab, _updateTokenSource->Token()).Forget();
}

void ChampionshipTabsPresenter::ViewUnsubscribe(const std::shared_ptr<ChampionshipTabsView>&) { StopLoop(); }

// Can be called repeatedly: the field is emptied before the cancel, so a second or nested call
// finds nothing to do. Cancel has to come before Dispose, while the source can still signal the
// waiting loop.
void ChampionshipTabsPresenter::StopLoop() {
  if (auto source = std::exchange(_updateTokenSource, nullptr)) {
    source->Cancel();
    source->Dispose();
  }
}

platform::async::Task<> ChampionshipTabsPresenter::UpdateLoop(std::shared_ptr<ChampionshipBannerView> tab,
                                                              platform::async::CancellationToken token) {
  // The data holder outlives the screen; the presenter may not, so only
  // what the loop holds is touched once it has resumed.
  const auto data = _data;
  try {
    while (!token.IsCancellationRequested()) {
      // Read again on every pass, so a changed finish time is picked up at the next frame. Once
      // there is no championship the loop ends, and it takes another SetView to start it again.
      const auto championship = data->CurrentChampionship().Value();
      if (!championship) break;
      // The time left, taken from the clock and not counted down: a finish at 12:00:00 seen at
      // 11:58:30 gives one minute thirty, however long the frames took.
      tab->SetTime(championship->ChampionshipInfo.FinishedAt - Quellbay::Utils::CustomDateTimeUtils::Now(), true);
      // Cancelling during this wait comes out as OperationCanceledException, which is the loop's
      // normal end and is swallowed below.
      co_await platform::async::NextFrame(platform::async::FramePhase::Update, token);
    }
  } catch (const platform::OperationCanceledException&) {
  }
}

}  // namespace game::features::championship
