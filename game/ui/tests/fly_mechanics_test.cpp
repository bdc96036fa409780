// The three flights as the scene's installer wires them: a chest into its
// slot, a card into the lures button, a tail of baked copies into a
// rectangle, and the facade over them.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/services/audio/audio_system.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/fly_mechanics_installer.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/flying_items/flying_item_runner.h"
#include "game/ui/flying_items/mesh_cloning_spawner.h"
#include "game/ui/flying_items/ui_flying_item_effect_asset_provider.h"
#include "game/ui/popup_manager.h"
#include "game/ui/testing/played_sounds.h"
#include "game/ui/testing/popup_test_support.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace di = platform::di;
using engine::Vector3;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using ::Common::Base::Types::Enums::ItemType;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

// Config times are given as multiples of one engine frame, so the tests can count flight progress
// in calls to engine.Step.
constexpr float kFrame = engine::kDefaultFrameDelta;

// Compares each axis within 0.001, because positions reached by summing frame times are not exact.
MATCHER_P(Near3, expected, "") {
  return std::abs(arg.x - expected.x) < 1e-3f && std::abs(arg.y - expected.y) < 1e-3f &&
         std::abs(arg.z - expected.z) < 1e-3f;
}

std::shared_ptr<engine::RectTransform> MakeRect(const std::string& name, engine::Transform* parent, Vector3 position,
                                                engine::Vector2 size = {100, 100}) {
  auto rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetPosition(position);
  return rect;
}

class ChestSlotsScreen final : public BaseViewController, public IChestSlotsFlyTargets {
 public:
  // at() throws on a slot without an icon; a negative slot becomes a huge index in the cast and
  // throws as well.
  engine::RectTransform* GetSlotChestIcon(int slot) const override { return Icons.at(static_cast<size_t>(slot)).get(); }
  void SetSlotChestIconVisible(int slot, bool visible) override {
    Icons.at(static_cast<size_t>(slot))->gameObject().SetActive(visible);
  }
  std::vector<std::shared_ptr<engine::RectTransform>> Icons;
};

class Popups final : public IPopupProvidersCollection<QuellbayPopups> {
 public:
  // Hands out the map itself, not a copy, so a provider the fixture adds later is seen by whoever
  // asks.
  std::map<QuellbayPopups, std::shared_ptr<IPopupProvider>>& Providers() override { return providers; }
  std::map<QuellbayPopups, std::shared_ptr<IPopupProvider>> providers;
};

class LuresButton final : public ILuresButtonFlyTarget {
 public:
  explicit LuresButton(std::shared_ptr<engine::RectTransform> rect) : rect(std::move(rect)) {}
  engine::RectTransform* LuresButtonRect() const override { return rect.get(); }
  std::shared_ptr<engine::RectTransform> rect;
};

// Answers every destination with one rectangle and notes what it was asked.
class OneTarget final : public IUiElementTransformProvider {
 public:
  // Since each destination gets the same rect, the position a flight reaches says nothing about
  // the destination chosen; `asked` is what the tests check for that, in the order of the
  // requests.
  engine::RectTransform* Get(const IFlyingElementUiDestinationData& data) const override {
    asked.push_back(data.DestinationUiElementId());
    return rect.get();
  }
  std::shared_ptr<engine::RectTransform> rect;
  mutable std::vector<UiElementDestination> asked;
};

// Counts each call and then applies the default rule, so the flight still gets a real destination.
// The count goes up first, so a rule that throws is counted too.
class CountingSetuper final : public IFlyingElementUiDestinationDataSetuper {
 public:
  void FormItemTypeItemId(IFlyingElementUiDestinationData& data, ItemTypeItemId item) const override {
    ++calls;
    DefaultIFlyingElementUiDestinationDataSetuper().FormItemTypeItemId(data, item);
  }
  void FormUncommonItemTypeItemId(IFlyingElementUiDestinationData& data, UncommonItemTypeItemId item) const override {
    ++calls;
    DefaultIFlyingElementUiDestinationDataSetuper().FormUncommonItemTypeItemId(data, item);
  }
  mutable int calls = 0;
};

using testing::PlayedSounds;

struct ToyCardData {
  int Id = 0;
};
// The Kind number has no effect on behaviour. It only makes each alias a distinct type, so that
// cards can be registered and told apart by type: LureCard gets a pool, CompactCard is registered
// without one, StrangerCard is not registered at all.
template <int Kind>
class ToyCard final : public engine::Component {
 public:
  void SetData(const ToyCardData& data) { Data = data; }
  const ToyCardData& BaseCardData() const { return Data; }
  std::shared_ptr<engine::RectTransform> RectTransform() const { return GetComponent<engine::RectTransform>(); }
  ToyCardData Data;
};
using LureCard = ToyCard<0>;
using CompactCard = ToyCard<1>;
using StrangerCard = ToyCard<2>;
class LureCardPool final : public di::MemoryPool<LureCard> {};

