// The fish object: its poses, scales, materials, triggers and wobble; the
// preload that keeps one hidden fish ready; the template key of a fish.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/scene/fish_controller.h"
#include "game/fishing/scene/fish_path_getter.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "platform/assets/addressables.h"
#include "platform/di/di_container.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/testing/temp_folder.h"

namespace game::fishing {
namespace {

namespace engine = platform::engine;
using engine::GameObject;
using engine::Vector3;
using platform::async::Task;
using Quellbay::Utils::Range;

// The comparison works on the plain distance, with room for float rounding. Euler angles are
// compared the same way, so 0 and 360 degrees count as different.
bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }

// ---- The fish object ----

class FishObject : public ::testing::Test {
 protected:
  // The driver is declared before the fish so that it exists when the fish is made and, as members
  // are destroyed in reverse order, outlives it.
  engine::FrameDriver frames;
  std::shared_ptr<FishController> fish = testing::MakeFish();
};

TEST_F(FishObject, EachPresentationTakesItsScaleOffsetAndTheRotation) {
  fish->LureListScale = 0.5f;
  fish->JumpOutScale = 2;
  fish->DemostrationScreenScale = 3;
  fish->PresentationRotation = {0, 90, 0};
  fish->PresentationPositionOffset = {1, 2, 3};
  fish->DemonstrationPositionOffset = {4, 5, 6};
  struct Case {
    PresentationType type;
    float scale;
    Vector3 position;
  };
  // The expected scales are a base of 50 times the factor of the presentation: 50 * 0.5 = 25 for
  // the lure menu, 50 * 2 = 100 for the jump and 50 * 3 = 150 for the demonstration. None has no
  // factor and stays at 50. None and JumpOut have no offset, so they must end at the origin.
  for (const Case& c : {Case{PresentationType::None, 50, {}}, Case{PresentationType::LureMenu, 25, {1, 2, 3}},
                        Case{PresentationType::JumpOut, 100, {}}, Case{PresentationType::Demonstration, 150, {4, 5, 6}}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A position that no case expects, so a presentation that leaves the position alone fails
    // instead of passing on the value of the case before.
    fish->transform().SetLocalPosition({9, 9, 9});
    fish->SetForPresentation(c.type);
    EXPECT_TRUE(Near(fish->transform().localScale(), {c.scale, c.scale, c.scale}));
    EXPECT_TRUE(Near(fish->transform().localPosition(), c.position));
    EXPECT_TRUE(Near(fish->transform().localEulerAngles(), {0, 90, 0}));
  }
  // The pull-up has a fixed half turn: PresentationRotation still holds 90 degrees here and must
  // not show through.
  fish->SetForPullUp();
  EXPECT_TRUE(Near(fish->transform().localEulerAngles(), {0, 180, 0}));
}

TEST_F(FishObject, AMaterialCoversFourSlotsAndTheFirstOverrideKeepsTheFishsOwnForTheRevert) {
  // Two materials, while an override fills four slots, so the revert has to bring back the number
  // of slots as well as their contents.
  const auto own = std::vector<std::shared_ptr<engine::Material>>{std::make_shared<engine::Material>("Body"),
                                                                   std::make_shared<engine::Material>("Fins")};
  fish->mesh->materials = own;
  const auto gold = std::make_shared<engine::Material>("Gold");
  const auto silver = std::make_shared<engine::Material>("Silver");
  fish->SetMaterial(gold);
  EXPECT_EQ(fish->mesh->materials, std::vector<std::shared_ptr<engine::Material>>(4, gold));
  // The second override finds gold on the mesh. If it stored what it finds, the later revert would
  // give gold instead of the fish's own two materials.
  fish->SetMaterial(silver);
  EXPECT_EQ(fish->mesh->materials, std::vector<std::shared_ptr<engine::Material>>(4, silver));
  fish->RevertOriginalMaterials();
  EXPECT_EQ(fish->mesh->materials, own) << "the revert goes back past every override";

  // A fish without an override has no stored materials, and reverting must not replace the ones on
  // the mesh with an empty list.
  auto plain = testing::MakeFish("Plain");
  plain->mesh->materials = own;
  plain->RevertOriginalMaterials();
  EXPECT_EQ(plain->mesh->materials, own) << "nothing to revert without an override";
}

TEST_F(FishObject, TriggersAndTheBlurLayer) {
  fish->PlayPullTrigger();
  fish->PlaySwimAnimation();
  fish->PlayWobbleAnimation();
  EXPECT_EQ(fish->animator->TriggerHistory(), (std::vector<std::string>{"Pull", "Swim", "Wobble"}));
  fish->MoveToCorrectLayerForBlur();
  // The layer is set on the object that carries the mesh. The root keeps its layer 0, as the next
  // check shows.
  EXPECT_EQ(fish->mesh->gameObject().layer(), 15);
  EXPECT_EQ(fish->gameObject().layer(), 0) << "only the mesh moves to the sharp layer";
}

// Each wobble draws a range, then a pause inside it: here the second range
// for 5.5 s, then the first for 1 s.
TEST_F(FishObject, WobblesAfterPausesDrawnFromTheRangesUntilStopped) {
  // The first list gives the positions inside a range, the second the range indices. Index 1 with
  // 0.5 is 5.5 s in the range 5 to 6, index 0 with 0.0 is 1 s in the range 1 to 2, so the wobbles
  // fall at 5.5 s and 6.5 s. The third pair, index 1 with 1.0, is a pause of 6 s that the stop
  // cuts short.
  engine::Random::Script draws({0.5, 0.0, 1.0}, {1, 0, 1});
  int started = 0;
  auto subscription = fish->OnWobblingStarted.Add([&] { ++started; });
  fish->WobbleRandomly({Range(1, 2), Range(5, 6)});
  // Counts in the whole trigger history, so the numbers below are totals since the start and not
  // per step.
  const auto wobbles = [&] {
    const auto& history = fish->animator->TriggerHistory();
    return std::count(history.begin(), history.end(), std::string("Wobble"));
  };
  frames.Step(5 * 60 + 24);  // 5.4 s
  EXPECT_EQ(wobbles(), 0);
  frames.Step(12);  // 5.6 s
  EXPECT_EQ(wobbles(), 1);
  EXPECT_EQ(started, 1);
  frames.Step(48);  // 6.4 s
  EXPECT_EQ(wobbles(), 1);
  frames.Step(12);  // 6.6 s
  EXPECT_EQ(wobbles(), 2);
  EXPECT_EQ(started, 2);
  fish->StopWobbling();
  EXPECT_FALSE(fish->IsWobbling());
  // The third wobble would be due at 6.5 + 6 = 12.5 s. These ten seconds run to 16.6 s, far enough
  // to show a loop that had survived the stop.
  frames.Step(10 * 60);
  EXPECT_EQ(wobbles(), 2);
}

TEST_F(FishObject, WobblingAgainStartsOverAndNoRangesMeanNoWobble) {
  engine::Random::Script draws({0, 0, 0, 0}, {0, 0, 0, 0});
  // A range with equal ends makes the pause 3 s whatever is drawn, so the timing below depends
  // only on when the wobbling was started.
  fish->WobbleRandomly({Range(3, 3)});
  frames.Step(60);
  fish->WobbleRandomly({Range(3, 3)});
  frames.Step(150);  // 3.5 s after the first start, 2.5 s after the second
  EXPECT_TRUE(fish->animator->TriggerHistory().empty()) << "the first pause was dropped";
  // This brings the clock to 4.5 s. The second start came at 1 s, so its wobble falls at 4 s, and
  // the one after it not before 7 s. A surviving first loop would have added another at 3 s.
  frames.Step(60);
  EXPECT_EQ(fish->animator->TriggerHistory().size(), 1u);

  auto still = testing::MakeFish("Still");
  // With an empty list there is no range to draw a pause from, so the call must return without
  // starting a loop.
  still->WobbleRandomly({});
  frames.Step(60);
  EXPECT_TRUE(still->animator->TriggerHistory().empty());
}

TEST_F(FishObject, ACopyHasItsOwnPointsMeshAndAnimator) {
  fish->JumpOutScale = 1.5f;
  auto copy = engine::Instantiate(fish->gameObject())->GetComponent<FishController>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->JumpOutScale, 1.5f);
  // Each point is checked by the root above it. A pointer copied as it stands would still lead
  // into the original, and moving the copy would then read or move the wrong fish.
  for (auto* point : {copy->MouthBone, copy->BodyMiddle, copy->StomachPoint}) {
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(&point->root(), &copy->transform());
  }
  EXPECT_EQ(&copy->mesh->transform().root(), &copy->transform());
  EXPECT_EQ(&copy->animator->gameObject(), &copy->gameObject());
}

// ---- The preload ----

// A catalogue with fish 1 and 2 (fish 2 fails when asked to), and a
// balancing where fish 3's picture is not catalogued.
class FishPreload : public ::testing::Test {
 protected:
  FishPreload() {
    // With a file of designer values a template loads on the worker pool,
    // so a preload is still under way when the next call comes.
    std::ofstream(folder.Path() / "catalog.json") << R"({"entries": [
        {"address": "Assets/DynamicAssets/Fishes/fish_1.prefab", "type": "template", "file": "fish.json"},
        {"address": "Assets/DynamicAssets/Fishes/fish_2.prefab", "type": "template", "file": "fish.json"}]})";
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete on disk before Initialize is given the folder.
    std::ofstream(folder.Path() / "fish.json") << "{}";
    platform::assets::Addressables::Initialize(folder.Path());
    // Only fish 1 and 2 get a template. Fish 3 is known to the balancing alone, which is what
    // sends it down the fallback path.
    for (const std::string sprite : {"fish_1", "fish_2"})
      platform::assets::Addressables::RegisterTemplate(
          std::string(FishPathGetter::FishesFolder) + sprite + FishPathGetter::TemplateExtension,
          [failing = failFishTwo, sprite](const nlohmann::json&) {
            // The flag is read when the template is built, not when it is registered, so a test
            // can switch the failure on in mid-run. The lambda holds its own share of the flag and
            // does not depend on the fixture's lifetime.
            if (sprite == "fish_2" && *failing) throw platform::InvalidOperationException("fish 2 is broken");
            auto root = GameObject::CreateTemplate(sprite);
            root->AddComponent<FishController>();
            return root;
          });
    balancing->AddFish(1, 1, "fish_1");
    balancing->AddFish(2, 1, "fish_2");
    balancing->AddFish(3, 1, "fish_3");
  }

  // Templates load on the worker pool.
  template <class T>
  void Settle(const Task<T>& task) {
    // Worker threads do not follow the frame clock, so the limit is real time. Frames are stepped
    // meanwhile to let the work that waits for a frame go on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline)
      frames.StepUntil([&] { return task.IsCompleted(); }, 100);
    ASSERT_TRUE(task.IsCompleted());
  }
  // A faulted or cancelled request comes back as null, so callers check the result with Alive
  // before they use it.
  std::shared_ptr<FishController> Instance() {
    auto task = manager->GetPreloadedFishInstance();
    Settle(task);
    return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
  }
  // For preloads that have to succeed. Tests that expect a fault or a cancellation call the
  // manager directly and keep the task.
  void Preload(int16_t id) {
    auto task = manager->Preload(id);
    Settle(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
  }
  static std::vector<std::shared_ptr<FishController>> LiveFishes() {
    std::vector<std::shared_ptr<FishController>> fishes;
    // A destroyed object can still be listed as a root, so the null check drops it. Hidden fish do
    // count, which lets a test find a preloaded fish that nobody has asked for.
    for (const auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (auto fish = root->GetComponent<FishController>(); fish && !engine::Object::IsNull(root.get())) fishes.push_back(fish);
    return fishes;
  }
  static bool Alive(const std::shared_ptr<FishController>& fish) {
    // The order matters: the shared pointer can keep the component after its object is gone, so
    // the owner is checked before gameObject() is called.
    return fish && fish->HasOwner() && !engine::Object::IsNull(&fish->gameObject());
  }
  // Needs a faulted task: rethrowing a null exception pointer is undefined, so the callers check
  // IsFaulted first.
  static std::string Failure(const Task<std::shared_ptr<FishController>>& task) {
    try {
      std::rethrow_exception(task.Exception());
    } catch (const std::exception& e) {
      return e.what();
    }
  }
  std::vector<std::string> ManagerLines() const {
    std::vector<std::string> lines;
    for (const auto& line : log->Texts(engine::LogType::Log))
      if (line.rfind("FishPrefabManager", 0) == 0) lines.push_back(line);
    return lines;
  }

  engine::FrameDriver frames;
  engine::ScopedLogCapture log;
  platform::test_data::TempFolder folder{"fish_preload"};
  std::shared_ptr<bool> failFishTwo = std::make_shared<bool>(false);
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing =
      std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>();
  std::shared_ptr<platform::async::CancellationTokenSource> application =
      std::make_shared<platform::async::CancellationTokenSource>();
  // Declared last because its initializer uses the balancing, the container and the application
  // token source. It is also destroyed first, while those and the frame driver still exist.
  std::shared_ptr<FishPrefabManager> manager = std::make_shared<FishPrefabManager>(
      std::make_shared<FishGameObjectFactory>(*container, std::make_shared<FishPathGetter>(balancing)), application);
};

TEST_F(FishPreload, TheSameFishTwiceLoadsOnceAndComesOutShown) {
  auto first = manager->Preload(1);
  auto second = manager->Preload(1);  // while the first still loads
  Settle(first);
  Settle(second);
  EXPECT_TRUE(manager->LoadingCompleted());
  // The third call comes after the load is complete, so it covers the finished state where the
  // second call covered the pending one.
  Preload(1);
  // Gives the destruction of a surplus fish a frame to take effect, so that the count of live
  // fishes below can be trusted to mean one load.
  frames.Step(1);
  auto fish = Instance();
  ASSERT_TRUE(Alive(fish));
  EXPECT_TRUE(fish->gameObject().activeSelf());
  // Handing the fish out does not use up the preload: its id still counts as loaded.
  EXPECT_FALSE(manager->PreloadNeeded(1));
  EXPECT_TRUE(manager->PreloadNeeded(2));
  EXPECT_EQ(LiveFishes().size(), 1u) << "one load for the three calls";
  EXPECT_EQ(ManagerLines().back(), "FishPrefabManager GetPreloadedFishInstance 1 Returning from cache");
}

TEST_F(FishPreload, ThePreloadedFishWaitsHidden) {
  auto preload = manager->Preload(1);
  // The request finds a pending task and has to wait for it. The log line checked below tells this
  // path from the one that answers from the cache.
  auto instance = manager->GetPreloadedFishInstance();  // before the load is done
  Settle(preload);
  Settle(instance);
  ASSERT_TRUE(instance.IsCompletedSuccessfully());
  EXPECT_TRUE(instance.Result()->gameObject().activeSelf());
  EXPECT_EQ(ManagerLines().back(), "FishPrefabManager GetPreloadedFishInstance 1 Returning from existing preload task");

  // Fish 1 has been handed out and shown by now, and the preload of fish 2 still destroys it.
  // Nobody asks for fish 2, so it has to stay inactive.
  Preload(2);
  frames.Step(1);
  const auto fishes = LiveFishes();
  ASSERT_EQ(fishes.size(), 1u) << "another fish's preload destroys the one before";
  EXPECT_EQ(fishes.front()->gameObject().name(), "fish_2(Clone)");
  EXPECT_FALSE(fishes.front()->gameObject().activeSelf());
}

TEST_F(FishPreload, BeforeAnyPreloadThereIsNoFishToGet) {
  // The failure arrives through the returned task, not as an exception from the call itself, so
  // callers have one place to handle it.
  auto task = manager->GetPreloadedFishInstance();
  Settle(task);
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_EQ(Failure(task), "Can not get preloaded fish instance, no preload call was made");
  EXPECT_FALSE(manager->LoadingCompleted());
}

TEST_F(FishPreload, APreloadAfterAnUnloadLoadsAgain) {
  Preload(1);
  auto before = Instance();
  manager->UnloadCurrentFish();
  // The unload takes away the loaded state of the id. Without that the next preload would count as
  // a repeat and load nothing.
  EXPECT_TRUE(manager->PreloadNeeded(1));
  Preload(1);
  auto after = Instance();
  // The unloaded fish is checked only after a frame, when its destruction has taken effect.
  frames.Step(1);
  EXPECT_FALSE(Alive(before));
  ASSERT_TRUE(Alive(after));
  EXPECT_NE(before, after);
}

// The finished preload still holds the unloaded fish: handing it out would
// give the pull-up a destroyed object.
TEST_F(FishPreload, AnInstanceAfterAnUnloadPreloadsTheLastFishAgain) {
  Preload(1);
  auto before = Instance();
  manager->UnloadCurrentFish();
  auto after = Instance();  // in the same frame, before the destruction is done
  frames.Step(1);
  EXPECT_FALSE(Alive(before));
  ASSERT_TRUE(Alive(after));
  EXPECT_TRUE(after->gameObject().activeSelf());
  // The last three lines show the route: the request finds the preload invalid, calls Preload with
  // the remembered id 1, and returns the new fish. The lines are counted from the end because the
  // earlier calls logged too.
  const auto lines = ManagerLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "FishPrefabManager GetPreloadedFishInstance 1 Preload invalid, attempt to preload manually");
  EXPECT_EQ(lines[lines.size() - 2], "FishPrefabManager Preload 1");
  EXPECT_EQ(lines.back(), "FishPrefabManager GetPreloadedFishInstance 1 Manual preload saved us");
}

