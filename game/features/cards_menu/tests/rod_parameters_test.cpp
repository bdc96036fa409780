// The rods tab's part rows: what a row shows for a step, its bar and value
// texts, the panel fed from the selected rod and the inventory, the upgrade
// with its screen lock and animation, a rod switch during the animation, a
// level outside the steps, and the part icons' designer materials.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/cards/cards_settings.h"
#include "game/features/cards_menu/models/rod_menu_model.h"
#include "game/features/cards_menu/rods/rod_parameter_view.h"
#include "game/features/cards_menu/rods/rod_parameters_presenter.h"
#include "game/features/cards_menu/rods/rod_parameters_view.h"
#include "game/features/cards_menu/rods/rod_parts_visual_settings.h"
#include "game/features/cards_menu/widgets/info_popup_view.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/toolkit/input_lock.h"
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::features::cards_menu {
namespace {

namespace ps = game::player_state;
namespace engine = platform::engine;
using platform::async::Task;
using platform::async::TaskCompletionSource;
using ps::ItemType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using Step = RodParameterView::Step;

// The currency id used both in the steps' prices and in the balance the tests set; the two must
// match for an upgrade to be affordable.
constexpr int16_t Soft = 1;
// Part cards are stored under the number of their rarity, so this is the item id of a rare part
// card.
constexpr int16_t RareId = static_cast<int16_t>(ItemRarity::Rare);
// The same numbers as the "Rare" colour in the fixture's cardsSettings; change both together.
const engine::Color RareGlow{0.1f, 0.2f, 0.9f, 1};

// Sets just the fields the rows read. Without a price argument the step costs nothing.
ps::RodPartData StepOf(float value, float normalized, std::vector<ItemValue> price = {}) {
  ps::RodPartData step;
  step.DisplayValue = value;
  step.NormalizedDisplayValue = normalized;
  step.Price = std::move(price);
  return step;
}

// Three steps of a part: 1.5, 1.6 and 2 on a bar of 0.3, 0.4 and 0.8; each
// upgrade costs 250 coins and five part cards of the rod's rarity.
template <class T>
std::vector<T> PartSteps(ItemType partCards) {
  // Level 1 is the first of these steps, so a level of 1 to 3 is inside the table and anything
  // else is outside it.
  std::vector<T> steps(3);
  const float values[] = {1.5f, 1.6f, 2.0f};
  const float normalized[] = {0.3f, 0.4f, 0.8f};
  for (size_t i = 0; i < steps.size(); ++i) {
    // The assignment goes through the common base, so it fills the shared fields and leaves those
    // of T itself at their defaults. The price stands on the step being bought: going from level 1
    // to 2 pays the second step's price, and the first has none.
    static_cast<ps::RodPartData&>(steps[i]) =
        StepOf(values[i], normalized[i], i == 0 ? std::vector<ItemValue>{} : std::vector<ItemValue>{{ItemType::Currency, Soft, 250}, {partCards, RareId, 5}});
  }
  return steps;
}

// Puts all four parts at the same level and makes the rod rare, to match the part cards and
// settings used here. Tests that need mixed levels change single fields through With.
ps::RodCardPtr Rod(int16_t id, int32_t level = 1) {
  return ps::testing::MakeRodCard(id,
                                  {PartSteps<ps::RodPoleUpgrade>(ItemType::PoleRodPart), PartSteps<ps::RodHandleUpgrade>(ItemType::HandleRodPart),
                                   PartSteps<ps::RodReelUpgrade>(ItemType::ReelRodPart), PartSteps<ps::RodLineUpgrade>(ItemType::LineRodPart)},
                                  {1}, level)
      ->With([](ps::RodCardData& rod) { rod.RarityEnum = ItemRarity::Rare; });
}

// Wraps the key in a fixed text, so a test can tell from a row's info popup which key that row
// asked for.
class TutorialTexts final : public networking::ILocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return "about " + key; }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
};

// Opens nothing. It is there so that the container can supply a navigator to whatever asks for
// one.
class NoPopups final : public ui::IQbPopupNavigator {
 public:
  std::shared_ptr<ui::IPopup> ShowPopup(ui::QuellbayPopups, std::shared_ptr<const ui::FishingPopupNavigation>, const std::any&) override {
    return nullptr;
  }
  void BindCustomNavigation(const std::shared_ptr<ui::IPopup>&, std::shared_ptr<const ui::FishingPopupNavigation>) override {}
};

