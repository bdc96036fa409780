/*
 * Runs the catalogue against the "catalog" test data: loading, caching and reference counts,
 * labels, registered factories, failures, forgetting and scenes. The fixture initializes the
 * catalogue and registers a template factory and an asset class before each test. A test then
 * either steps frames with Pump until a handle is done or blocks in WaitForCompletion. Failures
 * are read from the handle's status and exception, and where it matters from the captured log.
 */
#include "platform/assets/addressables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/engine/asset_types.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/testing/fixture.h"

namespace platform::assets {
namespace {

using engine::GameObject;
using engine::TextAsset;

// Filled by the "Prefabs/Badge" factory from the template's designer values, so a test can read
// back what reached the component.
class Badge : public engine::Component {
 public:
  std::string title;
  int count = 0;
};

// A designer-value asset class the game would register.
class Tone final : public engine::Object {
 public:
  explicit Tone(std::string name, int pitch) : Object(std::move(name)), pitch(pitch) {}
  int pitch;
};

// `engine` and `log` are members, so they exist before the constructor body initializes the
// catalogue, and they outlast the test body.
class AddressablesTest : public ::testing::Test {
 protected:
  AddressablesTest() {
    Addressables::Initialize(platform::test_data::Fixture("catalog"));
    Addressables::RegisterTemplate("Prefabs/Badge", [](const nlohmann::json& values) {
      auto object = GameObject::CreateTemplate("Badge");
      auto badge = object->AddComponent<Badge>();
      // `at` throws on a missing key, so the entry has to hold both values; the Tone factory below
      // reads an absent pitch as 0 instead.
      badge->title = values.at("title").get<std::string>();
      badge->count = values.at("count").get<int>();
      return object;
    });
    Addressables::RegisterAssetClass<Tone>("Tone", [](const std::string& address, const nlohmann::json& values) {
      return std::make_shared<Tone>(address, values.value("pitch", 0));
    });
  }

  // Frames until the load is done, without blocking.
  template <class T>
  void Pump(const AsyncOperationHandle<T>& handle) {
    // Loads finish on a worker thread: bounded by wall time, not by frames,
    // which a loaded machine runs through before the worker is scheduled.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Ends when the load is done or the 20 seconds are over; the assertion after the loop tells
    // the two apart. Yielding gives the worker thread a chance to run between frames.
    while (!handle.IsDone() && std::chrono::steady_clock::now() < until) {
      engine.Step();
      std::this_thread::yield();
    }
    // A fatal assertion leaves just this helper. The calling test goes on with the unfinished
    // handle.
    ASSERT_TRUE(handle.IsDone());
  }

