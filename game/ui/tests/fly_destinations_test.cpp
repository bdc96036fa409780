// Where flights land, and the lure card clone that flies in a card's place.
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "game/ui/flying_items/fly_destinations.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/di/memory_pool.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace enums = ::Common::Base::Types::Enums;
using ::Common::Base::Types::Structs::ItemTypeItemId;

// Every destination a rect of its own, named for the test's messages.
class Targets final : public IResourceGroupFlyTargets,
                      public IBoosterSlotFlyTargets,
                      public ILuresButtonFlyTarget,
                      public IRodSelectorFlyTarget,
                      public IDuelScoresFlyTargets {
 public:
  engine::RectTransform* SoftCurrencyIcon() const override { return Rect("soft"); }
  engine::RectTransform* HardCurrencyIcon() const override { return Rect("hard"); }
  engine::RectTransform* PlayerInfoRect() const override { return Rect("player info"); }
  // The slot name is built from the booster's enum text, so the row that passes booster id 3 and
  // expects "slot Speed" checks the id-to-enum conversion as well as the choice of panel.
  engine::RectTransform* GetSlotRect(enums::BoosterTypeEnum booster) const override {
    return Rect("slot " + ::Orvendal::EnumToString(booster));
  }
  engine::RectTransform* LuresButtonRect() const override { return Rect("lures button"); }
  engine::RectTransform* FloatingChild() const override { return Rect("rod selector"); }
  engine::RectTransform* GetElementTransform(const UncommonItemTypeItemId& item) const override {
    // Only the two score ids have a rect. Any other id falls through to the throw, which carries
    // no text of its own; the Points row with id 0 ends there and so expects no particular
    // message.
    if (item.ItemId == static_cast<int16_t>(PointsItemType::Opponent)) return Rect("opponent score");
    if (item.ItemId == static_cast<int16_t>(PointsItemType::Player)) return Rect("player score");
    throw platform::NotImplementedException();
  }
  // Turns a returned rect back into its name by pointer identity, so a match proves the very same
  // object came back. A null rect, or one not made here, reads as "?" and shows up as a mismatch
  // in the table test.
  std::string NameOf(engine::RectTransform* rect) const {
    for (const auto& [name, object] : _objects)
      if (object->GetComponent<engine::RectTransform>().get() == rect) return name;
    return "?";
  }

 private:
  // Creates the object on first request and hands out the same rect for that name afterwards.
  // Names that differ give rects that differ, which is what lets NameOf tell them apart.
  engine::RectTransform* Rect(const std::string& name) const {
    auto& object = _objects[name];
    if (!object) {
      object = engine::GameObject::Create(name);
      object->AddComponent<engine::RectTransform>();
    }
    return object->GetComponent<engine::RectTransform>().get();
  }
  // Owns the objects, so the raw rect pointers handed out stay valid while the Targets instance
  // lives. It is mutable because the const getters fill it on demand.
  mutable std::map<std::string, std::shared_ptr<engine::GameObject>> _objects;
};

class Destinations : public testing::UiTest {
 protected:
  // Runs one lookup the way a flight asks for it: destination and boxed item go into the data
  // object, the provider picks a rect, and the rect is reported by name. What the provider throws
  // passes straight through to the caller, which the refusal test depends on.
  std::string Get(UiElementDestination destination, std::any item) {
    FlyingElementUiDestinationData data;
    data.SetDestinationUiElementId(destination);
    data.SetItemType(std::make_shared<FlyingElementType>(std::move(item)));
    return targets->NameOf(provider.Get(data));
  }
  static ItemTypeItemId Item(enums::ItemType type, int16_t id) { return {type, id}; }
  static ItemTypeItemId Currency(enums::CurrencyItemType id) { return Item(enums::ItemType::Currency, static_cast<int16_t>(id)); }

  std::shared_ptr<Targets> targets = std::make_shared<Targets>();
  // One Targets object plays all five roles, one constructor argument for each interface. The
  // provider must stay declared after `targets`, because members are initialised in declaration
  // order and this initialiser copies that pointer.
  UiElementTransformProvider provider{targets, targets, targets, targets, targets};
};