// Publishes the upgraded record as the view system would, then answers as
// the test says.
class HeldRodModel final : public IRodMenuModel {
 public:
  void SetRequestedItemId(std::optional<int16_t>) override {}
  Task<bool> SetRodFavoriteStatusAsync(int16_t, bool) override { return Task<bool>::FromResult(false); }
  // Notes the call and leaves it pending. Each call replaces answer with a new source, so a test
  // always completes the latest request, and calls shows how many got this far.
  Task<bool> UpgradeRodPartAsync(int16_t rodId, RodParameterType type) override {
    calls.emplace_back(rodId, type);
    answer.emplace();
    return answer->Task();
  }
  Task<void> InitialiseAsync() override { return Task<void>::CompletedTask(); }
  Task<void> EquipRodAsync(int16_t) override { return Task<void>::CompletedTask(); }

  std::vector<std::pair<int16_t, RodParameterType>> calls;
  std::optional<TaskCompletionSource<bool>> answer;
};

// Holds a panel driven by the presenter and, apart from it, a single row that the tests fill by
// hand. The model's answers are held back, so a test decides when a request ends.
class RodParts : public ps::testing::PlayerStateTest {
 protected:
  RodParts() {
    inventory = MakeInventory();
    appEvents->OnStorageSynced.Trigger();
    // The panel stays inactive until its view is built and all four rows have their settings; only
    // then does it go live.
    panelObject->SetActive(false);
    view = BuildRodParametersView(*panelObject);
    view->Construct(std::make_shared<TutorialTexts>());
    for (const auto type : Types) Construct(*view->GetRodParameterView(type));
    panelObject->SetActive(true);
    single = BuildRodParameterView(*rowObject);
    Construct(*single);
    // This row has no presenter to allow presses, so the fixture does it. Otherwise the button
    // could not be live in any case of the price table.
    single->SetInteractable(true);
    lockObject->AddComponent<engine::RectTransform>();
    lock = lockObject->AddComponent<ui::InputLockController>();
    lockObject->SetActive(false);
    // Unlocked by default, because a locked area would keep the buttons of all rows from being
    // live.
    data->SetIsLocationUnlocked(true);
    // Created here but bound to the view only in Open(), so a test can first set the rod and the
    // inventory.
    presenter = std::make_shared<RodParametersPresenter>(data, vData, inventory, model, lock, tokenSource);
  }
  // The presenter is released while the view, the lock and the menu data it was given still exist.
  ~RodParts() override { presenter.reset(); }

  void Construct(RodParameterView& row) const { row.Construct(cardsSettings, visualSettings, localisation); }
  // Changes one inventory entry through a reply's delta, the way the player state receives its
  // changes.
  void SetItem(ItemType type, int16_t id, int32_t value) {
    ps::ChangePropertiesDTO delta;
    delta.ResourcesItemsChanged = std::vector<ps::ResourcesItemDTO>{{type, id, value}};
    Respond(delta);
  }
  // Enough coins and part cards of the rod's rarity for every part.
  void Affordable() {
    // One upgrade costs 250 coins and 5 cards. With 1000 and 9 each row can be upgraded, and a
    // second press is still affordable because the held model spends nothing.
    SetItem(ItemType::Currency, Soft, 1000);
    for (const auto type : {ItemType::PoleRodPart, ItemType::ReelRodPart, ItemType::HandleRodPart, ItemType::LineRodPart})
      SetItem(type, RareId, 9);
  }
  // As the rods popup binds its sub-presenters when it is shown.
  void Open() {
    // The presenter gets its root and view before the root is shown, and one step then lets the
    // first refresh reach the rows. Rows read before that would still be unfilled.
    static_cast<ui::IRootViewTracker&>(*presenter).Track(root->AsPopup());
    static_cast<ui::IPresenter&>(*presenter).SetView(view->AsPopup());
    root->Show();
    engine.Step();
  }
  // Looks the row up through view each time, so it follows when a test puts another panel there.
  RodParameterView& Row(RodParameterType type) const { return *view->GetRodParameterView(type); }
  // Text fields that a row does not need stay in the list with empty text. They are skipped, so a
  // row at its maximum yields one entry.
  static std::vector<std::string> Texts(const RodParameterView& row) {
    std::vector<std::string> texts;
    for (const auto& text : row._textView->_texts)
      if (!text->text().empty()) texts.push_back(text->text());
    return texts;
  }
  // Rounded to hundredths because the sizes are float differences: 0.4f - 0.3f is not exactly
  // 0.1f, and the tests compare whole vectors for equality.
  static std::vector<float> Bar(const RodParameterView& row) {
    std::vector<float> sizes;
    for (const auto& entry : row._progressBar->Progress()) sizes.push_back(std::round(entry.Size * 100) / 100);
    return sizes;
  }
  // Both parts are needed: at the maximum the button is hidden, while a price that cannot be paid
  // leaves it visible but disabled.
  static bool Live(const RodParameterView& row) {
    return row._upgradeButton->gameObject().activeSelf() && row._upgradeButton->interactable();
  }
  // The row's refresh has landed: shown live or animating.
  bool Refreshed(const RodParameterView& row) {
    // A row that is animating keeps its button disabled, so either state counts as refreshed. A
    // row that can be neither, for example one that is not affordable, would run into the limit;
    // call Affordable() first.
    return engine.StepUntil([&row] { return Live(row) || row.HasActiveProgressAnim(); }, 10);
  }
  // Waits for the whole panel, not for one row.
  bool Settled() { return engine.StepUntil([this] { return !view->HasActiveProgressAnimations(); }, 600); }

