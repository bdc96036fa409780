// The fish card's layout and installer as a scene installs them: the
// presenter made at once in a child container with its own kernel, the view
// served as popup 18 and to the scene for analytics, taking its services
// from the scene, and everything the child made disposed with the scene.
#include <gtest/gtest.h>

#include "game/features/collections/fish_card/fish_demonstration_installer.h"
#include "game/features/collections/fish_card/fish_demonstration_view.h"
#include "game/features/collections/tests/fish_card_rig.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/result_tags.h"
#include "platform/di/context.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::testing {
namespace {

size_t Listeners(FishDemonstrationView& card) {
  return card.OnNextFishClicked().Count() + card.OnPreviousFishClicked().Count() + card.OnClaimClicked().Count() +
         card.OnGoToLureClicked().Count() + card.OnCloseClicked().Count();
}

TEST_F(FishCardTest, TheLayoutsInstallerMakesThePresenterAtOnceAndServesItsViewAsTheCardsPopup) {
  MakeServices();
  const auto layout = platform::engine::Instantiate(*MakeFishDemonstrationLayout(nlohmann::json::object()));
  const auto installer = layout->GetComponent<FishDemonstrationInstaller>();
  ASSERT_NE(installer, nullptr);
  const auto card = installer->_fishScreenView;
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(&card->gameObject().transform().parent()->gameObject(), layout.get());
  EXPECT_EQ(card->MaxStars(), FishScreenStarSlots);

  platform::di::ProjectContext scene("location");
  scene.AddInstaller([&](platform::di::DiContainer& container) {
    BindCardServices(container);
    installer->InstallInto(container);
  });
  scene.Run();
  // The presenter listens to the five buttons from the start.
  EXPECT_EQ(Listeners(*card), 5u);
  const auto container = scene.Container();
  std::shared_ptr<ui::IPopup> provided;
  for (const auto& provider : container->ResolveAll<ui::IPopupProvider>())
    if (provider->PopupId() == static_cast<int>(ui::QuellbayPopups::FishDemonstration)) provided = provider->Provide();
  ASSERT_NE(provided, nullptr);
  EXPECT_EQ(dynamic_cast<FishDemonstrationView*>(provided.get()), card.get());
  EXPECT_EQ(dynamic_cast<FishDemonstrationView*>(container->Resolve<IFishDemonstrationView>().get()), card.get());
  // Its parts took their services from the scene.
  card->_rarityTag->UpdateModel(ItemRarity::Rare);
  EXPECT_EQ(card->_rarityTag->_text->_text->text(), "Rare");

  // The installed presenter answers the card's buttons.
  card->gameObject().SetActive(true);
  ASSERT_TRUE(card->_goToLureButton->Click());
  EXPECT_EQ(RequestedLures().size(), 1u);
  EXPECT_TRUE(LuresMenuOpen());

  scene.Destroy();
  EXPECT_EQ(Listeners(*card), 0u);
  platform::engine::Object::Destroy(layout);
}

TEST_F(FishCardTest, AnEmptyViewFieldFailsTheInstallNamingIt) {
  MakeServices();
  const auto layout = platform::engine::Instantiate(*MakeFishDemonstrationLayout(nlohmann::json::object()));
  const auto installer = layout->GetComponent<FishDemonstrationInstaller>();
  installer->_fishScreenView = nullptr;
  platform::di::DiContainer container;
  try {
    installer->InstallInto(container);
    ADD_FAILURE() << "installed without a view";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("FishDemonstrationInstaller._fishScreenView"), std::string::npos) << error.what();
  }
  platform::engine::Object::Destroy(layout);
}

}  // namespace
}  // namespace game::features::collections::testing