TEST_F(FishPreload, AFailedCreationStaysFailedUntilTheNextPreload) {
  Preload(1);
  *failFishTwo = true;
  auto failed = manager->Preload(2);
  Settle(failed);
  EXPECT_TRUE(failed.IsFaulted());
  // Asking twice shows that the failure is kept: the second request gets the same error and does
  // not start a new attempt.
  for (int i = 0; i < 2; ++i) {
    auto instance = manager->GetPreloadedFishInstance();
    Settle(instance);
    ASSERT_TRUE(instance.IsFaulted());
    EXPECT_NE(Failure(instance).find("fish 2 is broken"), std::string::npos) << Failure(instance);
  }
  EXPECT_TRUE(manager->PreloadNeeded(1)) << "the failed preload unloaded fish 1 and kept its id";
  // The failure flag is still on, but it affects fish 2 only, so a new preload of fish 1 clears
  // the failed state.
  Preload(1);
  EXPECT_TRUE(Alive(Instance()));
}

TEST_F(FishPreload, AnUncataloguedFishComesAsFishOne) {
  Preload(3);
  auto fish = Instance();
  ASSERT_TRUE(Alive(fish));
  EXPECT_EQ(fish->gameObject().name(), "fish_1(Clone)");
  // The whole error list is compared, so the fallback must report the missing path exactly once
  // and loading fish 1 in its place must add no error.
  EXPECT_EQ(log->Texts(engine::LogType::Error),
            std::vector<std::string>{"FishPathGetter No addressable found for fish with id Assets/DynamicAssets/Fishes/fish_3.prefab"});
}