  static constexpr RodParameterType Types[] = {RodParameterType::Power, RodParameterType::Speed, RodParameterType::BoosterBonus,
                                               RodParameterType::Combo};
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  // Only "Rare" has a colour here and a material below, which is why the rods of these tests are
  // rare.
  std::shared_ptr<cards::CardsSettings> cardsSettings =
      cards::CardsSettings::FromJson(nlohmann::json::parse(R"({"RarityColors": [{"Rarity": "Rare", "Color": [0.1, 0.2, 0.9, 1]}]})"));
  std::shared_ptr<RodPartsVisualSettings> visualSettings = RodPartsVisualSettings::FromJson(
      nlohmann::json::parse(R"({"RarityMaterials": [{"Rarity": "Rare", "Material": "RarePart"}]})"));
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  std::shared_ptr<RodsMenuData> data = std::make_shared<RodsMenuData>();
  std::shared_ptr<RodsMenuVData> vData = std::make_shared<RodsMenuVData>();
  std::shared_ptr<HeldRodModel> model = std::make_shared<HeldRodModel>();
  // The root comes before the panel because the panel is created as its child, and members are
  // built in the order they are declared.
  std::shared_ptr<engine::GameObject> rootObject = engine::GameObject::Create("RodsMenu");
  std::shared_ptr<ui::testing::TestView> root = rootObject->AddComponent<ui::testing::TestView>();
  std::shared_ptr<engine::GameObject> panelObject = engine::GameObject::Create("RodParameters", &rootObject->transform());
  std::shared_ptr<engine::GameObject> rowObject = engine::GameObject::Create("Row");
  std::shared_ptr<engine::GameObject> lockObject = engine::GameObject::Create("InputLock");
  std::shared_ptr<ui::InputLockController> lock;
  std::shared_ptr<RodParametersView> view;
  std::shared_ptr<RodParameterView> single;
  std::shared_ptr<RodParametersPresenter> presenter;
};

