// The claim popup's and the main screen button's views: the latest image
// load wins, the reward icon's kinds of content, the popup's choice of
// rewards and its slots, and the button's countdown and glow.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/features/cards/lure_card_data_factory.h"
#include "game/features/quest_events/views/async_image.h"
#include "game/features/quest_events/views/quest_event_claim_view.h"
#include "game/features/quest_events/views/quest_event_reward_icon.h"
#include "game/features/quest_events/views/quest_events_button_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/tween_widgets.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {
namespace {

namespace pa = platform::async;
namespace da = services::dynamic_assets;
namespace ps = player_state;
using ::Common::Base::Types::Enums::ItemRarity;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;
using Sprite = platform::engine::Sprite;
using SpritePtr = std::shared_ptr<Sprite>;
using Log = ui::testing::Log;

// The name is what the tests compare to tell which request's picture ended on an image; the size
// plays no part.
SpritePtr NamedSprite(const std::string& name) { return std::make_shared<Sprite>(name, platform::engine::Vector2{8, 8}); }

// Card item 20 stands for rod 2, every other card item for the lure of its id.
class CardItems final : public ps::IGameRulesBalancing {
 public:
  bool PowerMoveEnabled() const override { return false; }
  float FishHPCoefficient() const override { return 1; }
  double CalculateComboCoefficient(int32_t, int32_t) const override { return 1; }
  int32_t GetDuelDuration(::Common::Base::Types::Enums::DuelType) const override { return 0; }
  int16_t TutorialOfferId() const override { return 0; }
  ItemTypeItemId GetLureOrRodItemFromCardItem(const ItemTypeItemId& cardItem) const override {
    // The type returned here decides between the lure and the rod card, and its id is the one
    // looked up: card item 20 ends as rod 2, card item 7 as lure 7.
    if (cardItem.ItemId == 20) return ItemTypeItemId(ItemType::Rod, 2);
    return ItemTypeItemId(ItemType::Lure, cardItem.ItemId);
  }
};
class Lures final : public ps::ICardsSystem {
 public:
  pa::Task<void> FetchCards() override { co_return; }
  // A card is made for whatever id is asked, so the icon's choice of content does not depend on a
  // set of known lures.
  ps::LureCardPtr GetLureCardById(int16_t lureId) override { return ps::testing::MakeLureCard(lureId); }
  ps::LureCardPtr GetLureData(const ItemTypeItemId& id) override { return ps::testing::MakeLureCard(id.ItemId); }
};
class Rods final : public cards::AbstractCardDataFactory<ps::RodCardData> {
 public:
  Rods() : AbstractCardDataFactory(nullptr, nullptr, nullptr, nullptr) {}
  ps::RodCardPtr SetupCard(int16_t itemId) override { return ps::testing::MakeRodCard(itemId); }
};
// Each rarity its own red.
class RarityColors final : public ps::ICardsSettingsAccessor {
 public:
  // Static, so that a test can work out the colour it expects from a card's rarity alone. The cast
  // comes before the division, as an integer division would turn the rarities below ten into the
  // same 0.
  static platform::engine::Color Of(ItemRarity rarity) { return {static_cast<float>(rarity) / 10, 0, 0, 1}; }
  const std::map<ItemRarity, int32_t>& RarityIndex() override { return index; }
  platform::engine::Color RodCardColor() const override { return {}; }
  SpritePtr RodCardSprite() override { return nullptr; }
  int32_t OrderIndex(ItemRarity) override { return 0; }
  platform::engine::Color GetColorForRarity(ItemRarity rarity) const override { return Of(rarity); }
  platform::engine::Color GetTextColorForRarity(ItemRarity) const override { return {}; }
  SpritePtr GetSpriteForRarity(ItemRarity) override { return nullptr; }
  SpritePtr GetBackSpriteForRarity(ItemRarity) override { return nullptr; }
  SpritePtr GetBgSpriteForRarity(ItemRarity) override { return nullptr; }
  float ItemLockedAlpha() const override { return 1; }
  std::map<ItemRarity, int32_t> index;
};
// The combined picture of a list: its length and first item's type; a
// list headed by a fish is refused.
class ListPictures final : public da::MultipleItemSpriteProvider {
 public:
  ListPictures() : MultipleItemSpriteProvider(nullptr, nullptr, nullptr, nullptr) {}
  pa::Task<SpritePtr> GetAssetAsync(std::vector<da::ItemValue> key) override {
    // Thrown inside a coroutine, so the exception ends up in the returned task and not at the
    // call. The list must not be empty, since front() is read first.
    if (key.front().Type == ItemType::Fish) throw platform::ArgumentException("Unsupported rewards");
    // Two boosters give the name 2x10: the length of the list, then the number of the first item's
    // type.
    co_return NamedSprite(std::to_string(key.size()) + "x" + std::to_string(static_cast<int>(key.front().Type)));
  }
};
// Every request waits until the test answers it, in any order.
class HeldEventPictures final : public da::QuestEventsSpriteProvider {
 public:
  HeldEventPictures() : QuestEventsSpriteProvider(nullptr) {}
  pa::Task<SpritePtr> GetAssetAsync(da::QuestEventSpriteKey key) override {
    // requested and held grow together, so held[i] is the answer to requested[i].
    requested.push_back(key.second);
    return held.emplace_back().Task();
  }
  std::vector<std::string> requested;
  std::vector<pa::TaskCompletionSource<SpritePtr>> held;
};

ItemValue Item(ItemType type, int16_t id, int32_t value = 1) { return ItemValue(type, id, value); }

class QuestEventViews : public ui::testing::UiTest {
 protected:
  std::shared_ptr<QuestEventRewardIcon> MakeIcon(platform::engine::Transform* parent = nullptr) {
    auto icon = BuildQuestEventRewardIconLayout(parent);
    icon->Construct(pictures, lures, rods, cardItems, colors);
    return icon;
  }
  // Reads the part's own flag and not that of its parents, so a part switched on under a hidden
  // icon still counts as shown.
  static bool Shown(const std::shared_ptr<platform::engine::Component>& part) { return part->gameObject().activeSelf(); }

