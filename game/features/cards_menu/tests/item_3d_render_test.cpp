// The cards menu's 3D item views: overlapping loads where only the newest
// model stays, the locked material and its revert, a hide during a load,
// failed loads, and the rods presenter's locked message.
#include "game/features/cards_menu/item3d/item_3d_render.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/tests/held_3d_renders.h"
#include "game/fishing/rod/game_rod.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/system/exceptions.h"
#include "platform/ui/render_pipeline.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;
namespace ps = game::player_state;
using platform::async::Task;
using platform::async::TaskCompletionSource;

std::shared_ptr<engine::Material> NewMaterial(const std::string& name) { return std::make_shared<engine::Material>(name); }

using testing::HeldLureRender;
using testing::HeldRodRender;

// Builds views and models by hand. Own and locked are two separate material objects, and comparing
// lists of shared pointers compares identity, so the tests see exactly which material sits in each
// slot.
class Item3dRenderTest : public ui::testing::UiTest {
 protected:
  template <class T>
  std::shared_ptr<T> MakeRender(const std::string& name) {
    // The view is assembled while inactive and woken last. The spinner starts hidden, so one seen
    // later was turned on by a load. Position holders such as _fishPosition are left to the tests
    // that check parenting.
    auto object = engine::GameObject::Create(name);
    object->SetActive(false);
    auto render = object->template AddComponent<T>();
    render->_loadingIndicator = object->template AddComponent<DelayedLoadingIndicator>();
    render->_loadingIndicator->_indicator = engine::GameObject::Create("Spinner", &object->transform());
    render->_loadingIndicator->_indicator->SetActive(false);
    render->_lockedMaterial = locked;
    object->SetActive(true);
    return render;
  }
  std::shared_ptr<fishing::FishController> Fish(int16_t id) { return testing::MakeFish(id, own); }
  // A rod with one renderer of two slots, registered with the materials controller through
  // SetRenderers.
  std::shared_ptr<engine::GameObject> Rod(int16_t id) {
    auto object = engine::GameObject::Create("Rod" + std::to_string(id));
    auto renderer = engine::GameObject::Create("Blank", &object->transform())->AddComponent<platform::ui::MeshRenderer>();
    renderer->materials = {own, own};
    object->AddComponent<fishing::RodMaterialsController>()->SetRenderers({renderer});
    // An offset other than zero, so that a test can see the load move the rod to the origin of its
    // holder.
    object->transform().SetLocalPosition({5, 5, 5});
    return object;
  }
  // The spinner appears only after a delay, so a running delay counts as on. Looking at the
  // spinner alone would miss an indicator that is still about to appear.
  bool IndicatorShownOrPending(const Base3dItemRender& render) const {
    return render._loadingIndicator->_indicator->activeSelf() || render._loadingIndicator->IsDelayRunning();
  }

  std::shared_ptr<engine::Material> own = NewMaterial("Own");
  std::shared_ptr<engine::Material> locked = NewMaterial("Locked");
};

// The lock state travels on the card, so the same id can be loaded first locked and then unlocked.
ps::LureCardPtr Lure(int16_t id, bool isLocked = false) {
  return ps::testing::MakeLureCard(id)->With([&](ps::LureCardData& card) { card.ItemLocked = isLocked; });
}
ps::RodCardPtr RodCard(int16_t id, bool isLocked = false) {
  return ps::testing::MakeRodCard(id)->With([&](ps::RodCardData& card) { card.ItemLocked = isLocked; });
}