// The bar's segments are the current share, the gain and the rest: 0.3, 0.4 - 0.3 = 0.1 and 0.8 -
// 0.4 = 0.4. Without a next step the gain is 0 and the rest counts from the current value, 0.8 -
// 0.3 = 0.5. A missing maximum drops the bar but keeps the texts; a missing current step drops
// both.
TEST_F(RodParts, TheBarAndTextsShowTheCurrentValueTheGainAndTheWayLeft) {
  struct Case {
    const char* what;
    Step current, next, max;
    std::optional<std::vector<float>> bar;
    std::optional<std::vector<std::string>> texts;
  };
  const Case cases[] = {
      {"with a next step", StepOf(1.5f, 0.3f), StepOf(1.6f, 0.4f), StepOf(2, 0.8f), std::vector<float>{0.3f, 0.1f, 0.4f},
       std::vector<std::string>{"1.5", "+0.1"}},
      {"at the maximum", StepOf(2, 0.8f), std::nullopt, StepOf(2, 0.8f), std::vector<float>{0.8f, 0, 0},
       std::vector<std::string>{"2"}},
      {"below the maximum without a next step", StepOf(1.5f, 0.3f), std::nullopt, StepOf(2, 0.8f),
       std::vector<float>{0.3f, 0, 0.5f}, std::vector<std::string>{"1.5"}},
      {"no current step", std::nullopt, StepOf(1.6f, 0.4f), StepOf(2, 0.8f), std::nullopt, std::nullopt},
      {"no maximum", StepOf(1.5f, 0.3f), StepOf(1.6f, 0.4f), std::nullopt, std::nullopt, std::vector<std::string>{"1.5", "+0.1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto bar = single->ComposeProgress(c.current, c.next, c.max);
    // Fatal on purpose: past this line, bar and c.bar are either both filled or both empty, so the
    // values can be read.
    ASSERT_EQ(bar.has_value(), c.bar.has_value());
    if (bar) {
      ASSERT_EQ(bar->size(), 3u);
      // Compared with a tolerance because the second and third segments are results of float
      // subtraction.
      for (size_t i = 0; i < 3; ++i) EXPECT_NEAR((*bar)[i].Size, (*c.bar)[i], 1e-6) << "segment " << i;
      EXPECT_EQ((*bar)[0].Color, single->_currentColor);
      EXPECT_EQ((*bar)[1].Color, single->_upgradeColor);
      EXPECT_EQ((*bar)[2].Color, single->_maxUpgradeColor);
    }
    const auto texts = single->ComposeText(c.current, c.next);
    ASSERT_EQ(texts.has_value(), c.texts.has_value());
    if (!texts) continue;
    std::vector<std::string> shown;
    for (const auto& entry : *texts) shown.push_back(entry.Text);
    EXPECT_EQ(shown, *c.texts);
    EXPECT_EQ(texts->front().Color, single->_currentColor);
    // The gain text exists only with a next step; at the maximum front() and back() are the same
    // entry.
    if (texts->size() > 1) {
      EXPECT_EQ(texts->back().Color, single->_upgradeColor);
    }
  }
}

// Live takes all of it at once: a next step, a coin price that is covered, enough part cards and
// an unlocked rod. 250 coins are enough and 249 are not.
TEST_F(RodParts, ARowShowsThePriceThePartsCounterAndALiveButtonOnlyWhenAffordable) {
  const std::vector<ItemValue> coinsAndParts{{ItemType::Currency, Soft, 250}, {ItemType::PoleRodPart, RareId, 5}};
  struct Case {
    const char* what;
    std::optional<std::vector<ItemValue>> nextPrice;  // none: at the maximum
    bool rodLocked;
    int32_t parts, coins;
    bool button;
    const char* buttonText;
    const char* counter;
    float fill;
    bool live;
  };
  const std::string priced =
      "<line-height=130%><size=26>upgrade</size><br><size=33><sprite=4></size>  <size=38>250</size>";
  const Case cases[] = {
      {"affordable", coinsAndParts, false, 5, 250, true, priced.c_str(), "5/5", 1, true},
      {"more part cards than needed", coinsAndParts, false, 12, 900, true, priced.c_str(), "12/5", 1, true},
      {"no part cards", coinsAndParts, false, 0, 900, true, priced.c_str(), "0/5", 0, false},
      {"short of coins", coinsAndParts, false, 5, 249, true, priced.c_str(), "5/5", 1, false},
      {"a locked rod", coinsAndParts, true, 12, 900, true, priced.c_str(), "12/5", 1, false},
      {"no coin entry", std::vector<ItemValue>{{ItemType::PoleRodPart, RareId, 4}}, false, 2, 0, true,
       "<size=30>Upgrade</size>", "2/4", 0.5f, false},
      {"at the maximum", std::nullopt, false, 7, 900, false, "", "7/0", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The row is reused from case to case. Emptying the text first shows that at the maximum
    // nothing is written to the hidden button, instead of finding the previous case's price.
    single->_buttonText->SetText({});
    // The first branch is wrapped in Step because the conditional needs one type for a step and
    // for std::nullopt.
    const Step next = c.nextPrice ? Step(StepOf(1.6f, 0.4f, *c.nextPrice)) : std::nullopt;
    const Step current = c.nextPrice ? StepOf(1.5f, 0.3f) : StepOf(2, 0.8f);
    single->SetPart(current, next, StepOf(2, 0.8f), ItemRarity::Rare, c.rodLocked, c.parts, c.coins, false, {});
    EXPECT_EQ(single->_upgradeButton->gameObject().activeSelf(), c.button);
    EXPECT_EQ(single->_buttonText->text(), c.buttonText);
    EXPECT_EQ(single->_partsCounterText->text(), c.counter);
    // A full bar is 200 wide and the share is capped at 1: 2 of 4 cards give 100, 12 of 5 still
    // give 200. At the maximum nothing is needed and the bar is full, so the zero in "7/0" is not
    // divided by.
    EXPECT_FLOAT_EQ(single->_partsFillBar->sizeDelta().x, c.fill * 200);
    EXPECT_EQ(Live(*single), c.live);
    EXPECT_EQ(single->_iconArrow->activeSelf(), c.live);
    EXPECT_EQ(single->_iconFrame->activeSelf(), c.live);
    // The gain is the second visual, so at least two must exist before it is indexed.
    ASSERT_GE(single->_progressBar->Visuals().size(), 2u);
    auto gain = single->_progressBar->Visuals()[1]->gameObject().GetComponent<platform::ui::Animator>();
    EXPECT_EQ(gain->GetBool("ReadyForUpgrade"), c.live) << "the gain segment plays its ready state";
    if (!c.nextPrice) {
      EXPECT_FLOAT_EQ(single->_progressBar->Progress()[1].Size, 0);
    }
    EXPECT_EQ(single->_iconBackground->material->name(), "RarePart");
    EXPECT_EQ(single->_iconGlow->color(), RareGlow);
  }
}

// Counts and levels differ between the parts, so a row that read a neighbour's part or cards would
// show a wrong number. Power reads the pole, Speed the reel, BoosterBonus the handle and Combo the
// line.
TEST_F(RodParts, EachRowShowsItsOwnPartOfTheSelectedRodAndTheCardsOfItsRarity) {
  SetItem(ItemType::Currency, Soft, 1000);
  SetItem(ItemType::PoleRodPart, RareId, 1);
  SetItem(ItemType::ReelRodPart, RareId, 2);
  SetItem(ItemType::HandleRodPart, RareId, 3);
  SetItem(ItemType::LineRodPart, RareId, 6);
  // Nine common pole cards must not count for a rare rod: the Power row still shows 1 of 5.
  SetItem(ItemType::PoleRodPart, static_cast<int16_t>(ItemRarity::Common), 9);
  // Reel level 2 shows 1.6 with 2 - 1.6 = +0.4 to gain. Handle level 3 is the last step, so it
  // shows "2" with no gain and needs no cards.
  vData->SelectedItemData().SetValue(Rod(1)->With([](ps::RodCardData& rod) {
    rod.ReelLevel = 2;
    rod.HandleLevel = 3;
  }));
  Open();
  struct Expected {
    RodParameterType type;
    const char* info;
    std::vector<std::string> texts;
    const char* counter;
    bool live;
  };
  const Expected rows[] = {
      {RodParameterType::Power, "about PowerRodParameterInfo", {"1.5", "+0.1"}, "1/5", false},
      {RodParameterType::Speed, "about SpeedRodParameterInfo", {"1.6", "+0.4"}, "2/5", false},
      {RodParameterType::BoosterBonus, "about BoosterPowerParameterInfo", {"2"}, "3/0", false},
      {RodParameterType::Combo, "about MaxComboParameterInfo", {"1.5", "+0.1"}, "6/5", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.type));
    EXPECT_EQ(Row(row.type)._infoPopupView->PopupText(), row.info);
    EXPECT_EQ(Texts(Row(row.type)), row.texts);
    EXPECT_EQ(Row(row.type)._partsCounterText->text(), row.counter);
    EXPECT_EQ(Live(Row(row.type)), row.live);
  }

  // The flag is changed before the new rod is selected, so the refresh for rod 2 already sees it.
  // With 1000 coins and 6 line cards the Combo row would otherwise be live, as it was for rod 1.
  data->SetIsLocationUnlocked(false);
  vData->SelectedItemData().SetValue(Rod(2));
  engine.Step();
  for (const auto type : Types) EXPECT_FALSE(Live(Row(type))) << "no upgrade in an area still locked";
}

// Hiding and showing may land a step or more after the flag changes, so both are waited for.
TEST_F(RodParts, HiddenModeHidesThePanelAndLeavingItShowsItAgain) {
  vData->SelectedItemData().SetValue(Rod(1));
  Open();
  ASSERT_TRUE(panelObject->activeSelf());
  vData->HiddenModeActive().SetValue(true);
  EXPECT_TRUE(engine.StepUntil([this] { return !panelObject->activeSelf(); }, 10));
  vData->HiddenModeActive().SetValue(false);
  EXPECT_TRUE(engine.StepUntil([this] { return panelObject->activeSelf(); }, 10));
}

TEST_F(RodParts, OnlyTheFourParametersHaveARow) {
  for (const auto type : Types) EXPECT_TRUE(view->GetRodParameterView(type));
  // These two numbers have no row, and the lookup must throw for them instead of returning null.
  // The message has to contain "type", the argument at fault.
  for (const int bad : {0, 5}) {
    try {
      view->GetRodParameterView(static_cast<RodParameterType>(bad));
      ADD_FAILURE() << bad << " has a row";
    } catch (const platform::ArgumentOutOfRangeException& e) {
      EXPECT_NE(std::string(e.what()).find("type"), std::string::npos) << e.what();
    }
  }
}

TEST_F(RodParts, AnUpgradeLocksTheScreenAnimatesItsRowAndTakesNoSecondPress) {
  Affordable();
  vData->SelectedItemData().SetValue(Rod(1));
  Open();
  // The click takes the lock and disables the row's button at once, before any engine step.
  ASSERT_TRUE(Row(RodParameterType::Speed)._upgradeButton->Click());
  EXPECT_TRUE(lock->IsActive());
  EXPECT_FALSE(Row(RodParameterType::Speed)._upgradeButton->interactable());
  // The result of this click is left unchecked on purpose: what matters is that the model still
  // has one call, whether or not the button took the press.
  Row(RodParameterType::Power)._upgradeButton->Click();
  EXPECT_EQ(model->calls, (std::vector<std::pair<int16_t, RodParameterType>>{{1, RodParameterType::Speed}}))
      << "a second press while the request runs sends nothing";

  // The upgraded record is published before the request ends, so the refresh that follows the
  // answer has the new level to animate to.
  vData->SelectedItemData().SetValue(Rod(1)->With([](ps::RodCardData& rod) { rod.ReelLevel = 2; }));
  model->answer->SetResult(true);
  ASSERT_TRUE(engine.StepUntil([this] { return !lock->IsActive(); }, 10));
  ASSERT_TRUE(Refreshed(Row(RodParameterType::Speed)));
  EXPECT_TRUE(Row(RodParameterType::Speed).HasActiveProgressAnim());
  // Exactly one trigger: the icon's animation is started once for the upgrade.
  EXPECT_EQ(Row(RodParameterType::Speed)._iconAnimator->TriggerHistory(), (std::vector<std::string>{"ShowPartUpgrade"}));
  EXPECT_FALSE(Live(Row(RodParameterType::Speed))) << "the button waits for the animation";
  for (const auto type : {RodParameterType::Power, RodParameterType::BoosterBonus, RodParameterType::Combo})
    EXPECT_FALSE(Row(type).HasActiveProgressAnim()) << static_cast<int>(type);

  ASSERT_TRUE(Settled());
  // Reel level 2: the current share is 0.4, the gain 0.8 - 0.4 = 0.4 and nothing remains, because
  // the next step is the last one.
  EXPECT_EQ(Texts(Row(RodParameterType::Speed)), (std::vector<std::string>{"1.6", "+0.4"}));
  EXPECT_EQ(Bar(Row(RodParameterType::Speed)), (std::vector<float>{0.4f, 0.4f, 0}));
  EXPECT_TRUE(Live(Row(RodParameterType::Speed)));

  ASSERT_TRUE(Row(RodParameterType::Power)._upgradeButton->Click());
  EXPECT_EQ(model->calls.size(), 2u) << "the next press goes through";
  EXPECT_TRUE(unhandled.empty());
}

// One way for an upgrade to go wrong. The name becomes the test's suffix, so it may hold only
// letters, digits and underscores.
struct Refusal {
  const char* what;
  bool fails;
  bool animatesNextRefresh;
};

class RodPartsRefusal : public RodParts, public ::testing::WithParamInterface<Refusal> {};

// With an answer of false the next refresh is drawn without animation. With an exception the wish
// to animate stays, and the next refresh plays it even though no level has changed. In both cases
// the lock is released and a new press gets through.
TEST_P(RodPartsRefusal, ReleasesTheLockAndOnlyARefusalLeavesTheNextRefreshUnanimated) {
  const auto& c = GetParam();
  Affordable();
  vData->SelectedItemData().SetValue(Rod(1));
  Open();
  ASSERT_TRUE(Row(RodParameterType::Combo)._upgradeButton->Click());
  if (c.fails)
    model->answer->SetException(std::make_exception_ptr(platform::InvalidOperationException("no connection")));
  else
    model->answer->SetResult(false);
  ASSERT_TRUE(engine.StepUntil([this] { return !lock->IsActive(); }, 10));
  EXPECT_EQ(unhandled.size(), c.fails ? 1u : 0u) << "a failure reaches the sink";
  // The button was disabled by the press and the end of the request does not enable it again; the
  // next record does.
  EXPECT_FALSE(Row(RodParameterType::Combo)._upgradeButton->interactable()) << "until the next refresh";

  // Only the star changes, so this record brings a refresh without any new level. An animation
  // seen afterwards is left over from the failed request.
  vData->SelectedItemData().SetValue(Rod(1)->With([](ps::RodCardData& rod) { rod.Favorite = true; }));
  ASSERT_TRUE(Refreshed(Row(RodParameterType::Combo)));
  EXPECT_EQ(Row(RodParameterType::Combo).HasActiveProgressAnim(), c.animatesNextRefresh);
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(Row(RodParameterType::Combo)._upgradeButton->Click());
  EXPECT_EQ(model->calls.size(), 2u) << "no request is left in progress";
}

INSTANTIATE_TEST_SUITE_P(Answers, RodPartsRefusal,
                         ::testing::Values(Refusal{"refused", false, false}, Refusal{"failed", true, true}),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.what); });