  std::shared_ptr<ListPictures> pictures = std::make_shared<ListPictures>();
  std::shared_ptr<Lures> lures = std::make_shared<Lures>();
  std::shared_ptr<Rods> rods = std::make_shared<Rods>();
  std::shared_ptr<CardItems> cardItems = std::make_shared<CardItems>();
  std::shared_ptr<RarityColors> colors = std::make_shared<RarityColors>();
};

TEST_F(QuestEventViews, OfEachKindOnlyTheLatestLoadIsPutOnTheImageAndAFailedOneChangesNothing) {
  auto object = platform::engine::GameObject::Create("image");
  auto image = object->AddComponent<platform::ui::Image>();
  auto async = object->AddComponent<AsyncImage>();
  pa::TaskCompletionSource<SpritePtr> first, second, failing;
  pa::TaskCompletionSource<std::shared_ptr<platform::engine::Material>> material;
  auto firstSet = async->SetSpriteAsync(first.Task());
  // A request becomes the latest when it is made, not when its picture arrives. From here on the
  // first load can still finish, but its sprite is no longer wanted.
  auto secondSet = async->SetSpriteAsync(second.Task());
  // The material is guarded apart: a later sprite does not drop it.
  auto materialSet = async->SetMaterialAsync(material.Task());
  auto failingSet = async->SetSpriteAsync(failing.Task());
  // The failure reaches the caller through the returned task and leaves the image as it was, here
  // without a sprite.
  failing.TrySetException(std::make_exception_ptr(platform::InvalidOperationException("gone")));
  EXPECT_TRUE(failingSet.IsFaulted());
  EXPECT_EQ(image->sprite(), nullptr);
  // The failed request was the latest: the two before it are dropped.
  second.TrySetResult(NamedSprite("second"));
  // Being overtaken is no error: both older tasks complete normally and their sprites are dropped.
  // The second does not get its place back because the request after it has failed.
  first.TrySetResult(NamedSprite("first"));
  EXPECT_TRUE(firstSet.IsCompletedSuccessfully());
  EXPECT_TRUE(secondSet.IsCompletedSuccessfully());
  EXPECT_EQ(image->sprite(), nullptr);

  auto third = pa::TaskCompletionSource<SpritePtr>();
  auto fourth = pa::TaskCompletionSource<SpritePtr>();
  async->SetSpriteAsync(third.Task()).Forget();
  async->SetSpriteAsync(fourth.Task()).Forget();
  // Answered in reverse: the fourth goes on the image, and the third, arriving later, is dropped.
  // If the last arrival won, the older picture would end on top.
  fourth.TrySetResult(NamedSprite("fourth"));
  third.TrySetResult(NamedSprite("third"));
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name(), "fourth");
  auto shown = std::make_shared<platform::engine::Material>("shown");
  // Three sprite requests have been made since the material's own, and it still lands.
  material.TrySetResult(shown);
  EXPECT_EQ(image->material, shown);

