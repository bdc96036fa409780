/*
 * Runs the panel's four rows from one table instead of naming each row in each method. Injection
 * brings the text provider, Start uses it for the info popups and forwards the rows' presses as
 * UpgradePressed, and UpdateData fills the rows from a rod's current, next and top steps.
 * OnDestroy drops the press subscriptions. The second half builds the same panel in code, and the
 * table's names become the names of the row objects.
 */
#include "game/features/cards_menu/rods/rod_parameters_view.h"

#include <exception>
#include <utility>

#include "game/features/cards_menu/widgets/info_popup_view.h"
#include "game/fishing/hud/layout_parts.h"
#include "game/networking/localisation_data_provider.h"
#include "game/ui/toolkit/tap_points.h"
#include "game/ui/widgets/tween_widgets.h"
#include "libs/foundation/log.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"

namespace game::features::cards_menu {

namespace async = platform::async;
namespace engine = platform::engine;
using player_state::RodCardData;
using player_state::RodPartData;

namespace {

struct Row {
  RodParameterType type;
  // A pointer to member, so the one table serves the original view and its copies alike.
  std::shared_ptr<RodParameterView> RodParametersView::*view;
  const char* infoKey;
  const char* name;
};

// The order is part of the contract with UpdateData, which pairs rows and part data by index: row
// 2 is BoosterBonus and takes data[2], the handle.
constexpr Row Rows[] = {
    {RodParameterType::Power, &RodParametersView::_power, RodParametersView::PowerInfoKey, "Power"},
    {RodParameterType::Speed, &RodParametersView::_speed, RodParametersView::SpeedInfoKey, "Speed"},
    {RodParameterType::BoosterBonus, &RodParametersView::_boosterPower, RodParametersView::BoosterPowerInfoKey, "BoosterPower"},
    {RodParameterType::Combo, &RodParametersView::_maxCombo, RodParametersView::MaxComboInfoKey, "MaxCombo"},
};

RodPartData MaxStep(const RodCardData& rod, RodParameterType type) {
  switch (type) {
    case RodParameterType::Power: return rod.GetMaxPoleUpgrade();
    case RodParameterType::Speed: return rod.GetMaxReelUpgrade();
    case RodParameterType::BoosterBonus: return rod.GetMaxHandleUpgrade();
    case RodParameterType::Combo: return rod.GetMaxLineUpgrade();
  }
  // Reached only by a value outside the four cases. Within UpdateData the throw is caught and
  // clears that row.
  throw platform::ArgumentOutOfRangeException("type");
}

}  // namespace

// The press subscriptions stay behind on purpose: their callbacks hold the original's address, and
// a copy that shared them would dispose the original's on its own OnDestroy. The rows still point
// at the original's until OnCloned remaps them.
RodParametersView::RodParametersView(const RodParametersView& other)
    : BaseAsyncView(other),
      _power(other._power),
      _speed(other._speed),
      _boosterPower(other._boosterPower),
      _maxCombo(other._maxCombo),
      _localisationDataProvider(other._localisationDataProvider) {}

RodParametersView::~RodParametersView() = default;

void RodParametersView::OnCloned(const engine::CloneMap& map) {
  BaseAsyncView::OnCloned(map);
  // Without this step, filling the copy would write into the rows of the view it was copied from.
  for (const auto& row : Rows) map.Remap(this->*row.view);
}

void RodParametersView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseAsyncView::Inject(container, arguments);
  engine::InjectMethod(*this, &RodParametersView::Construct, container, arguments);
}

void RodParametersView::Start() {
  BaseAsyncView::Start();
  for (const auto& row : Rows) {
    const auto& view = this->*row.view;
    // A row that isn't set is skipped here and in the other loops, so a panel with fewer rows
    // still works.
    if (!view) continue;
    if (_localisationDataProvider) view->SetInfoPopupText(_localisationDataProvider->GetTutorialText(row.infoKey));
    // The row's press carries no argument; the captured type tells the listeners which parameter
    // it was.
    _rowPresses.push_back(view->UpgradeButtonPressed.Add([this, type = row.type] { UpgradePressed(type); }));
  }
}

void RodParametersView::OnDestroy() {
  // The list is emptied before the handles are disposed, so a second call finds nothing to do.
  for (auto& press : std::exchange(_rowPresses, {}))
    if (press) press->Dispose();
  BaseAsyncView::OnDestroy();
}

// The presenter's update polls this while it waits, and one busy row is enough to hold it back.
bool RodParametersView::HasActiveProgressAnimations() const {
  for (const auto& row : Rows)
    if (const auto& view = this->*row.view; view && view->HasActiveProgressAnim()) return true;
  return false;
}

// The result can be null when the type is known but its row isn't set; only an unknown type
// throws.
std::shared_ptr<RodParameterView> RodParametersView::GetRodParameterView(RodParameterType type) const {
  for (const auto& row : Rows)
    if (row.type == type) return this->*row.view;
  throw platform::ArgumentOutOfRangeException("type");
}

void RodParametersView::SetInteractable(bool value) {
  for (const auto& row : Rows)
    if (const auto& view = this->*row.view) view->SetInteractable(value);
}