TEST_F(Item3dRenderTest, OfThreeQuickSelectionsOnlyTheThirdModelStaysWhateverOrderTheyArriveIn) {
  // Each entry is an index into requests, in order of arrival. For example {1, 2, 0} delivers lure
  // 5, then 6, then 4. The newest model thus arrives last, first and in the middle.
  const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}};
  for (const auto& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    auto render = MakeRender<HeldLureRender>("Lure");
    render->_fishPosition = engine::SharedOf(engine::GameObject::Create("FishPosition", &render->transform())->transform());
    std::vector<Task<>> loads;
    for (const int16_t id : {4, 5, 6}) loads.push_back(render->Load(Lure(id), PresentationType::LureMenu));
    // A new selection neither waits for the earlier loads nor merges with them: each Load has
    // asked for its own model before any has arrived.
    ASSERT_EQ(render->requests.size(), 3u);
    std::vector<std::shared_ptr<fishing::FishController>> fish;
    std::vector<std::shared_ptr<engine::GameObject>> objects;
    for (const int16_t id : {4, 5, 6}) {
      fish.push_back(Fish(id));
      // The game objects are kept apart from the fish so that their destroyed state can be read
      // after the view has dropped them.
      objects.push_back(engine::SharedOf(fish.back()->gameObject()));
    }
    for (const int at : order) render->requests[static_cast<size_t>(at)].source.SetResult(fish[static_cast<size_t>(at)]);
    // A frame runs before the checks on destroyed objects. Here engine is the inherited fixture
    // member, while engine:: still names the namespace, because lookup before :: ignores
    // variables.
    engine.Step();
    // A load overtaken by a newer one still ends in success, so a caller awaiting it sees neither
    // a fault nor a cancellation.
    for (const auto& load : loads) EXPECT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_EQ(render->ShownModel(), objects[2]);
    EXPECT_EQ(render->ShownFish(), fish[2]);
    EXPECT_EQ(objects[2]->transform().parent(), render->_fishPosition.get());
    EXPECT_FALSE(objects[2]->IsDestroyed());
    EXPECT_TRUE(objects[0]->IsDestroyed());
    EXPECT_TRUE(objects[1]->IsDestroyed());
    EXPECT_FALSE(IndicatorShownOrPending(*render));
  }
}

// Unlike a rod, a lure takes the locked material during the load itself: no further call comes
// between SetResult and the first check.
TEST_F(Item3dRenderTest, ALockedLureIsDrawnWithTheLockedMaterialAndItsOwnReturnOnceUnlocked) {
  auto render = MakeRender<HeldLureRender>("Lure");
  auto first = render->Load(Lure(4, true), PresentationType::LureMenu);
  auto fish = Fish(4);
  render->requests.back().source.SetResult(fish);
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_EQ(fish->mesh->materials, (std::vector<std::shared_ptr<engine::Material>>(4, locked)));

  // The second load gets a new fish, so the list checked below is not a revert of the first one's.
  // The revert itself is tested afterwards by toggling SetLocked on this same fish.
  auto second = render->Load(Lure(4, false), PresentationType::LureMenu);
  auto again = Fish(4);
  render->requests.back().source.SetResult(again);
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(again->mesh->materials, (std::vector<std::shared_ptr<engine::Material>>(4, own)));
  // The same model, locked and then unlocked in place.
  render->SetLocked(true);
  render->SetLocked(false);
  EXPECT_EQ(again->mesh->materials, (std::vector<std::shared_ptr<engine::Material>>(4, own)));
}