  auto broken = pa::TaskCompletionSource<SpritePtr>();
  auto brokenSet = async->SetSpriteAsync(broken.Task());
  // The same failure with a picture already in place: the fourth sprite stays instead of being
  // cleared.
  broken.TrySetException(std::make_exception_ptr(platform::InvalidOperationException("gone")));
  EXPECT_TRUE(brokenSet.IsFaulted());
  EXPECT_EQ(image->sprite()->name(), "fourth");
}

// One list of rewards and what the icon should make of it. cardId is compared in the lure and rod
// cases and sprite in the icon case; elsewhere they are fillers.
struct ContentCase {
  const char* name;
  std::vector<ItemValue> rewards;
  const char* shown;  // "lure", "rod", "part", "icon" or "none"
  int16_t cardId;
  const char* sprite;
};

class RewardIconContent : public QuestEventViews, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(RewardIconContent, TheFirstItemDecidesTheContentAndTheGlowFollowsTheRequest) {
  const auto& c = GetParam();
  auto icon = MakeIcon();
  // Both passes use the same icon, with the glow on first, so the second shows that a request
  // without glow switches off what the first had switched on.
  for (const bool glow : {true, false}) {
    auto set = icon->SetContent(c.rewards, glow);
    ASSERT_TRUE(set.IsCompletedSuccessfully()) << c.name;
    const std::string shown = c.shown;
    // Taken together, the four checks say that exactly one part is on, or none for the empty list.
    EXPECT_EQ(Shown(icon->_lureCard), shown == "lure");
    EXPECT_EQ(Shown(icon->_rodCard), shown == "rod");
    EXPECT_EQ(Shown(icon->_rodPartCard), shown == "part");
    EXPECT_EQ(Shown(icon->_icon), shown == "icon");
    EXPECT_EQ(Shown(icon->_glowAnimator), glow);
    EXPECT_EQ(icon->_shineObject->activeSelf(), glow);
    if (shown == "none") {
      // The inner try checks the message and throws again; without the rethrow EXPECT_THROW would
      // report that nothing was thrown.
      EXPECT_THROW(
          {
            try {
              icon->GetActiveContent();
            } catch (const platform::InvalidOperationException& e) {
              EXPECT_EQ(e.Message(), "There is no active content before you set it");
              throw;
            }
          },
          platform::InvalidOperationException);
      continue;
    }
    const auto content = icon->GetActiveContent();
    if (shown == "lure") {
      EXPECT_EQ(content, icon->_lureCard->RectTransform());
      EXPECT_EQ(icon->_lureCard->LureCardData()->ItemId, c.cardId);
      EXPECT_TRUE(icon->_lureCard->AllowAsyncIconDownload);
      // The glow takes the colour of the card's rarity, read from the card the icon ended up with
      // and not from the reward item.
      EXPECT_EQ(icon->_glowImage->color(), RarityColors::Of(icon->_lureCard->LureCardData()->RarityEnum));
    } else if (shown == "rod") {
      EXPECT_EQ(content, icon->_rodCard->RectTransform());
      // The id after the mapping in CardItems: for card item 20 this is 2, while a plain rod item
      // 5 keeps its 5.
      EXPECT_EQ(icon->_rodCard->RodCardData()->ItemId, c.cardId);
      EXPECT_EQ(icon->_glowImage->color(), RarityColors::Of(icon->_rodCard->RodCardData()->RarityEnum));
    } else if (shown == "part") {
      EXPECT_EQ(content, icon->_rodPartCard->RectTransform());
      EXPECT_EQ(icon->_rodPartCard->Data.CardType, ps::SimpleCardType::RodPart);
      // A rod part is shown by a simple card whose id is the encoded part. The expected id is
      // encoded from the first item, so taking the lure behind it in the list would fail here.
      EXPECT_EQ(icon->_rodPartCard->Data.CardId, ps::CardDataUtils::EncodeRodPart(c.rewards.front()));
      EXPECT_EQ(icon->_rodPartCard->Data.CardAmount, c.rewards.front().Value);
      // The amount, 25 in the rod part case, is handed to the card, but the card's own amount text
      // stays hidden.
      EXPECT_FALSE(icon->_rodPartCard->_amountText->gameObject().activeSelf());
    } else {
      EXPECT_EQ(content, icon->_icon->gameObject().GetComponent<platform::engine::RectTransform>());
      // The name tells that the provider got the whole list: for the two boosters it is 2x10,
      // where the first item alone would have given 1x10.
      EXPECT_EQ(icon->_icon->sprite()->name(), c.sprite);
    }
  }
}