// Goes through MakeRect first, because the card's RectTransform() expects a rect on the same
// object.
template <class T>
std::shared_ptr<T> MakeCard(const std::string& name, engine::Transform* parent, Vector3 position) {
  auto rect = MakeRect(name, parent, position, {150, 200});
  return rect->gameObject().AddComponent<T>();
}

// The texture is named after the sprite with " texture" added. The override test reads that name
// from the baked copy to learn which image it was made from.
std::shared_ptr<engine::Sprite> SpriteWithTexture(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>(name, engine::Vector2{64, 64});
  sprite->texture = std::make_shared<engine::Texture2D>(name + " texture", 64, 64);
  return sprite;
}

class FlyMechanics : public testing::UiTest {
 protected:
  // Fills the configs, screens and pools first, then binds them and installs the mechanics, and
  // only then resolves the service. The binds hold the fixture's own instances, so a test can
  // change `effects` or read `sounds` and meet the objects the flights use.
  FlyMechanics() {
    auto canvas = engine::GameObject::Create("Canvas");
    canvasRoot = &canvas->transform();
    keep.push_back(canvas);
    overlay = MakeRect("Overlay", canvasRoot, {0, 0, 0}, {1080, 1920})->gameObject().AddComponent<GameUiOverlay>();
    // Starts hidden so that the chest test can show that launching a flight switches the overlay
    // on.
    overlay->gameObject().SetActive(false);
    poolRoot = engine::SharedOf(MakeRect("Pool", canvasRoot, {})->transform());

    auto chestConfig = [](float duration, float delay) {
      ChestFlyToChestSlotConfig config;
      config._duration = duration;
      config._delay = delay;
      return config;
    };
    // Default flies at once and lands after 10 frames; ChestReward waits 10 frames first and lands
    // after about 20. The gap lets a test look at one chest landed while the other is still in the
    // air.
    effects->_chestFlyToChestSlotBind = {{sb::ChestFlyToChestSlotEffectVariant::Default, chestConfig(10 * kFrame, 0)},
                                         {sb::ChestFlyToChestSlotEffectVariant::ChestReward,
                                          chestConfig(10 * kFrame, 10 * kFrame)}};
    // A card waits 2 frames, then flies 10 frames plus 5 for each step of its fly order. Start
    // scale is left unset here and is 0.5 in the ChestReward variant, which separates keeping the
    // clone's scale from overriding it.
    LureCardFlyToLureButtonConfig card;
    card._duration = 10 * kFrame;
    card._additionalDuration = 5 * kFrame;
    card._delay = 2 * kFrame;
    card._finalScale = 0.25f;
    LureCardFlyToLureButtonConfig scaled = card;
    scaled._startScale = 0.5f;
    effects->_lureCardFlyToLureButtonBind = {{sb::LureCardFlyToLureButtonEffectVariant::Default, card},
                                             {sb::LureCardFlyToLureButtonEffectVariant::ChestReward, scaled}};
    IconFlyToResourceGroupConfig tail;
    tail._duration = 10 * kFrame;
    tail._iconsTailSize = 1;
    tail._finalScale = 2;
    tail._scaleMultiplierEasing = Quellbay::Utils::EasingFunctions::Linear;
    effects->_flyToResourceGroupConfigs = {{sb::FlyToResourceGroupEffectVariant::Default, tail}};
    // Has to follow the filling of the three lists. Tests that edit a record later call Setup
    // again before they fly.
    effects->Setup();

    slots = MakeView<ChestSlotsScreen>("ChestSlots", canvasRoot);
    // Slot 0 is half the size of the 100 x 100 chests the tests use, so a landing there also
    // shrinks the copy to 0.5. Slot 1 has the chest's size.
    slots->Icons = {MakeRect("Slot0", canvasRoot, {500, 0, 0}, {50, 50}), MakeRect("Slot1", canvasRoot, {600, 0, 0})};
    popups->providers[QuellbayPopups::ChestSlots] = std::make_shared<testing::GivenProvider>(QuellbayPopups::ChestSlots, slots);

    lurePool->Configure({}, [this] {
      auto made = MakeCard<LureCard>("Pooled", canvasRoot, {});
      // Replaces the 150 x 200 that MakeCard gives, so a clone differs in size from its source's
      // parent and the size-matching scale is not simply 1.
      made->RectTransform()->SetSizeDelta({75, 50});
      return made;
    });
    // The name given here is the one that appears in the refusal when a kind has no pool.
    kinds->Register<LureCard>("LureCardView", lurePool);
    kinds->RegisterWithoutPool<CompactCard>("RodCardCompactView");
    luresButton = MakeRect("LuresButton", canvasRoot, {300, 400, 0});
    target->rect = MakeRect("Target", canvasRoot, {200, 100, 0});

    overrideIcon = MakeRect("CoinOverride", canvasRoot, {}, {40, 40});
    overrideIcon->gameObject().AddComponent<platform::ui::Image>()->SetSprite(SpriteWithTexture("coin override"));
    // Soft currency alone has an override, with its own icon and sound. Hard currency and flights
    // without an item type therefore show the plain behaviour.
    overrideAsset = std::make_shared<CommonFlyingElementOverrideAssetProvider>(
        std::vector<IFlyingElementOverrideProvider::IBinder>{
            {FlyingElementUiDestinationUtils::SoftCurrencyItemTypeItemId, overrideIcon, "coin sound"}});

    container->Bind<GameUiOverlay>().FromInstance(overlay);
    container->Bind<IPopupProvidersCollection<QuellbayPopups>>().FromInstance(popups);
    container->Bind<sb::IUiFlyingItemEffectProvider>().FromInstance(effects);
    container->Bind<FlyingCardKinds>().FromInstance(kinds);
    container->Bind<ILuresButtonFlyTarget>().FromInstance(std::make_shared<LuresButton>(luresButton));
    container->Bind<IUiElementTransformProvider>().FromInstance(target);
    container->Bind<services::audio::IAudioPlayer>().FromInstance(sounds);
    // Bound next to the service's dependencies so that the installed service can be published
    // through it; the first test compares what it holds with the resolved service.
    Ext::BindCrossSceneProvider<IUiItemsFlyMechanicsService>(*container);
    container->Install<FlyMechanicsInstaller>(overrideAsset, poolRoot);
    container->ResolveRoots();
    service = container->Resolve<IUiItemsFlyMechanicsService>();
    runner = container->Resolve<FlyingItemRunner>();
    // Connects the runner to the engine: each engine.Step ticks the flights once. The returned
    // handle is kept, as it stands for the subscription.
    tick = engine.OnUpdate.Add([this] { runner->Tick(); });
  }
  // Lets go of the service first, then runs the container's Dispose and LateDispose passes in that
  // order, and drops the container last, while the other fixture members it refers to still exist.
  ~FlyMechanics() override {
    service.reset();
    // Frees the sub-containers the installer made.
    container->Disposables().Dispose();
    container->Disposables().LateDispose();
    container.reset();
  }

