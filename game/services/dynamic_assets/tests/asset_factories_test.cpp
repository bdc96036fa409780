/*
 * Drives the address-keyed asset factories over a scripted catalogue and checks what they cache,
 * release, log and show to the player. The fixture builds each factory on shared fake texts and a
 * popup recorder, so a test can read the popup a failed load raised and press its button. Pending
 * loads move on as frames are stepped: a test starts a request, pumps until a condition holds,
 * then looks at results. Load counts show whether a request reached the catalogue or was served
 * from a cache, and reference counts show whether handles were given back.
 */
#include <gtest/gtest.h>

#include <thread>

#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/addressables_game_object_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "platform/assets/asset_script.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene.h"
#include "platform/testing/fixture.h"

namespace game::services::dynamic_assets {
namespace {

using platform::assets::Addressables;
using platform::assets::AssetScript;
using platform::engine::LogType;

class FixedTexts final : public networking::ILocalisationDataProvider {
 public:
  // Both lookups return the key itself, so a popup text expected in a test is the key the factory
  // asked for.
  std::string GetTutorialText(const std::string& key) const override { return key; }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
};

// Keeps what was shown; a test presses the buttons.
class RecordingPopups final : public IGenericPopupNavigator {
 public:
  // Holds the whole request, callbacks included, so a button pressed later runs the code the
  // factory supplied. Tests poll `hidden` to learn that the factory has closed the popup.
  struct Shown final : IShownGenericPopup {
    GenericPopupRequest request;
    bool hidden = false;
    void Hide() override { hidden = true; }
  };
  // The recorded object is the one handed back, so a Hide() made by the caller shows up in
  // `popups`.
  std::shared_ptr<IShownGenericPopup> SetupAndShowGenericPopup(GenericPopupRequest request) override {
    auto shown = std::make_shared<Shown>();
    shown->request = std::move(request);
    popups.push_back(shown);
    return shown;
  }
  // Needs a popup already shown, because back() on an empty vector is undefined; tests pump until
  // one arrives. A request without buttons makes at(0) throw.
  void PressRetry() { popups.back()->request.Buttons.at(0).Callback(); }
  std::vector<std::shared_ptr<Shown>> popups;
};

class AssetFactoryTest : public ::testing::Test {
 protected:
  AssetFactoryTest() {
    Addressables::Initialize(platform::test_data::Fixture("catalog"));
    // The prefab templates are built in code and ignore the JSON they are given; only the address
    // ties them to the requests below.
    Addressables::RegisterTemplate("Popups/Generic.prefab", [](const nlohmann::json&) {
      return platform::engine::GameObject::CreateTemplate("Generic");
    });
    Addressables::RegisterTemplate("Fishes/1.prefab", [](const nlohmann::json&) {
      return platform::engine::GameObject::CreateTemplate("Fish");
    });
    platform::engine::SceneManager::RegisterScene("Empty", [](platform::engine::Scene) {});
    platform::engine::SceneManager::LoadScene("Empty");
  }
  template <class F>
  std::shared_ptr<F> Make() {
    // Each call gives a factory with a cache of its own, while the texts and the popup recorder
    // are shared. Popup counts therefore cover every factory made in the same test.
    return std::make_shared<F>(texts, popups);
  }
  std::vector<std::string> Lines(LogType type) const { return log->Texts(type); }
  // Files are read on the worker pool: frames until `done`, however many a
  // loaded machine takes; a load that never ends meets the harness's timeout.
  bool Pump(const std::function<bool()>& done) {
    // The condition is tested before the first step, so work that is already finished costs no
    // frame. The function can only return true; the result just lets callers wrap it in
    // ASSERT_TRUE.
    while (!done()) {
      engine.Step();
      std::this_thread::yield();
    }
    return true;
  }