TEST_F(Destinations, EachItemFliesToTheElementThatStandsForIt) {
  using D = UiElementDestination;
  using C = enums::CurrencyItemType;
  struct Row {
    D destination;
    std::any item;
    std::string target;
  };
  // Hard currency and experience have rects of their own, while the other four currencies listed
  // share the soft icon. The lure and rod rows pass an empty std::any: those destinations are
  // served without an item, so reading one there would break these rows.
  const std::vector<Row> rows{
      {D::ResourceGroup, Currency(C::Soft), "soft"},
      {D::ResourceGroup, Currency(C::Pearl), "soft"},
      {D::ResourceGroup, Currency(C::QuestPoints), "soft"},
      {D::ResourceGroup, Currency(C::Ad), "soft"},
      {D::ResourceGroup, Currency(C::Hard), "hard"},
      {D::ResourceGroup, Item(enums::ItemType::Personal, static_cast<int16_t>(enums::PersonalItemType::Experience)), "player info"},
      {D::BoosterPanel, Item(enums::ItemType::Boosters, 3), "slot Speed"},
      {D::LureButton, std::any(), "lures button"},
      {D::RodsButton, std::any(), "rod selector"},
      {D::DuelCentralScoresView, UncommonItemTypeItemId{UncommonItemType::Points, static_cast<int16_t>(PointsItemType::Opponent)},
       "opponent score"},
  };
  for (const auto& row : rows) EXPECT_EQ(Get(row.destination, row.item), row.target) << row.target;
}

// Two kinds of refusal are kept apart: NotImplementedException for an item or destination that has
// no rect, and InvalidCastException for an item of the wrong identity type.
TEST_F(Destinations, WhatCannotBeServedFailsForThatFlight) {
  using D = UiElementDestination;
  struct Row {
    D destination;
    std::any item;
    std::string message;  // empty: the default text
  };
  // Where a message is given it names the refused value itself: the id for a Personal item
  // (Level), but the type for a booster panel or score request (Lure, None).
  const std::vector<Row> rows{
      {D::ResourceGroup, Item(enums::ItemType::Personal, static_cast<int16_t>(enums::PersonalItemType::Level)), "No rect for Level"},
      {D::ResourceGroup, Item(enums::ItemType::Lure, 1), ""},
      {D::BoosterPanel, Item(enums::ItemType::Lure, 1), "No rect for Lure"},
      {D::DuelCentralScoresView, UncommonItemTypeItemId{UncommonItemType::Points, 0}, ""},
      {D::DuelCentralScoresView, UncommonItemTypeItemId{UncommonItemType::None, 1}, "No rect for None"},
      {D::Any, Item(enums::ItemType::Lure, 1), ""},
      {D::Unsupported, Item(enums::ItemType::Lure, 1), ""},
  };
  for (const auto& row : rows) {
    try {
      Get(row.destination, row.item);
      // ADD_FAILURE does not leave the test, so the remaining rows are still tried after one was
      // wrongly served.
      ADD_FAILURE() << "served " << ::Orvendal::EnumToString(row.destination);
    } catch (const platform::NotImplementedException& error) {
      if (!row.message.empty()) {
        EXPECT_EQ(std::string(error.what()), row.message);
      }
    }
  }
  // The resource group and the booster panel unpack an ItemTypeItemId, the duel scores an
  // UncommonItemTypeItemId. Handing each the other's type must fail as a bad cast and not as a
  // missing rect.
  EXPECT_THROW(Get(D::ResourceGroup, UncommonItemTypeItemId{UncommonItemType::Points, 1}), platform::InvalidCastException);
  EXPECT_THROW(Get(D::BoosterPanel, UncommonItemTypeItemId{UncommonItemType::Points, 1}), platform::InvalidCastException);
  EXPECT_THROW(Get(D::DuelCentralScoresView, Currency(enums::CurrencyItemType::Soft)), platform::InvalidCastException);
}