  // A fresh 60 x 60 icon at (-100, -50), well away from the target at (200, 100), so start and end
  // positions cannot be confused.
  std::shared_ptr<engine::RectTransform> TailPrototype() {
    auto prototype = MakeRect("Reward", canvasRoot, {-100, -50, 0}, {60, 60});
    prototype->gameObject().AddComponent<platform::ui::Image>()->SetSprite(SpriteWithTexture("reward"));
    return prototype;
  }
  // The copies the spawner lent, found by the renderers on the overlay.
  std::vector<std::shared_ptr<UiExtractedMeshRenderer>> Copies() const {
    // Looks only at direct children of the overlay. A renderer that was given back sits under the
    // pool parent again, so an empty result means that nothing is on loan.
    std::vector<std::shared_ptr<UiExtractedMeshRenderer>> out;
    for (int i = 0; i < overlay->transform().childCount(); ++i)
      if (auto r = overlay->transform().GetChild(i).gameObject().GetComponent<UiExtractedMeshRenderer>()) out.push_back(r);
    return out;
  }
  // Counts renderers under the pool parent, so those out on a flight are left out. With `active`
  // false it gives the number ready to be lent.
  int Renderers(bool active) const {
    int count = 0;
    for (int i = 0; i < poolRoot->childCount(); ++i) {
      auto& object = poolRoot->GetChild(i).gameObject();
      if (object.GetComponent<UiExtractedMeshRenderer>() && object.activeSelf() == active) ++count;
    }
    return count;
  }
  // Ticks until the flight completed; -1 after `limit`.
  int TicksUntilDone(const std::shared_ptr<IFlyingItemHandler>& handler, int limit = 120) {
    // Tests completion before stepping, so a flight that is already done gives 0 and the result is
    // the number of steps it still needed. The limit keeps a flight that never ends from hanging
    // the test.
    for (int tick = 0; tick <= limit; ++tick) {
      if (handler->IsCompleted()) return tick;
      engine.Step();
    }
    return -1;
  }

