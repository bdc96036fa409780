// The lure, rod and compact rod card views as the pools hand them out:
// copies of their templates, injected, each bound to one record at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/clickable_card_controller.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/cards/simple_rod_card_view.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/widgets/simple_progress_bar.h"
#include "platform/async/cancellation.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace ps = game::player_state;
using engine::GameObject;
using ps::ItemRarity;

// Lure `id` of area 1, owned at level 2 with 3 cards, 1 of the 4 the next
// level needs; rare.
ps::LureCardPtr Lure(int16_t id, const std::function<void(ps::LureCardData&)>& edit = {}) {
  ps::LureUpgradeInfo upgrade;
  upgrade.Progress = 1;
  upgrade.NextLevelProgress = 4;
  return ps::testing::MakeLureCard(id, 2, upgrade, 1)->With([&](ps::LureCardData& card) {
    card.ItemName = "Lure " + std::to_string(id);
    card.Rarity = "Rare";
    card.RarityEnum = ItemRarity::Rare;
    card.Amount = 3;
    card.Location = "Lake";
    card.Level = "Level 2";
    // `edit` runs after the defaults, so a test can override any of them, such as Amount. It is
    // tested first because calling an empty std::function throws.
    if (edit) edit(card);
  });
}

// Rod `id` with the picture "rod_a", uncommon.
ps::RodCardPtr Rod(int16_t id, bool locked, bool favorite = false) {
  return ps::testing::MakeRodCard(id)->With([&](ps::RodCardData& card) {
    card.ItemName = "Rod " + std::to_string(id);
    card.Rarity = "Uncommon";
    card.RarityEnum = ItemRarity::Uncommon;
    card.IconPath = "rod_a";
    card.ItemLocked = locked;
    card.Favorite = favorite;
  });
}

// A missing image and an image without a sprite both read as an empty name, so a test can check
// for no picture without guarding against null.
std::string SpriteName(const std::shared_ptr<platform::ui::Image>& image) {
  return image && image->sprite() ? image->sprite()->name() : "";
}
std::string MaterialName(const std::shared_ptr<platform::ui::Image>& image) {
  return image && image->material ? image->material->name() : "default";
}

// The constructor binds the services and builds the three templates; each LureView, RodView or
// CompactView call then makes a new copy through the container. Changes a test makes to a view
// stay in that view, while a value set on a template reaches the copies made after it.
class CardViewsTest : public ::testing::Test {
 public:
  CardViewsTest() {
    services.Bind(*container);
    BuildLureCardView(*lureTemplate);
    BuildRodCardView(*rodTemplate);
    // Set on the template, so compact copies start with this material and the two alphas below.
    // 0.25 and 0.9 differ from each other and from 1, so a frame whose alpha was never written
    // stands out.
    BuildRodCardCompactView(*compactTemplate)->_lockedRodIconMaterial = lockedMaterial;
    compactTemplate->GetComponent<RodCardCompactView>()->_lockedBackgroundAlpha = 0.25f;
    compactTemplate->GetComponent<RodCardCompactView>()->_unlockedBackgroundAlpha = 0.9f;
  }

  std::shared_ptr<LureCardView> LureView() { return testing::CardViewServices::Make<LureCardView>(*container, *lureTemplate); }
  std::shared_ptr<RodCardView> RodView() { return testing::CardViewServices::Make<RodCardView>(*container, *rodTemplate); }
  std::shared_ptr<RodCardCompactView> CompactView() {
    return testing::CardViewServices::Make<RodCardCompactView>(*container, *compactTemplate);
  }
  // Atlases are read on the worker pool: frames until `done`, however many a
  // loaded machine takes, within a wall-clock bound.
  bool Settle(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) frames.StepUntil(done, 1000);
    return done();
  }

  engine::FrameDriver frames;
  engine::ScopedLogCapture log;
  // Each entry pairs an atlas address with the pictures in it. Lures have one atlas per area, so a
  // lure's area has to match its id here: 4 and 5 are in area 1, 7 in area 2 and 8 in area 3.
  testing::CardViewServices services{{{"area1LureTextures.spriteatlas", {"lure_4", "lure_5"}},
                                      {"area2LureTextures.spriteatlas", {"lure_7"}},
                                      {"area3LureTextures.spriteatlas", {"lure_8"}},
                                      {"RodTextures.spriteatlas", {"rod_a"}}}};
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>("cards");
  std::shared_ptr<GameObject> lureTemplate = GameObject::CreateTemplate("LureCard");
  std::shared_ptr<GameObject> rodTemplate = GameObject::CreateTemplate("RodCard");
  std::shared_ptr<GameObject> compactTemplate = GameObject::CreateTemplate("CompactRodCard");
  std::shared_ptr<engine::Material> lockedMaterial = std::make_shared<engine::Material>("LockedRodIcon");
};