TEST_F(Item3dRenderTest, ALockedRodTakesTheLockedMaterialOnlyWhenAskedAndGivesItBackWhenUnlocked) {
  auto render = MakeRender<HeldRodRender>("RodView");
  render->_rodPosition = engine::SharedOf(engine::GameObject::Create("RodPosition", &render->transform())->transform());
  auto load = render->Load(RodCard(7, true), PresentationType::None);
  auto rod = Rod(7);
  render->requests.back().source.SetResult(rod);
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  const auto renderer = rod->GetComponentInChildren<platform::ui::MeshRenderer>();
  EXPECT_EQ(renderer->materials, (std::vector<std::shared_ptr<engine::Material>>{own, own})) << "a load alone does not apply it";
  EXPECT_EQ(rod->transform().parent(), render->_rodPosition.get());
  // The rod arrived at (5, 5, 5), so zero here shows that the load resets the local position under
  // the holder.
  EXPECT_EQ(rod->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  render->UpdateMaterialDependingOnModel();
  EXPECT_EQ(renderer->materials, (std::vector<std::shared_ptr<engine::Material>>{locked, locked}));

  auto unlocked = render->Load(RodCard(7, false), PresentationType::None);
  auto again = Rod(7);
  render->requests.back().source.SetResult(again);
  // The same call that painted the locked rod must leave this one alone, because the card of the
  // latest load is unlocked.
  render->UpdateMaterialDependingOnModel();
  EXPECT_EQ(again->GetComponentInChildren<platform::ui::MeshRenderer>()->materials,
            (std::vector<std::shared_ptr<engine::Material>>{own, own}));
}

// Covers two moments of hiding: with a model on show, and with a load still open. In the second
// case the model arrives under a hidden view and is cleared away by the next load.
TEST_F(Item3dRenderTest, HidingWhileAModelLoadsDestroysTheShownOneAndTheLateOneWaitsForTheNextLoad) {
  auto render = MakeRender<HeldLureRender>("Lure");
  auto first = render->Load(Lure(4), PresentationType::LureMenu);
  render->requests.back().source.SetResult(Fish(4));
  // This reference keeps the object readable after the view has let go of it, so its destroyed
  // state can be checked a frame later.
  const auto shown = render->ShownModel();
  ASSERT_TRUE(shown);
  render->gameObject().SetActive(false);
  EXPECT_FALSE(render->ShownModel()) << "hiding removes the shown model at once";
  engine.Step();
  EXPECT_TRUE(shown->IsDestroyed());
  render->gameObject().SetActive(true);

  auto pending = render->Load(Lure(5), PresentationType::LureMenu);
  render->gameObject().SetActive(false);

  auto late = Fish(5);
  const auto lateObject = engine::SharedOf(late->gameObject());
  render->requests.back().source.SetResult(late);
  // Hiding does not cancel the load: the task still completes once the model arrives.
  ASSERT_TRUE(pending.IsCompletedSuccessfully());
  EXPECT_EQ(render->ShownModel(), lateObject) << "kept under the hidden view";
  render->gameObject().SetActive(true);
  // The leftover model goes as soon as a new load starts. Its destruction is checked before the
  // model for lure 6 has arrived.
  auto next = render->Load(Lure(6), PresentationType::LureMenu);
  engine.Step();
  EXPECT_TRUE(lateObject->IsDestroyed());
  // Settles the last request so that no load is left open when the test ends.
  render->requests.back().source.SetResult(Fish(6));
}

TEST_F(Item3dRenderTest, AFailedLoadTurnsTheIndicatorOffAndFaultsTheCallersTask) {
  auto render = MakeRender<HeldLureRender>("Lure");
  auto load = render->Load(Lure(4), PresentationType::LureMenu);
  // Checked before any frame has run, so the indicator may be either visible or still in its
  // delay.
  EXPECT_TRUE(IndicatorShownOrPending(*render));
  render->requests.back().source.SetException(std::make_exception_ptr(platform::InvalidOperationException("no template")));
  ASSERT_TRUE(load.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(load.Exception()), platform::InvalidOperationException);
  // Steps many frames so that a delay left running has time to bring up the spinner and be
  // noticed.
  engine.Step(60);
  EXPECT_FALSE(IndicatorShownOrPending(*render));
  EXPECT_FALSE(render->ShownModel());
}

TEST_F(Item3dRenderTest, ACardOfTheOtherKindOrNoCardFailsThatLoadOnly) {
  auto lures = MakeRender<HeldLureRender>("Lure");
  auto rods = MakeRender<HeldRodRender>("RodView");
  // The three loads start while this array is being initialised, before any result is checked. The
  // flag picks the expected exception: a card of the other kind gives InvalidCastException, a null
  // card ArgumentNullException.
  const struct {
    Task<> load;
    bool cast;
  } cases[] = {{lures->Load(RodCard(7), PresentationType::LureMenu), true},
               {rods->Load(Lure(4), PresentationType::None), true},
               {lures->Load(nullptr, PresentationType::LureMenu), false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(c.load.IsFaulted());
    if (c.cast)
      EXPECT_THROW(std::rethrow_exception(c.load.Exception()), platform::InvalidCastException);
    else
      EXPECT_THROW(std::rethrow_exception(c.load.Exception()), platform::ArgumentNullException);
  }
  // The lure view refused both cards before asking for a model, so CreateModel was never reached
  // and no indicator was left on.
  EXPECT_TRUE(lures->requests.empty());
  EXPECT_FALSE(IndicatorShownOrPending(*lures));
  auto next = lures->Load(Lure(4), PresentationType::LureMenu);
  lures->requests.back().source.SetResult(Fish(4));
  EXPECT_TRUE(next.IsCompletedSuccessfully()) << "the next load is not affected";
}

// Puts a presenter between the menu data and a rod view. The data is filled before Bind, so the
// tests start with a rod already selected.
class Rod3dPresenterTest : public Item3dRenderTest {
 protected:
  Rod3dPresenterTest() {
    render = MakeRender<HeldRodRender>("RodView");
    render->_lockedMessage = engine::GameObject::Create("Locked", &render->transform())->AddComponent<engine::RectTransform>();
    render->_lockedMessage->gameObject().SetActive(false);
    // Index 1 holds rod 2, the locked one. Index and card are then both set to it, because the
    // presenter is given them as separate properties.
    data->MutableCards().SetValue({RodCard(1), RodCard(2, true)});
    vData->SelectedItemIndex().SetValue(1);
    vData->SelectedItemData().SetValue(data->Cards().Value()[1]);
  }
  // Disposes the presenter in the destructor body, while the view and both data objects still
  // exist.
  ~Rod3dPresenterTest() override { presenter.Dispose(); }
  void Bind() { static_cast<ui::IPresenter&>(presenter).SetView(render->AsPopup()); }
  bool LockedMessageShown() const { return render->_lockedMessage->gameObject().activeSelf(); }

  std::shared_ptr<HeldRodRender> render;
  std::shared_ptr<RodsMenuData> data = std::make_shared<RodsMenuData>();
  std::shared_ptr<RodsMenuVData> vData = std::make_shared<RodsMenuVData>();
  // Declared after vData and data because its initialiser uses them, and members are built in
  // declaration order. It has no view until Bind.
  Rod3dItemPresenter presenter{vData, data};
};

TEST_F(Rod3dPresenterTest, TheSelectedRodLoadsAtOnceAndALockedOneShowsItsMessageOnlyInHiddenMode) {
  Bind();
  ASSERT_EQ(render->requests.size(), 1u);
  EXPECT_EQ(render->requests.back().itemId, 2);
  auto rod = Rod(2);
  render->requests.back().source.SetResult(rod);
  // A load alone leaves a rod's own materials in place, so the locked ones seen here were asked
  // for by the presenter.
  EXPECT_EQ(rod->GetComponentInChildren<platform::ui::MeshRenderer>()->materials,
            (std::vector<std::shared_ptr<engine::Material>>{locked, locked}));
  EXPECT_FALSE(LockedMessageShown());
  // The message needs both a locked rod and hidden mode, so it follows this flag on and off while
  // the selection stays the same.
  vData->HiddenModeActive().SetValue(true);
  EXPECT_TRUE(LockedMessageShown());
  vData->HiddenModeActive().SetValue(false);
  EXPECT_FALSE(LockedMessageShown());

  // Hidden mode stays on while the selection moves to rod 1, which leaves the card's lock as the
  // only reason for the message to be hidden.
  vData->HiddenModeActive().SetValue(true);
  vData->SelectedItemIndex().SetValue(0);
  vData->SelectedItemData().SetValue(data->Cards().Value()[0]);
  render->requests.back().source.SetResult(Rod(1));
  EXPECT_FALSE(LockedMessageShown()) << "an owned rod in hidden mode";
}

}  // namespace
}  // namespace game::features::cards_menu
