/*
 * Describes the main interface as a node tree and registers plain templates for its parts. Provide
 * starts from the root template, borrows its Canvas and MechanicsInstallers children as attachment
 * points, and hangs the listed parts under them, with a few parts chosen by balancing. The tree
 * holds just addresses and settings; objects appear when the builder processes it. The part lists
 * are shared with RegisterUiRootTemplates, so the addresses asked for and those registered come
 * from the same strings.
 */
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"

#include <algorithm>
#include <cctype>

#include "platform/assets/addressables.h"
#include "platform/engine/transform.h"

namespace game::ui {

namespace {

using Utils = UiCarcaseNodeModelUtils;

// The lists are named for what follows them under the canvas. Their order becomes child order in
// the tree, so moving an entry changes its place among its siblings. Each string goes into the
// address as spelled, so correcting a spelling here changes the address requested.
const std::vector<std::string> kBeforeStick = {"FishingGameUI", "CastButton/ReelButton", "Radar/Radar", "CurrentLureInformation",
                                               "FishHealthBar"};
const std::vector<std::string> kBeforeTensionBar = {"SuccessFailScreen/SuccessfullFishing", "Duels/DuelUI/DuelUI",
                                                    "Duels/SimpleDuelUI/SimpleDuelUI", "SuccessFailScreen/UnccessfullFishing",
                                                    "Radar/RadarIconFlyPositions", "SuccessFailScreen/UpperComboCounter"};
const std::vector<std::string> kBeforeDuelPopup = {
    "UiAlerts/ScreenBorderAlert",
    "CoreGame/FishingResult",
    "Duels/Boosters/Boosters",
    "BoostersStatus",
    "Chests/ChestsSlots",
    "AreaSelection/AreaSelectorPopup",
    "NewAreaReward/NewAreaRewards",
    "Duels/Matchmaking/MatchmakingVFXScreen",
    "Duels/LuresSelection/LureSelectionScreen",
    "Duels/LuresSelection/SimpleDuels/SimpleLureSelectionScreen",
    "Duels/ResultScreen/MasterDuels/MasterDuelResultScreen",
    "Duels/ResultScreen/SimpleDuels/SimpleDuelResultScreen",
    "CurrencyTargets",
    "Shop/Shop",
    "LureUpgradeScreen",
    "ResourcesGroup",
    "Chests/ChestPopup",
    "ChestOpeningScreen/ChestOpening",
    "RateUs/RateUsOpening",
    "DailyChallenge/DailyChallenge",
    "RewardsPopup",
    "DailyChallenge/DailyChallengeRewardPopup",
    "ProfilePopup/ProfilePopup",
    "FishAlbum/FishAlbum",
    "Collections/FishScreen",
    "CurrentLureCard",
    "QuestEventScreen",
    "QuestEventRewardPopup"};
const std::vector<std::string> kBeforeLayerRoot = {"StarProgressScreen", "RodSelection/RodSelectionView"};
// Added after the popups layer, so these come last among the canvas nodes.
const std::vector<std::string> kOverlays = {"Overlay",
                                            "Tutorial/ShadowsUiHighlight",
                                            "Tutorial/TutorialNPC",
                                            "Tutorial/TextHints",
                                            "Tutorial/TapButtonHighlight",
                                            "Tutorial/ArrowsUiHighlight",
                                            "Tutorial/SpecialTutorialIcons",
                                            "Tutorial/InputLock",
                                            "Shop/DetailsWindows/OfferPackDetailsWindow/OfferPackDetailsWindow",
                                            "Tutorial/ButtonUIHIglight",
                                            "Tutorial/UpgradeInformationBlock",
                                            "Tutorial/SkipButton",
                                            "TutorialScreen/TutorialScreen",
                                            "Tutorial/Intents",
                                            "RewardsClaimPopup/RewardsClaimPopup",
                                            "RewardsClaimPopup/BoostersRewardsClaimPopup",
                                            "RewardsClaimPopup/CurrenciesRewardsClaimPopup",
                                            "RewardsClaimPopup/SingleCardRewardsClaimPopup",
                                            "RewardsClaimPopup/MultipleCardsRewardsClaimPopup",
                                            "RewardsClaimPopup/ChestRewardsClaimPopup"};
// These hang from the root itself, beside the canvas.
const std::vector<std::string> kEffects = {"Effects/Blue Streaks", "Effects/CanvasForVfx"};
const std::vector<std::string> kMechanics = {"MechanicsINstallers/FlyingItem/FlyingItemMechanics",
                                             "Duels/LuresSelection/SimpleDuels/CardsLureSelect", "Radar/RadarField"};
// Serves as the root's node name, its template part and the test for the root in
// RegisterUiRootTemplates.
constexpr const char* kRoot = "UI Root";
constexpr const char* kStick = "PullingStickUI";
constexpr const char* kBarB = "ProgressBars/ProgressBarB";
constexpr const char* kBarC = "ProgressBars/ProgressBarC";
constexpr const char* kBarD = "ProgressBars/ProgressBarD";
constexpr const char* kBarE = "ProgressBars/ProgressBarE";
constexpr const char* kAdvancedCombo = "CoreGame/TensionHintsComboAdvancedLayout";
constexpr const char* kDuelPopupBig = "Duels/DuelPopupBig";
constexpr const char* kDuelPopupSmall = "Duels/DuelPopupSmall";

std::string UpperAscii(std::string text) {
  // The lambda takes unsigned char because toupper is undefined for negative values other than
  // EOF, which a plain char may hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// Gives the parts in the order they are added. Case is ignored: "d" becomes "D" and yields kBarD
// with kAdvancedCombo.
std::vector<std::string> TensionBarParts(const std::string& variant) {
  // C, D and E have no hints and combo layout of their own; the fight needs
  // one, so each takes B's.
  const std::string upper = UpperAscii(variant);
  if (upper == "C") return {kBarC, kAdvancedCombo};
  if (upper == "D") return {kBarD, kAdvancedCombo};
  if (upper == "E") return {kBarE, kAdvancedCombo};
  // Also the fallback: an empty variant or an unknown one such as "F" gets B's bar, so there is
  // always a tension bar.
  return {kBarB, kAdvancedCombo};
}

// Builds a fresh tree on each call. The root gets four child nodes: the canvas, two effects and
// the mechanics holder. The root template starts active, while the parts added through the helpers
// start inactive.
UiCarcaseNodeModelPtr UiRootUiCarcaseModelProvider::Provide() {
  auto root = std::make_shared<UiCarcaseNodeModel>(kRoot);
  Utils::AddNodeData(*root, GenAddressablePrefabData(kRoot, true));
  // Part nodes carry no name of their own; the built object takes its name from the template.
  auto add = [this](UiCarcaseNodeModel& parent, const std::string& part) {
    Utils::AddNodeData(Utils::AddNode(parent), GenAddressablePrefabData(part, false));
  };
  auto addAll = [&](UiCarcaseNodeModel& parent, const std::vector<std::string>& parts) {
    for (const auto& part : parts) add(parent, part);
  };
  // Both the balancing and its config may be null. The tree is then still complete: no stick,
  // tension bar B and the small duel popup.
  const auto config = _balancing ? _balancing->GlobalConfig() : nullptr;

  // The node named "Canvas" jumps to the root template's child of that name and shares that
  // object, so parts added here land inside the template's own canvas. If the template lacks the
  // child, the jump throws during the build.
  auto& canvas = Utils::AddNodeData(Utils::AddNode(*root, "Canvas", "Canvas"), GenCopyGameObject());
  addAll(canvas, kBeforeStick);
  if (_balancing && _balancing->UseStickMechanics()) add(canvas, kStick);
  addAll(canvas, kBeforeTensionBar);
  addAll(canvas, TensionBarParts(config ? config->TensionBarVariant() : std::string()));
  addAll(canvas, kBeforeDuelPopup);
  // Only variant 1 selects the big popup; any other value, or no config, selects the small one.
  add(canvas, config && static_cast<int32_t>(config->DuelPopupVariant()) == 1 ? kDuelPopupBig : kDuelPopupSmall);
  addAll(canvas, kBeforeLayerRoot);
  // Without a layer root the node is left out, since the existing-object processor throws on a
  // null instance.
  if (_popupsLayerRoot) {
    auto& layer = Utils::AddNodeData(Utils::AddNode(canvas), std::make_shared<UiCarcaseExistingObjectData>(_popupsLayerRoot));
    // One node carries two data for different stages: the object is adopted in Process and
    // switched on in PostProcess, whatever state it arrived in.
    Utils::AddNodeData(layer, std::make_shared<UiCascadeSetActivenessObjectData>(true));
  }
  addAll(canvas, kOverlays);

  addAll(*root, kEffects);
  auto& mechanics = Utils::AddNodeData(Utils::AddNode(*root, "MechanicsInstallers", "MechanicsInstallers"), GenCopyGameObject());
  addAll(mechanics, kMechanics);
  return root;
}

// Gives just the root template, without any of the parts; what the canvas holds is then up to the
// template.
UiCarcaseNodeModelPtr UiRootEmptyCanvasProvider::Provide() {
  auto root = std::make_shared<UiCarcaseNodeModel>(kRoot);
  Utils::AddNodeData(*root, GenAddressablePrefabData(kRoot, true));
  return root;
}

// Lists the parts of every variant, whatever the balancing says, so a choice Provide makes later
// is already covered. A part added to Provide outside these lists must be added here too. The list
// is built on first use from this file's constants, so it must not be called while other files'
// globals are still being initialised.
const std::vector<std::string>& UiRootTemplateParts() {
  static const std::vector<std::string> parts = [] {
    std::vector<std::string> all{kRoot};
    for (const auto* list : {&kBeforeStick, &kBeforeTensionBar, &kBeforeDuelPopup, &kBeforeLayerRoot, &kOverlays, &kEffects, &kMechanics})
      all.insert(all.end(), list->begin(), list->end());
    for (const char* part : {kStick, kBarB, kBarC, kBarD, kBarE, kAdvancedCombo, kDuelPopupBig, kDuelPopupSmall}) all.emplace_back(part);
    return all;
  }();
  return parts;
}

void RegisterUiRootTemplates() {
  for (const auto& part : UiRootTemplateParts()) {
    // Keeps what follows the last slash: "Radar/Radar" gives "Radar", and "Overlay", with no
    // slash, stays whole.
    const std::string name = part.substr(part.rfind('/') == std::string::npos ? 0 : part.rfind('/') + 1);
    const bool isRoot = part == kRoot;
    // The key must equal the address the provider generates for the same part, or the load will
    // not find it. The factory captures by value because it can run after this loop has ended.
    platform::assets::Addressables::RegisterTemplate(
        kUiTemplatesPrefix + part + UiCarcaseModelProvider::kTemplateExtension, [name, isRoot](const nlohmann::json&) {
          auto object = platform::engine::GameObject::CreateTemplate(name);
          object->AddComponent<platform::engine::RectTransform>();
          if (isRoot) {
            // Provide jumps to these two children by exact name, so a root template without them
            // would make GetJumpChild throw.
            for (const char* child : {"Canvas", "MechanicsInstallers"}) {
              auto part = platform::engine::GameObject::Create(child, &object->transform());
              part->AddComponent<platform::engine::RectTransform>();
            }
          }
          return object;
        });
  }
}

}  // namespace game::ui