  // A borrowed pointer; `keep` holds the canvas object that owns this transform.
  engine::Transform* canvasRoot = nullptr;
  std::vector<std::shared_ptr<engine::GameObject>> keep;
  std::shared_ptr<GameUiOverlay> overlay;
  std::shared_ptr<engine::Transform> poolRoot;
  // The container and the tests share this one asset, so a changed record takes effect on the next
  // flight once Setup has run again.
  std::shared_ptr<UiFlyingItemEffectAssetProvider> effects = std::make_shared<UiFlyingItemEffectAssetProvider>();
  std::shared_ptr<ChestSlotsScreen> slots;
  std::shared_ptr<Popups> popups = std::make_shared<Popups>();
  // Kept by the fixture as well as registered in `kinds`, so that the tests can count clones that
  // are out and clones that came back.
  std::shared_ptr<LureCardPool> lurePool = std::make_shared<LureCardPool>();
  std::shared_ptr<FlyingCardKinds> kinds = std::make_shared<FlyingCardKinds>();
  std::shared_ptr<engine::RectTransform> luresButton;
  std::shared_ptr<OneTarget> target = std::make_shared<OneTarget>();
  std::shared_ptr<PlayedSounds> sounds = std::make_shared<PlayedSounds>();
  // The designer's own icon. Flights must carry copies of it, so it should still hang under the
  // canvas afterwards.
  std::shared_ptr<engine::RectTransform> overrideIcon;
  std::shared_ptr<CommonFlyingElementOverrideAssetProvider> overrideAsset;
  std::shared_ptr<di::DiContainer> container = std::make_shared<di::DiContainer>();
  std::shared_ptr<IUiItemsFlyMechanicsService> service;
  std::shared_ptr<FlyingItemRunner> runner;
  // Declared last and therefore destroyed first, so the callback that captures `this` goes before
  // the fixture members it reads.
  platform::DisposablePtr tick;
};

TEST_F(FlyMechanics, TheServiceIsPublishedAndItsFlagFollowsTheRunner) {
  auto provider = container->Resolve<Quellbay::Utils::ICrossSceneProvider<IUiItemsFlyMechanicsService>>();
  EXPECT_EQ(provider->Instance(), service);
  // The pool is filled at install time, before any flight, so the first flight can borrow without
  // creating a renderer.
  EXPECT_EQ(Renderers(false), static_cast<int>(FlyMechanicsInstaller::RendererPoolInitialSize))
      << "the renderer pool is filled under the pool parent";
  EXPECT_FALSE(service->HasActiveAnimations().Value());
  auto chest = MakeRect("Chest", canvasRoot, {});
  auto handler = service->FlyChestToChestSlot({&chest->gameObject(), 0, sb::ChestFlyToChestSlotEffectVariant::Default});
  EXPECT_TRUE(service->HasActiveAnimations().Value());
  TicksUntilDone(handler);
  // The runner lets go of a finished handler on a tick after completion, so the flag may still be
  // set at the moment the handler reports that it is done.
  engine.Step(2);
  EXPECT_FALSE(service->HasActiveAnimations().Value());
}

// Both flights hide the same icon, and the first to land shows it again without waiting for the
// other. The second landing must leave it shown.
TEST_F(FlyMechanics, TwoChestsToOneSlotTheFirstLandingShowsTheIconWhileTheSecondFlies) {
  auto chest = MakeRect("Chest", canvasRoot, {-200, 0, 0});
  auto& slotIcon = slots->Icons[0]->gameObject();
  auto first = service->FlyChestToChestSlot({&chest->gameObject(), 0, sb::ChestFlyToChestSlotEffectVariant::Default});
  auto second = service->FlyChestToChestSlot({&chest->gameObject(), 0, sb::ChestFlyToChestSlotEffectVariant::ChestReward});
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  EXPECT_FALSE(slotIcon.activeSelf()) << "each flight hides the slot's icon";
  ASSERT_EQ(overlay->transform().childCount(), 2);
  // Child 0 is the first flight's copy, as that flight was launched first. The pointer is borrowed
  // and must not be used once the copy has been destroyed after landing.
  auto* copy = dynamic_cast<engine::RectTransform*>(&overlay->transform().GetChild(0));
  ASSERT_NE(copy, nullptr);
  EXPECT_THAT(copy->position(), Near3(Vector3{-200, 0, 0})) << "the copy starts where the chest is";

  // One step starts the flight and five cover half of its ten frames. From x -200 to 500 the
  // midpoint is 150; the scale goes from 1 to 0.5, the ratio of the 50 x 50 icon's diagonal to the
  // chest's, so halfway it is 0.75.
  engine.Step(6);
  EXPECT_THAT(copy->position(), Near3(Vector3{150, 0, 0})) << "halfway to the slot icon";
  EXPECT_THAT(copy->localScale(), Near3(Vector3{0.75f, 0.75f, 0.75f})) << "halfway to the slot icon's diagonal";
  // Eleven steps in all, which completes the first flight, while the second has barely used up its
  // 10-frame delay.
  engine.Step(5);
  ASSERT_TRUE(first->IsCompleted());
  EXPECT_FALSE(second->IsCompleted());
  EXPECT_TRUE(slotIcon.activeSelf()) << "the first landing shows the icon while the second chest flies";
  // The landed copy is not gone at completion itself; the extra steps let the runner drop the
  // handler and the destroyed copy leave the overlay.
  engine.Step(2);
  EXPECT_EQ(overlay->transform().childCount(), 1) << "the landed copy is destroyed, the flying one stays";

  TicksUntilDone(second);
  engine.Step(2);
  EXPECT_TRUE(slotIcon.activeSelf());
  EXPECT_EQ(overlay->transform().childCount(), 0);
  EXPECT_TRUE(chest->gameObject().activeSelf()) << "the chest itself never moves";
  EXPECT_THAT(chest->position(), Near3(Vector3{-200, 0, 0}));
}