  engine::FrameDriver engine;
  engine::ScopedLogCapture log;
};

TEST_F(AddressablesTest, LoadsAsynchronouslyOrBlockingAndSharesCachedAssets) {
  auto first = Addressables::LoadAssetAsync<TextAsset>("Texts/Hello");
  EXPECT_TRUE(first.IsValid());
  bool called = false;
  // `called` turns true only if the handler runs and already sees the final status.
  first.OnCompleted([&](const auto& h) { called = h.Status() == AsyncOperationStatus::Succeeded; });
  Pump(first);
  EXPECT_TRUE(called);
  EXPECT_EQ(first.Result()->text(), "hello");
  EXPECT_EQ(first.PercentComplete(), 1.0f);
  EXPECT_TRUE(first.Task().IsCompletedSuccessfully());

  // The asset is cached by now, so the handle is done without a frame. It still takes a reference
  // of its own: the count goes to 2, then to 1 and 0 with the releases below.
  auto second = Addressables::LoadAssetAsync<TextAsset>("Texts/Hello");
  EXPECT_TRUE(second.IsDone());
  EXPECT_EQ(second.Result(), first.Result());
  EXPECT_EQ(Addressables::ReferenceCount("Texts/Hello"), 2);

  // Release empties the handle, so the asset is kept separately to ask it afterwards whether it
  // was destroyed. That happens at count 0, not at the first release.
  auto asset = first.Result();
  Addressables::Release(first);
  EXPECT_FALSE(first.IsValid());
  EXPECT_EQ(Addressables::ReferenceCount("Texts/Hello"), 1);
  EXPECT_FALSE(asset->IsDestroyed());
  Addressables::Release(second);
  EXPECT_EQ(Addressables::ReferenceCount("Texts/Hello"), 0);
  EXPECT_TRUE(asset->IsDestroyed());
  // `second` was released above. A repeated release logs one error and changes no count.
  Addressables::Release(second);
  EXPECT_EQ(log->Texts(engine::LogType::Error).size(), 1u);

  auto blocking = Addressables::LoadAssetAsync<TextAsset>("Texts/Bytes");
  auto bytes = blocking.WaitForCompletion();
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes->bytes(), (std::vector<uint8_t>{0x00, 0x01, 0xff}));
  // Frames stepped after a blocking wait must not add a reference for the same load.
  engine.Step(3);
  EXPECT_EQ(Addressables::ReferenceCount("Texts/Bytes"), 1);
}

TEST_F(AddressablesTest, LabelsTemplatesAndSpritesLoadByTheirKinds) {
  auto texts = Addressables::LoadAssetsAsync<TextAsset>("BaseTexts");
  texts.WaitForCompletion();
  EXPECT_EQ(texts.Results().size(), 2u);
  // A label also works as the key of a single load, which then gives one asset out of the label's
  // two.
  auto firstOfLabel = Addressables::LoadAssetAsync<TextAsset>("BaseTexts");
  EXPECT_EQ(firstOfLabel.WaitForCompletion()->text(), "hello");

  auto badge = Addressables::LoadAssetAsync<GameObject>("Prefabs/Badge").WaitForCompletion();
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->IsTemplate());
  EXPECT_EQ(badge->GetComponent<Badge>()->title, "Gold");
  EXPECT_EQ(badge->GetComponent<Badge>()->count, 3);

  auto sprite = Addressables::LoadAssetAsync<engine::Sprite>("Sprites/Chests").WaitForCompletion();
  EXPECT_EQ(sprite->size(), (engine::Vector2{64, 32}));
  // The entry exists but does not serve TextAsset, so the handle is failed on return, without a
  // wait.
  EXPECT_EQ(Addressables::LoadAssetAsync<TextAsset>("Sprites/Chests").Status(), AsyncOperationStatus::Failed);
}

