// The rod selector in the real project and location scene, signed in against
// the local server: the wheel opens on the equipped rod and previews it, the
// favourite mark goes to the server and comes back through the delta to the
// wheel's sector and details, equipping the equipped rod closes the wheel
// and sends nothing, and a refused favourite request is sent again.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/features/rod_selector/button/rod_selector_button_view.h"
#include "game/features/rod_selector/views/carousel_view.h"
#include "game/features/rod_selector/views/rod_details_views.h"
#include "game/features/rod_selector/views/rod_selector_item_view.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/game_rod_selection.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"
#include "tests/scene_end_to_end_fixture.h"

namespace EndToEnd {
namespace {

namespace rs = game::features::rod_selector;

class RodSelectorEndToEnd : public SceneEndToEnd {
 protected:
  void SetUp() override {
    SceneEndToEnd::SetUp();
    if (HasFatalFailure()) return;
    button = Scene()->Resolve<rs::RodSelectorButtonView>();
    wheel = Scene()->Resolve<rs::RodSelectorView>();
    ASSERT_TRUE(Play([&] { return button->_openButton->gameObject().activeInHierarchy(); })) << "the button floats over the rod";
  }
  // The button pressed; the wheel open on its selected rod.
  void Open() {
    ASSERT_TRUE(button->_openButton->Click());
    ASSERT_TRUE(Play([&] { return wheel->SelectedRod() != nullptr && !wheel->IsAnimating(); }));
  }
  size_t SectorOf(int16_t rodId) const {
    for (size_t i = 0; i < wheel->Rods().size(); ++i)
      if (wheel->Rods()[i]->ItemId == rodId) return i;
    return wheel->Rods().size();
  }
  bool FavouriteShown(int16_t rodId) const {
    const auto sector = SectorOf(rodId);
    return wheel->SelectedRod()->Favorite && wheel->_rodDetailsView->_infoView->_favoriteToggle->isOn() &&
           sector < wheel->_selectorItems.size() && wheel->_selectorItems[sector]->_favoriteToggle->isOn();
  }
  void PressFavourite() { ASSERT_TRUE(wheel->_rodDetailsView->_infoView->_favoriteToggle->Click()); }

  std::shared_ptr<rs::RodSelectorButtonView> button;
  std::shared_ptr<rs::RodSelectorView> wheel;
};

TEST_F(RodSelectorEndToEnd, TheWheelOpensOnTheEquippedRodTheFavouriteComesBackAndEquippingItSendsNothing) {
  Open();
  const auto equipped = wheel->SelectedRod();
  EXPECT_TRUE(equipped->Equipped);
  EXPECT_EQ(Scene()->Resolve<game::fishing::IGameRodData>()->SelectedRod().Value(), equipped->ItemId) << "previewed";
  EXPECT_FALSE(equipped->Favorite);
  const float angle = wheel->_carouselView->transform().eulerAngles().z;

  PressFavourite();
  ASSERT_TRUE(Play([&] { return wheel->SelectedRod()->Favorite; })) << "the delta's record";
  engine.Step(30, 0.02f);
  EXPECT_EQ(Count(86), "1");
  EXPECT_TRUE(FavouriteShown(equipped->ItemId));
  EXPECT_EQ(wheel->SelectedRod()->ItemId, equipped->ItemId);
  EXPECT_FLOAT_EQ(wheel->_carouselView->transform().eulerAngles().z, angle) << "the wheel does not turn";

  ASSERT_TRUE(wheel->EquipButton()->Click());
  ASSERT_TRUE(Play([&] { return !wheel->gameObject().activeSelf(); })) << "the wheel closes";
  engine.Step(30, 0.02f);
  EXPECT_EQ(Count(75), "0");
  EXPECT_FALSE(Scene()->Resolve<game::fishing::IGameRodData>()->SelectedRod().Value().has_value());
  EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(RodSelectorEndToEnd, ARefusedFavouriteRequestIsSentAgainAndShownOnce) {
  ASSERT_EQ(api_->Command("result 86 32229"), "ok");
  Open();
  const auto rod = wheel->SelectedRod()->ItemId;
  PressFavourite();
  ASSERT_TRUE(Play([&] { return wheel->SelectedRod()->Favorite; }));
  engine.Step(30, 0.02f);
  EXPECT_EQ(Count(86), "2");
  EXPECT_TRUE(FavouriteShown(rod));
  EXPECT_TRUE(wheel->gameObject().activeSelf()) << "no error took the wheel down";
}

}  // namespace
}  // namespace EndToEnd
