/*
 * Declares presenters that share one shape: the constructor receives shared services, SetView
 * fills the view or starts following data, and ViewUnsubscribe undoes what was attached to the
 * view itself. Subscriptions to data go into the base class's Disposables instead, which is why
 * some ViewUnsubscribe overrides are empty. The presenters don't call one another; what they have
 * in common is the IChampionshipData they read. Dependencies lists the constructor's parameters in
 * the same order, so the two must be changed together.
 */
#pragma once
// The championship screen's presenters: the root leaves for the main page
// when the championship stops running and for the rewards page once a
// reward waits; the others fill the targets, the leaderboard and the main
// tab's countdown. Each lives from the popup's show to its close.
#include <cstdint>
#include <memory>

#include "game/features/championship/championship_views.h"
#include "game/features/championship/data/championship_data.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_data.h"
#include "game/ui/presenters.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::networking {
// The services from here on are declared without their headers, because this header merely holds
// pointers to them; the source file includes the definitions.
class ILocalisationDataProvider;
}
namespace game::player_state {
class IEquippedLureCardsData;
class ILureCardsData;
}  // namespace game::player_state
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class ILureCardAddressablesLoadDataProvider;
}  // namespace game::services::dynamic_assets
namespace game::ui {
class IAvatarProvider;
class IFlagProvider;
class ILuresMenuModel;
class IQbPopupNavigator;
class LuresMenuViewEntrySystem;
class ScreenDataLayer;
}  // namespace game::ui

namespace game::features::championship {

// Decides when the screen is left. It follows the result and the status of the championship and
// handles the close and hint buttons; every way out is a page change on the ScreenDataLayer.
class ChampionshipsRootPresenter final : public ui::BasePresenter<ChampionshipsView> {
 public:
  // Looked up through the localisation provider when the hint button is pressed, so the text is
  // fetched anew for each press.
  static constexpr const char* HintKey = "ChampionshipHint";
  using Dependencies = platform::di::Deps<IChampionshipData, ui::ScreenDataLayer, ui::IQbPopupNavigator,
                                          networking::ILocalisationDataProvider>;
  using Interfaces = platform::di::Contracts<ui::IPresenter>;
  ChampionshipsRootPresenter(std::shared_ptr<IChampionshipData> data, std::shared_ptr<ui::ScreenDataLayer> screenDataLayer,
                             std::shared_ptr<ui::IQbPopupNavigator> navigator,
                             std::shared_ptr<networking::ILocalisationDataProvider> localisation);

  void ClosePressedHandler();
  // Does nothing when the view is closed or its hint button has no rect to place the popup by.
  void HintPressedHandler();
  // Takes the result to fit the subscription but does not use it.
  void RewardGot(const OptionalResult& result);

 protected:
  void SetView(const std::shared_ptr<ChampionshipsView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<ChampionshipsView>& view) override;

 private:
  // False, with the subscription ended, once the view has closed.
  bool KeepWhileShown(platform::DisposablePtr subscription);

  // Read again inside the handlers, not just at the start: whether a reward is available is
  // checked each time a result or status arrives.
  const std::shared_ptr<IChampionshipData> _data;
  const std::shared_ptr<ui::ScreenDataLayer> _screenDataLayer;
  const std::shared_ptr<ui::IQbPopupNavigator> _navigator;
  const std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
};

// Shows the fishes to catch with the player's points for each, and decides where a press on one
// leads. It keeps no state of its own beyond the injected services.
class ChampionshipMultiTargetsPresenter final : public ui::BasePresenter<ChampionshipMultiTargetsView> {
 public:
  using LuresMenuModelProvider = Quellbay::Utils::ICrossSceneProvider<ui::ILuresMenuModel>;
  using Dependencies =
      platform::di::Deps<IChampionshipData, player_state::IEquippedLureCardsData, player_state::ILureCardsData,
                         services::dynamic_assets::ILureCardAddressablesLoadDataProvider,
                         services::dynamic_assets::AddressableSpriteFactory, ui::ScreenDataLayer, LuresMenuModelProvider,
                         ui::LuresMenuViewEntrySystem>;
  using Interfaces = platform::di::Contracts<ui::IPresenter>;
  ChampionshipMultiTargetsPresenter(std::shared_ptr<IChampionshipData> data,
                                    std::shared_ptr<player_state::IEquippedLureCardsData> equippedLures,
                                    std::shared_ptr<player_state::ILureCardsData> lureCards,
                                    std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> pictures,
                                    std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> sprites,
                                    std::shared_ptr<ui::ScreenDataLayer> screenDataLayer,
                                    std::shared_ptr<LuresMenuModelProvider> luresMenuModel,
                                    std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenuEntry);

  // Changes nothing in the presenter or the view. The returned press actions may refer back to
  // this presenter, so the items must not be used for pressing once it is gone.
  std::vector<ChampionshipTargetItemVData> BuildTargets() const;

