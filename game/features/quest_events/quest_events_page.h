/*
 * A page system that listens to two view entries, with a set of navigation calls that leave the
 * screen through them. QuestEventsPageData supplies the states, ActivatePage subscribes to them,
 * and the two state handlers open or hide the popups. The GoTo methods touch no popup themselves:
 * they tell the entry to hide, and the handler does the rest. `_closeReactions` carries work from
 * such a call to the popup's closing, so a queued step depends on the page being subscribed when
 * the entry changes.
 */
#pragma once
// The quest events page shows the quest event screen and its rewards
// screen, and takes the player from a quest's go button to where the quest
// is progressed: fishing, a duel, the lure or rod menu, the shop, the
// collections or the chest slots. Leaving for a menu waits until the quest
// event screen has finished closing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/duel_faces.h"
#include "game/ui/page_systems.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/task.h"
#include "shared_model/enums/duel_type.h"

namespace game::features::quest_events {

using DuelType = ::Common::Base::Types::Enums::DuelType;

using ui::ILuresMenuModel;
using ui::IRodsMenuModel;

using ui::IDuelFlowManager;
using ui::IDuelUnlockStates;
using ui::IDuelUnlockStateTracker;
using ui::IMainDuelTypeProvider;

// ActivatePage looks up both states by type, so an entry dropped from this list could no longer be
// subscribed to.
class QuestEventsPageData final
    : public ui::FixedScreenPageData<ui::ScreenPageType::QuestEvents, ui::QuestEventsRewardsViewEntryData,
                                     ui::QuestEventsViewEntryData> {
 public:
  using FixedScreenPageData::FixedScreenPageData;
};

class QuestEventsPageSystem final : public ui::ScreenPageSystemBase<QuestEventsPageData> {
 public:
  using Dependencies =
      platform::di::Deps<ui::IScreenDataLayer, ui::IQbPopupService, ui::QuestEventsViewEntrySystem,
                         ui::QuestEventsRewardsViewEntrySystem, ui::IScreensModel, ui::IShopModel, IDuelFlowManager,
                         IDuelUnlockStates, IMainDuelTypeProvider, ui::ChestSlotsViewEntrySystem,
                         ui::LuresMenuViewEntrySystem, ui::RodsMenuViewEntrySystem, ILuresMenuModel, IRodsMenuModel>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  // The parameters follow the types in Dependencies one by one, so a change to either list needs
  // the same change in the other.
  QuestEventsPageSystem(std::shared_ptr<ui::IScreenDataLayer> screenDataLayer, std::shared_ptr<ui::IQbPopupService> popupService,
                        std::shared_ptr<ui::QuestEventsViewEntrySystem> questEvents,
                        std::shared_ptr<ui::QuestEventsRewardsViewEntrySystem> questEventsRewards,
                        std::shared_ptr<ui::IScreensModel> screensModel, std::shared_ptr<ui::IShopModel> shopModel,
                        std::shared_ptr<IDuelFlowManager> duelFlowManager, std::shared_ptr<IDuelUnlockStates> duelUnlockStates,
                        const std::shared_ptr<IMainDuelTypeProvider>& gameBalancingProvider,
                        std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlots,
                        std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenu,
                        std::shared_ptr<ui::RodsMenuViewEntrySystem> rodsMenu,
                        std::shared_ptr<ILuresMenuModel> luresMenuModel, std::shared_ptr<IRodsMenuModel> rodsMenuModel);

  ui::ScreenPageType PageType() const override { return ui::ScreenPageType::QuestEvents; }
  void Dispose() override;

  // Acts on the entry alone; the popup opens when OnQuestEvents receives an enabled state.
  void ShowQuestEventsScreen() { _questEvents->Show(); }
  void ReturnToMainScreen();
  // Fire and forget; a condition outside the known ones fails inside with
  // ArgumentOutOfRangeException and navigates nowhere.
  void GoByQuest(const std::shared_ptr<const IQuestData>& quest);

  void GoToFishing();
  // Finishes early and without an error when duels are not unlocked; otherwise it lasts until the
  // duel flow's own task is done.
  platform::async::Task<void> GoToDuel();
  // An empty id opens the menu with no requested item.
  void GoToLureScreen(std::optional<int16_t> fishId);
  void GoToRodScreen(int16_t rodId);
  void GoToShop(::Common::Base::Types::Enums::ShopItemType category = ::Common::Base::Types::Enums::ShopItemType::None);
  void GoToCollections();
  void GoToChestsScreen();

 protected:
  void ActivatePage(const std::shared_ptr<QuestEventsPageData>& page) override;
  void DeactivatePage(const std::shared_ptr<QuestEventsPageData>& page) override;

 private:
  platform::async::Task<void> GoByQuestAsync(std::shared_ptr<const IQuestData> quest);
  void OnQuestEvents(const ui::QuestEventsViewEntryState& state);
  void OnQuestEventsRewards(const ui::QuestEventsRewardsViewEntryState& state);
  void ResetPrevious();
  // Closes the screen towards `destination` once `reaction` is queued.
  void LeaveFor(ui::Destination destination, std::function<void()> reaction = {});
  void RunCloseReactions();

  std::shared_ptr<ui::QuestEventsViewEntrySystem> _questEvents;
  std::shared_ptr<ui::QuestEventsRewardsViewEntrySystem> _questEventsRewards;
  std::shared_ptr<ui::IScreensModel> _screensModel;
  std::shared_ptr<ui::IShopModel> _shopModel;
  std::shared_ptr<IDuelFlowManager> _duelFlowManager;
  std::shared_ptr<IDuelUnlockStates> _duelUnlockStates;
  std::shared_ptr<ui::ChestSlotsViewEntrySystem> _chestSlots;
  std::shared_ptr<ui::LuresMenuViewEntrySystem> _luresMenu;
  std::shared_ptr<ui::RodsMenuViewEntrySystem> _rodsMenu;
  std::shared_ptr<ILuresMenuModel> _luresMenuModel;
  std::shared_ptr<IRodsMenuModel> _rodsMenuModel;
  const DuelType _mainDuelType;

  // Filled by LeaveFor and emptied by RunCloseReactions, which runs the entries in the order they
  // were queued.
  std::vector<std::function<void()>> _closeReactions;
  // One of the two quest events entry systems above, or null when there is nothing to reset.
  std::shared_ptr<ui::IViewEntrySystem> _previousShown;
  // Holds the two state subscriptions of an activation, from ActivatePage until DeactivatePage or
  // Dispose.
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::quest_events