  // Declared first and so destroyed last, after the script and the log capture. All of these
  // members exist before the constructor body runs, so the catalogue set-up happens with the log
  // capture in place.
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  platform::assets::ScopedAssetScript script;
  std::shared_ptr<FixedTexts> texts = std::make_shared<FixedTexts>();
  std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
};

using HandlesTracking = AssetFactoryTest;
using SpriteFactory = AssetFactoryTest;
using MaterialFactory = AssetFactoryTest;

TEST_F(HandlesTracking, PreloadsShareOneLoadAndAStateAfterItIsAlreadyCompleted) {
  auto factory = Make<AddressableSpriteFactory>();
  auto first = factory->StartPreload("A.spriteatlas");
  auto second = factory->StartPreload("A.spriteatlas");
  // Read before any frame is stepped: the second preload must have joined the pending load rather
  // than opened its own.
  EXPECT_EQ(platform::assets::ScriptedAssets::Loads("A.spriteatlas"), 1);
  EXPECT_FALSE(startup::IProgressStateExtension::Completed(*first));
  ASSERT_TRUE(Pump([&] { return startup::IProgressStateExtension::Completed(*second); }));
  // No pump here, because a preload of an address that is already loaded must return a state that
  // is complete at once.
  EXPECT_TRUE(startup::IProgressStateExtension::Completed(*factory->StartPreload("A.spriteatlas")));
  // Three StartPreload calls hold one reference between them, so a single release frees the atlas.
  EXPECT_EQ(Addressables::ReferenceCount("A.spriteatlas"), 1);
}

TEST_F(HandlesTracking, DisposalsSpareProtectedAndListedAddresses) {
  // One way of disposing, run on a fresh factory. `cached` is compared as a vector, so its order
  // counts; the rows list addresses alphabetically.
  struct Row {
    std::string name;
    std::function<void(AddressableSpriteFactory&)> dispose;
    std::vector<std::string> cached;  // after the call
  };
  // Addresses passed to DisposeItems are the ones to keep. In "listed", A goes while B stays, and
  // Never, which was not loaded, changes nothing. "by load data" keeps A through the address in
  // its load data. "extra" drops A, which was created on demand, but spares B, which was only
  // preloaded. Protected survives in each row.
  const std::vector<Row> rows = {
      {"all", [](auto& f) { f.DisposeItems(); }, {"Protected.spriteatlas"}},
      {"listed", [](auto& f) { f.DisposeItems(std::vector<std::string>{"B.spriteatlas", "Never.spriteatlas"}); },
       {"B.spriteatlas", "Protected.spriteatlas"}},
      {"by load data",
       [](auto& f) {
         f.DisposeItems(std::vector<std::shared_ptr<IAddressablesSpriteLoadData>>{std::make_shared<BaseSpriteLoadData>("A.spriteatlas", "S")});
       },
       {"A.spriteatlas", "Protected.spriteatlas"}},
      {"extra", [](auto& f) { f.DisposeExtraAtlases(); }, {"B.spriteatlas", "Protected.spriteatlas"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto factory = Make<AddressableSpriteFactory>();
    factory->DisposeProtectItems = {"Protected.spriteatlas"};
    // A and Protected loaded on demand, B preloaded.
    factory->Create(BaseSpriteLoadData("A.spriteatlas", "S"));
    factory->Create(BaseSpriteLoadData("Protected.spriteatlas", "S"));
    factory->StartPreload("B.spriteatlas");
    row.dispose(*factory);
    EXPECT_EQ(factory->CachedAddresses(), row.cached);
    // The addresses passed to one call are spared for that call only and must not be left behind
    // in the protected set.
    EXPECT_EQ(factory->DisposeProtectItems, std::set<std::string>{"Protected.spriteatlas"});
    factory->DisposeItems(std::vector<std::string>{"A.spriteatlas", "B.spriteatlas", "Protected.spriteatlas"});
    // Protected was also created on demand and is still cached, yet the record of extras must be
    // empty after this row.
    if (row.name == "extra") {
      EXPECT_TRUE(factory->ExtraAddresses().empty());
    }
    // A released address loads anew on the next request.
    factory->DisposeProtectItems.clear();
    factory->DisposeItems();
    EXPECT_TRUE(factory->CachedAddresses().empty());
    EXPECT_EQ(Addressables::ReferenceCount("A.spriteatlas"), 0);
  }
}

TEST_F(HandlesTracking, AnUnknownAddressGivesOneLineAndNullWithoutPopup) {
  auto factory = Make<AddressableSpriteFactory>();
  auto sprite = factory->CreateAsync(BaseSpriteLoadData("Nope.spriteatlas", "S"));
  // Checked without a pump: an address the catalogue does not know is settled inside the call,
  // with no frame needed.
  ASSERT_TRUE(sprite.IsCompleted());
  EXPECT_EQ(sprite.Result(), nullptr);
  EXPECT_EQ(Lines(LogType::Error),
            std::vector<std::string>{"[HandlesTrackingAddressablesFactory] Nope.spriteatlas; cant find such addressable "});
  EXPECT_TRUE(popups->popups.empty());
  // The unknown address leaves no cache entry, so there is nothing to release for it later.
  EXPECT_TRUE(factory->CachedAddresses().empty());
}

TEST_F(HandlesTracking, AFailingLoadShowsThePopupPerFailureReleasesEachFailedHandleAndEndsWithTheAsset) {
  // The first two loads fail and the third succeeds: failure, popup 1, Retry, failure, popup 2,
  // Retry, sprite. CreateAsync stays pending through all of it.
  script.Set("A.spriteatlas", {.failLoads = 2});
  auto factory = Make<AddressableSpriteFactory>();
  auto sprite = factory->CreateAsync(BaseSpriteLoadData("A.spriteatlas", "S"));
  std::vector<AssetHandle> failed;
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(Pump([&] { return popups->popups.size() == static_cast<size_t>(attempt + 1); }));
    // The handle is copied while the popup is open, since a retry puts another handle in the
    // cache. The copies are checked after the loop to prove that both failed handles were
    // released.
    failed.push_back(*factory->TryGetHandle("A.spriteatlas"));
    const auto& request = popups->popups.back()->request;
    EXPECT_EQ(request.Text, "Bad Connection, please fix your network and try again");
    EXPECT_EQ(request.Buttons.size(), 1u);
    EXPECT_EQ(request.Buttons[0].Text, "Retry");
    EXPECT_EQ(request.Layer, 0);
    // Kept by value because back() names a different popup once the next failure arrives. The wait
    // below must watch the popup whose button was pressed.
    auto shown = popups->popups.back();
    popups->PressRetry();
    ASSERT_TRUE(Pump([&] { return shown->hidden; }));
  }
  ASSERT_TRUE(Pump([&] { return sprite.IsCompleted(); }));
  ASSERT_TRUE(sprite.Result());
  EXPECT_EQ(sprite.Result()->name(), "S");
  for (const auto& handle : failed) EXPECT_FALSE(handle.IsValid());
  // Lines are matched by their start, each match adding 1, so whatever follows the exception name
  // is left open.
  size_t failureLines = 0;
  for (const auto& line : Lines(LogType::Error))
    failureLines += line.starts_with("[HandlesTrackingAddressablesFactory] Load atlas failed: IOException");
  EXPECT_EQ(failureLines, 2u);
  // Retries do not change the bookkeeping: the atlas still counts as loaded on demand.
  EXPECT_EQ(factory->ExtraAddresses(), std::set<std::string>{"A.spriteatlas"});
}

TEST_F(SpriteFactory, CreateDuringAPreloadWarnsWithoutWaitingAndCreateAsyncWaitsAndRecordsExtra) {
  // This preload can never finish, so Create has to answer null from a pending load. The exception
  // part of the warning is empty because nothing has failed.
  script.Set("A.spriteatlas", {.neverComplete = true});
  auto factory = Make<AddressableSpriteFactory>();
  factory->StartPreload("A.spriteatlas");
  EXPECT_EQ(factory->Create(BaseSpriteLoadData("A.spriteatlas", "S")), nullptr);
  EXPECT_EQ(Lines(LogType::Warning),
            std::vector<std::string>{"[AddressableSpriteFactory] Atlas wasn't loaded correctly. A.spriteatlas. Exception: "});
  EXPECT_TRUE(factory->ExtraAddresses().empty());

  // Uses another address, since A stays scripted as never completing, and a new factory whose
  // extras start empty.
  auto second = Make<AddressableSpriteFactory>();
  auto preload = second->StartPreload("B.spriteatlas");
  auto sprite = second->CreateAsync(BaseSpriteLoadData("B.spriteatlas", "S"));
  // CreateAsync, unlike Create, joins the preload in progress and stays pending until that load
  // ends.
  EXPECT_FALSE(sprite.IsCompleted());
  ASSERT_TRUE(Pump([&] { return sprite.IsCompleted(); }));
  EXPECT_TRUE(sprite.Result());
  EXPECT_EQ(second->ExtraAddresses(), std::set<std::string>{"B.spriteatlas"});
  // Found loaded: nothing more is recorded.
  second->DisposeExtraAtlases();
  // DisposeExtraAtlases has released B, so this starts a new load. The pump below calls
  // StartPreload again each round, which works because repeated calls share the load and report
  // its state.
  second->StartPreload("B.spriteatlas");
  ASSERT_TRUE(Pump([&] { return startup::IProgressStateExtension::Completed(*second->StartPreload("B.spriteatlas")); }));
  EXPECT_TRUE(second->Create(BaseSpriteLoadData("B.spriteatlas", "S")));
  EXPECT_TRUE(second->ExtraAddresses().empty());
}

TEST_F(SpriteFactory, AMissingSpriteWarnsAndKeepsTheAtlas) {
  auto factory = Make<AddressableSpriteFactory>();
  // The atlas holds a sprite "S", as other tests show, so asking for "s" also proves that this
  // lookup respects case.
  EXPECT_EQ(factory->Create(BaseSpriteLoadData("A.spriteatlas", "s")), nullptr);
  EXPECT_EQ(Lines(LogType::Warning),
            std::vector<std::string>{"[AddressableSpriteFactory] cant find sprite. Atlas: A.spriteatlas, Sprite: s"});
  // The atlas did load, so it is still recorded as extra and a later DisposeExtraAtlases can
  // release it.
  EXPECT_EQ(factory->ExtraAddresses(), std::set<std::string>{"A.spriteatlas"});
}

TEST_F(MaterialFactory, RarityAddressesCacheAndRelease) {
  auto cards = Make<AddressablesCardRarityMaterialFactory>();
  auto legendary = cards->Create(ItemRarity::Legendary);
  ASSERT_TRUE(legendary);
  // The second request must return the same material object, and the load count of 1 below shows
  // that it came from the cache.
  EXPECT_EQ(cards->Create(ItemRarity::Legendary), legendary);
  EXPECT_EQ(platform::assets::ScriptedAssets::Loads("Materials/Cards/Legendary"), 1);
  EXPECT_TRUE(cards->Create(ItemRarity::None));
  // A value without a name is addressed by its number.
  EXPECT_EQ(cards->Create(static_cast<ItemRarity>(9)), nullptr);
  EXPECT_EQ(Lines(LogType::Error),
            std::vector<std::string>{"[HandlesTrackingAddressablesFactory] Materials/Cards/9; cant find such addressable "});
  cards->DisposeItems();
  EXPECT_EQ(Addressables::ReferenceCount("Materials/Cards/Legendary"), 0);
  EXPECT_TRUE(cards->Create(ItemRarity::Legendary));
  // The counter runs over the whole test: one load before the release and one after it make 2.
  EXPECT_EQ(platform::assets::ScriptedAssets::Loads("Materials/Cards/Legendary"), 2);

  // A failed synchronous load answers null from the cache until released.
  script.Set("ColorPalettes/ChestsColorPalette", {.failLoads = 1});
  auto palettes = Make<AddressableColorPaletteFactory>();
  EXPECT_EQ(palettes->Create("ColorPalettes/ChestsColorPalette"), nullptr);
  EXPECT_EQ(palettes->Create("ColorPalettes/ChestsColorPalette"), nullptr);
  EXPECT_EQ(platform::assets::ScriptedAssets::Loads("ColorPalettes/ChestsColorPalette"), 1);
  palettes->DisposeItems();
  EXPECT_TRUE(palettes->Create("ColorPalettes/ChestsColorPalette"));
}

TEST_F(MaterialFactory, PopupTemplatesSurviveDisposeExtraAtlasesButMaterialsAndPalettesDoNot) {
  auto popupFactory = Make<AddressablesIPopupFactory>();
  auto palettes = Make<AddressableColorPaletteFactory>();
  auto cards = Make<AddressablesCardRarityMaterialFactory>();
  ASSERT_TRUE(popupFactory->Create("Popups/Generic.prefab"));
  ASSERT_TRUE(palettes->Create("ColorPalettes/ChestsColorPalette"));
  ASSERT_TRUE(cards->Create(ItemRarity::Legendary));
  // All three assets were created on demand and none is protected, so the different outcomes below
  // come from the factories' own handling of extras.
  popupFactory->DisposeExtraAtlases();
  palettes->DisposeExtraAtlases();
  cards->DisposeExtraAtlases();
  EXPECT_EQ(popupFactory->CachedAddresses(), std::vector<std::string>{"Popups/Generic.prefab"});
  EXPECT_TRUE(palettes->CachedAddresses().empty());
  EXPECT_TRUE(cards->CachedAddresses().empty());
}

// Carries no address of its own. FishPaths supplies the same prefab path for any load, so two
// requests meet on one reference count.
struct FishLoad : IAddressablesLoadData {
  bool InjectGlobally() const override { return false; }
};
class FishPaths final : public IAssetPathGetter<FishLoad> {
 public:
  std::string GetPrefabPath(const FishLoad&) const override { return "Fishes/1.prefab"; }
};

TEST_F(MaterialFactory, ADestroyedInstanceIsReleasedOnce) {
  AddressablesGameObjectFactory<FishLoad, platform::engine::GameObject> factory(std::make_shared<platform::di::DiContainer>(),
                                                                                std::make_shared<FishPaths>());
  auto first = factory.Create({});
  auto second = factory.Create({});
  ASSERT_TRUE(Pump([&] { return first.IsCompleted() && second.IsCompleted(); }));
  ASSERT_NE(first.Result(), second.Result());
  // Each instance holds its own reference, so two instances of one prefab count 2.
  EXPECT_EQ(Addressables::ReferenceCount("Fishes/1.prefab"), 2);
  // The task still holds a shared pointer to the object, so the release must follow from Destroy
  // and not from the last pointer going away.
  platform::engine::Object::Destroy(first.Result().get());
  // Frames are stepped before the count is read. One destroyed instance must take it from 2 to 1;
  // a second release would take it to 0 while the other instance is still alive.
  engine.Step(2);
  EXPECT_EQ(Addressables::ReferenceCount("Fishes/1.prefab"), 1);
  EXPECT_TRUE(Lines(LogType::Error).empty());
}

}  // namespace
}  // namespace game::services::dynamic_assets
