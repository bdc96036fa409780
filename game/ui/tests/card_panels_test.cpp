// The card panels' components and the flying card: the two fly targets and
// the refusal of any other key, the rarity material whatever the flag, the
// flashes that only a true flag starts, the rod button's triggers, the lure
// card's shower and updater through the two faces a current-lure card
// offers; and the card copy that flies, with its rotation, pivot, scale,
// glow and no equipped mark or taps.
#include <gmock/gmock.h>

#include "game/player_state/testing/lure_cards.h"
#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/clickable_card_controller.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/rewards_claim/card_panels.h"
#include "game/ui/rewards_claim/fly_icons.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/transform.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace ps = ::game::player_state;
namespace sb = ::game::services::balancing;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CardPanels : public testing::UiTest {};

TEST_F(CardPanels, TheTargetHolderGivesItsTwoTargetsAndRefusesAnyOtherKey) {
  auto holder = GameObject::Create("Panel")->AddComponent<CardPanelTargetHolder>();
  holder->_panelTarget = GameObject::Create("PanelTarget");
  holder->_centerTarget = GameObject::Create("CenterTarget");
  EXPECT_EQ(holder->GetTarget(PanelTargetType::Panel), holder->_panelTarget);
  EXPECT_EQ(holder->GetTarget(PanelTargetType::Center), holder->_centerTarget);
  try {
    // The cast makes a value that is neither Panel nor Center. The lookup has to throw and name
    // the key; a null target would only fail later, away from the cause.
    holder->GetTarget(static_cast<PanelTargetType>(2));
    ADD_FAILURE() << "no error";
  } catch (const platform::ArgumentOutOfRangeException& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("key"));
  }
}

TEST_F(CardPanels, TheImageHighlighterSetsTheRaritysMaterialWhateverTheFlag) {
  auto settings = std::make_shared<sb::RewardsClaimFlowSettings>();
  const auto rare = std::make_shared<engine::Material>("rare glow");
  settings->_lureCardFlowSettings->_rarityMaterialSettings->_materials = {{ps::ItemRarity::Rare, rare}};
  auto highlighter = GameObject::Create("Panel")->AddComponent<LureCardImageHighlighter>();
  highlighter->_highlightImage = GameObject::Create("Glow")->AddComponent<platform::ui::Image>();
  highlighter->Construct(std::make_shared<sb::RewardsClaimViewSettingsProvider>(settings));
  highlighter->ToggleHighlight(ps::ItemRarity::Rare, false);
  EXPECT_EQ(highlighter->_highlightImage->material, rare);
  // The image held the Rare material a moment ago, so null shows that a miss clears it and does
  // not leave the glow of the previous rarity.
  highlighter->ToggleHighlight(ps::ItemRarity::Legendary, true);
  EXPECT_EQ(highlighter->_highlightImage->material, nullptr) << "a rarity without an entry has none";
}

TEST_F(CardPanels, FlashesStartOnlyOnATrueFlagAndTheRodButtonShowsAndHidesByTrigger) {
  auto object = GameObject::Create("Panel");
  // All three components share one animator, so its history is a single list that also records the
  // order of calls across them.
  auto animator = object->AddComponent<platform::ui::Animator>();
  auto lure = object->AddComponent<LureCardPanelHighlighter>();
  lure->_highlightAnimator = animator;
  auto rodHighlight = object->AddComponent<RodCardPanelHighlighter>();
  rodHighlight->_rodButton = animator;
  auto rodShower = object->AddComponent<RodCardPanelShower>();
  rodShower->_rodButton = animator;
  // A false flag adds nothing to the history; it does not send a trigger that ends a flash.
  lure->ToggleHighlight(false);
  rodHighlight->ToggleHighlight(false);
  EXPECT_THAT(animator->TriggerHistory(), IsEmpty());
  rodShower->ShowPanel();
  lure->ToggleHighlight(true);
  rodHighlight->ToggleHighlight(true);
  rodShower->HidePanel();
  EXPECT_THAT(animator->TriggerHistory(), ElementsAre("Show", "Highlight", "Highlight", "Hide"));
}

// A current-lure card as the panel holds it: a view that draws a lure.
class CurrentCard final : public testing::Recorded<BaseViewController>, public ILureCardView {
 public:
  // Keeps the pointers in the order received, so a test can check that the very record passed to
  // the panel arrives.
  void SetData(std::shared_ptr<const ps::LureCardData> card) override { shown.push_back(card); }
  std::vector<ps::LureCardPtr> shown;
};

