// The interface tree's build: stages and frames, parents before children,
// jump paths, the clone suffix, the template cache across builds, a failed
// load and a throwing processor; and the UI-root tree's variants.
#include <filesystem>
#include <fstream>

#include "game/networking/testing/fake_global_config.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/ui_builder/ui_builder_service.h"
#include "game/ui/ui_builder/ui_carcase_processors.h"
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/assets/addressables.h"
#include "platform/engine/transform.h"
#include "platform/testing/temp_folder.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace gs = game::startup;
using Assets = platform::assets::Addressables;
using Utils = UiCarcaseNodeModelUtils;

// Templates "T/<name>.prefab" made by factories that count their calls; the
// root template has a child "Canvas" with a grandchild "Inner".
class TemplateCatalog {
 public:
  // Names in `names` get both a catalogue entry and a factory; names in `uncatalogued` get the
  // factory alone, so their addresses are absent from catalog.json. For {"Root", "A"} the loop
  // writes two entries joined by one comma, the test on `i` keeping a comma away from the first.
  explicit TemplateCatalog(const std::vector<std::string>& names, const std::vector<std::string>& uncatalogued = {}) {
    std::ofstream out(folder / "catalog.json");
    out << "{\"entries\": [";
    for (size_t i = 0; i < names.size(); ++i) out << (i ? "," : "") << "{\"address\": \"T/" << names[i] << ".prefab\", \"type\": \"template\"}";
    out << "]}";
    // The stream is closed here so that the whole text is on disk before Initialize is pointed at
    // the folder.
    out.close();
    for (const auto& name : names) Register(name);
    for (const auto& name : uncatalogued) Register(name);
    Assets::Initialize(folder);
  }

  void Register(const std::string& name) {
    // The factory captures `this` to count in `made`, so the catalog has to outlive any load that
    // may run it.
    Assets::RegisterTemplate("T/" + name + ".prefab", [this, name](const nlohmann::json&) {
      // Counted before the throw below, so a failed attempt is counted too.
      ++made[name];
      if (name == "Broken") throw platform::FormatException("T/Broken.prefab: key \"_size\" is missing");
      auto object = engine::GameObject::CreateTemplate(name);
      object->AddComponent<engine::RectTransform>();
      if (name == "Root") {
        // Canvas hangs under the template itself and Inner under Canvas, which gives the jump
        // paths of the tests one level and two levels to walk.
        auto canvas = engine::GameObject::Create("Canvas", &object->transform());
        engine::GameObject::Create("Inner", &canvas->transform());
      }
      return object;
    });
  }

  // Declared before `folder`, which is a reference obtained from it: members are initialised in
  // order of declaration, so swapping the two would call Path() on an object not yet constructed.
  const platform::test_data::TempFolder temp{"ui_builder"};
  const std::filesystem::path& folder = temp.Path();
  // Calls per template name. Indexing a name whose factory never ran yields 0.
  std::map<std::string, int> made;
};

// Holds the coroutine manager and the template cache that MakeBuilder hands to the processors. The
// test keeps its own pointer to both, so it can look into the cache after a build.
class Builder : public testing::UiTest {
 protected:
  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<UiCarcaseAddressableProcessorModel> cache = std::make_shared<UiCarcaseAddressableProcessorModel>();