// The lists with a second item of another type show that the first one decides: a card before
// boosters gives the lure card, a rod part before a lure gives the part card. Two boosters have no
// card of their own and share one picture.
INSTANTIATE_TEST_SUITE_P(
    QuestEventViews, RewardIconContent,
    ::testing::Values(ContentCase{"CardOfALure", {Item(ItemType::Card, 7, 3), Item(ItemType::Boosters, 1)}, "lure", 7, ""},
                      ContentCase{"CardOfARod", {Item(ItemType::Card, 20)}, "rod", 2, ""},
                      ContentCase{"Rod", {Item(ItemType::Rod, 5)}, "rod", 5, ""},
                      ContentCase{"Lure", {Item(ItemType::Lure, 9)}, "lure", 9, ""},
                      ContentCase{"HeadedByARodPart", {Item(ItemType::PoleRodPart, 4, 25), Item(ItemType::Lure, 9)}, "part", 0, ""},
                      ContentCase{"TwoBoosters", {Item(ItemType::Boosters, 1, 2), Item(ItemType::Boosters, 3, 1)}, "icon", 0, "2x10"},
                      ContentCase{"Empty", {}, "none", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestEventViews, ARefusedListFaultsWithTheIconShownItsSpriteKeptNoContentAndNoGlow) {
  auto icon = MakeIcon();
  // Leaves a sprite named 1x10 behind, so that the refused list below has something to keep.
  ASSERT_TRUE(icon->SetContent({Item(ItemType::Boosters, 1)}, true).IsCompletedSuccessfully());
  // A list headed by a fish is refused by ListPictures, and SetContent returns a faulted task
  // instead of throwing. The icon part stays on with the old picture, the glow is off although it
  // was asked for, and without active content no claim can start from it.
  auto set = icon->SetContent({Item(ItemType::Fish, 1)}, true);
  EXPECT_TRUE(set.IsFaulted());
  EXPECT_TRUE(Shown(icon->_icon));
  EXPECT_EQ(icon->_icon->sprite()->name(), "1x10");
  EXPECT_FALSE(Shown(icon->_glowAnimator));
  EXPECT_THROW(icon->GetActiveContent(), platform::InvalidOperationException);
  // A disabled icon forgets its content.
  ASSERT_TRUE(icon->SetContent({Item(ItemType::Lure, 9)}, true).IsCompletedSuccessfully());
  // Disabling the icon turns off the lure card's own flag too, not just its visibility through the
  // parent. An icon that is enabled again therefore has to be given its content anew.
  icon->gameObject().SetActive(false);
  EXPECT_FALSE(Shown(icon->_lureCard));
  EXPECT_THROW(icon->GetActiveContent(), platform::InvalidOperationException);
}

// The rewards in event order Claimed, Opened, Closed at 100, 300 and 900,
// keyed 1 to 5, and 350 points with open quests.
class ClaimPopup : public QuestEventViews {
 protected:
  std::shared_ptr<QuestEventClaimView> MakePopup(size_t slots) {
    auto view = BuildQuestEventClaimLayout(nullptr, slots);
    // The slots' icons are given their fakes one by one. A test may call Construct again on a
    // single icon, which is how one slot gets a picture provider that waits.
    for (const auto& slot : view->_claimRewards) slot->_rewardIcon->Construct(pictures, lures, rods, cardItems, colors);
    return view;
  }
  static QuestEventRewardDataPtr Reward(int16_t key, int32_t points, RewardStatus status, bool isFinal = false,
                                        std::vector<ItemValue> items = {Item(ItemType::Boosters, 1)}) {
    // Read before items is moved from: the order in which the arguments below are evaluated is not
    // fixed, so reading it there could find an empty list. The list must hold at least one item.
    const bool isCard = items.front().Type == ItemType::Card;
    return std::make_shared<QuestEventRewardData>(key, uint8_t{1}, isFinal, points, std::move(items), status, false, isCard, false);
  }
  static std::vector<int16_t> Keys(const std::vector<QuestEventRewardDataPtr>& rewards) {
    std::vector<int16_t> keys;
    for (const auto& reward : rewards) keys.push_back(reward->Key());
    return keys;
  }
  QuestEventDataPtr Event(std::vector<QuestEventRewardDataPtr> rewards) const {
    using Orvendal::Common::CustomDate;
    // The event's 350 points come from this one quest, which is opened and not yet claimed. They
    // put the closed rewards at 100 and 300 within reach and leave the one at 900 out.
    std::vector<QuestDataPtr> quests = {std::make_shared<QuestData>(int16_t{1}, ChapterIndexQuestIndex{1, 0},
                                                                    QuestConditionType::CatchXFishInPVE, "", 350,
                                                                    RewardStatus::Opened, 3.0f, 3, 0)};
    // The event began 60 seconds ago and ends in an hour, so it is running while the test does.
    return std::make_shared<QuestEventData>(
        uint8_t{1}, "Spring Run", QuestEventResourceIds{}, 0, 0, false, CustomDate::DateTimeFromSeconds(CustomDate::Now() - 60),
        CustomDate::DateTimeFromSeconds(CustomDate::Now() + 3600), std::move(rewards),
        std::vector<QuestEventChapterDataPtr>{
            std::make_shared<QuestEventChapterData>(EventIdChapterIndex{1, 1}, false, 0, std::move(quests), true)});
  }
  // A member made anew for each test, so a test may replace an entry, as the one for SetData does
  // with the last.
  std::vector<QuestEventRewardDataPtr> rewards = {Reward(1, 50, RewardStatus::Claimed), Reward(2, 60, RewardStatus::Opened),
                                                  Reward(3, 100, RewardStatus::Closed), Reward(4, 300, RewardStatus::Closed),
                                                  Reward(5, 900, RewardStatus::Closed, true)};
};

TEST_F(ClaimPopup, OpenedAndReachableRewardsShowTheLastAsManyAsThereAreSlots) {
  struct Case {
    size_t slots;
    std::vector<int16_t> shown;
  };
  // Key 1 is claimed and key 5 needs 900 of 350 points, which leaves 2 (opened) and 3 and 4
  // (closed, but reached at 100 and 300). Two slots drop the earliest and show 3 and 4; four slots
  // show the three and leave one over.
  for (const Case& c : {Case{3, {2, 3, 4}}, Case{2, {3, 4}}, Case{4, {2, 3, 4}}}) {
    auto view = MakePopup(c.slots);
    const auto toShow = view->GetRewardsToShow(rewards, 350);
    EXPECT_EQ(Keys(toShow), c.shown) << c.slots;
    ASSERT_TRUE(view->ShowRewards(toShow).IsCompletedSuccessfully());
    ASSERT_NE(view->ShownRewards(), nullptr);
    std::vector<int16_t> mapped;
    for (size_t i = 0; i < view->ShownRewards()->size(); ++i) {
      // Entry i belongs to slot i: the reward, and the rectangle of the content shown there. A
      // claim can therefore start from the picture the player sees.
      const auto& [reward, rect] = view->ShownRewards()->at(i);
      mapped.push_back(reward->Key());
      EXPECT_EQ(rect, view->_claimRewards[i]->GetActiveContent());
    }
    EXPECT_EQ(mapped, c.shown);
    // Slots without a reward are switched off: with four slots and three rewards that is slot 3.
    for (size_t i = 0; i < c.slots; ++i)
      EXPECT_EQ(view->_claimRewards[i]->gameObject().activeSelf(), i < c.shown.size()) << c.slots << " slot " << i;
  }
}

TEST_F(ClaimPopup, SetDataNamesTheEventTurnsTheLoaderOffAndAFinalCardGlowsOnce) {
  auto view = MakePopup(2);
  // Loading also locks the claim button. SetData has to undo both, or the popup would be filled
  // but could not be claimed.
  view->ShowLoading(true);
  EXPECT_FALSE(view->_claimAllButton->interactable());
  // Key 5 becomes an opened final card at 300 points. Keys 2, 3, 4 and 5 now qualify and the two
  // slots take the last two, so key 4 sits in slot 0 and key 5 in slot 1.
  rewards.back() = Reward(5, 300, RewardStatus::Opened, true, {Item(ItemType::Card, 7)});
  view->SetData(Event(rewards));
  EXPECT_EQ(view->_eventName->text(), "Spring Run");
  EXPECT_FALSE(view->_loadingButton->LoaderActive());
  EXPECT_TRUE(view->_claimAllButton->interactable());
  const auto& glowing = view->_claimRewards[1]->_rewardIcon;
  // Its item is card 7, which CardItems turns into lure 7.
  EXPECT_TRUE(Shown(glowing->_lureCard));
  // The final card gets the trigger a single time, although it passes through both the choice of
  // rewards and the fill of its slot. The plain reward in slot 0 gets none.
  EXPECT_EQ(glowing->_glowAnimator->TriggerHistory(), std::vector<std::string>{"Glow"});
  EXPECT_TRUE(view->_claimRewards[0]->_rewardIcon->_glowAnimator->TriggerHistory().empty());
}

TEST_F(ClaimPopup, TheShownRewardsStayUntilANewFillHasEnded) {
  auto view = MakePopup(2);
  // Null until a first fill has ended, so a caller has to check before reading the list.
  EXPECT_EQ(view->ShownRewards(), nullptr);
  ASSERT_TRUE(view->ShowRewards({rewards[1]}).IsCompletedSuccessfully());
  // Kept to compare by identity: an unfinished fill must not exchange the list.
  const auto before = view->ShownRewards();
  // A slot whose picture is still loading holds the fill.
  auto held = std::make_shared<pa::TaskCompletionSource<SpritePtr>>();
  // The completion source is shared between provider and test, so the test can answer it after the
  // popup has sent its request.
  class HeldPicture final : public da::MultipleItemSpriteProvider {
   public:
    explicit HeldPicture(std::shared_ptr<pa::TaskCompletionSource<SpritePtr>> held)
        : MultipleItemSpriteProvider(nullptr, nullptr, nullptr, nullptr), held_(std::move(held)) {}
    pa::Task<SpritePtr> GetAssetAsync(std::vector<da::ItemValue>) override { return held_->Task(); }

   private:
    std::shared_ptr<pa::TaskCompletionSource<SpritePtr>> held_;
  };
  // Slot 0 keeps the provider that answers at once, so the fill below stops halfway: one slot has
  // its picture and the other still waits.
  view->_claimRewards[1]->_rewardIcon->Construct(std::make_shared<HeldPicture>(held), lures, rods, cardItems, colors);
  auto fill = view->ShowRewards({rewards[2], rewards[3]});
  EXPECT_FALSE(fill.IsCompleted());
  // Publishing the new list now would pair reward 4 with content that does not exist yet. Until
  // the late picture arrives, callers go on seeing the old pair.
  EXPECT_EQ(view->ShownRewards(), before);
  held->TrySetResult(NamedSprite("late"));
  ASSERT_TRUE(fill.IsCompletedSuccessfully());
  EXPECT_EQ(Keys({view->ShownRewards()->at(0).first, view->ShownRewards()->at(1).first}), (std::vector<int16_t>{3, 4}));
}

TEST_F(ClaimPopup, AClaimClickBeforeTheContentExistsRaisesNothingAndWarnsOnce) {
  auto view = MakePopup(1);
  int claims = 0;
  view->ClaimAllClicked() += [&claims] { ++claims; };
  // The popup is built but not filled. The click looks for content, finds none, and turns the
  // failure into a warning instead of letting it out of Click.
  EXPECT_NO_THROW(view->_claimAllButton->Click());
  EXPECT_EQ(claims, 0);
  EXPECT_EQ(logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning),
            std::vector<std::string>{"[QuestEventClaimView] Claim-all click ignored: There is no active content before you set it"});
  ASSERT_TRUE(view->ShowRewards({rewards[1]}).IsCompletedSuccessfully());
  view->_claimAllButton->Click();
  EXPECT_EQ(claims, 1);
  // Still the one warning of the first click; the click that was accepted adds none.
  EXPECT_EQ(logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning).size(), 1u);
}