TEST_F(FishPreload, AHardReloadFailsThePendingCallsAsCancelled) {
  auto preload = manager->Preload(1);
  auto instance = manager->GetPreloadedFishInstance();
  // Both calls are pending here. They have to complete as cancelled, since a task left open would
  // keep its waiter for ever.
  application->Cancel();
  Settle(preload);
  Settle(instance);
  EXPECT_TRUE(preload.IsCanceled());
  EXPECT_TRUE(instance.IsCanceled());
  // There is no Settle before the check, so the task must already be complete when Preload
  // returns.
  auto later = manager->Preload(2);
  EXPECT_TRUE(later.IsCanceled()) << "at once, without a load";
}

TEST_F(FishPreload, TheManagerTakesItsFishWithIt) {
  Preload(1);
  auto fish = Instance();
  // Drops the fixture's reference to the manager. The test still holds a pointer to the fish,
  // which must not keep the object itself alive.
  manager.reset();
  frames.Step(1);
  EXPECT_FALSE(Alive(fish));
}

// The scene (and its manager) can go while a fish still loads.
TEST_F(FishPreload, AFishThatArrivesAfterItsManagerIsGoneIsNotKept) {
  auto preload = manager->Preload(1);
  manager.reset();
  // The task can be settled without the manager because its state is held by the task.
  Settle(preload);
  EXPECT_TRUE(preload.IsCanceled());
  frames.Step(1);
  EXPECT_TRUE(LiveFishes().empty());
}