TEST_F(FlyMechanics, AChestFlightDisposedEarlyShowsTheIconAndDropsItsCopy) {
  auto chest = MakeRect("Chest", canvasRoot, {});
  auto handler = service->FlyChestToChestSlot({&chest->gameObject(), 1, sb::ChestFlyToChestSlotEffectVariant::Default});
  // Three steps into a ten-frame flight, so the clean-up seen below comes from Dispose and not
  // from a landing.
  engine.Step(3);
  EXPECT_FALSE(slots->Icons[1]->gameObject().activeSelf());
  handler->Dispose();
  engine.Step();
  EXPECT_TRUE(slots->Icons[1]->gameObject().activeSelf());
  EXPECT_EQ(overlay->transform().childCount(), 0);
}

// The delay is the same for each card and only the flight time grows with the order. Order 0 takes
// about 2 + 1 + 10 = 13 ticks, order 3 about 15 more.
TEST_F(FlyMechanics, CardsOfABatchFlyLongerByTheirOrderAfterTheSameDelay) {
  auto source = MakeCard<LureCard>("Card", canvasRoot, {-50, -60, 0});
  source->SetData({7});
  auto first = service->FlyLureCardSimpleIconToResourceGroup({source.get(), 0, sb::LureCardFlyToLureButtonEffectVariant::Default});
  auto fourth = service->FlyLureCardSimpleIconToResourceGroup({source.get(), 3, sb::LureCardFlyToLureButtonEffectVariant::Default});
  ASSERT_EQ(lurePool->NumActive(), 2u);
  const int firstTicks = TicksUntilDone(first);
  // The second wait begins where the first one stopped, so the earlier ticks are added to get the
  // fourth card's time since launch.
  const int fourthTicks = TicksUntilDone(fourth) + firstTicks;
  // 2 frames of delay, then 10 frames (+ 3 x 5 for the fourth card).
  EXPECT_NEAR(firstTicks, 13, 1);
  EXPECT_NEAR(fourthTicks - firstTicks, 15, 1);
  // Gives the runner time to drop both handlers, which disposes them a second time. A clone
  // returned twice would spoil the pool counts below.
  engine.Step(2);
  EXPECT_EQ(lurePool->NumActive(), 0u) << "each clone back in its pool once, though the runner disposes twice";
  EXPECT_EQ(lurePool->NumInactive(), 2u);
}

TEST_F(FlyMechanics, ACardCloneFliesThroughTheOverlayOriginIntoTheLuresButton) {
  // The overlay is placed far from the straight line between card and button. The midpoint of that
  // line is (125, 170), so passing through (540, 960) at half time proves that the path bends
  // through the overlay's origin.
  overlay->transform().SetPosition({540, 960, 0});
  auto source = MakeCard<LureCard>("Card", canvasRoot, {-50, -60, 0});
  source->SetData({7});
  auto handler = service->FlyLureCardSimpleIconToResourceGroup({source.get(), 0, sb::LureCardFlyToLureButtonEffectVariant::Default});
  auto* flying = dynamic_cast<engine::RectTransform*>(&overlay->transform().GetChild(0));
  ASSERT_NE(flying, nullptr);
  const auto card = flying->gameObject().GetComponent<LureCard>();
  EXPECT_EQ(card->Data.Id, 7) << "the clone shows the source's card";
  // Checked before any step: the clone must already cover the source card while the delay is still
  // running, or the card would seem to jump at the start.
  EXPECT_THAT(flying->position(), Near3(Vector3{-50, -60, 0}));
  engine.Step(2 + 1 + 5);  // the delay, the start, half the flight
  EXPECT_THAT(flying->position(), Near3(Vector3{540, 960, 0}));
  // Stops at the first tick that reports completion, so the end position and scale are read before
  // further steps let the runner drop the flight.
  TicksUntilDone(handler);
  EXPECT_THAT(flying->position(), Near3(Vector3{300, 400, 0}));
  EXPECT_THAT(flying->localScale(), Near3(Vector3{0.25f, 0.25f, 0.25f}));
}