// An animation belongs to the rod it was started for. A change of rod must end it and draw the new
// rod directly, and must not leave anything behind that blocks or triggers a later animation.
TEST_F(RodParts, SwitchingRodsMidAnimationStopsItAndALaterUpgradeAnimates) {
  Affordable();
  vData->SelectedItemData().SetValue(Rod(1));
  Open();
  ASSERT_TRUE(Row(RodParameterType::Power)._upgradeButton->Click());
  vData->SelectedItemData().SetValue(Rod(1)->With([](ps::RodCardData& rod) { rod.PoleLevel = 2; }));
  model->answer->SetResult(true);
  ASSERT_TRUE(Refreshed(Row(RodParameterType::Power)));
  ASSERT_TRUE(Row(RodParameterType::Power).HasActiveProgressAnim());

  // Rod 2 has other levels than rod 1, so leftovers of the first rod in the Power or Combo row
  // would show in the texts.
  vData->SelectedItemData().SetValue(Rod(2)->With([](ps::RodCardData& rod) { rod.LineLevel = 3; }));
  // Two steps are too few for the animation to run out, so it must have been stopped.
  ASSERT_TRUE(engine.StepUntil([this] { return !view->HasActiveProgressAnimations(); }, 2)) << "stopped at once";
  EXPECT_EQ(Texts(Row(RodParameterType::Power)), (std::vector<std::string>{"1.5", "+0.1"})) << "the other rod, not animated";
  EXPECT_EQ(Texts(Row(RodParameterType::Combo)), (std::vector<std::string>{"2"}));
  EXPECT_EQ(Bar(Row(RodParameterType::Power)), (std::vector<float>{0.3f, 0.1f, 0.4f}));

  // Pole level 2 is the level reached before the switch; coming back to it is no upgrade and must
  // not animate.
  vData->SelectedItemData().SetValue(Rod(1)->With([](ps::RodCardData& rod) { rod.PoleLevel = 2; }));
  engine.Step();
  EXPECT_FALSE(view->HasActiveProgressAnimations()) << "back on the first rod, shown as it is";
  ASSERT_TRUE(Row(RodParameterType::Power)._upgradeButton->Click());
  // Level 3 is the last step: after the animation the row shows "2" alone and its button is gone.
  vData->SelectedItemData().SetValue(Rod(1)->With([](ps::RodCardData& rod) { rod.PoleLevel = 3; }));
  model->answer->SetResult(true);
  ASSERT_TRUE(engine.StepUntil([this] { return Row(RodParameterType::Power).HasActiveProgressAnim(); }, 10));
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Texts(Row(RodParameterType::Power)), (std::vector<std::string>{"2"}));
  EXPECT_FALSE(Row(RodParameterType::Power)._upgradeButton->gameObject().activeSelf());
}