// A toy card view and its pool.
struct ToyCardData {
  int Id = 0;
};
// Derives from nothing but Component, so CloneCardParameters can reach it only through the member
// names it shares with real cards: SetData, BaseCardData and RectTransform. Renaming one of them
// here breaks the build of the clone test.
class ToyCardView : public engine::Component {
 public:
  void SetData(const ToyCardData& data) { Data = data; }
  const ToyCardData& BaseCardData() const { return Data; }
  std::shared_ptr<engine::RectTransform> RectTransform() const { return GetComponent<engine::RectTransform>(); }
  ToyCardData Data;
};
// The rect is added before the view because the view's RectTransform() looks it up on the same
// object. A null parent gives a root object.
std::shared_ptr<ToyCardView> MakeCard(const std::string& name, engine::Transform* parent) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  return object->AddComponent<ToyCardView>();
}

class Clones : public testing::UiTest {};

// The source's parent panel is 300 x 400 and the clone is 150 x 100, so the scale that makes the
// clone fill the panel is 300 / 150 = 2 by 400 / 100 = 4, with z set to 0.
TEST_F(Clones, TheCloneSitsAndLooksLikeTheSourceWithAFlatZScale) {
  auto panel = engine::GameObject::Create("panel");
  auto panelRect = panel->AddComponent<engine::RectTransform>();
  panelRect->SetSizeDelta({300, 400});
  panelRect->SetPosition({50, 60, 0});
  auto source = MakeCard("source", panelRect.get());
  source->RectTransform()->SetPosition({10, 20, 0});
  source->RectTransform()->SetRotation(engine::Quaternion::Euler({0, 0, 30}));
  source->RectTransform()->SetPivot({0.2f, 0.7f});
  source->SetData({42});
  auto overlay = engine::GameObject::Create("overlay");
  auto overlayRect = overlay->AddComponent<engine::RectTransform>();
  // The overlay is moved off the origin on purpose. If the clone took the source's position as a
  // local one, it would end at (-90, 25) instead of the expected (10, 20).
  overlayRect->SetPosition({-100, 5, 0});
  auto clone = MakeCard("clone", nullptr);
  // The clone needs its own size before the call, since the scale is the panel's size divided by
  // this one.
  clone->RectTransform()->SetSizeDelta({150, 100});

  LureCardToLureButtonFlyMechanics::CloneCardParameters(*source, *clone, overlayRect.get());

  const auto& rect = *clone->RectTransform();
  EXPECT_EQ(rect.parent(), overlayRect.get());
  EXPECT_EQ(clone->Data.Id, 42);
  const auto position = rect.position();
  EXPECT_NEAR(position.x, 10, 1e-3);
  EXPECT_NEAR(position.y, 20, 1e-3);
  const auto angles = rect.eulerAngles();
  EXPECT_NEAR(angles.z, 30, 1e-2);
  EXPECT_EQ(rect.pivot(), (engine::Vector2{0.2f, 0.7f}));
  const auto scale = rect.localScale();
  EXPECT_FLOAT_EQ(scale.x, 2);
  EXPECT_FLOAT_EQ(scale.y, 4);
  EXPECT_EQ(scale.z, 0);
}

class ToyCardPool final : public platform::di::MemoryPool<ToyCardView> {};

// The wrapper is typed on the Component base while the pool holds ToyCardView, so this checks that
// a card lent through the base type finds its way back to the typed pool it came from.
TEST_F(Clones, ThePoolWrapperSpawnsAndReturnsThroughTheSamePool) {
  auto pool = std::make_shared<ToyCardPool>();
  pool->Configure({}, [] { return MakeCard("pooled", nullptr); });
  auto wrapper = LureCardToLureButtonFlyMechanics::MemoryPoolWrapper<engine::Component>::Create<ToyCardView>(pool);
  auto card = wrapper.Spawn();
  EXPECT_EQ(pool->NumActive(), 1u);
  wrapper.Despawn(card);
  EXPECT_EQ(pool->NumActive(), 0u);
  // One inactive card after the return shows that it was kept for reuse and not just dropped from
  // the active count.
  EXPECT_EQ(pool->NumInactive(), 1u);
}

}  // namespace
}  // namespace game::ui
