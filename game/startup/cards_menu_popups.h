#pragma once
// The cards menus' card lists as the red dots reach them: the list of the
// open lures tab and the card row of the open rods tab, none while a tab is
// closed.
#include <memory>

#include "game/features/cards_menu/lures_menu_view.h"
#include "game/features/cards_menu/rods/rod_card_list_view.h"
#include "game/ui/cards/card_list_faces.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/page_systems.h"
#include "game/ui/popup_service.h"
#include "platform/di/dependencies.h"

namespace game::startup {

class OpenCardsMenuPopups final : public ui::ICardsMenuPopups {
 public:
  using Dependencies = platform::di::Deps<ui::IQbPopupService>;
  using Interfaces = platform::di::Contracts<ui::ICardsMenuPopups>;
  explicit OpenCardsMenuPopups(std::shared_ptr<ui::IQbPopupService> popups) : _popups(std::move(popups)) {}

  std::shared_ptr<ui::ICardListViews> LuresMenuCardList() const override {
    const auto view = std::dynamic_pointer_cast<features::cards_menu::LuresMenuView>(
        ui::detail::FirstOpen(*_popups, ui::QuellbayPopups::LuresMenu));
    return view ? view->LureCardListView : nullptr;
  }
  // The row is a sub-view, found through the popup's own container.
  std::shared_ptr<ui::ICardListViews> RodsMenuCardList() const override {
    const auto popup = ui::detail::FirstOpen(*_popups, ui::QuellbayPopups::RodsMenu);
    return popup ? ui::MvpdStaticExtensions::TryGetSubView<features::cards_menu::RodCardListView>(popup) : nullptr;
  }

 private:
  std::shared_ptr<ui::IQbPopupService> _popups;
};

}  // namespace game::startup