// A single bad level costs that one row. It is emptied, the error is logged once with the rod's
// id, and the loop over the rows goes on.
TEST_F(RodParts, ALevelOutsideTheStepsClearsThatRowAndFillsTheOthers) {
  Affordable();
  // Rod 1 fills the rows first, so the Speed row has something that must be cleared. Its line
  // level of 3 also makes the Combo row change for rod 2.
  vData->SelectedItemData().SetValue(Rod(1)->With([](ps::RodCardData& rod) { rod.LineLevel = 3; }));
  Open();
  vData->SelectedItemData().SetValue(Rod(2)->With([](ps::RodCardData& rod) {
    // The part has three steps, so level 7 points past the end of the table.
    rod.ReelLevel = 7;
    rod.LineLevel = 1;
  }));
  engine.Step();
  const auto& speed = Row(RodParameterType::Speed);
  EXPECT_TRUE(Texts(speed).empty()) << "nothing of the previous rod is left";
  EXPECT_TRUE(Bar(speed).empty());
  EXPECT_FALSE(speed._upgradeButton->gameObject().activeSelf());
  EXPECT_EQ(speed._partsCounterText->text(), "");
  EXPECT_EQ(Texts(Row(RodParameterType::Combo)), (std::vector<std::string>{"1.5", "+0.1"})) << "the rows after it are filled";
  EXPECT_TRUE(Live(Row(RodParameterType::BoosterBonus)));
  ASSERT_EQ(logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error).size(), 1u);
  EXPECT_NE(logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error)[0].find("rod #2"), std::string::npos);
  EXPECT_TRUE(unhandled.empty());
}

