// The shipped radar layouts' presenters against the real radar, in the
// composition's project and scene containers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_field_views.h"
#include "game/fishing/radar/radar_layouts.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_result_views.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/fishing/tests/radar_composition_fixture.h"
#include "game/player_state/item_consts.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::fishing::radar {
namespace {
using testing::Composition;

// Answers for each fish without looking anything up: the atlas is fixed and the sprite is named
// after the id, so fish 4 gives "lure_4". The other two arguments are ignored.
class NoLureLoadData final : public services::dynamic_assets::ILureCardAddressablesLoadDataProvider {
 public:
  services::dynamic_assets::BaseSpriteLoadData GetData(int32_t, int32_t fishId, bool) const override {
    return {"NoneLureTextures.spriteatlas", "lure_" + std::to_string(fishId)};
  }
};

// Reads one radar layout from the shipped resources. A file that cannot be opened leaves the
// stream empty, and parsing that throws, so a missing layout fails the test here and is not taken
// for an empty one.
nlohmann::json ShippedLayout(const std::string& file) {
  std::ifstream in(std::filesystem::path(platform::test_data::TestPath("ORV_SHIPPED_RESOURCES")) / "AssetCatalog" / "Layouts" /
                   "Radar" / file);
  return nlohmann::json::parse(in);
}

// Installs four shipped layouts into one scene, checks that the scene resolves the laid-out
// components themselves, then runs one field appearance and one result through the real models.
TEST_F(Composition, TheShippedRadarLayoutsMakeTheirPresentersAgainstTheRealRadar) {
  // The in-memory preferences are in place before anything else is made and, as the first local,
  // are the last to be destroyed.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  namespace da = services::dynamic_assets;
  namespace loc = services::localisation;
  auto localisation = std::make_shared<loc::LocalisationDataProvider>(nullptr, std::make_shared<loc::StorageLocalisationProvider>(),
                                                                      nullptr, nullptr, nullptr);
  // These services are bound on the project container before the scene is made, so the layouts'
  // installers and presenters find them there.
  project->Bind<loc::LocalisationDataProvider>().FromInstance(localisation);
  project->Bind<da::AddressablesCardRarityMaterialFactory>().FromInstance(
      std::make_shared<da::AddressablesCardRarityMaterialFactory>(localisation, nullptr));
  project->Bind<da::AddressableSpriteFactory>().FromInstance(std::make_shared<da::AddressableSpriteFactory>(localisation, nullptr));
  project->Bind<da::ILureCardAddressablesLoadDataProvider>().FromInstance(std::make_shared<NoLureLoadData>());
  project->Bind<ui::IDuelFlowManager>().FromInstance(std::make_shared<ui::testing::StillDuelFlowManager>());
  // Made from templates and copied, as an interface tree makes them.
  const std::shared_ptr<platform::engine::GameObject> templates[] = {
      MakeRadarFieldLayout(ShippedLayout("RadarField.json")), MakeRadarIconFlyPositionsLayout(ShippedLayout("RadarIconFlyPositions.json")),
      MakeRadarLayout(ShippedLayout("Radar.json")), MakeCurrentLureInformationLayout(ShippedLayout("CurrentLureInformation.json"))};
  // The copies are what gets installed and checked. A reference that still pointed into a template
  // after copying would show up in the comparisons below.
  const auto fieldLayout = platform::engine::Instantiate(*templates[0]);
  const auto flyLayout = platform::engine::Instantiate(*templates[1]);
  const auto radarLayout = platform::engine::Instantiate(*templates[2]);
  const auto panelLayout = platform::engine::Instantiate(*templates[3]);
  auto location = Scene([&](platform::di::DiContainer& scene) {
    // Passing true also finds installers on inactive objects, which would otherwise be left out
    // without any error.
    for (const auto& layout : {fieldLayout, flyLayout, radarLayout, panelLayout})
      for (const auto& installer : layout->GetComponentsInChildren<platform::engine::MonoInstaller>(true)) installer->InstallInto(scene);
  });
  auto& scene = location.container;
  // Each of these two installers has a child container of its own. Its roots are resolved by hand
  // here, before the models are driven below, because the presenters have to be following them by
  // then.
  const auto fieldInstaller = fieldLayout->GetComponent<RadarFieldViewInstaller>();
  const auto radarInstaller = radarLayout->GetComponent<RadarViewInstaller>();
  fieldInstaller->Child()->ResolveRoots();
  radarInstaller->Child()->ResolveRoots();

  // The splash of the radar field splashes at its own place.
  EXPECT_EQ(dynamic_cast<TargetSplashView&>(*fieldInstaller->_targetSplashView)._verticalOffset, 0);
  // These comparisons are of identity: the scene must hand out the component on the copied layout,
  // not a new instance or the template's.
  EXPECT_EQ(scene->Resolve<RadarFieldActivation>(), fieldLayout->GetComponent<RadarFieldActivation>());
  EXPECT_EQ(scene->Resolve<hud::CurrentLureInformationController>(), panelLayout->GetComponent<hud::CurrentLureInformationController>());
  // The bait-throwing state's radar screen and hints are the laid-out ones.
  EXPECT_EQ(scene->Resolve<hud::BaitThrowingInterfaceController>(),
            radarLayout->GetComponentInChildren<hud::BaitThrowingInterfaceController>(true));
  EXPECT_EQ(scene->Resolve<hud::BoosterHintController>(), radarLayout->GetComponentInChildren<hud::BoosterHintController>(true));
  const auto flyPositions = scene->Resolve<RadarIconFlyPositions>();
  EXPECT_EQ(flyPositions, flyLayout->GetComponent<RadarIconFlyPositions>());

  // The field presenter follows the real field model and reports to it.
  auto shown = scene->Resolve<IFieldModel>()->ShowAsync();
  // The flag is on before any frame has run, so the model's change reaches the view directly
  // through the presenter.
  EXPECT_TRUE(fieldInstaller->_fieldView->_animator->GetBool(FieldView::ShownKey));
  Seconds(0.5);
  // ShowAsync completes only when the view has reported back, so a shipped appearance that takes
  // longer than the 0.5 s stepped above fails here.
  EXPECT_TRUE(shown.IsCompleted());

  // The result presenter presents what the real model saves and reports it.
  radarInstaller->_resultView->_fishIconAnim->Construct(flyPositions);
  // The icon animation is in one layout and its landing spots in another, so they were joined by
  // hand just above. That has to come before a result is saved, because saving sets the
  // presentation going.
  const auto results = scene->Resolve<IRadarResultModel>();
  results->SaveResult(MinigameResult(4, 0, {1, 1, 0}, {1, 1, 1}, {0.5f, RadarResultType::Great}));
  auto presented = results->WaitForPresentationAsync({});
  // Exactly one "Show", and no frame has been stepped since the result was saved.
  EXPECT_EQ(radarInstaller->_resultView->_animator->TriggerHistory(), std::vector<std::string>{"Show"});
  Seconds(1);
  // Unlike in the view tests, nothing here calls OnRadarResultFinishedShowing. The end has to come
  // from the laid-out view as frames run, somewhere between 1 s and 2 s after saving.
  EXPECT_FALSE(presented.IsCompleted());
  Seconds(1);
  EXPECT_TRUE(presented.IsCompleted());
  // The scene is closed while the components it was given still exist. Destroying the layouts
  // first would leave it closing over destroyed objects.
  location.Close();
  // The templates are separate objects from their copies, so they have to be destroyed as well.
  for (const auto& layout : {fieldLayout, flyLayout, radarLayout, panelLayout, templates[0], templates[1], templates[2], templates[3]})
    platform::engine::Object::DestroyImmediate(layout.get());
}

}  // namespace
}  // namespace game::fishing::radar
