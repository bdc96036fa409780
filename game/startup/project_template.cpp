/*
 * Registers what the boot needs to find by name: the project context template, the popup, card,
 * rod and fish templates, the location scenes and the start-up scene. The project template is
 * registered as a function that turns designer JSON into a game object carrying the installers.
 * That function writes some values into the settings installer's fields and hands others on as
 * JSON text through setter functions. Two query functions then report on the newest project
 * context: its container once resolved, or the text of its build failure.
 */
#include "game/fishing/hud/health_bar.h"
#include "game/startup/project_template.h"

#include "game/features/reward_screens/rewards_popup/level_up_rewards_popup.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/radar/radar_settings_assets.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/services/audio/audio_player.h"
#include "game/startup/audio_installers.h"
#include "game/startup/boot.h"
#include "game/startup/card_templates.h"
#include "game/startup/error_message.h"
#include "game/startup/popup_stand_ins.h"
#include "game/startup/location_scene.h"
#include "game/startup/quellbay_project_installer.h"
#include "game/startup/fish_templates.h"
#include "game/startup/rod_templates.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/rod/reel_rotation_model.h"
#include "game/fishing/rod/rod_line.h"
#include "game/startup/scene_installers.h"
#include "game/startup/startup_scene.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "platform/assets/addressables.h"
#include "platform/engine/container_contexts.h"