void RodParametersView::UpdateData(const RodCardData& rod, RodParameterViewData pole, RodParameterViewData reel,
                                   RodParameterViewData handle, RodParameterViewData line, int32_t coins,
                                   async::CancellationToken token) {
  // Same order as the table above. Changing one without the other would show a part's card count
  // on the wrong row.
  const RodParameterViewData data[] = {pole, reel, handle, line};
  for (size_t i = 0; i < std::size(Rows); ++i) {
    const auto& view = this->*Rows[i].view;
    if (!view) continue;
    // Declared inside the loop, so a row starts from empty steps and takes nothing over from the
    // row before.
    RodParameterView::Step current, next, max;
    try {
      current = player_state::PartData(rod.GetCurrentUpgrade(Rows[i].type));
      // At the top level there is no next step, and `next` stays as default-constructed.
      if (const auto step = rod.GetNextUpgrade(Rows[i].type)) next = player_state::PartData(*step);
      max = MaxStep(rod, Rows[i].type);
    } catch (const std::exception& e) {
      // Left unfilled, the row would keep the previous rod's part.
      view->ClearPart();
      Orvendal::Logger::Log::Error("[RodParametersView] The {0} row of rod #{1} is left empty: {2}", Rows[i].name, rod.ItemId,
                                   e.what());
      // Skips SetPart for this row only; the loop goes on with the others.
      continue;
    }
    // The card count and animate flag belong to the row, while the coins are one balance passed to
    // all four.
    view->SetPart(current, next, max, rod.RarityEnum, rod.ItemLocked, data[i].Parts, coins, data[i].animate, token);
  }
}

// ---- layout ----

namespace {

using fishing::layouts::Child;
using fishing::layouts::Part;
using fishing::layouts::RectOf;
using platform::ui::Image;
using platform::ui::Text;

constexpr float CounterLength = 200;
constexpr float CounterHeight = 20;

}  // namespace

// Adds the components, links them to the row's fields and gives the object back in the active
// state it came in, so an object that was inactive stays so. A RectTransform is added only if
// there is none.
std::shared_ptr<RodParameterView> BuildRodParameterView(engine::GameObject& object) {
  // Laid out asleep: the row wakes with every element set, as a loaded
  // template would.
  const bool active = object.activeSelf();
  object.SetActive(false);
  if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>();
  auto row = object.AddComponent<RodParameterView>();

  auto barObject = Child(object, "ProgressBar");
  row->_progressBar = barObject->AddComponent<ui::MultiProgressBar>();
  // Each segment is a copy of the prototype, so the gain segment has the
  // animator its "ready" state plays on.
  auto segment = Child(*barObject, "Segment");
  // The prototype is linked while its object is set up, and that object is switched off below so
  // it doesn't show as a segment itself.
  row->_progressBar->_progressVisualPrototype = segment->AddComponent<Image>();
  segment->AddComponent<platform::ui::Animator>();
  segment->SetActive(false);
  row->_progressBar->_transformSpeed = 2;
  row->_progressBar->_colorDuration = 0.2f;

  auto texts = Child(object, "Values");
  row->_textView = texts->AddComponent<ui::MultiTextView>();
  // The order sets the index: 0 is the current value, 1 the gain.
  for (const char* name : {"Current", "Gain"}) row->_textView->_texts.push_back(Part<Text>(*texts, name));

  auto info = Child(object, "Info");
  row->_infoPopupView = info->AddComponent<InfoPopupView>();
  row->_infoPopupView->_infoButton = Part<platform::ui::Button>(*info, "Button");

  auto icon = Child(object, "Icon");
  row->_iconBackground = icon->AddComponent<Image>();
  row->_iconAnimator = icon->AddComponent<platform::ui::Animator>();
  row->_iconGlow = Part<Image>(*icon, "Glow");
  row->_iconArrow = Child(*icon, "Arrow");
  row->_iconFrame = Child(*icon, "Frame");
  row->_iconArrow->SetActive(false);
  row->_iconFrame->SetActive(false);

  auto button = Child(object, "UpgradeButton");
  row->_upgradeButton = button->AddComponent<platform::ui::Button>();
  row->_upgradeButton->targetGraphic = button->AddComponent<Image>();
  row->_buttonText = Part<Text>(*button, "Label");
  auto pulse = button->AddComponent<ui::ScalePulseController>();
  // Grows from 1 to 1.1 at half time and returns to 1; equal ends let the pulse repeat without a
  // jump.
  pulse->_scaleCurve = engine::AnimationCurve({{0, 1}, {0.5f, 1.1f}, {1, 1}});
  button->AddComponent<ui::PointHighlightHolder>()->Point = RectOf(*button);

  auto parts = Child(object, "Parts");
  row->_partsCounterText = Part<Text>(*parts, "Counter");
  auto track = Child(*parts, "Track");
  RectOf(*track)->SetSizeDelta({CounterLength, CounterHeight});
  auto fill = Child(*track, "Fill");
  auto fillRect = RectOf(*fill);
  // Both anchors sit on the track's left edge, so the size below is an absolute width, and the
  // left pivot makes it grow to the right. A width of 100 would cover the left half of the 200
  // track.
  fillRect->SetAnchorMin({0, 0.5f});
  fillRect->SetAnchorMax({0, 0.5f});
  fillRect->SetPivot({0, 0.5f});
  // Starts empty, at zero width.
  fillRect->SetSizeDelta({0, CounterHeight});
  row->_partsFillBar = fillRect;
  object.SetActive(active);
  return row;
}

std::shared_ptr<RodParametersView> BuildRodParametersView(engine::GameObject& object) {
  const bool active = object.activeSelf();
  object.SetActive(false);
  if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>();
  auto view = object.AddComponent<RodParametersView>();
  // The rows are built under a switched-off parent, so they wake together when the panel's state
  // is restored. The get() is needed because shared_ptr has no ->* operator.
  for (const auto& row : Rows) view.get()->*row.view = BuildRodParameterView(*Child(object, row.name));
  object.SetActive(active);
  return view;
}

}  // namespace game::features::cards_menu