// A start scale of zero means no override: the clone keeps 100 / 75 by 100 / 50 with z at 0. A
// start scale of 0.5 replaces all three axes, z included.
TEST_F(FlyMechanics, AZeroStartScaleKeepsTheSizeMatchingScaleOfTheClone) {
  auto panel = MakeRect("Panel", canvasRoot, {}, {100, 100});
  auto source = MakeCard<LureCard>("Card", panel.get(), {});
  struct Case {
    sb::LureCardFlyToLureButtonEffectVariant variant;
    Vector3 scale;
  };
  // The source's parent is 100 x 100; a clone is 75 x 50.
  for (const Case& c : {Case{sb::LureCardFlyToLureButtonEffectVariant::Default, {100.0f / 75, 2, 0}},
                        Case{sb::LureCardFlyToLureButtonEffectVariant::ChestReward, {0.5f, 0.5f, 0.5f}}}) {
    SCOPED_TRACE(static_cast<int>(c.variant));
    auto handler = service->FlyLureCardSimpleIconToResourceGroup({source.get(), 0, c.variant});
    auto* flying = dynamic_cast<engine::RectTransform*>(&overlay->transform().GetChild(0));
    ASSERT_NE(flying, nullptr);
    EXPECT_THAT(flying->localScale(), Near3(c.scale));
    // Gives the clone back before the next case, so that child 0 of the overlay is then the next
    // flight's clone.
    handler->Dispose();
    engine.Step();
  }
}

// A kind registered without a pool and a card of no registered kind fail differently: the first
// names the view that lacks a pool, the second blames the `originalCard` argument. A null card
// counts as unregistered.
TEST_F(FlyMechanics, CardsOfNoKnownPooledKindAreRefusedBeforeAnythingFlies) {
  auto compact = MakeCard<CompactCard>("Compact", canvasRoot, {});
  auto stranger = MakeCard<StrangerCard>("Stranger", canvasRoot, {});
  const auto fly = [this](engine::Component* card) {
    service->FlyLureCardSimpleIconToResourceGroup({card, 0, sb::LureCardFlyToLureButtonEffectVariant::Default});
  };
  try {
    fly(compact.get());
    ADD_FAILURE() << "the compact card flew";
  } catch (const platform::NotImplementedException& e) {
    EXPECT_STREQ(e.what(), "RodCardCompactView has no MemoryPool set in the LureCardToLureButtonFlyMechanics");
  }
  // Both pointers are cast to the base type so that the braced list has a single element type.
  for (engine::Component* card : {static_cast<engine::Component*>(stranger.get()), static_cast<engine::Component*>(nullptr)}) {
    try {
      fly(card);
      ADD_FAILURE() << "an unregistered card flew";
    } catch (const platform::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "originalCard");
    }
  }
  // A refusal must come before a clone is borrowed or a handler is queued, otherwise a failed call
  // would leave a card out of its pool or the busy flag set.
  EXPECT_EQ(runner->HandlerCount(), 0u);
  EXPECT_EQ(lurePool->NumActive(), 0u);
}

