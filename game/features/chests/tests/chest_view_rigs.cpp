#include "game/features/chests/tests/chest_view_rigs.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/features/chests/views/chest_layouts.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/testing/chest_info_sprites.h"
#include "platform/system/exceptions.h"

namespace game::features::chests::testing {

platform::async::Task<std::shared_ptr<engine::Sprite>> ControlledSprites::GetAssetAsync(da::AssetIdentifier key) {
  // Requests are only appended, so a request's index is its place in the order of calls, counted
  // from 0. The task stays pending until Finish, Fail or EndAll settles the stored completion.
  requests.push_back({std::move(key), {}});
  return requests.back().completion.Task();
}

void ControlledSprites::Finish(size_t index, const std::string& spriteName) {
  // An index that was never requested makes at() throw std::out_of_range, which shows a test that
  // its picture did not ask for a sprite.
  requests.at(index).completion.SetResult(std::make_shared<engine::Sprite>(spriteName, engine::Vector2{10, 10}));
}

void ControlledSprites::Fail(size_t index) {
  requests.at(index).completion.TrySetException(std::make_exception_ptr(platform::KeyNotFoundException("no such sprite")));
}

void ControlledSprites::EndAll() {
  // The loop also meets requests that Finish or Fail has settled, hence the Try form. The
  // remaining ones end with a null sprite. The list is kept, so indices stay valid afterwards.
  for (auto& request : requests) request.completion.TrySetResult(nullptr);
}

std::shared_ptr<services::localisation::LocalisationDataProvider> Localisation() {
  // Only the storage provider is supplied and the other four dependencies are null;
  // ChestsTest::Build shows the full set. Each call makes a new instance.
  return std::make_shared<services::localisation::LocalisationDataProvider>(
      nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
}

void ProvideSprites(engine::GameObject& root, const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites) {
  // The layouts are still inactive here, so the search passes true to include inactive objects.
  for (const auto& picture : root.GetComponentsInChildren<ChestSpriteController>(true)) picture->Construct(sprites);
}

std::shared_ptr<ChestSpriteController> MakePicture(std::shared_ptr<ChestSpriteController::SpriteProvider> sprites,
                                                   engine::Transform* parent) {
  auto picture = BuildChestPicture("ChestPicture", parent);
  picture->Construct(std::move(sprites));
  return picture;
}

player_state::ChestData ChestOf(int32_t id, player_state::ChestState state, std::optional<std::string> spriteId, int32_t secondsLeft) {
  // The second argument is 1 for a non-empty sprite id and 0 for an absent or empty one. It has to
  // be worked out here, before spriteId is moved from below.
  player_state::ChestData chest(id, spriteId && !spriteId->empty() ? 1 : 0);
  chest.State = state;
  chest.SpriteId = std::move(spriteId);
  chest.CurrentTotalUnlockTime = secondsLeft;
  return chest;
}

StripItemRig::StripItemRig(const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites, int32_t slotId,
                           engine::Transform* parent)
    : ItemRig(BuildChestStripItem(slotId, parent)) {
  // The base has already filled root and item from the built layout. Waking comes last, when both
  // the pictures and the item have what they need.
  ProvideSprites(*root, sprites);
  item->Construct(Localisation());
  Wake();
}

StripRig::StripRig(const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites, int32_t slotsCount,
                   const std::vector<int32_t>& ids) {
  strip = BuildChestsSlotsStrip(nullptr);
  stripObject = engine::SharedOf(strip->gameObject());
  ProvideSprites(*stripObject, sprites);
  // Its height is the layout's own.
  strip->_holder->SetSizeDelta({1000, 77});
  // A copy, because the strip's own list is cleared next. Each id is a position in this copy: with
  // {3, 0, 4, 1, 2} the strip lists built[3] first. An id beyond the list throws, and an item left
  // out of `ids` is neither constructed nor listed.
  const auto built = strip->_controllers;
  strip->_controllers.clear();
  for (const int32_t id : ids) {
    const auto& item = built.at(static_cast<size_t>(id));
    item->Construct(Localisation());
    items.push_back(std::make_unique<ItemRig<ChestSlotViewController>>(item));
    strip->_controllers.push_back(item);
  }
  // Construct runs after the relisting, so the strip is given its slot count with the shuffled
  // list already in place.
  strip->Construct(std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(
      networking::testing::GlobalConfigValues{.ChestsSlotsCount = slotsCount}));
  stripObject->SetActive(true);
}

std::vector<std::shared_ptr<platform::ui::Button>> ScreenItemRig::ActionButtons() const {
  // ShownActionButtons reports names in this order, so tests that compare whole lists depend on
  // it.
  return {item->_duelButton, item->_claimButton, item->_tapToOpenButton, item->_claimPriceButton};
}

std::vector<std::string> ScreenItemRig::ShownActionButtons() const {
  std::vector<std::string> shown;
  for (const auto& button : ActionButtons())
    if (button->gameObject().activeSelf()) shown.push_back(button->gameObject().name());
  return shown;
}

size_t ScreenItemRig::Jumps() const {
  // The count covers the animator's whole recorded history, with other triggers skipped.
  const auto& history = item->_chestAnimator->TriggerHistory();
  return static_cast<size_t>(std::count(history.begin(), history.end(), std::string(ChestSlotView::AnimTriggerJump)));
}

ScreenRig::ScreenRig(const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites,
                     std::shared_ptr<ui::IDuelUnlockStates> unlockStates, bool active) {
  canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  screenObject = engine::GameObject::Create("ChestSlotsScreen", &canvas->transform());
  // Switched off before the component is added, so that the screen cannot wake until the final
  // SetActive, after Construct.
  screenObject->SetActive(false);
  screen = screenObject->AddComponent<ChestSlotsView>();
  // The layout has to come before ProvideSprites and the relisting, which work on the pictures and
  // controllers it creates.
  LayOutChestSlotsScreen(*screen, {.ShakeAnimDelay = 0.5f});
  ProvideSprites(*screenObject, sprites);
  const auto built = screen->_controllers;
  screen->_controllers.clear();
  // All five items are relisted, none dropped. Unlike in StripRig, they are not constructed here;
  // the rig calls Construct on the screen alone.
  for (const int32_t id : {2, 0, 4, 1, 3}) {
    items.push_back(std::make_unique<ScreenItemRig>(built.at(static_cast<size_t>(id))));
    screen->_controllers.push_back(items.back()->item);
  }
  screen->Construct(nullptr, Localisation(), std::move(unlockStates), nullptr);
  screenObject->SetActive(active);
}

PopupRig::PopupRig(const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites, float closeClipLength,
                   std::shared_ptr<ui::ChestContentModelFactory> contents) {
  popup = BuildChestPopup(nullptr, closeClipLength);
  root = engine::SharedOf(popup->gameObject());
  ProvideSprites(*root, sprites);
  const auto localisation = Localisation();
  // The content items get sprites that load at once, so only the chest pictures wait for the test
  // to finish them. They share one localisation with the popup and are constructed before it.
  for (const auto& item : root->GetComponentsInChildren<ui::ChestItem>(true))
    item->Construct(localisation, std::make_shared<ui::testing::ImmediateChestInfoSprites>(), nullptr);
  popup->Construct(localisation, std::move(contents));
  root->SetActive(true);
}

}  // namespace game::features::chests::testing
