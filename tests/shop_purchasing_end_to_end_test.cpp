// Purchasing against the local server: the shop service over the real
// request pipeline and the player's inventory, on the small shop store.
// What the server charges and grants is what the client's inventory holds;
// a refusal changes neither; a reply lost on the way is never charged twice.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/features/shop/purchases_storage_provider.h"
#include "game/features/shop/shop_service.h"
#include "game/networking/shop_networking.h"
#include "game/player_state/shop_items.h"
#include "libs/protocol_client/operation_exception.h"
#include "shared_model/protocol/custom_error_code.h"
#include "tests/chests_end_to_end_fixture.h"

namespace EndToEnd {
namespace {

namespace FS = game::features::shop;
using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;
using ErrorCode = ::Common::Protocol::CustomErrorCode;

// Puts a shop service on top of the chests fixture and counts its two events apart, so a test can
// tell a purchase from a claim. Balances are read from the client's inventory and compared with a
// value taken earlier, so the starting amounts do not matter.
class ShopPurchasing : public ChestsEndToEnd {
 protected:
  // The handlers capture this fixture, so they are disposed while the shop still exists; the shop
  // then goes before the base takes down what it was built on.
  void TearDown() override {
    for (const auto& s : subscriptions_) s->Dispose();
    shop_.reset();
    ChestsEndToEnd::TearDown();
  }

  // Each test calls this first, since shop_ is null until then.
  void BeginShop() {
    Begin(LocalServerTesting::ShopTables());
    shop_ = std::make_shared<FS::ShopService>(std::make_shared<FS::PurchasesStorageProvider>(),
                                              std::make_shared<game::networking::ShopNetworking>(network_));
    subscriptions_.push_back(shop_->ShopItemBought.Add([this](const auto&) { ++bought_; }));
    subscriptions_.push_back(shop_->ShopItemPurchased.Add([this](const auto&) { ++claimed_; }));
  }
  static std::shared_ptr<PS::ShopItemModel> Item(ShopItemType category, int16_t id) {
    auto item = std::make_shared<PS::ShopItemModel>();
    item->Category = category;
    item->Id = id;
    return item;
  }
  int32_t Soft() const { return inventory_->GetInventoryAmount(Enums::Currency, 1); }
  int32_t Hard() const { return inventory_->GetInventoryAmount(Enums::Currency, 2); }
  // The error code of a purchase that failed; none when it succeeded.
  std::optional<int16_t> CodeOf(platform::async::Task<> task) {
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] { return task.IsCompleted(); }));
    try {
      // Result throws the task's failure again. An exception of another type is not caught here
      // and fails the test.
      task.Result();
    } catch (const OperationException& e) {
      // A failure without a code becomes -1, so it cannot be mistaken for success, which is
      // nullopt.
      return e.ErrorCode().value_or(-1);
    }
    return std::nullopt;
  }
  static int16_t Code(ErrorCode code) { return static_cast<int16_t>(code); }

  std::shared_ptr<FS::ShopService> shop_;
  std::vector<platform::DisposablePtr> subscriptions_;
  int bought_ = 0;
  int claimed_ = 0;
};

TEST_F(ShopPurchasing, ABoosterBoughtTwiceInARowIsChargedAndGrantedTwice) {
  BeginShop();
  const int32_t soft = Soft();
  const auto item = Item(ShopItemType::Boosters, 1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(CodeOf(shop_->BuyItem(item)), std::nullopt) << i;
  // Two purchases at 20 each. The boosters below are an absolute total for both, not a difference.
  EXPECT_EQ(Soft(), soft - 40);
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Boosters, 1), 6);
  EXPECT_EQ(bought_, 2);
  EXPECT_EQ(claimed_, 0);
  EXPECT_EQ(Api().ReceivedCount(OpCode::UserShopItemBuy), 2);
}