// Here the container supplies the rows' settings and builds the presenter, in place of the
// Construct calls and the constructor used by the fixture.
TEST_F(RodParts, ACopyOfTheTemplateInjectedByTheContainerHasRowsOfItsOwnAndThePresenterResolves) {
  auto container = std::make_shared<platform::di::DiContainer>();
  container->Bind<ps::ICardsSettingsAccessor>().FromInstance(cardsSettings);
  container->Bind<RodPartsVisualSettings>().FromInstance(visualSettings);
  container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
  container->Bind<networking::ILocalisationDataProvider>().FromInstance(std::make_shared<TutorialTexts>());
  container->Bind<platform::async::CancellationTokenSource>().FromInstance(tokenSource);
  container->Bind<RodsMenuData>().FromInstance(data);
  container->Bind<RodsMenuVData>().FromInstance(vData);
  container->Bind<ps::UserInventory>().FromInstance(inventory);
  container->Bind<IRodMenuModel>().FromInstance(model);
  container->Bind<ui::InputLockController>().FromInstance(lock);
  container->Bind<ui::IQbPopupNavigator>().FromInstance(std::make_shared<NoPopups>());
  container->Bind<RodParametersPresenter>().AsSingle();

  auto layout = engine::GameObject::CreateTemplate("RodParametersLayout");
  BuildRodParametersView(*layout);
  // Instantiating through the container is what injects the copy's rows; nothing in this test
  // constructs them by hand.
  const auto copy = engine::InstantiatePrefabForComponent<RodParametersView>(*container, *layout, &rootObject->transform());
  // Replaces the fixture's presenter, which has not been bound to a view yet.
  presenter = container->Resolve<RodParametersPresenter>();
  SetItem(ItemType::Currency, Soft, 1000);
  // Five cards are exactly the price, and only the line part has any, so Combo is the row that can
  // be pressed below.
  SetItem(ItemType::LineRodPart, RareId, 5);
  vData->SelectedItemData().SetValue(Rod(1));
  // Open() and Row() work on view, so it has to point to the copy before Open() binds the
  // presenter.
  view = copy;
  Open();
  for (const auto type : Types) {
    SCOPED_TRACE(static_cast<int>(type));
    const auto& row = *copy->GetRodParameterView(type);
    // The copied panel's references must lead to its own children. A reference still pointing into
    // the template would have a different parent.
    EXPECT_EQ(row.gameObject().Parent(), &copy->gameObject()) << "the copy's own row";
    EXPECT_EQ(row._upgradeButton->gameObject().Parent(), &row.gameObject());
    EXPECT_EQ(row._iconBackground->material->name(), "RarePart");
    EXPECT_EQ(Texts(row), (std::vector<std::string>{"1.5", "+0.1"}));
  }
  EXPECT_EQ(copy->_maxCombo->_infoPopupView->PopupText(), "about MaxComboParameterInfo");
  ASSERT_TRUE(copy->_maxCombo->_upgradeButton->Click());
  EXPECT_EQ(model->calls, (std::vector<std::pair<int16_t, RodParameterType>>{{1, RodParameterType::Combo}}));
}

