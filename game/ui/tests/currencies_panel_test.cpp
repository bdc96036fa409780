// The currencies panel's components by currency: only the hard currency has
// its own layout, glow, pulse and bar icon; soft, quest points, pearls and
// the ad currency all go the soft way, and the layouts show only for soft
// and hard rewards of the grant.
#include <gmock/gmock.h>

#include "game/ui/resources_bar.h"
#include "game/ui/rewards_claim/currencies_panel.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "platform/engine/transform.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemType = ::Common::Base::Types::Enums::ItemType;

// The amount of 10 is arbitrary here: the checks in this file depend on the currency id.
ItemValue Currency(int16_t id) { return ItemValue(ItemType::Currency, id, 10); }

class CurrenciesPanelParts : public testing::UiTest {
 protected:
  // Puts the components on one panel object and builds a bar, but leaves the target holder without
  // it. Tests that want a target assign the bar themselves, and WithoutABarThereIsNoTarget relies
  // on the gap.
  CurrenciesPanelParts() {
    auto object = GameObject::Create("Panel");
    shower = object->AddComponent<CurrenciesPanelShower>();
    shower->_animator = object->AddComponent<platform::ui::Animator>();
    shower->_softCurrencyLayout = GameObject::Create("Soft", &object->transform());
    shower->_hardCurrencyLayout = GameObject::Create("Hard", &object->transform());
    highlighter = object->AddComponent<CurrenciesPanelHighlighter>();
    icons = object->AddComponent<CurrenciesIconsHighlighter>();
    // Looping over the members' addresses gives each one an Animator on its own child object, so
    // their trigger histories stay separate.
    for (auto* animator : {&highlighter->_softCurrencyGroupAnimator, &highlighter->_hardCurrencyGroupAnimator,
                           &icons->_softCurrencyIconAnimator, &icons->_hardCurrencyIconAnimator})
      *animator = GameObject::Create("Animator", &object->transform())->AddComponent<platform::ui::Animator>();
    targets = object->AddComponent<CurrenciesPanelTargetHolder>();
    bar = testing::MakeCurrenciesBar(&object->transform());
    root = object;
  }
  // The body runs before the members are released, so root is still valid here.
  ~CurrenciesPanelParts() override { engine::Object::Destroy(root.get()); }

  std::shared_ptr<GameObject> root;
  std::shared_ptr<CurrenciesPanelShower> shower;
  std::shared_ptr<CurrenciesPanelHighlighter> highlighter;
  std::shared_ptr<CurrenciesIconsHighlighter> icons;
  std::shared_ptr<CurrenciesPanelTargetHolder> targets;
  std::shared_ptr<ResourcesModelViewController> bar;
};

// All rows run on the same panel, so each also checks that the one before leaves nothing behind:
// id 2 must turn the soft layout off again, and id 3 the hard one.
TEST_F(CurrenciesPanelParts, OnlyTheHardCurrencyGoesItsOwnWay) {
  struct Row {
    int16_t id;
    bool hard;
    bool softLayout;
  };
  // Soft, hard, quest points, pearls, ad currency, and an id past the list.
  const Row rows[] = {{1, false, true}, {2, true, false}, {3, false, false}, {4, false, false}, {5, false, false}, {9, false, false}};
  targets->_resourcesModelViewController = bar;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    const auto reward = Currency(row.id);
    shower->ShowPanelFor({reward});
    EXPECT_EQ(shower->_softCurrencyLayout->activeSelf(), row.softLayout);
    EXPECT_EQ(shower->_hardCurrencyLayout->activeSelf(), row.hard);
    const auto& ownGroup = row.hard ? highlighter->_hardCurrencyGroupAnimator : highlighter->_softCurrencyGroupAnimator;
    const auto& otherGroup = row.hard ? highlighter->_softCurrencyGroupAnimator : highlighter->_hardCurrencyGroupAnimator;
    const auto& ownIcon = row.hard ? icons->_hardCurrencyIconAnimator : icons->_softCurrencyIconAnimator;
    // Histories grow from row to row, so positions are taken relative to the current size. At id 9
    // the soft group already holds 8 triggers from ids 1, 3, 4 and 5, and the new pair lands at
    // indexes 8 and 9.
    const auto ownBefore = ownGroup->TriggerHistory().size();
    const auto otherBefore = otherGroup->TriggerHistory().size();
    highlighter->ToggleHighlight(reward, true);
    highlighter->ToggleHighlight(reward, false);
    ASSERT_EQ(ownGroup->TriggerHistory().size(), ownBefore + 2);
    EXPECT_EQ(ownGroup->TriggerHistory()[ownBefore], "Highlight");
    EXPECT_EQ(ownGroup->TriggerHistory()[ownBefore + 1], "Hide");
    EXPECT_EQ(otherGroup->TriggerHistory().size(), otherBefore);
    // A pulse whatever the flag.
    const auto pulsesBefore = ownIcon->TriggerHistory().size();
    // Passes false on purpose: the group animator answers that with "Hide", while the icon still
    // gets one more trigger.
    icons->ToggleHighlight(reward, false);
    EXPECT_EQ(ownIcon->TriggerHistory().size(), pulsesBefore + 1);
    const auto expected = row.hard ? bar->_hardCurrencyIcon : bar->_softCurrencyIcon;
    // Compares addresses, so the target has to be the bar's own icon object.
    EXPECT_EQ(targets->GetTarget(CurrencyOf(reward)).get(), &expected->gameObject());
  }
}

TEST_F(CurrenciesPanelParts, ABothCurrenciesGrantShowsBothLayoutsAndHideItemFollowsShowItem) {
  // One call with several rewards shows the union of their layouts, whatever their order; id 4
  // adds none.
  shower->ShowPanelFor({Currency(4), Currency(2), Currency(1)});
  EXPECT_TRUE(shower->_softCurrencyLayout->activeSelf());
  EXPECT_TRUE(shower->_hardCurrencyLayout->activeSelf());
  shower->HidePanel();
  // Three rewards still give a single "ShowItem", since ElementsAre allows no further triggers.
  EXPECT_THAT(shower->_animator->TriggerHistory(), ElementsAre("ShowItem", "HideItem"));
}

// A holder without a bar answers null and logs no error, so callers have to expect a null target.
TEST_F(CurrenciesPanelParts, WithoutABarThereIsNoTarget) {
  EXPECT_EQ(targets->GetTarget(player_state::CurrencyItemType::Soft), nullptr);
  EXPECT_THAT(Lines(Orvendal::Logger::CapturingLogWriter::Op::Error), IsEmpty());
}

}  // namespace
}  // namespace game::ui