  // Reads `cache` at the moment of the call: a test that wants a fresh cache must replace the
  // member before it makes the builder. The extra processors are appended after the installed
  // ones.
  std::shared_ptr<UiBuilderService> MakeBuilder(std::vector<std::shared_ptr<IBaseUiCarcaseNodeDataProcessor>> extra = {}) {
    auto processors = InstalledUiCarcaseProcessors(cache, coroutines);
    processors.insert(processors.end(), extra.begin(), extra.end());
    return std::make_shared<UiBuilderService>(std::move(processors), coroutines);
  }
  // The default is an inactive copy; the tests pass true for the root template.
  static std::shared_ptr<UiCarcaseAddressablePrefabData> Template(const std::string& name, bool active = false) {
    return std::make_shared<UiCarcaseAddressablePrefabData>("T/" + name + ".prefab", active);
  }
  // Frames until the state leaves InProgress, or -1.
  int FramesUntilSettled(const gs::IProgressState& state, int limit = 30) {
    // The state is read before each step, so a build that is settled on entry gives 0 and one that
    // settles during the third step gives 3. The limit turns a build that never ends into -1
    // instead of a hanging test.
    for (int frame = 0; frame <= limit; ++frame) {
      const auto value = state.State().Value();
      if (value == gs::ProgressStates::Completed || value == gs::ProgressStates::Error) return frame;
      engine.Step();
    }
    return -1;
  }
  // Error lines only. Thrown exceptions are logged under LogType::Exception and have to be asked
  // for separately.
  std::vector<std::string> Errors() const { return engineLog->Texts(engine::LogType::Error); }
};

// Builds one tree that mixes the node kinds: a template at the root, a copied child found by a
// jump, an empty object, a node without data, and templates below each of them. The frame count,
// parents, names and load counts are then checked on the same result.
TEST_F(Builder, BuildsParentsFirstInOneFramePerNonEmptyPassAndStripsTheCloneSuffix) {
  TemplateCatalog catalog({"Root", "A", "B"});
  auto root = std::make_shared<UiCarcaseNodeModel>("UI Root");
  Utils::AddNodeData(*root, Template("Root", true));
  // AddNodeData returns the node it was given, so `canvas` is the new child and can take children
  // of its own. Children are held by pointer, which keeps the reference good while siblings are
  // added later.
  auto& canvas = Utils::AddNodeData(Utils::AddNode(*root, "Canvas", "Canvas"), std::make_shared<UiCarcaseCopyGameObjectData>());
  Utils::AddNodeData(Utils::AddNode(canvas), Template("A"));
  // Takes index 1 among the children of `canvas` but has nothing to process, so it must end
  // without an object and without stopping the build.
  Utils::AddNode(canvas, "no data");
  // The jump starts from the object of the parent node, here the template's Canvas, so "Inner"
  // alone is enough to reach the grandchild.
  auto& empty = Utils::AddNodeData(Utils::AddNode(canvas, "Holder", "Inner"), std::make_shared<UiCarcaseEmptyObjectData>());
  Utils::AddNodeData(Utils::AddNode(empty), Template("B"));
  // Uses the address of the earlier A node again, under another parent, to show that the load is
  // shared while the copies are separate.
  Utils::AddNodeData(Utils::AddNode(*root), Template("A"));

  auto state = MakeBuilder()->BuildAsync(root);
  EXPECT_EQ(state->OperationName(), std::optional<std::string>("build ui"));
  // A frame after the pre-process node pass, after the combined load and
  // after the process node pass; the post-process pass completes the state
  // before its own frame.
  EXPECT_EQ(FramesUntilSettled(*state), 3);
  // Asserted rather than expected, because the checks below dereference objects that a failed
  // build would not have made.
  ASSERT_EQ(state->State().Value(), gs::ProgressStates::Completed) << ::testing::PrintToString(Errors());
  EXPECT_EQ(state->Progress(), 1.0f);

  const auto& rootObject = root->GameObject();
  ASSERT_NE(rootObject, nullptr);
  EXPECT_EQ(rootObject->name(), "Root");
  EXPECT_TRUE(rootObject->activeSelf());
  EXPECT_EQ(rootObject->transform().parent(), nullptr);
  EXPECT_EQ(canvas.GameObject()->name(), "Canvas");
  EXPECT_EQ(canvas.GameObject()->transform().parent(), &rootObject->transform());
  // Children keep the order of the AddNode calls: 0 is the A template, 1 the node without data, 2
  // the Holder.
  const auto& a = canvas.Children[0]->GameObject();
  EXPECT_EQ(a->name(), "A");
  // Template("A") left `active` at false, so the copy is inactive although its parents are set up
  // as usual.
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform().parent(), &canvas.GameObject()->transform());
  // A node without data keeps its place among the children and gets no object.
  EXPECT_EQ(canvas.Children[1]->GameObject(), nullptr);
  // The empty object goes under the jump target; its child under it.
  EXPECT_EQ(empty.GameObject()->name(), "Holder");
  EXPECT_EQ(empty.GameObject()->transform().parent()->gameObject().name(), "Inner");
  EXPECT_EQ(empty.Children[0]->GameObject()->transform().parent(), &empty.GameObject()->transform());
  // No jump was given, so the copy goes directly under the root object and not under Canvas.
  EXPECT_EQ(root->Children[1]->GameObject()->transform().parent(), &rootObject->transform());
  // Two nodes of one template share one load.
  EXPECT_EQ(catalog.made["A"], 1);
  EXPECT_TRUE(Errors().empty());
}