// A tail of one is the head alone; a tail of none or fewer reads as no tail:
// the head still flies, so the flight has an icon to carry.
TEST_F(FlyMechanics, ASingleIconFliesToItsElementAndGoesBackToThePool) {
  for (const int tailSize : {1, 0, -1}) {
    SCOPED_TRACE(tailSize);
    // The provider is shared with the service, so editing the record and running Setup again is
    // enough for the next flight to use the new tail size.
    effects->_flyToResourceGroupConfigs[0].Config._iconsTailSize = tailSize;
    effects->Setup();
    target->asked.clear();
    auto prototype = TailPrototype();
    auto handler = service->Fly(TailedItemToUiElementFlyMechanicsParams(
        FlyingElementUiDestinationUtils::HardCurrencyItemTypeItemId, prototype.get(),
        sb::FlyToResourceGroupEffectVariant::Default));
    // The caller gives only the item; the default rule turns hard currency into the resource
    // group, and the target is asked exactly once.
    EXPECT_EQ(target->asked, std::vector<UiElementDestination>{UiElementDestination::ResourceGroup});
    // Holds shared pointers, so the renderer can still be examined after it has left the overlay
    // for the pool.
    auto copies = Copies();
    ASSERT_EQ(copies.size(), 1u) << "the head alone";
    EXPECT_TRUE(copies[0]->gameObject().activeSelf());
    EXPECT_THAT(copies[0]->RectTransform()->position(), Near3(Vector3{-100, -50, 0}));
    // A point anchor in the middle keeps the copy's size and position from depending on how the
    // prototype was anchored.
    EXPECT_EQ(copies[0]->RectTransform()->anchorMin(), (engine::Vector2{0.5f, 0.5f}));
    // TicksUntilDone answers -1 on a timeout, so this line is what catches a flight with no icon
    // that would never complete.
    EXPECT_GE(TicksUntilDone(handler), 0);
    EXPECT_THAT(copies[0]->RectTransform()->position(), Near3(Vector3{200, 100, 0}));
    EXPECT_THAT(copies[0]->RectTransform()->localScale(), Near3(Vector3{2, 2, 2}));
    engine.Step(2);
    EXPECT_TRUE(Copies().empty());
    // Back to exactly the initial number: the renderer was neither lost nor added on top, and this
    // holds for each tail size in turn.
    EXPECT_EQ(Renderers(false), static_cast<int>(FlyMechanicsInstaller::RendererPoolInitialSize));
    EXPECT_TRUE(sounds->played.empty()) << "a hard-currency icon has no override sound";
    EXPECT_TRUE(prototype->gameObject().activeSelf());
  }
}

// The same soft-currency item flies twice, and only the flag differs. With the override on, both
// image and sound come from the override; with it off, the caller's prototype is baked and nothing
// is played.
TEST_F(FlyMechanics, TheOverrideGivesTheLookAndTheSoundOnlyWhenAllowed) {
  auto prototype = TailPrototype();
  struct Case {
    bool useOverride;
    std::string texture;
    std::vector<std::string> sounds;
  };
  for (const Case& c : {Case{true, "coin override texture", {"coin sound"}}, Case{false, "reward texture", {}}}) {
    SCOPED_TRACE(c.useOverride);
    sounds->played.clear();
    auto handler = service->Fly(TailedItemToUiElementFlyMechanicsParams(
        FlyingElementUiDestinationUtils::SoftCurrencyItemTypeItemId, prototype.get(),
        sb::FlyToResourceGroupEffectVariant::Default, c.useOverride));
    auto copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    // The texture in the baked result shows which image was copied. Position cannot tell, since in
    // both cases the copies start at the prototype.
    const auto& textures = copies[0]->CurrentResult()->Textures;
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0]->name(), c.texture);
    EXPECT_THAT(copies[0]->RectTransform()->position(), Near3(Vector3{-100, -50, 0}))
        << "the copies start at the caller's prototype, whatever they look like";
    TicksUntilDone(handler);
    EXPECT_EQ(sounds->played, c.sounds);
    engine.Step(2);
  }
  EXPECT_EQ(overlay->transform().childCount(), 0) << "the override icon went back under its pool parent";
  EXPECT_EQ(overrideIcon->parent(), canvasRoot) << "the designer's own icon is never lent";
}

// In a 10-frame flight a sound set for frame 4 plays once. One set for frame 10, the very end,
// does not play, and neither does one set for frame 15, so the limit itself is excluded.
TEST_F(FlyMechanics, TheOverrideSoundPlaysOnceAndOnlyBeforeTheFlightEnds) {
  auto prototype = TailPrototype();
  struct Case {
    float audioTime;
    size_t plays;
  };
  for (const Case& c : {Case{4 * kFrame, 1}, Case{10 * kFrame, 0}, Case{15 * kFrame, 0}}) {
    SCOPED_TRACE(c.audioTime);
    effects->_flyToResourceGroupConfigs[0].Config._audioTime = c.audioTime;
    effects->Setup();
    sounds->played.clear();
    // The destination is given as a rect here, so the soft-currency type serves only to find the
    // override and its sound.
    auto handler = service->Fly(TailedItemToPointFlyMechanicsParams(prototype.get(), target->rect.get(),
                                                                    sb::FlyToResourceGroupEffectVariant::Default,
                                                                    FlyingElementUiDestinationUtils::SoftCurrencyFlyingElementType));
    TicksUntilDone(handler);
    // Extra ticks past the landing would expose a sound that comes late or is played a second
    // time.
    engine.Step(3);
    EXPECT_EQ(sounds->played.size(), c.plays);
  }
}