TEST_F(ClaimPopup, TheIconIsTheEventIconSpriteOfItsId) {
  auto view = MakePopup(1);
  auto eventPictures = std::make_shared<HeldEventPictures>();
  // Loading the icon does without the first dependency, so null will do here.
  view->Construct(nullptr, eventPictures);
  auto set = view->SetIconAsync("spring_icon");
  // The id is passed on unchanged, and the request has gone out before the returned task is
  // finished.
  EXPECT_EQ(eventPictures->requested, std::vector<std::string>{"spring_icon"});
  eventPictures->held[0].TrySetResult(NamedSprite("spring_icon"));
  ASSERT_TRUE(set.IsCompletedSuccessfully());
  EXPECT_EQ(view->_iconImage->Image()->sprite()->name(), "spring_icon");
}

// The main screen's button, frames of a quarter second with the game clock.
class QuestEventsButton : public QuestEventViews {
 protected:
  // Button and timer are injected apart: the button takes the event pictures, its timer the
  // localisation. Both exist by now, since the members are initialised before this body runs.
  QuestEventsButton() {
    button->Construct(eventPictures);
    button->_timer->Construct(localisation);
  }
  static platform::DateTime Now() { return Quellbay::Utils::CustomDateTimeUtils::Now(); }
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) {
      // A quarter second in whole ticks, so sixteen frames add up to exactly four seconds. The
      // clock moves before the engine, so a frame sees its own time.
      clock->Advance(platform::TimeSpan{platform::TimeSpan::TicksPerSecond / 4});
      engine.Step(1, 0.25f);
    }
  }
  int Glows() const {
    int glows = 0;
    // The comparison adds 1 for a trigger of that name and 0 for another, so other triggers do not
    // disturb the count.
    for (const auto& trigger : button->_animator->TriggerHistory()) glows += trigger == "BannerGlow";
    return glows;
  }
  std::string Countdown() const { return button->_timer->_timerText->text(); }

  // The order of declaration matters: the clock has to exist before the scope that installs it,
  // and both come before the button is built.
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 3, 4, 10, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  platform::storage::ScopedPreferences scopedPreferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  std::shared_ptr<HeldEventPictures> eventPictures = std::make_shared<HeldEventPictures>();
  std::shared_ptr<QuestEventsButtonView> button = BuildQuestEventsButtonLayout(nullptr);
};

