/*
 * Gives tests what the wheel's view needs to run without the real game: rod cards, sprite and
 * material catalogs on disk, and a container with the services bound. The constructor writes the
 * catalog files, then initializes Addressables on that folder, then builds the providers and binds
 * them. A test then calls Inject on a built view and PumpUntil to step the engine until a
 * condition holds.
 */
#include "game/features/rod_selector/testing/rod_selector_view_rig.h"

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/testing/card_view_services.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/assets/addressables.h"
#include "platform/engine/camera.h"

namespace game::features::rod_selector::testing {

namespace da = services::dynamic_assets;
namespace loc = services::localisation;
namespace ps = player_state;

// Builds a card from the few values a test cares about. Each of the four parts gets a single
// upgrade, at step 1.
ps::RodCardPtr WheelRod(const WheelRodSpec& spec) {
  // Works for all four upgrade types because they share these field names. A value of 7 is shown
  // as 7 and normalized to 0.7, so values from 0 to 10 keep the bar between 0 and 1.
  const auto step = [&spec](auto part, float value) {
    part.RodId = spec.id;
    part.Step = 1;
    part.DisplayValue = value;
    part.NormalizedDisplayValue = value / 10;
    return part;
  };
  const auto name = "Rod " + std::to_string(spec.id);
  // The first location set is {1} for every card, while the second is {1} only for an equipped
  // card and empty otherwise.
  return std::make_shared<const ps::RodCardData>(
      spec.id, spec.rarity, "", name, "", ::Orvendal::EnumToString(spec.rarity), spec.equipped, spec.locked,
      std::make_shared<const ps::LocationIdSet>(ps::LocationIdSet{1}), spec.equipped ? ps::LocationIdSet{1} : ps::LocationIdSet{},
      spec.favorite, 1, 1, 1, 1, std::make_shared<const std::vector<ps::RodPoleUpgrade>>(1, step(ps::RodPoleUpgrade{}, spec.pole)),
      std::make_shared<const std::vector<ps::RodHandleUpgrade>>(1, step(ps::RodHandleUpgrade{}, spec.handle)),
      std::make_shared<const std::vector<ps::RodReelUpgrade>>(1, step(ps::RodReelUpgrade{}, spec.reel)),
      std::make_shared<const std::vector<ps::RodLineUpgrade>>(1, step(ps::RodLineUpgrade{}, spec.line)), std::nullopt);
}

RodSelectorViewServices::RodSelectorViewServices()
    : appEvents(std::make_shared<startup::AppEventsData>()), balancing(std::make_shared<ps::testing::FakeGameBalancingProvider>()) {
  const auto root = folder.Path();
  {
    std::ofstream atlas(root / "rods.json");
    atlas << R"({"sprites": {)";
    // The comma goes before every entry but the first, which keeps the JSON valid. The names
    // rod_1, rod_2 and so on must match those given to AddRod below.
    for (int16_t id = 1; id <= kRigRods; ++id)
      atlas << (id > 1 ? ", " : "") << R"("rod_)" << id << R"(": {"width": 64, "height": 64})";
    atlas << "}}";
    std::ofstream catalog(root / "catalog.json");
    catalog << R"({"entries": [{"address": ")" << da::RodCardAddressablesLoadDataProvider::RodAtlas
            << R"(", "type": "spriteatlas", "file": "rods.json"})";
    // Three parts times eight names add 24 materials, with addresses such as
    // Materials/RodsSelector/Sector/Locked. The atlas entry is written first, so each of these can
    // begin with a comma.
    for (const char* part : {"Sector", "Details", "DetailsAux"})
      for (const char* name : {"Locked", "None", "Common", "Uncommon", "Rare", "Exceptional", "Legendary", "LockedRodIcon"})
        catalog << R"(, {"address": "Materials/RodsSelector/)" << part << "/" << name << R"(", "type": "material"})";
    catalog << "]}";
  }
  // Has to follow the block above, whose end closes both streams and so puts the complete files on
  // disk.
  platform::assets::Addressables::Initialize(root);
  for (int16_t id = 1; id <= kRigRods; ++id) balancing->AddRod(id, {1}, "rod_" + std::to_string(id));
  // One instance serves both the sprite provider and the localisation provider, so the two work
  // from the same rods.
  const auto items = std::make_shared<ps::ItemConsts>(appEvents, balancing);
  sprites = std::make_shared<da::RodSpriteProvider>(std::make_shared<da::LowercaseSpriteAtlasRepositoryLoader>(),
                                                    std::make_shared<da::RodCardAddressablesLoadDataProvider>(), items);
  materials = std::make_shared<da::RodSelectorMaterialsProvider>(std::make_shared<da::DirectMaterialRepositoryLoader>());
  cameraObject = platform::engine::GameObject::Create("Main Camera");
  camera = cameraObject->AddComponent<platform::engine::Camera>();

  container->Bind<da::RodSpriteProvider>().FromInstance(sprites);
  container->Bind<da::RodSelectorMaterialsProvider>().FromInstance(materials);
  container->Bind<platform::engine::Camera>().FromInstance(camera);
  container->Bind<platform::async::CancellationTokenSource>().FromInstance(lifetime);
  container->Bind<loc::LocalisationDataProvider>().FromInstance(std::make_shared<loc::LocalisationDataProvider>(
      items, std::make_shared<loc::StorageLocalisationProvider>(), nullptr, std::make_shared<loc::MeasurementProvider>(), nullptr));
  // The cast makes the instance match the interface it is bound under, rather than the fake's own
  // type.
  container->Bind<ps::ICardsSettingsAccessor>().FromInstance(
      std::static_pointer_cast<ps::ICardsSettingsAccessor>(std::make_shared<ui::testing::FakeCardsSettings>()));
}

RodSelectorViewServices::~RodSelectorViewServices() = default;

// Injects every component under the root's object from the container, with no extra arguments. The
// true flag takes in inactive objects as well, which matters for a wheel that stays off until
// opened.
void RodSelectorViewServices::Inject(const platform::engine::Component& root) {
  platform::di::detail::Arguments none;
  for (const auto& component : root.gameObject().GetComponentsInChildren<platform::engine::Component>(true))
    component->Inject(*container, none);
}

// Steps one frame at a time and returns false if the condition is still unmet after 30 seconds of
// real time, so callers need to check the result. The engine's time moves by dt per step instead:
// with dt 0.1, a clip of 0.4 seconds takes about four steps.
bool RodSelectorViewServices::PumpUntil(platform::engine::FrameDriver& engine, const std::function<bool()>& done, float dt) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The condition is tested before the first step and before the deadline, so one that already
  // holds returns true without a frame, and one met by a late last step still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine.Step(1, dt);
  }
  return true;
}

}  // namespace game::features::rod_selector::testing