// The next fish's preload can come while the hooked one still loads (the
// boosters preload the next fish): the waiting call gets the fish that is
// kept, and only that one lives.
TEST_F(FishPreload, APreloadOfAnotherFishWhileOneLoadsLeavesOnlyTheNewOne) {
  auto first = manager->Preload(1);
  auto instance = manager->GetPreloadedFishInstance();
  auto second = manager->Preload(2);
  // The overtaken preload has to finish as well, but how it ends is left open. Only the waiting
  // call and the fish that remains are checked.
  Settle(first);
  Settle(second);
  Settle(instance);
  ASSERT_TRUE(instance.IsCompletedSuccessfully());
  frames.Step(1);
  const auto fishes = LiveFishes();
  ASSERT_EQ(fishes.size(), 1u);
  EXPECT_EQ(fishes.front(), instance.Result());
  EXPECT_EQ(fishes.front()->gameObject().name(), "fish_2(Clone)");
  EXPECT_FALSE(manager->PreloadNeeded(2));
}

// ---- The template key ----

TEST(FishTemplateKey, EveryShippedFishRowHasItsTemplateInTheShippedCatalogue) {
  engine::FrameDriver frames;
  engine::ScopedLogCapture log;
  const std::filesystem::path resources(ORV_SHIPPED_RESOURCES);
  platform::assets::Addressables::Initialize(resources / "AssetCatalog");
  std::ifstream in(resources / "balance" / "FishGSI.json");
  const auto rows = nlohmann::json::parse(in).at("rows");
  // With no rows the loops below would check nothing and the test would pass.
  ASSERT_FALSE(rows.empty());
  auto balancing = std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  // The row keys are numbers written as strings. The balancing is filled before the path getter is
  // asked, because the getter takes the sprite from it.
  for (const auto& row : rows)
    balancing->AddFish(static_cast<int16_t>(std::stoi(row.at("key").get<std::string>())), 0,
                       row.at("values").at("SpriteId").get<std::string>());
  const FishPathGetter paths(balancing);
  for (const auto& row : rows) {
    const auto sprite = row.at("values").at("SpriteId").get<std::string>();
    const FishLoadData data(std::stoi(row.at("key").get<std::string>()), false);
    // The path is spelled out instead of built from the getter's constants, so a change to those
    // constants shows up here against the shipped data.
    EXPECT_EQ(paths.GetTemplatePath(data), "Assets/DynamicAssets/Fishes/" + sprite + ".prefab");
  }
  // An uncatalogued fish falls back to fish one with a logged error. The empty log therefore also
  // covers a row whose own path is the fallback path.
  EXPECT_TRUE(log->Texts(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace game::fishing
