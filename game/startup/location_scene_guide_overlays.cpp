// The location scene's guiding overlays: the guide with its speech bubble,
// the special icons, the skip button, the upgrade information block and the
// input lock over everything.
#include "game/startup/location_scene.h"

#include <nlohmann/json.hpp>

#include "game/fishing/hud/health_bar.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/startup/bindings/ui_toolkit_bindings.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/location_scene_objects.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/overlay_installers.h"
#include "game/ui/toolkit/screen_adaptation.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "platform/engine/camera.h"
#include "platform/ui/widgets.h"

namespace game::startup {

using namespace location_objects;
using services::balancing::AssetReader;

namespace {
// A ratio the designers write as two whole numbers x:y.
ui::AspectRatio ReadRatio(const AssetReader& r, const nlohmann::json& parent, const char* name, const std::string& at,
                          ui::AspectRatio fallback) {
  // An absent key is allowed and gives the fallback unchanged. A key that is present but malformed
  // is refused instead, so a mistyped ratio does not pass for the default.
  const auto found = parent.find(name);
  if (found == parent.end()) return fallback;
  // The tests run left to right and stop at the first that hits, so the elements are read only
  // once the value is known to be an array of two. [3, 4] passes and gives {3, 4}; [3], [1.5, 2]
  // and [3, 0] are refused.
  if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number_integer() || !(*found)[1].is_number_integer() ||
      (*found)[1].get<int>() <= 0)
    r.Refuse(at + "." + name, "two whole numbers x:y");
  // Nothing is checked again here, so this line counts on Refuse not returning.
  return {(*found)[0].get<int>(), (*found)[1].get<int>()};
}
}  // namespace

