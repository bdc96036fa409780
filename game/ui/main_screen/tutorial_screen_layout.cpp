/*
 * Builds the page hierarchy in code and registers it as a template. Small helpers make an object,
 * a text, an animated part and a whole page, each built on the one before. The build function puts
 * three such pages under one holder and adds the installer that refers to them. The template
 * function wraps that result in a template object, and registration ties the function to its
 * address.
 */
#include "game/ui/main_screen/tutorial_screen_layout.h"

#include <nlohmann/json.hpp>

#include "game/ui/main_screen/tutorial_screen_installer.h"
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"
#include "platform/assets/addressables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;
namespace widgets = platform::ui;

namespace {

std::shared_ptr<engine::GameObject> TutorialScreenObject(const std::string& name, engine::Transform* parent, bool active = true) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  object->SetActive(active);
  return object;
}

std::shared_ptr<widgets::Text> TutorialScreenText(const std::string& name, engine::Transform* parent) {
  return TutorialScreenObject(name, parent)->AddComponent<widgets::Text>();
}

// The two states form a loop: the play trigger leads from idle to playing and the reset trigger
// leads back, so a part has to be reset before the play transition can apply again.
std::shared_ptr<TutorialScreenPartController> TutorialScreenPart(const std::string& name, engine::Transform* parent,
                                                                 const TutorialScreenSettings& settings) {
  auto object = TutorialScreenObject(name, parent);
  auto animator = object->AddComponent<widgets::Animator>();
  animator->AddState(TutorialScreenPartIdleState);
  widgets::Animator::Clip clip;
  // One second is the base for the speed parameter, which the part sets to 1 / Duration. A
  // Duration of 0.5 gives speed 2, so the clip takes half a second; the footer's 0.4 gives 2.5.
  clip.length = 1;
  clip.speedParameter = TutorialScreenPartController::SpeedMultiplierParameter;
  animator->SetClip(TutorialScreenPartPlayingState, clip);
  animator->AddTransition(TutorialScreenPartIdleState, TutorialScreenPartPlayingState, TutorialScreenPartController::PlayTrigger);
  animator->AddTransition(TutorialScreenPartPlayingState, TutorialScreenPartIdleState, TutorialScreenPartController::ResetTrigger);
  auto part = object->AddComponent<TutorialScreenPartController>();
  part->_animator = animator;
  // Each part gets its own copy, so the tuning, which may be a temporary default argument, needn't
  // outlive the build.
  part->_settings = std::make_shared<TutorialScreenSettings>(settings);
  return part;
}

template <class TPage>
std::shared_ptr<TPage> TutorialScreenPage(const std::string& name, engine::Transform* parent, const TutorialScreenLayoutTuning& tuning) {
  // The page is switched off before its controller and children are added. The parts' Awake reads
  // fields that are assigned only after AddComponent returns.
  auto object = TutorialScreenObject(name, parent, false);
  auto* at = &object->transform();
  auto page = object->AddComponent<TPage>();
  page->_header = TutorialScreenText("Header", at);
  page->_firstSegmentTitle = TutorialScreenText("FirstSegmentTitle", at);
  page->_secondSegmentTitle = TutorialScreenText("SecondSegmentTitle", at);
  page->_thirdSegmentTitle = TutorialScreenText("ThirdSegmentTitle", at);
  // Names count from 1: index 0 becomes "Segment1". With the default tuning the segments run from
  // 0.2 to 0.7, 0.6 to 1.1 and 1.0 to 1.5 seconds, so neighbours overlap by 0.1.
  for (size_t i = 0; i < tuning.Segments.size(); ++i)
    page->_screenParts.push_back(TutorialScreenPart("Segment" + std::to_string(i + 1), at, tuning.Segments[i]));
  page->_footer = TutorialScreenPart("Footer", at, tuning.Footer);
  // A child of the footer, not of the page, so it belongs to the object the footer's animator sits
  // on.
  page->_tapToContinue = TutorialScreenText("TapToContinue", &page->_footer->transform());
  auto close = TutorialScreenObject("CloseButton", at);
  close->AddComponent<widgets::Image>();
  page->_closeButton = close->AddComponent<widgets::Button>();
  return page;
}

}  // namespace

TutorialScreenLayout BuildTutorialScreenLayout(engine::Transform* parent, const TutorialScreenLayoutTuning& tuning) {
  TutorialScreenLayout layout;
  layout.Root = TutorialScreenObject("TutorialScreen", parent);
  auto* at = &layout.Root->transform();
  layout.Duel = TutorialScreenPage<DuelTutorialScreenController>("DuelTutorialScreen", at, tuning);
  // The page template fills only the fields shared by the three pages, so the duel page's two
  // extra texts are added afterwards.
  layout.Duel->_timerTitle = TutorialScreenText("TimerTitle", &layout.Duel->transform());
  layout.Duel->_timerValue = TutorialScreenText("TimerValue", &layout.Duel->transform());
  layout.Star = TutorialScreenPage<StarTutorialScreenController>("StarTutorialScreen", at, tuning);
  layout.Exp = TutorialScreenPage<ExpTutorialScreenController>("ExpTutorialScreen", at, tuning);
  // The three fields must be filled before InstallBindings runs, as it checks each one.
  layout.Installer = layout.Root->AddComponent<TutorialScreenInstaller>();
  layout.Installer->_duelTutorialScreenController = layout.Duel;
  layout.Installer->_starTutorialScreenController = layout.Star;
  layout.Installer->_expTutorialScreenController = layout.Exp;
  return layout;
}

std::string TutorialScreenLayoutAddress() {
  return std::string(kUiTemplatesPrefix) + TutorialScreenLayoutPart + UiCarcaseModelProvider::kTemplateExtension;
}

std::shared_ptr<engine::GameObject> MakeTutorialScreenLayout(const nlohmann::json&) {
  auto holder = engine::GameObject::CreateTemplate("TutorialScreen");
  holder->AddComponent<engine::RectTransform>();
  // This adds a second object named "TutorialScreen" below the holder. The returned struct is
  // dropped; the pages stay reachable through the hierarchy and the installer's fields.
  BuildTutorialScreenLayout(&holder->transform());
  return holder;
}

void RegisterTutorialScreenLayout() {
  platform::assets::Addressables::RegisterTemplate(TutorialScreenLayoutAddress(), &MakeTutorialScreenLayout);
}

}  // namespace game::ui