TEST_F(QuestEventsButton, TheCountdownRunsOnlyWhileTheTimerAndTheAnchorShowAndStopsAtZero) {
  button->UpdateTimeLeft(Now() + platform::TimeSpan::FromSeconds(90), "Ends in ");
  EXPECT_EQ(button->_timerPrefix->text(), "Ends in ");
  // The prefix was written at once, but the time left waits for a tick, and the timer is not
  // enabled yet, so this tick leaves it empty.
  button->Tick();
  EXPECT_EQ(Countdown(), "");
  button->EnableTimer();
  EXPECT_TRUE(button->_timer->gameObject().activeSelf());
  button->Tick();
  // Kept as a reference. The test does not move the clock, so drawing 90 seconds again later would
  // give this same text.
  const std::string ninety = Countdown();
  EXPECT_NE(ninety, "");
  // The timer is still enabled, but its anchor is hidden: the new finish time is taken in and not
  // drawn.
  button->Rect()->gameObject().SetActive(false);
  button->UpdateTimeLeft(Now() - platform::TimeSpan::FromSeconds(30), "Ended ");
  button->Tick();
  EXPECT_EQ(Countdown(), ninety);
  button->Rect()->gameObject().SetActive(true);
  // With the anchor back, the tick draws the finish set while it was hidden. That lies 30 seconds
  // in the past, and the result is held at zero; the track's timer, in contrast, counts on past
  // its finish.
  button->Tick();
  EXPECT_EQ(Countdown(), localisation->GetLocalisedTimeSpan(platform::TimeSpan{}, false, false, true, true));
  button->DisableTimer();
  EXPECT_FALSE(button->_timer->gameObject().activeSelf());
  // Drawn, this would give the same text as ninety. That the text differs shows that a disabled
  // timer keeps what it had, the zero from before.
  button->UpdateTimeLeft(Now() + platform::TimeSpan::FromSeconds(90), "");
  button->Tick();
  EXPECT_NE(Countdown(), ninety);
}