// The rest of the tutorial overlays under `overlays`, after the others: the
// lock goes last, over all of them.
void LocationScene::BuildGuideOverlays(GameObject& root, const nlohmann::json& values, platform::engine::Transform& overlays) {
  using platform::engine::Vector2;
  const AssetReader r(bindings::TutorialOverlaysAsset);
  auto* at = &overlays;
  const auto& guideValues = r.Object(values, "Guide", "the asset");
  auto guideObject = UiObject("Guide", at);
  // Each overlay here is split in two: the installer component sits on `root`, while the view it
  // holds sits on its own object under `overlays`. The view can be switched on and off without
  // touching the installer.
  guide = root.AddComponent<ui::TutorialNpcInstaller>();
  auto guideView = guideObject->AddComponent<ui::TutorialNpcController>();
  auto portrait = UiObject("Portrait", &guideObject->transform());
  Sized(portrait, r.Vector2(guideValues, "PortraitSize", "Guide", {420, 720}));
  guideView->_image = portrait->AddComponent<platform::ui::Image>();
  guideView->_name = UiObject("Name", &portrait->transform())->AddComponent<platform::ui::Text>();
  // The bubble hangs from the guide object, not from the portrait, so moving the portrait leaves
  // it in place. The name above is the portrait's child and moves with it.
  guideView->_textHintRect = UiObject("Bubble", &guideObject->transform())->GetComponent<platform::engine::RectTransform>();
  auto bubbleText = UiObject("Text", guideView->_textHintRect.get())->AddComponent<platform::ui::Text>();
  // The result is not used: the size is written into the field passed last, unlike the vector
  // reads around it, which return their value.
  r.Float(guideValues, "FontSize", "Guide", bubbleText->fontSize);
  bubbleText->margin = r.Vector4(guideValues, "TextMargin", "Guide");
  guideView->_text = bubbleText;
  // A child of the bubble, so the pointer keeps its place on it wherever the bubble is moved.
  guideView->_textHintArrowRect =
      UiObject("Pointer", guideView->_textHintRect.get())->GetComponent<platform::engine::RectTransform>();
  guideView->_sideElementRect = UiObject("SideStrip", &guideObject->transform())->GetComponent<platform::engine::RectTransform>();
  // The controller's own value goes in as the fallback, so an asset without this key leaves it as
  // it was.
  guideView->_anchors._minAspectRatioForCompact =
      ReadRatio(r, guideValues, "MinAspectRatioForCompact", "Guide", guideView->_anchors._minAspectRatioForCompact);
  guideView->_anchors._regularAnchors = r.Vector2(guideValues, "RegularAnchors", "Guide");
  guideView->_anchors._tabletAnchors = r.Vector2(guideValues, "TabletAnchors", "Guide");
  guide->_tutorialNpcController = Off(guideView);

  auto iconsObject = UiObject("SpecialIcons", at);
  icons = root.AddComponent<ui::SpecialTutorialIconsInstaller>();
  auto iconsView = iconsObject->AddComponent<ui::SpecialTutorialIconsController>();
  const auto icon = [&](const char* name) {
    // The false makes each icon start off, separately from the parent. To show one, both the icon
    // and the SpecialIcons object have to be on.
    return UiObject(name, &iconsObject->transform(), false)->GetComponent<platform::engine::RectTransform>();
  };
  iconsView->_roundArrows = icon("RotateArrows");
  iconsView->_bigRoundArrows = icon("BigRotateArrows");
  iconsView->_powerUpHint = icon("PowerUpHint");
  icons->_controller = Off(iconsView);

  const auto& skipValues = r.Object(values, "SkipButton", "the asset");
  auto skipObject = UiObject("SkipButton", at);
  auto skipRect = Sized(skipObject, r.Vector2(skipValues, "ButtonSize", "SkipButton", {200, 80}));
  // Both anchors sit on the parent's top right corner, so the button keeps its size on any screen
  // and its position is an offset from that corner. An offset of {-20, -30} puts it 20 units left
  // and 30 down.
  skipRect->SetAnchorMin({1, 1});
  skipRect->SetAnchorMax({1, 1});
  skipRect->SetAnchoredPosition(r.Vector2(skipValues, "AnchoredPosition", "SkipButton"));
  skipButton = root.AddComponent<ui::SkipButtonControllerInstaller>();
  auto skipView = skipObject->AddComponent<ui::TutorialSkipButtonController>();
  // The button shares the view's object, so the size read above is also the area that takes the
  // press.
  skipView->_button = skipObject->AddComponent<platform::ui::Button>();
  skipButton->_tutorialSkipButtonController = Off(skipView);

  auto blockObject = UiObject("UpgradeInformationBlock", at);
  Sized(blockObject, r.Vector2(r.Object(values, "InformationBlock", "the asset"), "Size", "InformationBlock", {640, 420}));
  informationBlock = root.AddComponent<ui::UpgradeInformationBlockInstaller>();
  auto blockView = blockObject->AddComponent<ui::UpgradeInformationBlockController>();
  const auto line = [&](const char* name) {
    return UiObject(name, &blockObject->transform())->AddComponent<platform::ui::Text>();
  };
  blockView->_header = line("Header");
  blockView->_chance = line("Chance");
  blockView->_hp = line("Hp");
  blockView->_weight = line("Weight");
  blockView->_xp = line("Xp");
  blockView->_okButton = UiObject("Ok", &blockObject->transform())->AddComponent<platform::ui::Button>();
  informationBlock->_upgradeInformationBlockController = Off(blockView);

  // The lock goes last, over every other overlay.
  auto lockObject = UiObject("InputLock", at);
  auto lockRect = lockObject->GetComponent<platform::engine::RectTransform>();
  // Anchors on opposite corners with a zero size delta make the lock exactly as large as its
  // parent: 1080 by 1920 under a parent of that size. A negative delta would leave an uncovered
  // strip at the edges.
  lockRect->SetAnchorMin({0, 0});
  lockRect->SetAnchorMax({1, 1});
  lockRect->SetSizeDelta({0, 0});
  inputLock = root.AddComponent<ui::InputLockInstaller>();
  // The hole is a sibling of the lock, not its child, and is created after it. It starts off, so
  // the prototype itself does not show above the lock.
  inputLock->_holePrototype = UiObject("Hole", at, false)->GetComponent<platform::engine::RectTransform>();
  inputLock->_inputLockController = Off(lockObject->AddComponent<ui::InputLockController>());
}

}  // namespace game::startup