// Runs the four on/off combinations of template and node straight through the processor, with a
// cache filled by hand, so neither the builder nor a catalogue takes part. With the template on
// and the node off, the copy must be off and the template still on.
TEST_F(Builder, ACopyStartsAsItsNodeSaysAndTheTemplateKeepsItsOwnState) {
  for (const bool templateOn : {true, false})
    for (const bool nodeOn : {true, false}) {
      UiCarcaseAddressableProcessorModel model;
      auto prefab = engine::GameObject::CreateTemplate("Part");
      prefab->SetActive(templateOn);
      // The key must equal the address in the node's datum, since the processor finds the template
      // by it.
      model.CachedInstances["T/Part.prefab"] = prefab;
      // The model is copied here, so the cache entry has to be in place before this line. The copy
      // still refers to the same prefab, which is why its state can be checked below.
      UiCarcaseAddressableProcessor processor(std::make_shared<UiCarcaseAddressableProcessorModel>(model));
      UiCarcaseNodeModel node("n");
      UiCarcaseAddressablePrefabData data("T/Part.prefab", nodeOn);
      processor.ProcessNode(node, data);
      EXPECT_EQ(node.GameObject()->activeSelf(), nodeOn) << templateOn << nodeOn;
      // A template left in the state of one copy would carry that state over to whoever uses the
      // cached prefab next.
      EXPECT_EQ(prefab->activeSelf(), templateOn) << templateOn << nodeOn;
    }
}

TEST_F(Builder, TheCloneSuffixIsTakenOffOnlyWhenPresent) {
  TemplateCatalog catalog({"Root"});
  struct Renamer final : UiCarcaseProcessor<UiCarcaseMissingScriptsData, ProcessStage::Process, ISyncUiCarcaseNodeDataProcessor> {
    void ProcessNode(UiCarcaseNodeModel&, IUiCarcaseNodeData&) override {}
  };
  // The names are ones that could be cut too far. A template itself called "(Clone)" keeps that
  // name, so what copying added comes off and no more; "Clone)" lacks the opening bracket, and the
  // empty name must stay empty.
  for (const auto& [given, expected] : std::vector<std::pair<std::string, std::string>>{
           {"Root", "Root"}, {"(Clone)", "(Clone)"}, {"Clone)", "Clone)"}, {"", ""}}) {
    UiCarcaseAddressableProcessorModel model;
    auto prefab = engine::GameObject::CreateTemplate(given);
    // The address is the same in each row while the object's name changes, so the expected name
    // can come only from the object and not from the address.
    model.CachedInstances["T/Root.prefab"] = prefab;
    UiCarcaseAddressableProcessor processor(std::make_shared<UiCarcaseAddressableProcessorModel>(model));
    UiCarcaseNodeModel node("n");
    UiCarcaseAddressablePrefabData data("T/Root.prefab", true);
    processor.ProcessNode(node, data);
    EXPECT_EQ(node.GameObject()->name(), expected) << given;
  }
}

