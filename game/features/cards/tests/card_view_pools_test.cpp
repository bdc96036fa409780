// The real card views in the pools: a returned view is inactive, back in
// its template's layout at full opacity and without its picture; lure and
// rod cards sit on their bottom centre.
#include <gtest/gtest.h>

#include <memory>

#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/ui/cards/card_view_factories.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/testing/card_view_services.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::cards {
namespace {

namespace engine = platform::engine;
namespace ps = game::player_state;

// The services are declared before the container they are bound into, so they are destroyed after
// the fixture lets go of it.
class CardViewPoolsTest : public ::testing::Test {
 protected:
  // Binding happens in the constructor body because the container, declared last, does not exist
  // before that.
  CardViewPoolsTest() { services.Bind(*container); }

  engine::FrameDriver frames;
  engine::ScopedLogCapture log;
  ui::testing::CardViewServices services{{{"area1LureTextures.spriteatlas", {"lure_4"}}, {"RodTextures.spriteatlas", {"rod_a"}}}};
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>("cards");
};

// The two pools differ in their base: this one puts returned cards on a bottom centre pivot, the
// other restores the pivot of the template.
class LurePool final : public ui::BottomPivotCardPool<ui::LureCardView> {};
class CompactPool final : public ui::BaseCardPool<ui::RodCardCompactView> {};

// Moved, scaled, faded and showing its picture, as a screen leaves a card.
void UseAndDisarrange(ui::BaseCardView& view) {
  // Every value here differs from what the templates and pools set, so a property that is not
  // restored shows up in the checks after Despawn.
  const auto rect = view.RectTransform();
  rect->SetPivot({0.1f, 0.9f});
  rect->SetAnchoredPosition({40, -70});
  rect->SetSizeDelta({10, 10});
  rect->SetLocalScale({2, 2, 1});
  view.SetAlpha(0.3f);
}

TEST_F(CardViewPoolsTest, AReturnedViewComesBackAsItsTemplateLaidItOut) {
  auto lureTemplate = engine::GameObject::CreateTemplate("LureCard");
  ui::CardViewLayout layout;
  layout.Size = {300, 420};
  ui::BuildLureCardView(*lureTemplate, layout);
  auto compactTemplate = engine::GameObject::CreateTemplate("CompactRodCard");
  // The layout is reused with a new size; the lure template was already built with 300 by 420.
  layout.Size = {180, 220};
  ui::BuildRodCardCompactView(*compactTemplate, layout);
  // Set after the build, so that the template carries a pivot of its own that the compact pool has
  // to bring back.
  compactTemplate->GetComponent<engine::RectTransform>()->SetPivot({0.2f, 0.8f});

  LurePool lures;
  // The factories capture the templates by reference. The templates are declared before the pools
  // and so outlive them.
  lures.Configure({}, [&] { return ui::testing::CardViewServices::Make<ui::LureCardView>(*container, *lureTemplate); });
  CompactPool compacts;
  compacts.Configure({}, [&] { return ui::testing::CardViewServices::Make<ui::RodCardCompactView>(*container, *compactTemplate); });

  const auto lure = lures.Spawn();
  lure->SetData(ps::testing::MakeLureCard(4));
  // Without a picture at this point, the null checks after Despawn would pass without proving
  // anything, so the test stops here.
  ASSERT_NE(lure->_cardIcon->sprite(), nullptr);
  UseAndDisarrange(*lure);
  lures.Despawn(lure);
  EXPECT_FALSE(lure->gameObject().activeSelf());
  EXPECT_EQ(lure->RectTransform()->sizeDelta(), (engine::Vector2{300, 420}));
  EXPECT_EQ(lure->RectTransform()->anchoredPosition(), (engine::Vector2{0, 0}));
  EXPECT_EQ(lure->RectTransform()->localScale().x, 1);
  // The bottom centre, neither the 0.1, 0.9 set during use nor a pivot chosen by this test for the
  // template.
  EXPECT_EQ(lure->RectTransform()->pivot(), (engine::Vector2{0.5f, 0}));
  EXPECT_FLOAT_EQ(lure->_canvasGroup->alpha(), 1);
  EXPECT_EQ(lure->_cardIcon->sprite(), nullptr);
  EXPECT_EQ(lure->_upgradeShadeIcon->sprite(), nullptr);
  // The pool hands the returned view out again instead of making a second one.
  EXPECT_EQ(lures.Spawn(), lure);

  // The compact card keeps its template's own pivot.
  const auto compact = compacts.Spawn();
  // The icon path names a sprite that the fixture lists in its rod atlas.
  compact->SetData(ps::testing::MakeRodCard(2)->With([](ps::RodCardData& rod) { rod.IconPath = "rod_a"; }));
  UseAndDisarrange(*compact);
  compacts.Despawn(compact);
  // The same pivot the template was given above, which shows that this pool does not force the
  // bottom centre.
  EXPECT_EQ(compact->RectTransform()->pivot(), (engine::Vector2{0.2f, 0.8f}));
  EXPECT_EQ(compact->RectTransform()->sizeDelta(), (engine::Vector2{180, 220}));
  EXPECT_FLOAT_EQ(compact->_canvasGroup->alpha(), 1);
  EXPECT_EQ(compact->_cardIcon->sprite(), nullptr);
}

}  // namespace
}  // namespace game::features::cards
