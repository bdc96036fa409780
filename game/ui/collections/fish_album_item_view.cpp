/*
 * Builds one cell of the fish album and fills it from the data it is handed.
 * BuildFishAlbumItemView creates the child objects and stores them in the view's fields, and a
 * clone has those fields pointed at its own children. Awake subscribes once to the button, and the
 * handlers forward to whichever callbacks Initialize stored last, so a cell can be refilled
 * without subscribing again. The red dot is optional and has to be attached before Initialize for
 * that call's reward flag to reach it.
 */
#include "game/ui/collections/fish_album_item_view.h"

#include <string>
#include <utility>

#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/stars_list_controller.h"
#include "game/ui/widgets/interactive_widgets.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;

namespace {

// The star positions in BuildFishAlbumItemView are centred for exactly three, so another count
// needs a new offset there.
constexpr int CellStars = 3;
constexpr engine::Vector2 CellSize{160, 160};
constexpr engine::Vector2 StarSize{40, 40};

std::shared_ptr<engine::GameObject> CellPart(const std::string& name, engine::Transform* parent,
                                             engine::Vector2 size = CellSize) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
  return object;
}

std::shared_ptr<engine::GameObject> HiddenCellPart(const std::string& name, engine::Transform* parent) {
  auto object = CellPart(name, parent, StarSize);
  object->SetActive(false);
  return object;
}

}  // namespace

// The copied pointers still name the source cell's parts until OnCloned remaps them.
FishAlbumItemView::FishAlbumItemView(const FishAlbumItemView& other)
    : Component(other),
      _icon(other._icon),
      _rarity(other._rarity),
      _stars(other._stars),
      _button(other._button),
      _redDotParent(other._redDotParent),
      _grayscaleMaterial(other._grayscaleMaterial),
      FishId(other.FishId) {}

// The button handlers capture a raw this, so the subscriptions must not outlive the view.
FishAlbumItemView::~FishAlbumItemView() {
  platform::DisposeOf(_tapSubscription);
  platform::DisposeOf(_holdSubscription);
}

// The greyscale material is not a child of the cell, so it is left out here and clones share it.
void FishAlbumItemView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_icon);
  map.Remap(_rarity);
  for (auto& star : _stars) map.Remap(star);
  map.Remap(_button);
  map.Remap(_redDotParent);
}

void FishAlbumItemView::Awake() {
  if (!_button) return;
  _tapSubscription = _button->OnTap.Add([this] { OnTap(); });
  _holdSubscription = _button->OnHold.Add([this](bool holding) { OnHold(holding); });
}

void FishAlbumItemView::OnDestroy() {
  platform::DisposeOf(_tapSubscription);
  platform::DisposeOf(_holdSubscription);
}

void FishAlbumItemView::OnTap() {
  if (_clickCallback) _clickCallback();
}

void FishAlbumItemView::OnHold(bool holding) {
  if (_holdCallback) _holdCallback(holding);
}

void FishAlbumItemView::TrySetRedDotController(const std::shared_ptr<IRedDotService>& redDotService,
                                               engine::Vector2 delta) {
  // The first controller is kept: a later call changes nothing, even with another delta.
  if (_controller || !redDotService) return;
  _controller = IRedDotServiceUtils::MarkRectTransform(*redDotService, _redDotParent.get(), delta, std::nullopt,
                                                       std::make_shared<RedDotModel>(RedDotAnimatingShakeType::Manual));
  // The dot starts hidden, and Initialize turns it on when a reward waits.
  if (_controller) _controller->Deactivate();
}

void FishAlbumItemView::Initialize(FishAlbumItemViewData data) {
  _clickCallback = std::move(data.ClickCallback);
  _holdCallback = std::move(data.HoldCallback);
  FishId = data.FishId;
  if (_icon) _icon->SetSprite(data.Icon);
  if (_rarity) _rarity->material = data.Rarity;
  // Stars fill from the left: with Stars = 2, indexes 0 and 1 are toggled on and index 2 off.
  for (size_t i = 0; i < _stars.size(); ++i)
    if (_stars[i]) _stars[i]->Toggle(static_cast<int32_t>(i) < data.Stars);
  if (_controller) {
    if (data.HasReward)
      _controller->Activate();
    else
      _controller->Deactivate();
  }
  // Null clears the override, so a reused cell loses the grey left by an earlier inactive fish.
  if (_icon) _icon->material = data.IsActive ? nullptr : _grayscaleMaterial;
}

std::shared_ptr<engine::RectTransform> FishAlbumItemView::RectTransform() const {
  return GetComponent<engine::RectTransform>();
}

std::shared_ptr<FishAlbumItemView> BuildFishAlbumItemView(engine::GameObject& object) {
  // An object that already has a rectangle keeps its own size.
  if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>()->SetSizeDelta(CellSize);
  auto* at = &object.transform();
  auto cell = object.AddComponent<FishAlbumItemView>();
  cell->_rarity = CellPart("Rarity", at)->AddComponent<platform::ui::Image>();
  cell->_icon = CellPart("Icon", at)->AddComponent<platform::ui::Image>();
  auto stars = CellPart("Stars", at, {StarSize.x * CellStars, StarSize.y});
  for (int i = 0; i < CellStars; ++i) {
    auto slot = CellPart("Star" + std::to_string(i), &stars->transform(), StarSize);
    // Subtracting 1 centres the three slots on their parent: x is -40, 0 and 40.
    slot->GetComponent<engine::RectTransform>()->SetAnchoredPosition({StarSize.x * (static_cast<float>(i) - 1), -60});
    auto star = slot->AddComponent<StarController>();
    star->_active = HiddenCellPart("Active", &slot->transform());
    star->_activeNew = HiddenCellPart("ActiveNew", &slot->transform());
    star->_inactive = HiddenCellPart("Inactive", &slot->transform());
    star->_locked = HiddenCellPart("Locked", &slot->transform());
    cell->_stars.push_back(star);
  }
  // The button covers the cell and takes its touches.
  auto button = CellPart("Button", at);
  button->AddComponent<platform::ui::Image>();
  cell->_button = button->AddComponent<ExtendedButton>();
  cell->_redDotParent = CellPart("RedDotParent", at)->GetComponent<engine::RectTransform>();
  cell->_grayscaleMaterial = std::make_shared<engine::Material>("UI Grayscale");
  return cell;
}

}  // namespace game::ui