// In the first row Canvas is found and its child Missing is not, so the jump fails at the second
// step. In the second row the root has no data and hence no object, so there is nothing to start
// the jump from.
TEST_F(Builder, JumpFailuresEndTheBuildWithTheirTexts) {
  TemplateCatalog catalog({"Root"});
  struct Row {
    std::string jump;
    // Decides whether the root gets its template. Without it the root node has no object when its
    // child is processed.
    bool parentHasObject;
    std::string text;
  };
  for (const auto& row : std::vector<Row>{
           {"Canvas/Missing", true, "Cant jump to next child in: Node model, jump path: Canvas/Missing"},
           {"Canvas", false, "Can't jump to child, because model parent is null. Model: Node. Jump to child: Canvas"}}) {
    // The row expects exactly one error line, so those of the previous row must be gone first.
    engineLog->Clear();
    auto root = std::make_shared<UiCarcaseNodeModel>("UI Root");
    if (row.parentHasObject) Utils::AddNodeData(*root, Template("Root", true));
    auto& node = Utils::AddNodeData(Utils::AddNode(*root, "Node", row.jump), std::make_shared<UiCarcaseCopyGameObjectData>());
    // Follows the failing node and has no jump of its own. It stays without an object if the build
    // stops at the first failure.
    auto& later = Utils::AddNodeData(Utils::AddNode(*root, "Later"), std::make_shared<UiCarcaseEmptyObjectData>());
    auto state = MakeBuilder()->BuildAsync(root, "build ui");
    EXPECT_GE(FramesUntilSettled(*state), 0);
    EXPECT_EQ(state->State().Value(), gs::ProgressStates::Error) << row.jump;
    EXPECT_EQ(node.GameObject(), nullptr);
    EXPECT_EQ(later.GameObject(), nullptr) << "later nodes are not processed";
    const auto errors = Errors();
    // Asserted because the next two lines index the first element.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    // The line joins two parts: the operation and node at the front, and the text of the jump
    // failure, checked next.
    EXPECT_NE(errors[0].find("build ui failed at node Node"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(row.text), std::string::npos) << errors[0];
  }
}

TEST_F(Builder, AFailedTemplateLoadEndsInErrorNamingTheAddressAndInstantiatesNothing) {
  struct Row {
    std::vector<std::string> catalogued;
    std::string failing;
  };
  // Two ways to fail: "Missing" has a factory but no catalogue entry, while "Broken" is in the
  // catalogue and its factory throws. In both rows the other templates can be loaded.
  for (const auto& row : std::vector<Row>{{{"Root", "A"}, "Missing"}, {{"Root", "A", "Broken"}, "Broken"}}) {
    TemplateCatalog catalog(row.catalogued, {"Missing"});
    // A builder of its own: the next build would load this one's addresses too.
    cache = std::make_shared<UiCarcaseAddressableProcessorModel>();
    engineLog->Clear();
    auto root = std::make_shared<UiCarcaseNodeModel>("UI Root");
    Utils::AddNodeData(*root, Template("Root", true));
    Utils::AddNodeData(Utils::AddNode(*root), Template("A"));
    Utils::AddNodeData(Utils::AddNode(*root, "Bad"), Template(row.failing));
    auto state = MakeBuilder()->BuildAsync(root, "build ui");
    // Any value from 0 up means that the state settled within the frame limit; how many frames a
    // failure takes is left open.
    EXPECT_GE(FramesUntilSettled(*state), 0) << "the build must not wait without end";
    EXPECT_EQ(state->State().Value(), gs::ProgressStates::Error);
    EXPECT_LT(state->Progress(), 1.0f);
    // The root's own template is a good one. It is still not instantiated, because nodes are
    // processed after the combined load and that load failed as a whole.
    EXPECT_EQ(root->GameObject(), nullptr);
    const std::string address = "T/" + row.failing + ".prefab";
    // The failed address has an entry that holds null. `at` would throw if there were no entry, so
    // this line checks both its presence and its value.
    EXPECT_EQ(cache->CachedInstances.at(address), nullptr);
    int naming = 0;
    // Other error lines may be logged on the way, so the loop counts just those that name this
    // node and address, and one is expected.
    for (const auto& line : Errors())
      if (line.starts_with("[UiBuilderService] build ui failed at node Bad, address " + address)) ++naming;
    EXPECT_EQ(naming, 1) << ::testing::PrintToString(Errors());
    // An address outside the catalogue fails without an exception in the log; the throwing factory
    // leaves one there.
    EXPECT_EQ(engineLog->Texts(engine::LogType::Exception).size(), row.failing == "Missing" ? 0u : 1u)
        << ::testing::PrintToString(engineLog->Texts(engine::LogType::Exception));
  }
}

TEST_F(Builder, AThrowingProcessorStopsTheBuild) {
  TemplateCatalog catalog({"Root"});
  // Registered for the post-process stage, so the template copy of the process stage already
  // exists when it throws. It handles the missing-scripts datum, which the test puts on the root.
  struct Thrower final : UiCarcaseProcessor<UiCarcaseMissingScriptsData, ProcessStage::PostProcess, ISyncUiCarcaseNodeDataProcessor> {
    void ProcessNode(UiCarcaseNodeModel&, IUiCarcaseNodeData&) override { throw platform::InvalidOperationException("boom"); }
  };
  auto root = std::make_shared<UiCarcaseNodeModel>("UI Root");
  Utils::AddNodeData(*root, Template("Root", true));
  // The order of the next two data matters: the datum that makes Thrower throw comes first, and
  // the one that would switch the object off comes after it.
  Utils::AddNodeData(*root, std::make_shared<UiCarcaseMissingScriptsData>(true));
  Utils::AddNodeData(*root, std::make_shared<UiCascadeSetActivenessObjectData>(false));
  auto state = MakeBuilder({std::make_shared<Thrower>()})->BuildAsync(root);
  // Run as the location load runs it: the run fails with the build.
  const auto task = std::dynamic_pointer_cast<gs::IProgressStateTask>(state);
  ASSERT_NE(task, nullptr);
  // Started before the frames are stepped, so the run is waiting on the build when the processor
  // throws.
  auto run = task->RunOperation();
  EXPECT_GE(FramesUntilSettled(*state), 0);
  EXPECT_EQ(state->State().Value(), gs::ProgressStates::Error);
  // One more frame after the state has turned to Error, before the run itself is asked whether it
  // failed.
  engine.Step();
  EXPECT_TRUE(run.IsFaulted());
  ASSERT_NE(root->GameObject(), nullptr);
  // The template starts active and the last datum would turn it off, so an object that is still
  // active shows that this datum was not reached.
  EXPECT_TRUE(root->GameObject()->activeSelf()) << "the datum after the throwing one is not processed";
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  // The address is that of the node's template datum, although the datum being processed when it
  // threw was another one.
  EXPECT_EQ(errors[0], "[UiBuilderService] build ui failed at node UI Root, address T/Root.prefab: boom");
}

// Both builds go through one builder and so one cache. The first leaves Root and A there; the
// second needs Root and B.
TEST_F(Builder, ASecondBuildLoadsTheUnionOfAddressesAndAnEmptyTreeCompletes) {
  TemplateCatalog catalog({"Root", "A", "B"});
  auto builder = MakeBuilder();
  auto first = std::make_shared<UiCarcaseNodeModel>("UI Root");
  Utils::AddNodeData(*first, Template("Root", true));
  Utils::AddNodeData(Utils::AddNode(*first), Template("A"));
  auto state = builder->BuildAsync(first);
  // The first build must have settled before the second is started; its frame count does not
  // matter here.
  FramesUntilSettled(*state);
  auto second = std::make_shared<UiCarcaseNodeModel>("UI Root");
  Utils::AddNodeData(*second, Template("Root", true));
  Utils::AddNodeData(Utils::AddNode(*second), Template("B"));
  state = builder->BuildAsync(second);
  FramesUntilSettled(*state);
  EXPECT_EQ(state->State().Value(), gs::ProgressStates::Completed);
  // Root, A and B make 3: Root is wanted by both trees and has one entry, and A stays although the
  // second tree does not use it.
  EXPECT_EQ(cache->CachedInstances.size(), 3u);
  for (const auto& [address, prefab] : cache->CachedInstances) EXPECT_NE(prefab, nullptr) << address;

  // A node with neither data nor children gives nothing to load or process, and the build must
  // still reach Completed instead of waiting for a load.
  auto nothing = std::make_shared<UiCarcaseNodeModel>("empty");
  state = builder->BuildAsync(nothing);
  EXPECT_GE(FramesUntilSettled(*state), 0);
  EXPECT_EQ(state->State().Value(), gs::ProgressStates::Completed);
}


// Loads one real popup template against three versions of its values file: a right one, one with a
// value of the wrong type and one with a misspelt key. The two bad ones must yield a null asset
// and a logged text that names file and key.
TEST_F(Builder, BadDesignerValuesFailTheTemplateLoadNamingTheFileAndTheKey) {
  RegisterGenericPopupTemplate();
  const platform::test_data::TempFolder temp("designer_values");
  const auto& folder = temp.Path();
  // The stream is a temporary, so it is closed at the end of this statement and the catalogue is
  // complete before Initialize reads the folder.
  std::ofstream(folder / "catalog.json")
      << R"({"entries": [{"address": "GenericPopup.prefab", "type": "template", "file": "GenericPopup.json"}]})";
  struct Row {
    std::string values;
    std::string error;  // empty: the load succeeds
  };
  for (const auto& row : std::vector<Row>{{R"({"_slots": 2})", ""},
                                          {R"({"_slots": "two"})", "(file 'GenericPopup.json'): the key \"_slots\" holds a string"},
                                          {R"({"slots": 2})", "(file 'GenericPopup.json'): the key \"_slots\" is missing"}}) {
    // Each row overwrites the same file, then initialises the assets anew, so that its load starts
    // from its own values.
    std::ofstream(folder / "GenericPopup.json") << row.values;
    Assets::Initialize(folder);
    engineLog->Clear();
    auto handle = Assets::LoadAssetAsync<engine::GameObject>("GenericPopup.prefab");
    // Waits for the load in place, so no frames need to be stepped.
    auto made = handle.WaitForCompletion();
    if (row.error.empty()) {
      ASSERT_NE(made, nullptr);
      // The value 2 for "_slots" shows up as two buttons, which proves that the file was applied
      // and not merely accepted.
      EXPECT_EQ(made->GetComponent<GenericPopupController>()->_buttons.size(), 2u);
      continue;
    }
    EXPECT_EQ(made, nullptr) << row.values;
    const auto errors = engineLog->Texts(engine::LogType::Exception);
    ASSERT_EQ(errors.size(), 1u) << row.values;
    EXPECT_NE(errors[0].find(row.error), std::string::npos) << errors[0];
  }
}

// --- the UI-root tree ---

class RootBalancing final : public IUiRootBalancing {
 public:
  // The fields are set while the pointer still has the fake's own type; afterwards just the
  // interface is kept.
  RootBalancing(bool stick, std::string tensionBar, networking::PopupVariant duelPopup) : stick_(stick) {
    auto config = std::make_shared<networking::testing::FakeGlobalConfig>();
    config->TensionBar = std::move(tensionBar);
    config->DuelPopup = duelPopup;
    config_ = config;
  }
  bool UseStickMechanics() const override { return stick_; }
  std::shared_ptr<networking::IGlobalConfig> GlobalConfig() const override { return config_; }

 private:
  bool stick_;
  std::shared_ptr<networking::IGlobalConfig> config_;
};

// Gives one text per child, at the same index as in Children, so a position found in the result
// can be used on the nodes. The text is the node's name followed by its template's short path, or
// by a marker for an existing object.
std::vector<std::string> Parts(const UiCarcaseNodeModel& parent) {
  std::vector<std::string> parts;
  for (const auto& child : parent.Children) {
    std::string text = child->Name;
    for (const auto& datum : child->Data) {
      if (auto* prefab = dynamic_cast<UiCarcaseAddressablePrefabData*>(datum.get())) {
        const std::string prefix = kUiTemplatesPrefix;
        // Drops the prefix and the 7 characters of ".prefab". With a prefix of length p, an
        // address ending in "Overlay.prefab" has p + 14 characters, so 7 are kept: "Overlay". The
        // address must start with the prefix, as this is not checked.
        text += prefab->Address.substr(prefix.size(), prefab->Address.size() - prefix.size() - 7);
      } else if (dynamic_cast<UiCarcaseExistingObjectData*>(datum.get())) {
        text += "[existing]";
      }
    }
    parts.push_back(text);
  }
  return parts;
}

// Compares whole texts: "Radar" would not match "Radar/Radar".
bool Has(const std::vector<std::string>& parts, const std::string& part) {
  return std::find(parts.begin(), parts.end(), part) != parts.end();
}

TEST(UiRootTree, VariantsFollowTheBalancing) {
  using PV = networking::PopupVariant;
  struct Row {
    std::shared_ptr<IUiRootBalancing> balancing;
    std::vector<std::string> bars;
    bool stick;
    std::string duelPopup;
  };
  // Every variant comes with the hints and combo layout: the fight needs
  // one, and only B has a layout of its own kind.
  const std::string hints = "CoreGame/TensionHintsComboAdvancedLayout";
  // The letter of the bar counts in either case: "c" and "C" give ProgressBarC. An empty letter,
  // the unknown "X" and a null balancing fall back to ProgressBarB, and the null balancing also
  // means no stick and the small duel popup.
  const std::vector<Row> rows{
      {std::make_shared<RootBalancing>(true, "c", PV::Big), {"ProgressBars/ProgressBarC", hints}, true, "Duels/DuelPopupBig"},
      {std::make_shared<RootBalancing>(false, "C", PV::Small), {"ProgressBars/ProgressBarC", hints}, false, "Duels/DuelPopupSmall"},
      {std::make_shared<RootBalancing>(false, "D", PV::Small), {"ProgressBars/ProgressBarD", hints}, false, "Duels/DuelPopupSmall"},
      {std::make_shared<RootBalancing>(false, "d", PV::Small), {"ProgressBars/ProgressBarD", hints}, false, "Duels/DuelPopupSmall"},
      {std::make_shared<RootBalancing>(false, "E", PV::Small), {"ProgressBars/ProgressBarE", hints}, false, "Duels/DuelPopupSmall"},
      {std::make_shared<RootBalancing>(false, "b", PV::Small),
       {"ProgressBars/ProgressBarB", "CoreGame/TensionHintsComboAdvancedLayout"}, false, "Duels/DuelPopupSmall"},
      {std::make_shared<RootBalancing>(false, "", PV::Small),
       {"ProgressBars/ProgressBarB", "CoreGame/TensionHintsComboAdvancedLayout"}, false, "Duels/DuelPopupSmall"},
      {std::make_shared<RootBalancing>(false, "X", PV::Small),
       {"ProgressBars/ProgressBarB", "CoreGame/TensionHintsComboAdvancedLayout"}, false, "Duels/DuelPopupSmall"},
      {nullptr, {"ProgressBars/ProgressBarB", "CoreGame/TensionHintsComboAdvancedLayout"}, false, "Duels/DuelPopupSmall"},
  };
  for (const auto& row : rows) {
    UiRootUiCarcaseModelProvider provider(row.balancing, nullptr);
    const auto root = provider.Provide();
    ASSERT_EQ(root->Children.size(), 4u);
    const auto canvas = Parts(*root->Children[0]);
    // The tension bar follows the upper combo counter, then the hints layout.
    const auto counter = std::find(canvas.begin(), canvas.end(), "SuccessFailScreen/UpperComboCounter");
    ASSERT_NE(counter, canvas.end());
    // Cuts out as many parts after the counter as the row expects. With two bars these are the
    // parts at counter + 1 and counter + 2, and the next line reads counter + 3 to show that
    // nothing else was slipped in.
    EXPECT_EQ(std::vector<std::string>(counter + 1, counter + 1 + row.bars.size()), row.bars);
    EXPECT_EQ(*(counter + 1 + row.bars.size()), "UiAlerts/ScreenBorderAlert");
    EXPECT_EQ(Has(canvas, "PullingStickUI"), row.stick);
    // The stick, when used, is put in at index 5 and pushes the success screen back by one;
    // without it that screen takes the index itself.
    EXPECT_EQ(canvas[5], row.stick ? "PullingStickUI" : "SuccessFailScreen/SuccessfullFishing");
    EXPECT_TRUE(Has(canvas, row.duelPopup));
    // The provider was given a null layer, so the canvas must have no node for an existing object.
    EXPECT_FALSE(Has(canvas, "[existing]"));
  }
}

// Passes no balancing, hence the default variants, but a real popups layer, to check the fixed
// order of the tree and what the layer's node holds.
TEST(UiRootTree, TheCanvasOrderTheLayerRootAndTheMechanicsInstallers) {
  auto layer = engine::GameObject::Create("Popups");
  UiRootUiCarcaseModelProvider provider(nullptr, layer);
  const auto root = provider.Provide();
  EXPECT_EQ(root->Name, "UI Root");
  // Asserted because the static casts below read the first datum without checking its type.
  ASSERT_EQ(root->Data.size(), 1u);
  EXPECT_EQ(static_cast<UiCarcaseAddressablePrefabData&>(*root->Data[0]).Address, "Assets/UI/Prefabs/UI Root.prefab");
  EXPECT_TRUE(static_cast<UiCarcaseAddressablePrefabData&>(*root->Data[0]).SetActive);
  EXPECT_EQ(Parts(*root), (std::vector<std::string>{"Canvas", "Effects/Blue Streaks", "Effects/CanvasForVfx", "MechanicsInstallers"}));
  const auto& canvas = *root->Children[0];
  EXPECT_EQ(canvas.JumpToChild, "Canvas");
  const auto parts = Parts(canvas);
  EXPECT_EQ(std::vector<std::string>(parts.begin(), parts.begin() + 5),
            (std::vector<std::string>{"FishingGameUI", "CastButton/ReelButton", "Radar/Radar", "CurrentLureInformation", "FishHealthBar"}));
  // The popups layer lies between the rod selection and the overlay; the
  // reward claim popups come last.
  const auto existing = std::find(parts.begin(), parts.end(), "[existing]");
  ASSERT_NE(existing, parts.end());
  EXPECT_EQ(*(existing - 1), "RodSelection/RodSelectionView");
  EXPECT_EQ(*(existing + 1), "Overlay");
  EXPECT_EQ(parts.back(), "RewardsClaimPopup/ChestRewardsClaimPopup");
  // The position in `parts` is also the child's index, since Parts adds one text for each child.
  const auto& layerNode = *canvas.Children[static_cast<size_t>(existing - parts.begin())];
  ASSERT_EQ(layerNode.Data.size(), 2u);
  // The node must refer to the very object passed to the provider, not to a copy of it.
  EXPECT_EQ(static_cast<UiCarcaseExistingObjectData&>(*layerNode.Data[0]).Instance, layer);
  // The second datum asks for the layer to be active, unlike the templates around it.
  EXPECT_TRUE(static_cast<UiCascadeSetActivenessObjectData&>(*layerNode.Data[1]).SetActive);
  const auto& mechanics = *root->Children[3];
  EXPECT_EQ(mechanics.JumpToChild, "MechanicsInstallers");
  EXPECT_EQ(Parts(mechanics), (std::vector<std::string>{"MechanicsINstallers/FlyingItem/FlyingItemMechanics",
                                                         "Duels/LuresSelection/SimpleDuels/CardsLureSelect", "Radar/RadarField"}));
  // Every template other than the root is instantiated inactive.
  for (const auto* node : UiCarcaseNodeModelUtils::ToList(*root)) {
    for (const auto& datum : node->Data) {
      // Null for data of other kinds, which the condition below then skips.
      auto* prefab = dynamic_cast<UiCarcaseAddressablePrefabData*>(datum.get());
      if (prefab && node != root.get()) {
        EXPECT_FALSE(prefab->SetActive) << prefab->Address;
      }
    }
  }
}

}  // namespace
}  // namespace game::ui