TEST_F(AddressablesTest, DesignerValueAssetsAreMadeByTheirRegisteredClass) {
  auto tones = Addressables::LoadAssetsAsync<Tone>("BaseAudio");
  tones.WaitForCompletion();
  ASSERT_EQ(tones.Results().size(), 2u);
  EXPECT_EQ(tones.Results()[0]->name(), "Audio/Click");
  EXPECT_EQ(tones.Results()[0]->pitch, 440);
  EXPECT_EQ(tones.Results()[1]->pitch, 0);
  // The cached object is shared, and only its class serves typed loads.
  EXPECT_EQ(Addressables::LoadAssetAsync<Tone>("Audio/Click").WaitForCompletion(), tones.Results()[0]);
  EXPECT_EQ(Addressables::LoadAssetAsync<TextAsset>("Audio/Click").Status(), AsyncOperationStatus::Failed);
  // Asked for as the base class, so the requested type is not what makes this load fail.
  auto unheard = Addressables::LoadAssetAsync<engine::Object>("Audio/Unregistered");
  unheard.WaitForCompletion();
  EXPECT_EQ(unheard.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AddressablesTest, MissingKeysAndFilesFailTheHandleWithAClearError) {
  auto missing = Addressables::LoadAssetAsync<TextAsset>("Nope");
  // An unknown key fails before the call returns. Waiting on such a handle gives null and does not
  // throw; the reason is in OperationException.
  EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(missing.WaitForCompletion(), nullptr);
  try {
    // An exception of another type would escape the try block and fail the test.
    std::rethrow_exception(missing.OperationException());
  } catch (const InvalidKeyException& e) {
    EXPECT_STREQ(e.what(), "No Location found for Key=Nope");
  }
  auto absent = Addressables::LoadAssetAsync<TextAsset>("Texts/Missing");
  // This key gets past the look-up and fails later, so it needs frames before its status can be
  // checked.
  Pump(absent);
  EXPECT_EQ(absent.Status(), AsyncOperationStatus::Failed);
  auto noFactory = Addressables::LoadAssetAsync<GameObject>("Prefabs/Plain");
  EXPECT_EQ(noFactory.Status(), AsyncOperationStatus::Failed);
  // One logged exception for each of the three failed handles; the wait on `missing` adds none.
  EXPECT_EQ(log->Texts(engine::LogType::Exception).size(), 3u);
  EXPECT_THROW(Addressables::Initialize(std::filesystem::path(ORV_TEST_DATA_DIR) / "none"), IOException);
}

// A run that starts over in the same process finds nothing of the one
// before: no catalogue, and an asset once cached is read again.
TEST_F(AddressablesTest, ForgettingDropsTheCatalogueAndItsCachedAssetsButKeepsRegistrations) {
  auto kept = Addressables::LoadAssetAsync<TextAsset>("Texts/Hello");
  Pump(kept);
  // Holding the old asset keeps its memory in use, so the new one cannot land at the same address
  // and the comparison below means something.
  const auto before = kept.Result();
  Addressables::Forget();
  EXPECT_FALSE(Addressables::IsInitialized());
  EXPECT_TRUE(Addressables::ResourceLocators().empty());
  // Without a catalogue even an address that was cached a moment ago fails, and the failed load
  // leaves no reference behind.
  EXPECT_EQ(Addressables::LoadAssetAsync<TextAsset>("Texts/Hello").Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(Addressables::ReferenceCount("Texts/Hello"), 0);

  Addressables::Initialize(platform::test_data::Fixture("catalog"));
  auto again = Addressables::LoadAssetAsync<TextAsset>("Texts/Hello");
  // A cached asset would make the handle done at once, as in the first test; pending here shows
  // that the file is read again.
  EXPECT_FALSE(again.IsDone());
  Pump(again);
  EXPECT_NE(again.Result(), before);
  EXPECT_EQ(again.Result()->text(), "hello");
  // The factory was registered before Forget and not since.
  auto badge = Addressables::LoadAssetAsync<GameObject>("Prefabs/Badge");
  Pump(badge);
  EXPECT_EQ(badge.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AddressablesTest, LocatorsDownloadSizesAndScenes) {
  std::vector<ResourceLocation> found;
  auto locators = Addressables::ResourceLocators();
  ASSERT_EQ(locators.size(), 1u);
  EXPECT_TRUE(locators[0]->Locate("Prefabs/Badge", typeid(GameObject), found));
  EXPECT_FALSE(locators[0]->Locate("Prefabs/Badge", typeid(TextAsset), found));
  EXPECT_FALSE(locators[0]->Locate("Nope", typeid(engine::Object), found));
  // The three look-ups share one list. Only the first matched, so a refused type or key adds
  // nothing.
  EXPECT_EQ(found.size(), 1u);
  EXPECT_EQ(Addressables::GetDownloadSizeAsync("BaseTexts").Result(), 0);

  bool built = false;
  engine::SceneManager::RegisterScene("Lake", [&](engine::Scene) { built = true; });
  // The final false holds back activation: two frames pass without the scene being built, and the
  // first frame after SetAllowSceneActivation(true) builds it.
  auto op = Addressables::LoadSceneAsync("Assets/Scenes/Lake", engine::LoadSceneMode::Single, false);
  engine.Step(2);
  EXPECT_FALSE(built);
  op->SetAllowSceneActivation(true);
  engine.Step();
  EXPECT_TRUE(built);
  // An unknown scene throws from the call itself, where an unknown asset key gives a failed
  // handle.
  EXPECT_THROW(Addressables::LoadSceneAsync("Assets/Scenes/None"), InvalidKeyException);
}

}  // namespace
}  // namespace platform::assets
