// Card views made from a template loaded by address, kept in pools that
// restore their layout, and the start-up step that fills the pools.
#include <gtest/gtest.h>

#include <fstream>

#include "game/ui/cards/card_view_factories.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/transform.h"
#include "platform/testing/temp_folder.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace di = platform::di;

// A view with the layout handle the pools use.
class TestCardView : public engine::Component {
 public:
  // The first call records the pivot and size before the caller can change them; later calls leave
  // the recorded values alone. Code that changes the layout has to get the rect through this
  // method, or ResetToDefault would have no true defaults to restore.
  std::shared_ptr<engine::RectTransform> RectTransform() {
    auto rect = GetComponent<engine::RectTransform>();
    if (!captured) {
      defaultPivot = rect->pivot();
      defaultSize = rect->sizeDelta();
      captured = true;
    }
    return rect;
  }
  void ResetToDefault() {
    // Without a capture the two defaults were never filled, and writing them would spoil the
    // layout. The rect was not handed out through RectTransform either, so there is nothing to
    // undo.
    if (!captured) return;
    auto rect = GetComponent<engine::RectTransform>();
    rect->SetPivot(defaultPivot);
    rect->SetSizeDelta(defaultSize);
  }
  bool captured = false;
  engine::Vector2 defaultPivot, defaultSize;
};
class LureView final : public TestCardView {};
class CompactView final : public TestCardView {};

class CardViewFactoriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(folder.Path() / "catalog.json") << R"({"entries": [{"address": "LureCard.prefab", "type": "template"},
                                                                    {"address": "CompactRodCard.prefab", "type": "template"}]})";
    platform::assets::Addressables::Initialize(folder.Path());
    Register<LureView>("LureCard.prefab");
    Register<CompactView>("CompactRodCard.prefab");
  }
  template <class T>
  static void Register(const std::string& address) {
    // The builder is kept and called later, so it copies `address`: the string that Register was
    // given by reference may be gone by then.
    platform::assets::Addressables::RegisterTemplate(address, [address](const nlohmann::json&) {
      auto card = engine::GameObject::CreateTemplate(address);
      // This off-centre pivot differs both from the lure pool's bottom pivot (0.5, 0) and from the
      // (1, 1) a test sets, so a restored value can be recognised.
      card->AddComponent<engine::RectTransform>()->SetPivot({0.2f, 0.8f});
      card->AddComponent<T>();
      return card;
    });
  }
  template <class T>
  std::shared_ptr<BaseCardFactory<T>> Factory(const std::string& address) {
    auto factory = std::make_shared<BaseCardFactory<T>>(address, *container);
    // Steps at most 100 frames and returns the factory either way. A factory whose template is
    // missing comes back through here too, and its Create then throws.
    for (int i = 0; i < 100 && !factory->InitTask().IsCompleted(); ++i) frames.Step();
    return factory;
  }

  platform::test_data::TempFolder folder{"card_views"};
  engine::FrameDriver frames;
  engine::ScopedLogCapture log;
  std::shared_ptr<di::DiContainer> container = std::make_shared<di::DiContainer>("cards");
};

class LurePool final : public BottomPivotCardPool<LureView> {};
class CompactPool final : public BaseCardPool<CompactView> {};

TEST_F(CardViewFactoriesTest, AReturnedViewGetsItsLayoutBackAndTheLurePivotAtTheBottom) {
  const auto lures = Factory<LureView>("LureCard.prefab");
  const auto compact = Factory<CompactView>("CompactRodCard.prefab");
  LurePool lurePool;
  lurePool.Configure({}, [&] { return lures->Create(); });
  CompactPool compactPool;
  compactPool.Configure({}, [&] { return compact->Create(); });

  const auto lure = lurePool.Spawn();
  EXPECT_TRUE(lure->gameObject().activeSelf());
  const engine::Vector2 defaultSize = lure->RectTransform()->sizeDelta();
  lure->RectTransform()->SetSizeDelta({300, 400});
  lurePool.Despawn(lure);
  EXPECT_FALSE(lure->gameObject().activeSelf());
  EXPECT_EQ(lure->RectTransform()->sizeDelta(), defaultSize);
  // The size goes back to the recorded one, but this pool puts the pivot at bottom centre in place
  // of the template's (0.2, 0.8); the base pool below does restore that pivot.
  EXPECT_EQ(lure->RectTransform()->pivot(), (engine::Vector2{0.5f, 0}));

  const auto card = compactPool.Spawn();
  card->RectTransform()->SetPivot({1, 1});
  compactPool.Despawn(card);
  EXPECT_EQ(card->RectTransform()->pivot(), (engine::Vector2{0.2f, 0.8f}));
}

TEST_F(CardViewFactoriesTest, TheInitializerWaitsForTheTemplatesThenFillsThePools) {
  // One binding under two contracts: the factory can be waited for as IAsyncInitializeFactory
  // while the pool creates views through IFactory. As a single it is the same object, so the wait
  // covers the creation.
  container->Bind<di::IFactory<LureView>, IAsyncInitializeFactory>()
      .To<BaseCardFactory<LureView>>()
      .AsSingle()
      .WithArguments(std::string("LureCard.prefab"));
  container->Bind<di::IFactory<CompactView>, IAsyncInitializeFactory>()
      .To<BaseCardFactory<CompactView>>()
      .AsSingle()
      .WithArguments(std::string("CompactRodCard.prefab"));
  auto lurePool = std::make_shared<LurePool>();
  lurePool->Configure({}, [this] { return container->Resolve<di::IFactory<LureView>>()->Create(); });
  auto rodPool = std::make_shared<CompactPool>();
  rodPool->Configure({}, [this] { return container->Resolve<di::IFactory<CompactView>>()->Create(); });
  CardsSystemInitializer initializer(container, lurePool, rodPool);
  const auto task = initializer.InitializeCardsSystem();
  for (int i = 0; i < 100 && !task.IsCompleted(); ++i) frames.Step();
  ASSERT_TRUE(task.IsCompleted());
  // Completion alone does not mean success, so the result is taken to bring an error out before
  // the counts are read.
  task.Result();
  EXPECT_EQ(lurePool->NumTotal(), 30u);
  EXPECT_EQ(rodPool->NumTotal(), 30u);

  // A 31st view while 30 are out: made by the factory.
  std::vector<std::shared_ptr<LureView>> out;
  // Nothing is despawned, so the 31st Spawn finds the 30 prepared views all in use and the total
  // grows by one.
  for (int i = 0; i < 31; ++i) out.push_back(lurePool->Spawn());
  EXPECT_EQ(lurePool->NumTotal(), 31u);
}

TEST_F(CardViewFactoriesTest, AMissingTemplateIsLoggedAndCreateRefuses) {
  const auto missing = Factory<LureView>("Missing.prefab");
  bool logged = false;
  // The load error goes to the log and does not escape while the factory is being made. Only the
  // start of the line is compared, so any detail after the address is free to vary.
  for (const auto& line : log->Texts(engine::LogType::Error)) logged |= line.starts_with("Error while loading card:Missing.prefab");
  EXPECT_TRUE(logged);
  try {
    missing->Create();
    ADD_FAILURE() << "a view was made";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Attempt to create card controller to early");
  }
}

}  // namespace
}  // namespace game::ui
