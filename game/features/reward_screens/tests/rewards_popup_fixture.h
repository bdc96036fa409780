/*
 * Assembles reward popups in code and turns what they show and send flying into short strings a
 * test can compare. MakeCard builds a single card, CardsFactory hands such cards to a popup with
 * pictures already loaded, and MakePopup wires the popup's own parts. After a popup has run,
 * ShownCards reads its visible cards and Flown reads the recorded flights.
 */
#pragma once
// The rewards popups built by hand: the currency, booster and level tables a
// test needs, cards with an icon and a count, a popup object with its list,
// claim button, loader and blur, and the flights recorded.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/reward_screens/rewards_popup/abstract_rewards_popup.h"
#include "game/features/reward_screens/rewards_popup/level_up_rewards_popup.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/testing/recording_flights.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/snapshot_capture_guard.h"
#include "platform/async/task.h"
#include "platform/di/factory.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/screen_snapshot.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens::testing {

namespace engine = platform::engine;
using services::balancing::testing::Rows;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using Card = ui::LevelUpRewardCardController;

// Every picture is there at once.
class ReadyItemSprites final : public ItemSpriteSource {
 public:
  // The result is set before the task is handed out, so a card never has to wait for its picture.
  // The sprite is named after the item, which lets a test tell pictures apart.
  platform::async::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(ItemTypeItemId key) override {
    platform::async::TaskCompletionSource<std::shared_ptr<engine::Sprite>> source;
    source.SetResult(std::make_shared<engine::Sprite>(key.ToString(), engine::Vector2{1, 1}));
    return source.Task();
  }
  void Dispose() override {}
};

// A null parent leaves the card at the top level. The icon sits on a child object while the count
// text sits on the card itself, so hiding the card's object hides both.
inline std::shared_ptr<Card> MakeCard(const std::string& name, engine::Transform* parent) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  auto card = object->AddComponent<Card>();
  auto icon = engine::GameObject::Create(name + " icon", &object->transform());
  icon->AddComponent<engine::RectTransform>();
  card->_icon = icon->AddComponent<platform::ui::Image>();
  card->_countText = object->AddComponent<platform::ui::Text>();
  return card;
}

// Cards are created without a parent, so placing them in the list is left to the popup. The item's
// text becomes the object's name.
class CardsFactory final : public RewardsPopupBase::CardFactory {
 public:
  std::shared_ptr<Card> Create(ItemTypeItemId item) override {
    auto card = MakeCard(item.ToString(), nullptr);
    card->Setup(sprites.GetAssetAsync(item), std::nullopt);
    return card;
  }
  ReadyItemSprites sprites;
};

class RewardsPopupTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    // Tables cover currencies 1 to 4, boosters 1 and 2, and levels 1 to 3. A test that uses
    // another id has to load its own rows.
    Load({{"CurrencyItemGSI", Rows({{"1", {}}, {"2", {}}, {"3", {}}, {"4", {}}})},
          {"BoosterGSI", Rows({{"1", {{"Name", {{"EN", "Heavy Bait"}}}}}, {"2", {{"Name", {{"EN", "Fast Reel"}}}}}})},
          {"UserLevelProgressionGSI", Rows({{"1", {{"ExperienceForNextLevel", 100}}},
                                            {"2", {{"ExperienceForNextLevel", 250}}},
                                            {"3", {{"ExperienceForNextLevel", 400}}}})}});
    balancing = Facade();
  }

  // The popup's editor-set parts under one object.
  template <class TPopup>
  std::shared_ptr<TPopup> MakePopup() {
    // Another call replaces root and snapshot, so these members describe the newest popup only.
    // The popup type must offer the fields assigned below.
    root = engine::GameObject::Create("Popup");
    root->AddComponent<engine::RectTransform>();
    auto popup = root->AddComponent<TPopup>();
    popup->_rewardsList = engine::GameObject::Create("Rewards", &root->transform());
    auto claim = engine::GameObject::Create("Claim", &root->transform());
    popup->_closeButton = claim->AddComponent<platform::ui::Button>();
    popup->_claimButtonLoader = claim->AddComponent<ui::WaitableLoaderButton>();
    // The loader and the popup share a single button, so a change the loader makes to it also
    // affects closing.
    popup->_claimButtonLoader->_button = popup->_closeButton;
    auto blur = engine::GameObject::Create("Blur", &root->transform());
    snapshot = blur->AddComponent<platform::ui::ScreenSnapshot>();
    popup->_blur = blur->AddComponent<ui::UIEffectSnapshotSafeCaptureFix>();
    // The blur and its snapshot are linked by hand, and the fixture keeps the snapshot so a test
    // can reach it directly.
    popup->_blur->_snapshot = snapshot;
    return popup;
  }

  // Gives one "item=count" string per active card, in the order Cards() yields them. Inactive
  // cards are skipped, so a card that exists but is hidden does not count as shown.
  std::vector<std::string> ShownCards(const RewardsPopupBase& popup) const {
    std::vector<std::string> shown;
    for (const auto& [item, card] : popup.Cards())
      if (card->gameObject().activeSelf()) shown.push_back(item.ToString() + "=" + card->_countText->text());
    return shown;
  }
  std::vector<std::string> Flown() const {
    std::vector<std::string> flown;
    for (const auto& flight : flights->flights) {
      // The pointer form of any_cast gives null instead of throwing when the data holds another
      // type. Such a flight, or one without an item type, is listed as "?" and still counts.
      const auto* item = flight.ItemType() ? std::any_cast<ItemTypeItemId>(&flight.ItemType()->Data()) : nullptr;
      // Reading the flights also checks that they use the popup's effect variant. A mismatch fails
      // the test but does not cut the list short.
      EXPECT_EQ(flight.EffectConfigVariant, services::balancing::FlyToResourceGroupEffectVariant::ProgressionPopup);
      flown.push_back(item ? item->ToString() : std::string("?"));
    }
    return flown;
  }

  engine::FrameDriver frames;
  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  std::shared_ptr<ui::testing::RecordingFlights> flights = std::make_shared<ui::testing::RecordingFlights>();
  std::shared_ptr<engine::GameObject> root;
  std::shared_ptr<platform::ui::ScreenSnapshot> snapshot;
};

}  // namespace game::features::reward_screens::testing