TEST_F(QuestEventsButton, TheGlowFiresEveryIntervalWhileActiveAndAtOnceAfterALongPause) {
  button->SetAnimationActive(true);
  // Sixteen quarter seconds make four, and the first glow comes one frame after that. The next
  // follows sixteen frames later, so the interval itself is four seconds.
  Frames(16);  // four seconds
  EXPECT_EQ(Glows(), 0);
  Frames(1);
  EXPECT_EQ(Glows(), 1);
  Frames(16);
  EXPECT_EQ(Glows(), 2);
  Frames(8);
  // Switched off two seconds into the next wait. Ten seconds pass without a glow, but they still
  // count as time since the last one.
  button->SetAnimationActive(false);
  Frames(40);
  EXPECT_EQ(Glows(), 2);
  button->SetAnimationActive(true);
  // 12.25 seconds have gone by since the last glow, more than the interval of four, so the first
  // frame fires instead of beginning a new wait.
  Frames(1);
  EXPECT_EQ(Glows(), 3);
}

TEST_F(QuestEventsButton, APressRaisesClickedAndTheFlagsFollowTheSetters) {
  int clicks = 0;
  button->Clicked() += [&clicks] { ++clicks; };
  button->_button->Click();
  EXPECT_EQ(clicks, 1);
  // The starting state: no red dot, and the button visible. Each flag is then changed once through
  // its setter.
  EXPECT_FALSE(button->RedDotActive());
  button->ToggleRedDot(true);
  EXPECT_TRUE(button->RedDotActive());
  EXPECT_TRUE(button->ButtonActive());
  button->SetVisible(false);
  EXPECT_FALSE(button->ButtonActive());
  button->SetTitle("Spring Run");
  EXPECT_EQ(button->_eventName->text(), "Spring Run");
  // The picture and the icon are the event's icon sprites, each image its own.
  auto image = button->SetImageAsync("bg");
  auto icon = button->SetIconAsync("icon");
  EXPECT_EQ(eventPictures->requested, (std::vector<std::string>{"bg", "icon"}));
  // Answered in the reverse order of the requests: held[1] is the icon. If both images shared one
  // guard, the background, which was requested first, would count as overtaken and be dropped.
  eventPictures->held[1].TrySetResult(NamedSprite("icon"));
  eventPictures->held[0].TrySetResult(NamedSprite("bg"));
  EXPECT_EQ(button->_eventBackground->Image()->sprite()->name(), "bg");
  EXPECT_EQ(button->_eventIcon->Image()->sprite()->name(), "icon");
}

}  // namespace
}  // namespace game::features::quest_events