// With two entries for a rarity the earlier one wins, and a rarity without an entry gives null
// instead of an error.
TEST(RodPartsVisuals, TheFirstEntryOfARarityGivesItsMaterialAndABadEntryIsRefused) {
  const auto settings = RodPartsVisualSettings::FromJson(nlohmann::json::parse(R"({"RarityMaterials": [
      {"Rarity": "Rare", "Material": "first"}, {"Rarity": "Rare", "Material": "second"}, {"Rarity": "Common", "Material": "plain"}]})"));
  EXPECT_EQ(settings->GetMaterialForRarity(ItemRarity::Rare)->name(), "first");
  EXPECT_EQ(settings->GetMaterialForRarity(ItemRarity::Common)->name(), "plain");
  EXPECT_EQ(settings->GetMaterialForRarity(ItemRarity::Legendary), nullptr);
  // Three kinds of bad input: an object in place of the list, a rarity name that does not exist,
  // and a material that is not a string. Each refuses the whole file with a FormatException.
  for (const char* bad : {R"({"RarityMaterials": {}})", R"({"RarityMaterials": [{"Rarity": "Shiny", "Material": "m"}]})",
                          R"({"RarityMaterials": [{"Rarity": "Rare", "Material": 4}]})"})
    EXPECT_THROW(RodPartsVisualSettings::FromJson(nlohmann::json::parse(bad)), platform::FormatException) << bad;
}

// Reads the real settings file instead of a literal, so a rarity that loses its entry there fails
// here. A missing entry would otherwise only give a null material at run time.
TEST(RodPartsVisuals, TheShippedFileGivesEveryRarityAMaterial) {
  const auto settings =
      RodPartsVisualSettings::Load(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "Cards" / RodPartsVisualSettings::FileName);
  for (const auto rarity : {ItemRarity::Common, ItemRarity::Uncommon, ItemRarity::Rare, ItemRarity::Exceptional, ItemRarity::Legendary})
    EXPECT_TRUE(settings->GetMaterialForRarity(rarity)) << static_cast<int>(rarity);
}

}  // namespace
}  // namespace game::features::cards_menu