TEST_F(ShopPurchasing, TheFreeOfferIsClaimedOnceAndAnnouncedAsAClaim) {
  BeginShop();
  const int32_t hard = Hard();
  EXPECT_EQ(CodeOf(shop_->ClaimFreeItem(Item(ShopItemType::Offers, 1))), std::nullopt);
  EXPECT_EQ(Hard(), hard + 7);
  EXPECT_EQ(claimed_, 1);
  EXPECT_EQ(bought_, 0);
  // A new item object is used, so the refusal does not come from anything kept on the first one.
  EXPECT_EQ(CodeOf(shop_->ClaimFreeItem(Item(ShopItemType::Offers, 1))), Code(ErrorCode::OfferIsNotAvailable))
      << "claimed once";
  EXPECT_EQ(Hard(), hard + 7);
  EXPECT_EQ(claimed_, 1);
}

TEST_F(ShopPurchasing, ALureOfferRecordsItsPayloadAndChargesItsRaritysPrice) {
  BeginShop();
  // Guards front() below against a missing or empty list.
  ASSERT_TRUE(startup_.LureOffers && !startup_.LureOffers->empty());
  const auto& offer = startup_.LureOffers->front();
  auto item = Item(ShopItemType::Lures, offer.Index);
  item->Payload = {ItemValue(Enums::Lure, offer.LureId, offer.LureCount)};
  const int32_t soft = Soft();
  EXPECT_EQ(CodeOf(shop_->BuyItem(item)), std::nullopt);
  EXPECT_EQ(item->PurchasedItems, item->Payload);
  EXPECT_EQ(Soft(), soft - 100);
  EXPECT_EQ(bought_, 1);
}

TEST_F(ShopPurchasing, ARefusalChangesNothingAndRaisesNothing) {
  BeginShop();
  // buysBefore is how many purchases must succeed before the refused one: the ad item is bought
  // twice, and the third try is past its limit.
  const struct {
    const char* name;
    ShopItemType category;
    int16_t id;
    int buysBefore;
    ErrorCode code;
  } cases[] = {
      {"short of hard currency", ShopItemType::Boosters, 3, 0, ErrorCode::CantSpendItem},
      {"an ad item past its limit", ShopItemType::Currencies, 1, 2,
       ErrorCode::ShopPurchasesQuantityIsLimitedForItem},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto item = Item(c.category, c.id);
    for (int i = 0; i < c.buysBefore; ++i) ASSERT_EQ(CodeOf(shop_->BuyItem(item)), std::nullopt);
    // Taken after the preparatory purchases, so any difference below would come from the refused
    // one alone.
    const int32_t soft = Soft(), hard = Hard();
    const int events = bought_;
    EXPECT_EQ(CodeOf(shop_->BuyItem(item)), Code(c.code));
    EXPECT_EQ(Soft(), soft);
    EXPECT_EQ(Hard(), hard);
    EXPECT_EQ(bought_, events);
    // The same item object went through the preparatory purchases, which may have filled
    // PurchasedItems, so it must be empty only when there were none.
    EXPECT_TRUE(item->PurchasedItems.empty() || c.buysBefore > 0);
  }
}

TEST_F(ShopPurchasing, APurchaseWhoseReplyIsLostIsSentAgainAndChargedOnce) {
  BeginShop();
  // Each round loses one reply at a different point, yet both must end alike: two requests
  // received, 20 charged and one event raised.
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut mid-reply" : "dropped before it is handled");
    const int32_t soft = Soft();
    const int received = Api().ReceivedCount(OpCode::UserShopItemBuy);
    const int events = bought_;
    if (cut)
      Api().CutReplies(OpCode::UserShopItemBuy, 1);
    else
      Api().DropReplies(OpCode::UserShopItemBuy, 1);
    auto task = shop_->BuyItem(Item(ShopItemType::Boosters, 1));
    // The player closes the popup the lost reply shows; the same request goes again.
    ASSERT_TRUE(TestNet::PumpFrames(engine_, [&] {
      // Pressed on every check, because the frame in which the popup appears is not known
      // beforehand.
      popups_.View().Press();
      return task.IsCompleted();
    }));
    EXPECT_NO_THROW(task.Result());
    EXPECT_EQ(Api().ReceivedCount(OpCode::UserShopItemBuy), received + 2);
    EXPECT_EQ(Soft(), soft - 20) << "charged once";
    EXPECT_EQ(bought_, events + 1);
  }
  // Two rounds with one grant each give the same 6 as two plain purchases in the first test; a
  // double grant would show here.
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Boosters, 1), 6);
}

}  // namespace
}  // namespace EndToEnd