 protected:
  void SetView(const std::shared_ptr<ChampionshipMultiTargetsView>& view) override;
  // Empty because SetView hands data to the view and attaches no handlers to it.
  void ViewUnsubscribe(const std::shared_ptr<ChampionshipMultiTargetsView>&) override {}

 private:
  // Const although it changes page and model: it works through the shared services and leaves the
  // presenter's own fields alone.
  void OpenLure(int16_t lureId) const;

  const std::shared_ptr<IChampionshipData> _data;
  const std::shared_ptr<player_state::IEquippedLureCardsData> _equippedLures;
  const std::shared_ptr<player_state::ILureCardsData> _lureCards;
  const std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> _pictures;
  const std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _sprites;
  const std::shared_ptr<ui::ScreenDataLayer> _screenDataLayer;
  // The provider is kept and not the model, since the instance may be absent; it is asked for at
  // the moment of the press.
  const std::shared_ptr<LuresMenuModelProvider> _luresMenuModel;
  const std::shared_ptr<ui::LuresMenuViewEntrySystem> _luresMenuEntry;
};

// Follows the leaderboard for as long as the screen is shown and turns each published list into
// rows for the view. The prizes come from the championship data, not from the leaderboard.
class ChampionshipPlayersPresenter final : public ui::BasePresenter<ChampionshipPlayersView> {
 public:
  using Dependencies =
      platform::di::Deps<IChampionshipData, IChampionshipLeaderboardData, ui::IAvatarProvider, ui::IFlagProvider>;
  using Interfaces = platform::di::Contracts<ui::IPresenter>;
  ChampionshipPlayersPresenter(std::shared_ptr<IChampionshipData> data, std::shared_ptr<IChampionshipLeaderboardData> leaderboard,
                               std::shared_ptr<ui::IAvatarProvider> avatars, std::shared_ptr<ui::IFlagProvider> flags);

  // The entry to use from outside: it logs whatever Draw throws, so its task can be left
  // unawaited.
  platform::async::Task<> DrawLeaderboard(LeaderboardList leaderboard, bool scrollToPlace);
  // The index counts from 0 and the item's place from 1.
  daily_challenge::DailyChallengeLeaderboardItem ConvertToDcItem(const ChampionshipScore& score, int32_t index) const;

 protected:
  void SetView(const std::shared_ptr<ChampionshipPlayersView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<ChampionshipPlayersView>&) override {}

 private:
  // Throws std::runtime_error when the view has no list or the leaderboard has no entry of the
  // player, so it is to be called through DrawLeaderboard.
  platform::async::Task<> Draw(LeaderboardList leaderboard, bool scrollToPlace);

  const std::shared_ptr<IChampionshipData> _data;
  const std::shared_ptr<IChampionshipLeaderboardData> _leaderboard;
  // This and the flag provider may be null; the rows then have no picture in that spot.
  const std::shared_ptr<ui::IAvatarProvider> _avatars;
  const std::shared_ptr<ui::IFlagProvider> _flags;
};

// Runs the main tab's countdown as a coroutine that may still be suspended when the screen closes.
// Closing the view, Dispose and the destructor all end in StopLoop, so whichever comes first
// cancels it.
class ChampionshipTabsPresenter final : public ui::BasePresenter<ChampionshipTabsView> {
 public:
  using Dependencies = platform::di::Deps<IChampionshipData, platform::async::CancellationTokenSource>;
  using Interfaces = platform::di::Contracts<ui::IPresenter, platform::IDisposable>;
  ChampionshipTabsPresenter(std::shared_ptr<IChampionshipData> data,
                            std::shared_ptr<platform::async::CancellationTokenSource> globalToken);
  ~ChampionshipTabsPresenter() override;
  // Stops the loop before the base class lets go of its own things.
  void Dispose() override;

 protected:
  void SetView(const std::shared_ptr<ChampionshipTabsView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<ChampionshipTabsView>& view) override;

 private:
  void StopLoop();
  // Takes tab and token by value so that they live in the coroutine's frame. It must not use
  // members after a suspension, because the presenter may be gone by then.
  platform::async::Task<> UpdateLoop(std::shared_ptr<ChampionshipBannerView> tab, platform::async::CancellationToken token);

  const std::shared_ptr<IChampionshipData> _data;
  // May be null, in which case the loop depends on its own source alone.
  const std::shared_ptr<platform::async::CancellationTokenSource> _globalToken;
  // Set from SetView until StopLoop. It stays set when the loop ends by itself for lack of a
  // championship, so a non-null value doesn't prove that the loop is running.
  std::shared_ptr<platform::async::CancellationTokenSource> _updateTokenSource;
};

// The timer's time is the main tab's.
class CompetitionTimerPresenter final : public ui::BasePresenter<CompetitionTimerView> {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ui::IPresenter>;

 protected:
  // Nothing to fill, but the page's list of sub-presenters pairs this view with a presenter, and
  // this class fills that place.
  void SetView(const std::shared_ptr<CompetitionTimerView>&) override {}
  void ViewUnsubscribe(const std::shared_ptr<CompetitionTimerView>&) override {}
};

}  // namespace game::features::championship