TEST_F(CardPanels, TheLurePanelShowsHidesSwitchesAndFillsItsCardThroughItsTwoFaces) {
  // The name given here is the prefix of the log lines expected below.
  auto card = MakeView<CurrentCard>("CurrentLureCard");
  auto object = GameObject::Create("LurePanel");
  auto panel = object->AddComponent<LureCardPanel>();
  auto shower = object->AddComponent<LureCardPanelShower>();
  // One card object is handed to three components: the two showers use it as a view to show and
  // hide, the updater as a lure card to fill. CurrentCard derives from both, so the one pointer
  // fits either use.
  shower->_currentLureCardView = card;
  auto objectShower = object->AddComponent<LureCardPanelObjectShower>();
  objectShower->_currentLureCardView = card;
  auto updater = object->AddComponent<LureCardPanelUpdater>();
  updater->_currentLureCardView = card;
  panel->_shower = shower;
  panel->_objectShower = objectShower;
  panel->_updater = updater;

  // HideObject just deactivates the object, while HidePanel runs the view's own hide and leaves
  // StartHide and Close in the log.
  panel->HideObject();
  EXPECT_FALSE(card->gameObject().activeSelf());
  EXPECT_THAT(log, IsEmpty()) << "switched off without its hide";
  const auto lure = ps::testing::MakeLureCard(7);
  panel->UpdateData(lure);
  EXPECT_THAT(card->shown, ElementsAre(lure));
  panel->ShowPanel();
  panel->HidePanel();
  // The card was inactive when ShowPanel ran, yet its Show line says active, so the object is
  // switched on before that line is logged. On the way out it is already inactive when Close is
  // logged.
  EXPECT_THAT(log, ElementsAre("CurrentLureCard StartShow", "CurrentLureCard Show (active)", "CurrentLureCard StartHide",
                               "CurrentLureCard Close (inactive)"));
  objectShower->ShowPanel();
  EXPECT_TRUE(card->gameObject().activeSelf());
}

TEST_F(CardPanels, AFlyingCardCopiesTheCardsRecordPlaceAndLookWithAFullGlowAndFadesItOnTrigger) {
  auto spot = GameObject::Create("Spot");
  auto rect = spot->AddComponent<engine::RectTransform>();
  // Pivot, scale and angle all get unusual values, so one that was not copied would show in the
  // checks below.
  rect->SetPivot({0.2f, 0.8f});
  rect->SetLocalScale({0.7f, 0.7f, 1});
  rect->SetLocalEulerAngles({0, 0, 15});

  auto object = GameObject::Create("CardIcon");
  // The icon's transform is cast to a RectTransform reference further down; without this component
  // that cast would throw.
  object->AddComponent<engine::RectTransform>();
  auto icon = object->AddComponent<CardFlyIcon>();
  auto cardObject = GameObject::Create("Card", &object->transform());
  auto view = BuildLureCardView(*cardObject);
  // Both permissions are given beforehand, so the later checks show that UpdateData takes them
  // away; a view that never had them would pass regardless.
  view->AllowEquipIndicator();
  view->AllowClickable();
  icon->_cardView = view;
  icon->highlight = GameObject::Create("Glow", &object->transform())->AddComponent<platform::ui::Image>();
  // The glow starts fully transparent, so the alpha of 1 checked later has to come from
  // UpdateData.
  icon->highlight->SetAlpha(0);
  icon->_highlightAnimator = object->AddComponent<platform::ui::Animator>();

  const auto lure = ps::testing::MakeLureCard(9);
  const auto glow = std::make_shared<engine::Material>("glow");
  icon->UpdateData(*rect, lure, glow);
  EXPECT_EQ(view->BaseCardData(), lure);
  EXPECT_EQ(icon->highlight->material, glow);
  EXPECT_FLOAT_EQ(icon->highlight->color().a, 1);
  EXPECT_NEAR(icon->transform().eulerAngles().z, 15, 1e-3);
  EXPECT_EQ(dynamic_cast<engine::RectTransform&>(icon->transform()).pivot(), (engine::Vector2{0.2f, 0.8f}));
  EXPECT_EQ(icon->transform().localScale(), (engine::Vector3{0.7f, 0.7f, 1}));
  // Neither the equipped mark nor taps on the copy.
  view->SetEquipped(true);
  // SetEquipped(true) has just been called, so the glow root stays off because the permission is
  // gone, not because the card counts as unequipped.
  ASSERT_NE(view->_selectedGlowRoot, nullptr);
  EXPECT_FALSE(view->_selectedGlowRoot->activeSelf());
  const auto taps = cardObject->GetComponent<ClickableCardController>();
  ASSERT_NE(taps, nullptr);
  // The tap receiver stays on the object and is only disabled, so it is looked up first and its
  // flag read.
  EXPECT_FALSE(taps->enabled());
  icon->StartMove(0.5f, EasingFunctions::Linear);
  EXPECT_THAT(icon->_highlightAnimator->TriggerHistory(), IsEmpty()) << "the base start does nothing";
  // This call is what fades the glow. Starting the move sends no trigger, so the caller chooses
  // the moment.
  icon->Unhighlight();
  EXPECT_THAT(icon->_highlightAnimator->TriggerHistory(), ElementsAre("HideHighlight"));
}

}  // namespace
}  // namespace game::ui