TEST_F(FlyMechanics, AnExplicitDestinationSkipsTheDefaultRule) {
  auto setuper = std::make_shared<CountingSetuper>();
  // Built by hand to slip in the counting rule and an empty override list, while the runner,
  // spawner and effects are those of the installed service.
  auto mechanics = std::make_shared<TailedItemToUiElementFlyMechanics>(
      overlay, runner, effects, container->Resolve<IFlyingItemControllerSpawner>(), target,
      std::make_shared<CommonFlyingElementOverrideAssetProvider>(std::vector<IFlyingElementOverrideProvider::IBinder>{}),
      setuper, sounds);
  auto prototype = TailPrototype();
  // Both flights are disposed at once: the rule and the target are consulted inside Fly, so no
  // tick is needed to see the calls.
  mechanics->Fly(TailedItemToUiElementFlyMechanicsParams(UiElementDestination::LureButton,
                                                         FlyingElementUiDestinationUtils::SoftCurrencyFlyingElementType,
                                                         prototype.get(), sb::FlyToResourceGroupEffectVariant::Default))
      ->Dispose();
  EXPECT_EQ(setuper->calls, 0);
  // Without a destination the rule has to run, and it sends a Points item to the duel scores. The
  // single count and the second entry in `asked` both come from this call.
  mechanics->Fly(TailedItemToUiElementFlyMechanicsParams(UncommonItemTypeItemId(UncommonItemType::Points, 1),
                                                         prototype.get(), sb::FlyToResourceGroupEffectVariant::Default))
      ->Dispose();
  EXPECT_EQ(setuper->calls, 1);
  EXPECT_EQ(target->asked,
            (std::vector<UiElementDestination>{UiElementDestination::LureButton, UiElementDestination::DuelCentralScoresView}));
}

TEST_F(FlyMechanics, AnItemTypeOfNeitherIdentityIsRefusedBeforeAnythingFlies) {
  auto prototype = TailPrototype();
  // A boxed int is a valid element type that holds neither item identity, and the null pointer
  // holds nothing. Both must end in the same refusal.
  for (auto type : {std::shared_ptr<const IFlyingElementType>(std::make_shared<FlyingElementType>(std::any(42))),
                    std::shared_ptr<const IFlyingElementType>()}) {
    try {
      service->Fly(TailedItemToUiElementFlyMechanicsParams(type, prototype.get(), sb::FlyToResourceGroupEffectVariant::Default));
      ADD_FAILURE() << "it flew";
    } catch (const platform::NotImplementedException& e) {
      EXPECT_STREQ(e.what(), "this type of IFlyingElementType is not implemented yet :(");
    }
  }
  // The rule's own refusal passes through unchanged.
  EXPECT_THROW(service->Fly(TailedItemToUiElementFlyMechanicsParams(ItemTypeItemId{ItemType::Fish, 5}, prototype.get(),
                                                                    sb::FlyToResourceGroupEffectVariant::Default)),
               platform::NotImplementedException);
  // With no handler, no question to the target and no copy on the overlay, each refusal happened
  // before the flight touched shared state.
  EXPECT_EQ(runner->HandlerCount(), 0u);
  EXPECT_TRUE(target->asked.empty());
  EXPECT_TRUE(Copies().empty());
}

TEST_F(FlyMechanics, TailCopiesGoBackOnceWhetherTheFlightEndsOrIsDisposedEarly) {
  // A tail size of 3 counts the head, so one flight borrows three renderers.
  effects->_flyToResourceGroupConfigs[0].Config._iconsTailSize = 3;
  effects->Setup();
  auto prototype = TailPrototype();
  const auto fly = [&] {
    return service->Fly(TailedItemToPointFlyMechanicsParams(prototype.get(), target->rect.get(),
                                                            sb::FlyToResourceGroupEffectVariant::Default));
  };
  auto early = fly();
  ASSERT_EQ(Copies().size(), 3u);
  // Far enough into the flight that Dispose interrupts it. The copies must be back straight after
  // the call, with no tick in between.
  engine.Step(4);
  early->Dispose();
  EXPECT_TRUE(Copies().empty());

  // This flight ends by itself, and its copies are also back at completion, before the runner has
  // dropped the handler.
  auto finished = fly();
  TicksUntilDone(finished);
  EXPECT_TRUE(Copies().empty());
  // The next flight borrows the renderers the finished one gave back; the
  // runner dropping the finished flight on the next tick must leave them.
  auto next = fly();
  // During these steps the runner drops the finished flight and disposes it again. If that second
  // disposal returned the renderers once more, the new flight would lose copies it is still using.
  engine.Step(2);
  EXPECT_EQ(Copies().size(), 3u);
  EXPECT_FALSE(next->IsCompleted());
  TicksUntilDone(next);
  engine.Step(2);
  // After one interrupted and two completed flights the pool holds its initial number again, so no
  // renderer leaked and none was counted twice.
  EXPECT_EQ(Renderers(false), static_cast<int>(FlyMechanicsInstaller::RendererPoolInitialSize));
}

}  // namespace
}  // namespace game::ui
