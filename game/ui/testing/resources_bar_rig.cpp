/*
 * Prepares what tests of the resources bar stand on: a storage loaded with the test's own level
 * table, and bars built in the scene. LevelTableStore turns the totals into JSON tables, writes
 * them as storage files in a temporary folder, points the application's paths there while the
 * storage loads, and then puts the paths back. The bar functions build the object tree, and the
 * small readers after them report the state a test checks.
 */
#include "game/ui/testing/resources_bar_rig.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/storage_initializer.h"
#include "libs/storage/storage_logger.h"
#include "libs/storage_builder/store_builder.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/transform.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"
#include "platform/system/exceptions.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/byte_parser/custom_library.h"

namespace game::ui::testing {

namespace {
// A new number for each store in the process, so two stores alive in one test get different
// folders, such as level_table_1 and level_table_2.
int NextStoreNumber() {
  static int number = 0;
  return ++number;
}
}  // namespace

LevelTableStore::LevelTableStore(const std::vector<int32_t>& totals)
    : folder_(std::make_unique<platform::test_data::TempFolder>("level_table_" + std::to_string(NextStoreNumber()))),
      writer_(std::make_shared<Orvendal::Logger::CapturingLogWriter>()) {
  ::Common::Logic::ByteParser::CustomLibrary::Init();
  Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
  nlohmann::json rows = nlohmann::json::array();
  // Keys count from 1, not 0: totals {100, 250} become row "1" with 100 and row "2" with 250. An
  // empty list gives a table without rows.
  for (size_t i = 0; i < totals.size(); ++i)
    rows.push_back({{"key", std::to_string(i + 1)}, {"values", {{"ExperienceForNextLevel", totals[i]}}}});
  const nlohmann::json tables{{"UserLevelProgressionGSI", {{"rows", rows}}}};
  const auto resources = folder_->Path() / "resources";
  std::filesystem::create_directories(resources);
  std::filesystem::create_directories(folder_->Path() / "data");
  auto entries = StorageBuilder::StoreBuilder::Build(nlohmann::json{{"version", 1}, {"tables", tables}});
  // The name "tables" and version 1 must match those passed to StorageInitializer below, which
  // loads what is written here.
  StorageBuilder::StoreBuilder::Write(entries, resources, "tables", 1);
  // The store loads from the application's folders; the test's own come back
  // once it is loaded.
  const auto persistent = platform::engine::ApplicationPaths::persistentDataPath();
  const auto shipped = platform::engine::ApplicationPaths::resourcesPath();
  // The paths are static, shared by the whole process, so they are switched only around the load,
  // and before the initializer is constructed.
  platform::engine::ApplicationPaths::SetPersistentDataPath(folder_->Path() / "data");
  platform::engine::ApplicationPaths::SetResourcesPath(resources);
  storage_ = std::make_unique<Orvendal::BalanceStorage::StorageInitializer>(
      "tables", 1, std::make_shared<Orvendal::BalanceStorage::StorageLogger>(Orvendal::Logger::LogLevel::All, writer_));
  storage_->Initialize("EN");
  platform::engine::ApplicationPaths::SetPersistentDataPath(persistent);
  platform::engine::ApplicationPaths::SetResourcesPath(shipped);
}

LevelTableStore::~LevelTableStore() = default;

std::vector<std::string> LevelTableStore::StorageErrors() const {
  // The writer belongs to this store alone, so an empty result means its storage logged no error,
  // whatever other loggers wrote.
  return writer_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error);
}

std::shared_ptr<ResourcesModelViewController> MakeResourcesBar(platform::engine::Transform* parent,
                                                                const MainScreenBarsLayout& layout) {
  return BuildResourcesGroup(parent, layout);
}

// Built part by part, with both currencies and one Default avatar that is given a root and a level
// icon but no PlayerInfo here.
std::shared_ptr<ResourcesModelViewController> MakeCurrenciesBar(platform::engine::Transform* parent) {
  namespace engine = platform::engine;
  namespace widgets = platform::ui;
  const auto part = [](const std::string& name, engine::Transform* under) {
    auto object = engine::GameObject::Create(name, under);
    object->AddComponent<engine::RectTransform>();
    return object;
  };
  auto root = part("ResourcesGroup", parent);
  // Inactive while the fields are filled and active again at the end, so the activation finds the
  // complete bar.
  root->SetActive(false);
  auto bar = root->AddComponent<ResourcesModelViewController>();
  bar->_canvasGroup = root->AddComponent<widgets::CanvasGroup>();
  // The references are the bar's own fields, filled as the parts are made. Soft and hard fields
  // have the same types, so passing one to the wrong call would compile.
  const auto currency = [&](const std::string& kind, std::shared_ptr<widgets::LayoutGroup>& layout,
                            std::shared_ptr<engine::RectTransform>& icon, std::shared_ptr<widgets::Text>& amount,
                            std::shared_ptr<widgets::Button>& plus) {
    auto group = part(kind + "CurrencyLayout", &root->transform());
    layout = group->AddComponent<widgets::HorizontalLayoutGroup>();
    icon = part(kind + "Icon", &group->transform())->GetComponent<engine::RectTransform>();
    amount = part("Amount", &group->transform())->AddComponent<widgets::Text>();
    plus = part("PlusButton", &group->transform())->AddComponent<widgets::Button>();
  };
  currency("Soft", bar->_softCurrencyLayout, bar->_softCurrencyIcon, bar->_softCurrency, bar->_softCurrencyPlusButton);
  currency("Hard", bar->_hardCurrencyLayout, bar->_hardCurrencyIcon, bar->_hardCurrency, bar->_hardCurrencyPlusButton);
  bar->_avatarsRoot = part("Avatars", &root->transform());
  ResourcesModelViewController::Avatar avatar;
  avatar.AvatarType = AvatarTypes::Default;
  avatar.Root = part("Default", &bar->_avatarsRoot->transform());
  avatar.LevelIcon = part("LevelIcon", &avatar.Root->transform())->GetComponent<engine::RectTransform>();
  bar->_avatars.push_back(std::move(avatar));
  root->SetActive(true);
  return bar;
}

bool PlusButtonsOn(const ResourcesModelViewController& bar) {
  // False as soon as one button is off, so it doesn't tell whether both are.
  return bar._softCurrencyPlusButton->interactable() && bar._hardCurrencyPlusButton->interactable();
}

int SortingOrder(const ResourcesModelViewController& bar) {
  const auto canvas = bar.gameObject().GetComponent<platform::ui::Canvas>();
  // -1 means the bar has no canvas on its own object or doesn't override sorting.
  return canvas && canvas->overrideSorting() ? canvas->sortingOrder() : -1;
}

PlayerInfoController& DefaultPlayerInfo(const ResourcesModelViewController& bar) {
  const auto* avatar = bar.GetAvatar(AvatarTypes::Default);
  if (!avatar || !avatar->PlayerInfo) throw platform::InvalidOperationException("The bar has no Default avatar variant.");
  // The reference leads into the bar's own avatar data, so keep the bar alive while using it.
  return *avatar->PlayerInfo;
}

LevelProgressBar& DefaultLevelBar(const ResourcesModelViewController& bar) {
  const auto& levelBar = DefaultPlayerInfo(bar).ProgressBar();
  if (!levelBar) throw platform::InvalidOperationException("The Default avatar variant has no level bar.");
  return *levelBar;
}

}  // namespace game::ui::testing
