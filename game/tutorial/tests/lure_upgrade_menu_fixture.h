#pragma once
// The lures tab's half of the lure upgrade lesson in a tutorial test scene:
// the lures menu with three cards on the popup rig, the equipped lure and
// the upgrade system faked, the hub's hint already shown.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/lures_menu_view.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/analytics/testing/recording_development_log.h"
#include "game/tutorial/lessons/lure_upgrade_menu.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/ui/cards/card_view_factories.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/popup_service.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/server_response_loader_rig.h"
#include "game/ui/view_entries.h"

namespace game::tutorial::testing {

inline constexpr int16_t kEquipped = 3;
// The shipped tutorial configuration points at the second card.
inline constexpr int16_t kChosen = 5;

class LureCardsPool final : public ui::BottomPivotCardPool<ui::LureCardView> {};

// The lures tab's carousel over the screen's middle, its cards from `pool`.
std::shared_ptr<features::cards_menu::LureCardListView> MakeLureCarousel(TutorialToolkit& toolkit, std::shared_ptr<LureCardsPool> pool);

class LureUpgradeInMenu : public LessonTest {
 protected:
  LureUpgradeInMenu();
  ~LureUpgradeInMenu() override;
  void SetUp() override;
  void TearDown() override;

  void MakePresenter();
  // The tab's popup opens, then its entry is enabled, as the cards menu
  // does; the lesson then settles on its card.
  void OpenTab();
  void CloseTab();
  std::shared_ptr<platform::engine::RectTransform> UpgradeRect() const;
  bool LessonShown() const;
  void Upgrade();
  int ServerCompletions() const;

  ui::testing::Log uiLog;
  ui::testing::PopupRig rig;
  std::shared_ptr<ui::QbPopupService> popups;
  std::shared_ptr<services::balancing::GameBalancingProvider> balancingProvider;
  std::shared_ptr<features::cards_menu::LuresMenuView> view;
  std::shared_ptr<ui::LuresMenuViewEntryData> tab;
  std::shared_ptr<features::cards_menu::LureMenuData> menuLures;
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> equipped;
  std::shared_ptr<player_state::testing::FakeCardsUpgradeSystem> upgrades;
  ui::testing::ServerResponseLoaderRig loader;
  std::shared_ptr<services::analytics::testing::RecordingDevelopmentLog> devLog;
  std::shared_ptr<LureUpgradeTutorialPresenter> presenter;
  std::shared_ptr<LureCardsPool> cardsPool = std::make_shared<LureCardsPool>();
  std::vector<player_state::LureCardPtr> cards;
  int upgradePresses = 0;
};

}  // namespace game::tutorial::testing