// What a card shows, whatever its kind; parts a kind lacks read as off.
struct Look {
  bool glow = false;
  bool shade = false;
  bool arrow = false;
  bool lockIcon = false;
  bool favourite = false;
  bool bar = false;
  float alpha = 1;
  std::string amount;
  std::string progress;
  bool operator==(const Look&) const = default;
};

// `parts` names the parts that show: "glow shade arrow lock favourite bar".
Look LookOf(const std::string& parts, std::string amount = "", std::string progress = "", float alpha = 1) {
  // Spaces go around both the list and the word, so only whole words match: for "glow bar" it
  // looks for " bar " in " glow bar ". An empty list matches nothing, and a misspelt part silently
  // reads as off.
  const auto has = [&parts](const char* part) { return (" " + parts + " ").find(std::string(" ") + part + " ") != std::string::npos; };
  // The values go in by position, so their order has to be that of Look's fields; swapping two of
  // the six flags would still compile.
  return {has("glow"), has("shade"), has("arrow"), has("lock"), has("favourite"), has("bar"), alpha, std::move(amount),
          std::move(progress)};
}

// GoogleTest uses this operator to print a Look when a comparison fails; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Look& look) {
  return out << "{glow " << look.glow << ", shade " << look.shade << ", arrow " << look.arrow << ", lock " << look.lockIcon
             << ", favourite " << look.favourite << ", bar " << look.bar << ", alpha " << look.alpha << ", amount '"
             << look.amount << "', progress '" << look.progress << "'}";
}

// Starts from the default Look and fills in just what the view's real type has: a pointer
// dynamic_cast to another kind gives null and skips its block. Rod amounts are not read, so the
// rod rows expect an empty text there.
Look Observe(BaseCardView& view) {
  Look look;
  look.glow = view._selectedGlowRoot->activeSelf();
  look.alpha = view._canvasGroup->alpha();
  if (auto* lure = dynamic_cast<LureCardView*>(&view)) {
    look.shade = lure->_upgradeShade->activeSelf();
    look.arrow = lure->_upgradeArrow->activeSelf();
    look.bar = lure->_progressbarController->gameObject().activeSelf();
    look.amount = lure->_amountText->text();
    look.progress = lure->_progressText->text();
  }
  if (auto* rod = dynamic_cast<RodCardView*>(&view)) look.shade = rod->_upgradeShade->activeSelf();
  if (auto* compact = dynamic_cast<RodCardCompactView*>(&view)) {
    look.lockIcon = compact->_lockedIcon->activeSelf();
    // A favourite counts only when the toggle is both visible and on, so a toggle left on under a
    // lock does not read as one.
    look.favourite = compact->_favoriteToggle->gameObject().activeSelf() && compact->_favoriteToggle->isOn();
  }
  return look;
}

