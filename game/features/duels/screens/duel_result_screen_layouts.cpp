/*
 * Builds the Simple and the Master result screens as object trees in code and registers the two
 * builders under their prefab addresses. The helpers each create one part with its children and
 * return it, and the caller stores it in the screen's public pointers. LayOutBase adds the common
 * parts to the Simple screen and to both Master screens. Each root also gets an installer, which
 * binds the screen in the container and, after cloning, is pointed at the clone's screen. The
 * roots are left inactive once everything is attached.
 */
#include "game/features/duels/screens/duel_result_screen_layouts.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/chests/views/chest_layouts.h"
#include "game/features/duels/screens/flag_controller.h"
#include "game/features/duels/screens/layout_parts.h"
#include "game/features/duels/screens/master_duel_participant_card.h"
#include "game/features/duels/screens/master_duel_result_screen.h"
#include "game/features/duels/screens/simple_duel_result_screen.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/simple_rod_card_view.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_pipeline.h"
#include "platform/ui/widgets.h"

namespace game::features::duels::screens {

namespace {

using parts::UiObject;
using parts::PartOn;
using parts::Tuned;
using parts::TunedCount;
using parts::Section;

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::Transform;

// The image goes on the button's own object, so the caller has to keep only the button.
std::shared_ptr<widgets::Button> ButtonOn(const std::string& name, Transform* parent) {
  auto button = PartOn<widgets::Button>(name, parent);
  button->gameObject().AddComponent<widgets::Image>();
  return button;
}

// Icons that start at the mover's own place.
std::shared_ptr<ui::VisualItemMover> Mover(const std::string& name, Transform* parent, int32_t maxAmount) {
  auto mover = PartOn<ui::VisualItemMover>(name, parent);
  // The field wants a shared pointer while transform() gives a reference, hence SharedOf.
  mover->_origin = engine::SharedOf(mover->transform());
  // A template of its own, not a child of the mover. Its name comes from the mover's:
  // "PointsMover" gives "PointsMoverIcon".
  auto icon = GameObject::CreateTemplate(name + "Icon");
  icon->AddComponent<engine::RectTransform>();
  icon->AddComponent<widgets::Image>();
  mover->_animatedCoinTemplate = icon;
  // Limit and amount start equal, so a mover made for 10 icons is set to send all 10.
  mover->_maxAmount = maxAmount;
  mover->_amount = maxAmount;
  mover->_audioObjectId = "None";
  // Arguments are start time, end time and value: the icons keep size 1 for the whole flight.
  mover->_itemSizeCurve = engine::AnimationCurve::Constant(0, 1, 1);
  // Progress grows evenly from 0 at time 0 to 1 at time 1, so halfway through the time an icon is
  // halfway along.
  mover->_itemMovementPaceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // A constant 0 means no sideways offset, so the path stays straight.
  mover->_itemLeftRightMovementOffsetCurve = engine::AnimationCurve::Constant(0, 1, 0);
  return mover;
}

std::shared_ptr<FlagController> Flag(Transform* parent) {
  auto flag = PartOn<FlagController>("Flag", parent);
  // The renderer sits on the same object as the controller, which keeps a pointer to it.
  flag->_flagMesh = flag->gameObject().AddComponent<widgets::MeshRenderer>();
  return flag;
}

// Only the two texts are set here; the localisation provider the entry also needs comes later,
// through injection.
std::shared_ptr<RewardEntryView> RewardEntry(const std::string& name, Transform* parent) {
  auto entry = PartOn<RewardEntryView>(name, parent, false);
  entry->_type = PartOn<widgets::Text>("Type", &entry->transform());
  entry->_value = PartOn<widgets::Text>("Value", &entry->transform());
  return entry;
}

// What every result screen has.
void LayOutBase(BaseDuelResultScreenView& screen, const nlohmann::json& values) {
  // Runs once for the Simple screen and once for each of the two Master screens, so no two screens
  // share a button, chest or mover.
  auto* at = &screen.transform();
  screen._rewardsController = PartOn<RewardsView>("Rewards", at);
  screen._rewardsController->_softEntryModel = RewardEntry("Soft", &screen._rewardsController->transform());
  screen._rewardsController->_hardEntryModel = RewardEntry("Hard", &screen._rewardsController->transform());
  screen._claimButton = ButtonOn("ClaimButton", at);
  screen._dailyChallengeButton = ButtonOn("DailyChallengeButton", at);
  // The daily challenge puts its badge here when the scene is built.
  UiObject(DailyChallengeBadgePlace, &screen._dailyChallengeButton->transform());
  // Relies on UiObject giving its objects a RectTransform, since the component is fetched here and
  // not added.
  screen._chestParent = UiObject("ChestParent", at)->GetComponent<engine::RectTransform>();
  // The chest is a child of _chestParent, so it moves and scales with that place.
  screen._chest = UiObject("Chest", &screen._chestParent->transform())->AddComponent<DuelResultChestView>();
  // Reuses the chest feature's own slot layout to fill the view's inherited parts, so a change to
  // that layout shows up here too.
  chests::LayOutChestSlotItem(*screen._chest, 0);
  // The field's own default, 10, is the fallback. This has to come before the mover is made,
  // because the mover takes the count as its limit: a designer value of 6 sets both the field and
  // the mover to 6.
  screen._amountOfPoints = TunedCount(values, "_amountOfPoints", screen._amountOfPoints);
  screen._visualItemMover = Mover("PointsMover", at, screen._amountOfPoints);
}

std::shared_ptr<PointsView> Points(const std::string& name, Transform* parent) {
  auto view = PartOn<PointsView>(name, parent);
  view->_points = PartOn<widgets::Text>("Points", &view->transform());
  view->_bestRoot = UiObject("Best", &view->transform(), false);
  view->_boosterList = parts::BoosterList<SimpleBoosterListController>("Boosters", &view->transform(), 5);
  return view;
}

// The total uses a points counter where a single row's points use a plain text; the count beside
// it is plain text as well.
std::shared_ptr<TotalPointsView> Total(const std::string& name, Transform* parent) {
  auto view = PartOn<TotalPointsView>(name, parent);
  view->_points = parts::PointsCounter("Points", &view->transform());
  view->_count = PartOn<widgets::Text>("Count", &view->transform());
  return view;
}

std::shared_ptr<SimpleDuelResultParticipantView> SimpleParticipant(const std::string& name, Transform* parent) {
  auto view = PartOn<SimpleDuelResultParticipantView>(name, parent);
  auto* at = &view->transform();
  view->_avatar = PartOn<widgets::Image>("Avatar", at);
  view->_name = PartOn<widgets::Text>("Name", at);
  view->_rank = PartOn<widgets::Text>("Rank", at);
  view->_winningObject = UiObject("Winning", at, false);
  view->_flagController = Flag(at);
  return view;
}

// Called twice for each Master card. With two cards on each of the two Master screens, the layout
// holds eight of these views.
std::shared_ptr<MasterDuelResultBestFishController> BestFish(const std::string& name, Transform* parent) {
  auto view = PartOn<MasterDuelResultBestFishController>(name, parent);
  auto* at = &view->transform();
  view->_points = PartOn<widgets::Text>("Points", at);
  view->_fishImage = PartOn<widgets::Image>("FishImage", at);
  view->_fishName = PartOn<widgets::Text>("FishName", at);
  view->_rarityIcon = PartOn<widgets::Image>("Rarity", at);
  return view;
}

// The duration comes from the caller, so that both cards of a screen run their rank animation for
// the same time.
std::shared_ptr<MasterDuelResultParticipantController> MasterCard(const std::string& name, Transform* parent, float rankDuration) {
  auto card = PartOn<MasterDuelResultParticipantController>(name, parent);
  auto* at = &card->transform();
  card->_avatar = PartOn<widgets::Image>("Avatar", at);
  card->_winningObject = UiObject("Winning", at, false);
  // Pairs the address of each text field with the name of the object to create:
  // {&card->_rankDelta, "RankDelta"} makes an object "RankDelta" and stores its text in
  // _rankDelta. Only the first entry spells out std::pair and the rest take their type from it, so
  // a new entry must also be a text pointer's address and a literal.
  for (auto [text, part] : {std::pair{&card->_rank, "Rank"}, {&card->_rankDelta, "RankDelta"}, {&card->_name, "Name"},
                            {&card->_bonusAmount, "BonusAmount"}, {&card->_bonusScore, "BonusScore"},
                            {&card->_bonusPercent, "BonusPercent"}, {&card->_totalScore, "TotalScore"}})
    *text = PartOn<widgets::Text>(part, at);
  card->_flagController = Flag(at);
  card->_firstBestFish = BestFish("FirstBestFish", at);
  card->_secondBestFish = BestFish("SecondBestFish", at);
  // The card is built on an object made in the same expression; the temporary pointer keeps that
  // object alive for the length of the call.
  card->_firstRod = ui::BuildSimpleRodCardView(*UiObject("FirstRod", at));
  card->_secondtRod = ui::BuildSimpleRodCardView(*UiObject("SecondRod", at));
  card->_rankAnimationDuration = rankDuration;
  card->_bonusToggle = card->gameObject().AddComponent<BonusCardAnimationToggle>();
  // The animator gets one state and one extra layer, with no clips or transitions. Code that
  // drives it finds them by these strings, so rename them on both sides.
  auto animator = card->gameObject().AddComponent<widgets::Animator>();
  animator->AddState("Idle");
  animator->AddLayer("HideBonus");
  return card;
}

// A step of the reveal: "Show" plays its clip, "Reset" goes back.
template <class T>
std::shared_ptr<T> Step(const std::string& name, Transform* parent, widgets::Animator::Clip clip) {
  // A two-state machine: it starts in "Hidden", the show trigger leads to the state that plays the
  // clip, and the reset trigger leads back, so a step can be played again.
  auto object = UiObject(name, parent);
  auto animator = object->AddComponent<widgets::Animator>();
  animator->AddState("Hidden");
  // ShowTrigger is also the name of the state, and the clip is attached to that state.
  animator->SetClip(StepAnimator::ShowTrigger, std::move(clip));
  // Arguments are the source state, the target state and the trigger, which is why the same
  // constant appears twice.
  animator->AddTransition("Hidden", StepAnimator::ShowTrigger, StepAnimator::ShowTrigger);
  animator->AddTransition(StepAnimator::ShowTrigger, "Hidden", StepAnimator::ResetTrigger);
  // Added last, so the animator beside it already has its states and clip when the step component
  // joins the object.
  return object->AddComponent<T>();
}

widgets::Animator::Clip RevealClip(const nlohmann::json& values) {
  widgets::Animator::Clip clip;
  // Set before the events, because the last of them reads it.
  clip.length = Tuned(values, "length", 1.6f);
  // Times are seconds from the clip's start, each with its own designer value and default. They
  // are taken as given, so keep each one at or below the length. The completion event has no value
  // of its own and follows the length: with a length of 2.0 it fires at 2.0 while the others stay
  // where they are.
  clip.events = {{Tuned(values, "playerCards", 0.2f), "OnPlayerCardsEnabled"},
                 {Tuned(values, "opponentCards", 0.4f), "OnOpponentCardsEnabled"},
                 {Tuned(values, "footer", 0.6f), "OnFooterEnabled"},
                 {Tuned(values, "deltaEnabled", 0.8f), "OnDeltaEnabled"},
                 {Tuned(values, "deltaApplied", 1.2f), "OnDeltaApplied"},
                 {clip.length, "OnAnimationCompleted"}};
  return clip;
}

// For steps that report only their end: a single event at 0.25 seconds, with no designer value to
// change it.
widgets::Animator::Clip ShortClip() {
  widgets::Animator::Clip clip;
  clip.length = 0.25f;
  clip.events = {{clip.length, "OnAnimationCompleted"}};
  return clip;
}

std::shared_ptr<DuelResultScreenView> MasterScreen(const std::string& name, Transform* parent, const nlohmann::json& values) {
  auto screen = PartOn<DuelResultScreenView>(name, parent, false);
  LayOutBase(*screen, values);
  auto* at = &screen->transform();
  screen->_claimBackgroundCommon = UiObject("ClaimBackgroundCommon", at);
  screen->_adButton = ButtonOn("AdButton", at);
  // Read once for both cards; without a designer value the card class's own default applies.
  const float rankDuration =
      Tuned(values, "_rankAnimationDuration", MasterDuelResultParticipantController::DefaultRankAnimationDuration);
  screen->_playerModelViewController = MasterCard("PlayerCard", at, rankDuration);
  screen->_opponentModelViewController = MasterCard("OpponentCard", at, rankDuration);
  auto presentation = PartOn<DuelResultPresentation>("Presentation", at);
  auto* steps = &presentation->transform();
  // The main step alone gets the long clip with the reveal's events, tuned in the nested
  // "_revealClip" section; the other three steps use the short clip.
  presentation->_mainStep = Step<DuelResultMainStepAnimator>("MainStep", steps, RevealClip(Section(values, "_revealClip")));
  presentation->_playerCardsStep = Step<StepAnimator>("PlayerCardsStep", steps, ShortClip());
  presentation->_opponentCardsStep = Step<StepAnimator>("OpponentCardsStep", steps, ShortClip());
  presentation->_footerStep = Step<StepAnimator>("FooterStep", steps, ShortClip());
  // These three amounts are fixed here, unlike the points mover's, which follows
  // "_amountOfPoints".
  presentation->_rankMover = Mover("RankMover", steps, 5);
  presentation->_softCurrency = Mover("SoftCurrencyMover", steps, 10);
  presentation->_hardCurrency = Mover("HardCurrencyMover", steps, 10);
  screen->_resultPresentation = presentation;
  return screen;
}

}  // namespace

void SimpleDuelResultScreenInstaller::InstallBindings() {
  // Stops the binding with the field's name, so a root set up without its screen fails here and
  // not later at some user of the screen.
  if (!_screen) throw platform::InvalidOperationException("SimpleDuelResultScreenInstaller: '_screen' is not set.");
  // Binds the screen that already exists in the tree, so the container does not make another.
  Container().Bind<SimpleDuelResultScreenView>().FromInstance(_screen);
}

// The copy constructor leaves a clone's _screen pointing at the template's screen. Without this
// remap the clone's installer would bind the template and not the screen beside it.
void SimpleDuelResultScreenInstaller::OnCloned(const engine::CloneMap& map) { map.Remap(_screen); }

void MasterDuelResultScreenInstaller::InstallBindings() {
  if (!_screen) throw platform::InvalidOperationException("MasterDuelResultScreenInstaller: '_screen' is not set.");
  // Binds only the composite, which is the type the decorator asks for; the won and lost screens
  // are reached through it.
  Container().Bind<CompositeDuelResultScreenView>().FromInstance(_screen);
}

void MasterDuelResultScreenInstaller::OnCloned(const engine::CloneMap& map) { map.Remap(_screen); }

std::shared_ptr<GameObject> MakeSimpleDuelResultScreenLayout(const nlohmann::json& values) {
  auto root = GameObject::CreateTemplate("SimpleDuelResultScreen");
  root->AddComponent<engine::RectTransform>();
  auto screen = root->AddComponent<SimpleDuelResultScreenView>();
  LayOutBase(*screen, values);
  auto* at = &root->transform();
  // The two claim objects are separate from the shared _claimButton that LayOutBase has just made.
  screen->_winClaimButton = UiObject("WinClaim", at, false);
  screen->_lostClaimButton = UiObject("LostClaim", at, false);
  screen->_playerInfo = SimpleParticipant("PlayerInfo", at);
  screen->_opponentInfo = SimpleParticipant("OpponentInfo", at);
  auto table = PartOn<PointsTableView>("PointsTable", at);
  auto* rows = &table->transform();
  // Without a designer value the table has 10 rows.
  const int32_t rowsCount = TunedCount(values, "_rowsCount", 10);
  for (int32_t i = 0; i < rowsCount; ++i) {
    // Object names count from 1 while the list counts from 0, so index 0 is "Row1" and index 9 is
    // "Row10".
    auto row = PartOn<PointsRowView>("Row" + std::to_string(i + 1), rows, false);
    row->_playerPoints = Points("Player", &row->transform());
    row->_opponentPoints = Points("Opponent", &row->transform());
    row->_rowNumber = PartOn<widgets::Text>("Number", &row->transform());
    // Appended in creation order, so a row's index in the list matches its place among the rows.
    table->_pointsRows.push_back(row);
  }
  // The totals are attached after the rows, beneath the same table object, and are kept out of
  // _pointsRows.
  table->_playerTotalPoints = Total("PlayerTotal", rows);
  table->_opponentTotalPoints = Total("OpponentTotal", rows);
  screen->_pointsTable = table;
  // The list gets a single card here.
  screen->_cards.push_back(ui::BuildLureCardView(*UiObject("LureCard", at)));
  root->AddComponent<SimpleDuelResultScreenInstaller>()->_screen = screen;
  root->SetActive(false);
  return root;
}

std::shared_ptr<GameObject> MakeMasterDuelResultScreenLayout(const nlohmann::json& values) {
  auto root = GameObject::CreateTemplate("MasterDuelResultScreen");
  root->AddComponent<engine::RectTransform>();
  auto composite = root->AddComponent<CompositeDuelResultScreenView>();
  // Both screens are complete trees built from the same designer values and differ only in name,
  // so a tuned value changes the two alike.
  composite->_wonResultScreen = MasterScreen("WonResultScreen", &root->transform(), values);
  composite->_lostResultScreen = MasterScreen("LostResultScreen", &root->transform(), values);
  root->AddComponent<MasterDuelResultScreenInstaller>()->_screen = composite;
  root->SetActive(false);
  return root;
}

void RegisterDuelResultScreenLayouts() {
  // Hands over the builder functions themselves, not finished trees. Each has to keep taking the
  // designer values and returning the root.
  platform::assets::Addressables::RegisterTemplate(SimpleDuelResultScreenLayoutAddress, MakeSimpleDuelResultScreenLayout);
  platform::assets::Addressables::RegisterTemplate(MasterDuelResultScreenLayoutAddress, MakeMasterDuelResultScreenLayout);
}

}  // namespace game::features::duels::screens