namespace game::startup {

// Creates the object with its installers but builds no container. Called without the catalogue, it
// leaves the settings installer with the values it was constructed with, since only the registered
// function below overwrites them.
std::shared_ptr<platform::engine::GameObject> MakeProjectContextTemplate(const std::string& versionText) {
  using platform::engine::GameObject;
  auto project = GameObject::CreateTemplate(std::string(InitProjectContextStep::ProjectContext));
  project->AddComponent<QuellbayProjectSettingsInstaller>();
  // The text sits on the installer component until InstallBindings passes it to the
  // application-lifetime bindings.
  project->AddComponent<QuellbayProjectInstaller>()->_versionText = versionText;
  project->AddComponent<AudioInstaller>();
  project->AddComponent<PlayerSettingsInstaller>();
  project->AddComponent<ProjectPopupsInstaller>();
  project->AddComponent<platform::engine::ProjectContextComponent>();
  GameObject::Create("AudioPlayer", &project->transform())->AddComponent<services::audio::AudioPlayer>();
  return project;
}

std::shared_ptr<platform::di::DiContainer> BuiltProjectContainer() {
  auto* project = platform::engine::ProjectContextComponent::Instance();
  // Having run is not enough: a context that has installed its bindings but not yet resolved its
  // eager objects still gives null, so callers don't get a half-started container.
  if (!project || !project->HasRun() || !project->GetContext().HasResolved()) return nullptr;
  return project->Container();
}

std::optional<std::string> ProjectContainerFailure() {
  auto* project = platform::engine::ProjectContextComponent::Instance();
  // Unset covers both no project and a project without an error, so it does not prove success by
  // itself. Read it with BuiltProjectContainer(): null and unset means not built yet, null and set
  // means the build failed.
  if (!project || !project->BuildError()) return std::nullopt;
  return ErrorMessage(project->BuildError());
}

void RegisterProjectComposition() {
  RegisterAudioAndQualityAssetClasses();
  // Only the function is stored at this point; the JSON is read when the catalogue calls it. An
  // exception from any reader leaves the function before the project is returned.
  platform::assets::Addressables::RegisterTemplate(
      std::string(InitProjectContextStep::ProjectContext), [](const nlohmann::json& designerValues) {
        // A missing key gives an empty version text, while a key holding something other than a
        // string makes the JSON library throw.
        auto project = MakeProjectContextTemplate(designerValues.value("_versionText", std::string()));
        const auto star = designerValues.value("_starProgressAnimationConfig", nlohmann::json::object());
        // A reference to the installer's own config, so the assignments below change the object
        // that is later bound.
        auto& config = *project->GetComponent<QuellbayProjectSettingsInstaller>()->_starProgressAnimationConfig;
        // The current value doubles as the fallback. If the section holds only
        // DelayBeforeLureCardHide with 2, that delay becomes 2 and the other two keep their
        // defaults. Keys must match letter for letter, as a differently spelt one counts as
        // absent.
        config.DelayLureCardAppearceAfterChest = star.value("DelayLureCardAppearceAfterChest", config.DelayLureCardAppearceAfterChest);
        config.DelayBeforeLureCardHide = star.value("DelayBeforeLureCardHide", config.DelayBeforeLureCardHide);
        config.DelayBeforeBoostersDisapear = star.value("DelayBeforeBoostersDisapear", config.DelayBeforeBoostersDisapear);
        auto& settings = *project->GetComponent<QuellbayProjectSettingsInstaller>();
        namespace sb = services::balancing;
        // Stands in for a missing section, so the readers get an empty object. A section that is
        // present but null is passed on as null, because the fallback applies only to absent keys.
        const auto empty = nlohmann::json::object();
        settings._radarLocationConfigs = sb::ReadRadarLocationConfigs(designerValues.value("_radarLocationConfigs", empty));
        settings._targetSplashConfig = sb::ReadTargetSplashConfig(designerValues.value("_targetSplashConfig", empty));
        settings._rodButtonSettings = sb::ReadRodButtonSettings(designerValues.value("_rodButtonSettings", empty));
        settings._radarFishSettings = fishing::hud::RadarFishSettings::FromJson(designerValues.value("_radarFishSettings", empty));
        // Takes the whole designer object, unlike its neighbours, which are given one named
        // section.
        settings._fishingStateSettings = fishing::ReadFishingStateSettings(designerValues);
        settings._shopStateSettings = std::make_shared<fishing::ShopStateSettings>(
            fishing::ReadShopStateSettings(designerValues.value("_shopStateSettings", empty)));
        settings._tutorialDuel3Settings =
            fishing::pulling::TutorialDuel3Settings::FromJson(designerValues.value("_tutorialDuel3Settings", empty));
        const auto editor = designerValues.value("_editorGameSettings", empty);
        // The values travel as JSON text. Without an "_editorGameSettings" section, editor is
        // empty and both arguments become "{}".
        SetEditorGameSettingsValues(editor.value("_rodUpgradeLocalSettings", empty).dump(),
                                    editor.value("_fcMechanics", empty).dump());
        // Read here too, so that a file the designers broke is refused when
        // the project loads, naming the asset.
        const auto state2 = editor.value("_tutorialState2Settings", empty);
        const auto tensionLimit = editor.value("_tutorialTensionLimitPullingState", empty);
        // The results are dropped on purpose; the calls matter for what they reject. Both come
        // before the setter, so a refused section leaves the tutorial values set earlier
        // untouched.
        tutorial::TutorialState2Settings::FromJson(state2);
        tutorial::TutorialTensionLimitPullingStateSettings::FromJson(tensionLimit);
        SetTutorialSettingsValues(state2.dump(), tensionLimit.dump());
        // Read here so a value of the wrong kind is refused when the project loads.
        const auto reelAudio = designerValues.value("_reelAudioSettings", empty);
        // Parsed before the setter for the same reason: text that fails to parse is never handed
        // on.
        fishing::ReelAudioSettings::FromJson(reelAudio);
        SetReelAudioSettingsValues(reelAudio.dump());
        settings._reelSettings = fishing::ReelSettings::FromJson(designerValues.value("_reelSettings", empty));
        settings._rodLineLocationConfigs =
            fishing::RodLineLocationConfigs::FromJson(designerValues.value("_rodLineLocationConfigs", empty));
        settings._normalRodMoveSettings =
            fishing::PullingRodMoveSettings::FromJson(designerValues.value("_normalRodMoveSettings", empty), "NormalSettings");
        settings._powerMoveRodMoveSettings = fishing::PullingRodMoveSettings::FromJson(
            designerValues.value("_powerMoveRodMoveSettings", empty), "PowerMoveSettings");
        settings._healthBarSettings = fishing::HealthBarSettings::FromJson(designerValues.value("_healthBarSettings", empty));
        settings._levelUpRewardsPopupSettings = features::reward_screens::LevelUpRewardsPopupSettings::FromJson(
            designerValues.value("_levelUpRewardsPopupSettings", empty));
        // Gets the whole project object, so it can reach components beyond the settings installer.
        ReadAudioAndQualityDesignerValues(*project, designerValues);
        return project;
      });
  RegisterPopupTemplates();
  RegisterCardTemplates();
  RegisterRodTemplates();
  RegisterFishTemplates();
  RegisterLocationScenes();
  // The callback adds the installer to the object that carries the scene's context, so each
  // start-up scene context passed in gets its own installer.
  StartupScene::Register([](platform::engine::SceneContextComponent& context) {
    context.gameObject().AddComponent<StartupSceneInstaller>();
  });
}

}  // namespace game::startup