TEST_F(CardViewsTest, EachCardsLookFollowsItsRecordAndWhatItsUserAllows) {
  struct Row {
    const char* state;
    std::function<std::shared_ptr<BaseCardView>(CardViewsTest&)> show;
    Look look;
  };
  // Returns a function that keeps `card` and `allow` by value, since these parameters are gone by
  // the time the row runs. `allow` may be null; the view then keeps its initial permissions.
  const auto lure = [](ps::LureCardPtr card, std::function<void(LureCardView&)> allow) {
    return [card, allow](CardViewsTest& test) -> std::shared_ptr<BaseCardView> {
      auto view = test.LureView();
      // Permissions live on the view: given before or after the record.
      if (allow) allow(*view);
      view->SetData(card);
      return view;
    };
  };
  // Not owned means level 0 and no cards. The progress of 1 out of 4 stays as Lure sets it, so
  // such a card still shows its bar and "1/4".
  const auto notOwned = [](ps::LureCardData& card) {
    card.IntLevel = 0;
    card.Amount = 0;
  };
  const Row rows[] = {
      {"owned and equipped lure, glow and shade allowed",
       lure(Lure(4, [](auto& c) { c.Equipped = true; }),
            [](LureCardView& v) {
              // The shade is allowed below yet absent from the expected look, because this lure is
              // owned at level 2: a permission lets an indicator show, and the record decides
              // whether it does.
              v.AllowEquipIndicator();
              v.AllowUpgradeIndicator();
            }),
       LookOf("glow bar", "x3", "1/4")},
      {"equipped lure, glow not allowed", lure(Lure(4, [](auto& c) { c.Equipped = true; }), nullptr),
       LookOf("bar", "x3", "1/4")},
      {"lure not owned, shade allowed", lure(Lure(4, notOwned), [](LureCardView& v) { v.AllowUpgradeIndicator(); }),
       LookOf("shade bar", "", "1/4")},
      {"lure not owned, shade not allowed", lure(Lure(4, notOwned), nullptr), LookOf("bar", "", "1/4")},
      {"lure at its top level",
       lure(Lure(4,
                 [](auto& c) {
                   // A next-level need of 0 marks the top level: the text becomes MAX, the bar
                   // hides and the 9 is not shown.
                   c.UpgradeInfo.Progress = 9;
                   c.UpgradeInfo.NextLevelProgress = 0;
                 }),
            nullptr),
       LookOf("", "x3", "MAX")},
      {"affordable lure, arrow not allowed",
       [lure](CardViewsTest& test) {
         // The lure's id, 4, is listed as affordable before the view is bound. The two affordable
         // rows differ only in the permission given, and the one for the shade does not bring out
         // the arrow.
         test.services.upgrades->affordable = {4};
         return lure(Lure(4), [](LureCardView& v) { v.AllowUpgradeIndicator(); })(test);
       },
       LookOf("bar", "x3", "1/4")},
      {"affordable lure, arrow allowed",
       [lure](CardViewsTest& test) {
         test.services.upgrades->affordable = {4};
         return lure(Lure(4), [](LureCardView& v) { v.AllowArrowUpgradeIndicator(); })(test);
       },
       LookOf("arrow bar", "x3", "1/4")},
      {"locked rod, shade allowed",
       [](CardViewsTest& test) -> std::shared_ptr<BaseCardView> {
         auto view = test.RodView();
         view->AllowUpgradeIndicator();
         view->SetData(Rod(2, true));
         return view;
       },
       LookOf("shade")},
      {"unlocked rod, shade allowed",
       [](CardViewsTest& test) -> std::shared_ptr<BaseCardView> {
         auto view = test.RodView();
         // Here the record comes first and the permission second, the reverse of the row above.
         // The permission then has to look at the record already bound, and an unlocked rod keeps
         // its shade off.
         view->SetData(Rod(2, false));
         view->AllowUpgradeIndicator();
         return view;
       },
       LookOf("")},
      {"locked compact rod",
       [](CardViewsTest& test) -> std::shared_ptr<BaseCardView> {
         auto view = test.CompactView();
         // Locked and favourite at once: the lock shows, the favourite does not, and the whole
         // card drops to half alpha.
         view->SetData(Rod(2, true, true));
         return view;
       },
       LookOf("lock", "", "", 0.5f)},
      {"unlocked favourite compact rod",
       [](CardViewsTest& test) -> std::shared_ptr<BaseCardView> {
         auto view = test.CompactView();
         view->SetData(Rod(2, false, true));
         return view;
       },
       LookOf("favourite")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    // The rows share one services object; without the reset an id made affordable by one row would
    // still be so in the next.
    services.upgrades->affordable.clear();
    const auto view = row.show(*this);
    EXPECT_EQ(Observe(*view), row.look);
  }
}

TEST_F(CardViewsTest, ABoundCardShowsItsTextsRarityAndPicture) {
  const auto lure = LureView();
  lure->SetData(Lure(4));
  EXPECT_EQ(lure->_nameText->text(), "Lure 4");
  EXPECT_EQ(lure->_rarityText->text(), "Rare");
  EXPECT_EQ(lure->_locationText->text(), "Lake");
  EXPECT_EQ(lure->_levelText->text(), "Level 2");
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(lure->_rarityImages.empty());
  for (const auto& frame : lure->_rarityImages) EXPECT_EQ(SpriteName(frame), "back_3");
  EXPECT_EQ(SpriteName(lure->_bgRarityImage), "bg_3");
  // Pictures are made at once in the menus; the shade shows the same one.
  EXPECT_EQ(SpriteName(lure->_cardIcon), "lure_4");
  EXPECT_EQ(SpriteName(lure->_upgradeShadeIcon), "lure_4");
  EXPECT_FLOAT_EQ(lure->_progressbarController->Progress(), 0.25f);

  // The copy reads its own parts, not the template's.
  EXPECT_EQ(lureTemplate->GetComponent<LureCardView>()->_nameText->text(), "");
  // The objects' addresses are compared, since the texts alone could not rule out a part shared
  // between copy and template.
  EXPECT_NE(&lure->_nameText->gameObject(), &lureTemplate->GetComponent<LureCardView>()->_nameText->gameObject());

  const auto rod = RodView();
  rod->SetData(Rod(2, false));
  EXPECT_EQ(rod->_nameText->text(), "Rod 2");
  EXPECT_EQ(SpriteName(rod->_cardIcon), "rod_a");
  EXPECT_EQ(SpriteName(rod->_upgradeShadeIcon), "rod_a");

  // The compact card sets no texts and takes the rarity's material on its frame.
  const auto compact = CompactView();
  compact->SetData(Rod(2, false));
  EXPECT_EQ(compact->_nameText->text(), "");
  EXPECT_EQ(SpriteName(compact->_cardIcon), "rod_a");
  for (const auto& frame : compact->_rarityImages) EXPECT_EQ(MaterialName(frame), "Materials/Cards/Uncommon");
}

TEST_F(CardViewsTest, AmountsOfLuresHideAtZeroWhileARodsShowsIt) {
  const auto lure = LureView();
  lure->SetData(Lure(4, [](auto& c) { c.Amount = 0; }));
  EXPECT_EQ(lure->_amountText->text(), "");
  // A temporary amount changes the label alone. It follows the same rule as the record's amount,
  // so 0 empties the text again.
  lure->SetTempAmount(7);
  EXPECT_EQ(lure->_amountText->text(), "x7");
  EXPECT_EQ(lure->LureCardData()->Amount, 0) << "the record is untouched";
  lure->SetTempAmount(0);
  EXPECT_EQ(lure->_amountText->text(), "");

  // The text is made nearly transparent first, to show that switching it back on also restores
  // full alpha.
  lure->_amountText->SetAlpha(0.2f);
  lure->ToggleAmount(false);
  EXPECT_FALSE(lure->_amountText->gameObject().activeSelf());
  lure->ToggleAmount(true);
  EXPECT_TRUE(lure->_amountText->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(lure->_amountText->color().a, 1);

  const auto rod = RodView();
  // No record is bound here: the rod's amount label works on its own, and unlike a lure's it
  // prints a zero.
  rod->SetAmount(0);
  EXPECT_EQ(rod->_amountText->text(), "x0");
  rod->SetAmount(12);
  EXPECT_EQ(rod->_amountText->text(), "x12");
}

TEST_F(CardViewsTest, ForgettingTheRecordKeepsTheLookUntilTheGlowIsAllowedAgain) {
  const auto lure = LureView();
  lure->AllowEquipIndicator();
  lure->SetData(Lure(4, [](auto& c) { c.Equipped = true; }));
  ASSERT_TRUE(lure->_selectedGlowRoot->activeSelf());
  // An empty pointer unbinds: both record getters then give null, but nothing is redrawn, so name,
  // picture and glow remain those of lure 4.
  lure->SetData(BaseCardView::BaseCardPtr{});
  EXPECT_EQ(lure->BaseCardData(), nullptr);
  EXPECT_EQ(lure->LureCardData(), nullptr);
  EXPECT_EQ(lure->_nameText->text(), "Lure 4");
  EXPECT_EQ(SpriteName(lure->_cardIcon), "lure_4");
  EXPECT_TRUE(lure->_selectedGlowRoot->activeSelf());
  // With no record bound nothing is equipped.
  lure->AllowEquipIndicator();
  EXPECT_FALSE(lure->_selectedGlowRoot->activeSelf());
}

// SetData accepts the base pointer, so a wrong kind is caught only at run time. The kind has to be
// checked before the new record is stored or drawn, or a refused call would leave the view half
// changed. Each row binds a good record first, so there is a state to keep.
TEST_F(CardViewsTest, ARecordOfAnotherKindIsRefusedAndChangesNothing) {
  struct Row {
    const char* card;
    std::function<std::shared_ptr<BaseCardView>(CardViewsTest&)> make;
    BaseCardView::BaseCardPtr first;
    BaseCardView::BaseCardPtr wrong;
    std::string message;
  };
  const Row rows[] = {
      {"lure card", [](CardViewsTest& t) -> std::shared_ptr<BaseCardView> { return t.LureView(); }, Lure(4), Rod(2, false),
       "Unable to cast object of type 'RodCardData' to type 'LureCardData'."},
      {"rod card", [](CardViewsTest& t) -> std::shared_ptr<BaseCardView> { return t.RodView(); }, Rod(2, false), Lure(4),
       "Unable to cast object of type 'LureCardData' to type 'RodCardData'."},
      {"compact rod card", [](CardViewsTest& t) -> std::shared_ptr<BaseCardView> { return t.CompactView(); }, Rod(2, false),
       Lure(4), "Unable to cast object of type 'LureCardData' to type 'RodCardData'."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.card);
    const auto view = row.make(*this);
    view->SetData(row.first);
    const auto icon = SpriteName(view->_cardIcon);
    const auto name = view->_nameText->text();
    try {
      view->SetData(row.wrong);
      ADD_FAILURE() << "accepted";
    } catch (const platform::InvalidCastException& e) {
      EXPECT_EQ(e.Message(), row.message);
    }
    EXPECT_EQ(view->BaseCardData(), row.first);
    EXPECT_EQ(view->_nameText->text(), name);
    EXPECT_EQ(SpriteName(view->_cardIcon), icon);
  }
}

TEST_F(CardViewsTest, ACompactRodShowsItsLockOnItsPictureAndFrameAndItsToggleOnlyWhileUnlocked) {
  const auto view = CompactView();
  // The same view is rebound from locked to unlocked and back, so a binding has to write both
  // states of a part. A branch that only set the locked look would leave its material or alpha on
  // the next rod shown.
  view->SetData(Rod(2, true, true));
  EXPECT_EQ(view->_cardIcon->material, lockedMaterial);
  for (const auto& frame : view->_rarityImages) EXPECT_FLOAT_EQ(frame->color().a, 0.25f);
  EXPECT_FALSE(view->_favoriteToggle->gameObject().activeSelf());

  view->SetData(Rod(2, false, true));
  EXPECT_EQ(view->_cardIcon->material, nullptr) << "the default material";
  for (const auto& frame : view->_rarityImages) EXPECT_FLOAT_EQ(frame->color().a, 0.9f);
  EXPECT_TRUE(view->_favoriteToggle->gameObject().activeSelf());
  EXPECT_TRUE(view->_favoriteToggle->isOn());
  // A locked rod lowers this to 0.5, as the table of looks above expects, so the unlocked binding
  // has to bring it back to 1.
  EXPECT_FLOAT_EQ(view->_canvasGroup->alpha(), 1);

  view->SetData(Rod(2, false, false));
  EXPECT_FALSE(view->_favoriteToggle->isOn());
  view->SetData(Rod(2, true, false));
  EXPECT_FALSE(view->_favoriteToggle->gameObject().activeSelf());
  EXPECT_TRUE(view->_lockedIcon->activeSelf());

  view->SetSelected(true);
  EXPECT_TRUE(view->_selectedAnimator->IsTriggerSet("RodCardSelected"));
  // Deselecting takes back the trigger that selecting set, so a selection not yet played does not
  // start late.
  view->SetSelected(false);
  EXPECT_FALSE(view->_selectedAnimator->IsTriggerSet("RodCardSelected"));
  view->SetHidden();
  view->SetShown();
  EXPECT_TRUE(view->_selectedAnimator->IsTriggerSet("Hidden"));
  EXPECT_TRUE(view->_selectedAnimator->IsTriggerSet("Show"));
}

TEST_F(CardViewsTest, TapsRaiseClickedWithTheViewOnlyWhileAllowed) {
  const auto view = LureView();
  std::vector<BaseCardView*> clicked;
  view->Clicked.Add([&](BaseCardView* card) { clicked.push_back(card); });
  platform::ui::EventSystem::SendPointerClick(view->gameObject());
  EXPECT_TRUE(clicked.empty()) << "taps are off until allowed";
  view->AllowClickable();
  platform::ui::EventSystem::SendPointerClick(view->gameObject());
  EXPECT_EQ(clicked, (std::vector<BaseCardView*>{view.get()}));
  // Stops the taps without removing the handler, so the count stays at 1 after another tap.
  view->DisallowClickable();
  platform::ui::EventSystem::SendPointerClick(view->gameObject());
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(CardViewsTest, TheReceiverRaisesClickedWithThePointersData) {
  auto object = GameObject::Create("Card");
  // On a bare object the receiver starts enabled and raises at once; it is the card view in the
  // test above that keeps taps off until they are allowed.
  const auto receiver = object->AddComponent<ClickableCardController>();
  std::vector<engine::Vector2> taps;
  receiver->Clicked.Add([&](platform::ui::PointerEventData& data) { taps.push_back(data.position); });
  platform::ui::PointerEventData tap;
  tap.position = {12, 34};
  platform::ui::EventSystem::SendPointerClick(*object, tap);
  receiver->SetEnabled(false);
  platform::ui::EventSystem::SendPointerClick(*object, tap);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_FLOAT_EQ(taps[0].x, 12);
  EXPECT_FLOAT_EQ(taps[0].y, 34);
}

// Pictures that load without blocking finish in any order: the card shows
// the picture of the record it is bound to now.
TEST_F(CardViewsTest, TheNewestBindingsPictureWinsOverAnOlderLoadThatFinishesLater) {
  // Area 1's atlas is loaded already; area 2's is not.
  services.sprites->Create(services::dynamic_assets::BaseSpriteLoadData("area1LureTextures.spriteatlas", "lure_4"));
  const auto view = LureView();
  view->AllowAsyncIconDownload = true;
  view->SetData(Lure(7, [](auto& c) { c.LocationId = 2; }));
  // This binding follows with no frame stepped in between. Area 1's atlas is in memory, so lure_5
  // appears at once, and lure_7 arrives afterwards for a record the view has already dropped.
  view->SetData(Lure(5));
  EXPECT_EQ(SpriteName(view->_cardIcon), "lure_5");
  // A later request of area 2's atlas completes after the view's.
  auto later = services.sprites->CreateAsync(services::dynamic_assets::BaseSpriteLoadData("area2LureTextures.spriteatlas", "lure_7"));
  // Waiting for this second request of the same atlas shows that the older load has ended; without
  // the wait the next check would pass even if the late picture went on to overwrite lure_5.
  ASSERT_TRUE(Settle([&] { return later.IsCompleted(); }));
  ASSERT_NE(later.Result(), nullptr);
  EXPECT_EQ(SpriteName(view->_cardIcon), "lure_5");
  EXPECT_EQ(SpriteName(view->_upgradeShadeIcon), "lure_5");

  // A card returned to its pool meanwhile keeps no picture either.
  const auto pooled = LureView();
  pooled->AllowAsyncIconDownload = true;
  pooled->SetData(Lure(8, [](auto& c) { c.LocationId = 3; }));
  // The reset comes before any frame is stepped, so the load for lure 8 finishes on a view that no
  // longer wants it.
  pooled->ResetToDefault();
  auto again = services.sprites->CreateAsync(services::dynamic_assets::BaseSpriteLoadData("area3LureTextures.spriteatlas", "lure_8"));
  ASSERT_TRUE(Settle([&] { return again.IsCompleted(); }));
  EXPECT_EQ(SpriteName(pooled->_cardIcon), "");
}

TEST_F(CardViewsTest, ASmallRodCardShowsItsPictureThenItsRarityFrameUnlessCancelledBetween) {
  auto smallTemplate = GameObject::CreateTemplate("SimpleRodCard");
  BuildSimpleRodCardView(*smallTemplate);
  const ps::RodInformation willow{2, "Willow", "rod_a", ItemRarity::Rare};

  const auto card = testing::CardViewServices::Make<SimpleRodCardView>(*container, *smallTemplate);
  // SetData returns a task that covers both steps, the picture first and the rarity material last,
  // so the frame can be relied on only once the task is complete.
  const auto shown = card->SetData(willow);
  ASSERT_TRUE(Settle([&] { return shown.IsCompleted(); }));
  shown.Result();
  EXPECT_EQ(SpriteName(card->_rodIcon), "rod_a");
  EXPECT_EQ(MaterialName(card->_rarityIcon), "Materials/SimpleRodCards/Rare");

  const auto cancelled = testing::CardViewServices::Make<SimpleRodCardView>(*container, *smallTemplate);
  platform::async::CancellationTokenSource source;
  // Cancelled before the call, yet the picture still appears: the token does not stop the load, it
  // only keeps the rarity material from being set. The task then ends as cancelled, not as a
  // success, and callers have to expect that.
  source.Cancel();
  const auto task = cancelled->SetData(willow, source.Token());
  ASSERT_TRUE(Settle([&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_EQ(SpriteName(cancelled->_rodIcon), "rod_a");
  EXPECT_EQ(MaterialName(cancelled->_rarityIcon), "default");
}

}  // namespace
}  // namespace game::ui
