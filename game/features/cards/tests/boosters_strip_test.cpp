// The boosters strip shown over other screens: the amounts of the moment it
// was shown and the flights that land on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/cards/tests/booster_slots_fixture.h"

namespace game::features::cards::testing {
namespace {

class BoostersStripTest : public BoosterSlotsTest {
 protected:
  // Fills the view's fields by hand, then constructs the slots, the strip and the presenter in
  // that order. Both tests call Make before this, and the base fixture's sprites, localisation,
  // facade and service are taken as they stand at this point.
  void MakeStrip() {
    auto object = engine::GameObject::Create("Strip");
    object->AddComponent<engine::RectTransform>();
    strip = object->AddComponent<BoostersStatusView>();
    strip->_animator = object->AddComponent<platform::ui::Animator>();
    strip->_weight = MakeSlot("Weight", &object->transform());
    strip->_chances = MakeSlot("Chance", &object->transform());
    strip->_sonar = MakeSlot("Sonar", &object->transform());
    strip->_speed = MakeSlot("Speed", &object->transform());
    strip->_luck = MakeSlot("Luck", &object->transform());
    // The overlap test counts on a flight of 1 s; another duration moves both landings away from
    // its checks.
    strip->_animDuration = 1.0f;
    for (const auto& slot : {strip->_weight, strip->_chances, strip->_sonar, strip->_speed, strip->_luck})
      slot->Construct(sprites, localisation, facade);
    iconTemplate = engine::GameObject::Create("Icon")->AddComponent<platform::ui::Image>();
    iconTemplate->gameObject().AddComponent<engine::RectTransform>();
    pool = std::make_shared<BoosterIconPool>();
    // Each new icon is a clone of the one template and starts inactive. The lambda reads
    // iconTemplate through this, so the fixture has to outlive any growth of the pool.
    pool->Configure({0, 5, platform::di::PoolExpandMethods::OneAtATime}, [this] {
      auto copy = engine::Instantiate(*iconTemplate);
      copy->gameObject().SetActive(false);
      return copy;
    });
    strip->Construct(sprites, pool);
    presenter = std::make_shared<BoostersStatusPresenter>(strip, service);
  }

  std::shared_ptr<BoostersStatusView> strip;
  std::shared_ptr<platform::ui::Image> iconTemplate;
  std::shared_ptr<BoosterIconPool> pool;
  std::shared_ptr<BoostersStatusPresenter> presenter;
};

TEST_F(BoostersStripTest, TheStripShowsTheAmountsOfTheMomentItWasShown) {
  Make({{ItemType::Boosters, 1, 2}});
  MakeStrip();
  strip->Show();
  EXPECT_TRUE(strip->_animator->GetBool("Shown"));
  EXPECT_EQ(strip->_weight->_amountText->text(), "2");
  // The amounts are read by Show, so a change made while the strip is open does not reach the
  // label until the next Show.
  SetAmount(1, 5);
  EXPECT_EQ(strip->_weight->_amountText->text(), "2") << "not updated while shown";

  // Hiding has two steps: the flag drops at once, but the object stays active until the end event
  // arrives, which the test raises itself.
  strip->Hide();
  EXPECT_FALSE(strip->_animator->GetBool("Shown"));
  EXPECT_TRUE(strip->IsAnimating()) << "the hide waits for its animation's end";
  strip->OnAnimationEvent(BoostersStatusView::HideAnimationEnd);
  EXPECT_FALSE(strip->IsAnimating());
  EXPECT_FALSE(strip->gameObject().activeSelf());
  strip->Show();
  EXPECT_EQ(strip->_weight->_amountText->text(), "5");
}

TEST_F(BoostersStripTest, OverlappingFlightsKeepTheAnimationFlagUntilTheLastLands) {
  Make({});
  MakeStrip();
  strip->Show();
  auto origin = engine::GameObject::Create("Reward")->AddComponent<engine::RectTransform>();
  strip->_speed->gameObject().GetComponent<engine::RectTransform>()->SetPosition({100, 50, 0});
  strip->ReceiveBoostersAnimationAsync(origin, Type::Speed).Forget();
  EXPECT_TRUE(strip->AnimInProgress());
  // The second flight starts at 0.1 s and lands at 1.6 s, the first at 1.5 s. The checks at 1.55 s
  // and 1.75 s therefore see one icon in flight and then none.
  Seconds(0.1f);
  strip->ReceiveBoostersAnimationAsync(origin, Type::Weight).Forget();
  // The first lands 0.5 s (wait) + 1 s (flight) after its start.
  Seconds(1.45f);
  EXPECT_EQ(pool->NumActive(), 1u);
  EXPECT_TRUE(strip->AnimInProgress()) << "the second icon is still flying";
  Seconds(0.2f);
  EXPECT_EQ(pool->NumActive(), 0u);
  EXPECT_FALSE(strip->AnimInProgress());
}

}  // namespace
}  // namespace game::features::cards::testing
