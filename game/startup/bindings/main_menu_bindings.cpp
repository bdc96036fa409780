#include "game/startup/bindings/main_menu_bindings.h"

#include "game/stand_ins/main_menu_services.h"
#include "game/startup/chest_info_sprite_stand_in.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/task.h"
#include "platform/engine/transform.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindMainMenuSettings(di::DiContainer& container) {
  BindBlankSettings<si::ChestInfoSpriteNameProvider>(container);
}

void BindMainMenu(di::DiContainer& container) {
  container.Bind<si::ChestInfoSpriteProvider>().AsSingle();
  container.Bind<services::dynamic_assets::IChestInfoSpriteProvider>().To<StandInChestInfoSpriteProvider>().AsSingle();
  container.Bind<si::PlayerExperienceConverter>().AsSingle().NonLazy();
  container.Bind<si::RateUsData>().AsSingle();
  container.Bind<si::RateUsSystem>().AsSingle().NonLazy();
  container.Install<si::UserFeedbackInstaller>();
}

namespace {

// The rods button opens the cards menu on its rods tab a frame after the
// press, once the press's other listeners (a lesson's) have had it. The wheel
// keeps no selection of its own, so the tab opens on the equipped rod.
platform::async::Task<void> OpenRodsTabNextFrame(std::weak_ptr<di::DiContainer> weakScene) {
  co_await platform::async::NextFrame();
  const auto scene = weakScene.lock();
  if (!scene) co_return;
  scene->Resolve<ui::IRodsMenuModel>()->SetRequestedItemId(std::nullopt);
  scene->Resolve<ui::IScreensModel>()->ActivatePage(ui::ScreenPageType::CardsMenu);
  scene->Resolve<ui::RodsMenuViewEntrySystem>()->Activate();
}

}  // namespace

void BindMainMenuScene(di::DiContainer& container) {
  // The hub's rod-selector button and the selector wheel, each on an object
  // of its own, so the change-rod lesson has somewhere to point.
  container.Bind<si::RodSelectorButtonView>()
      .FromMethod([] {
        auto object = platform::engine::GameObject::Create("RodSelectorButton");
        object->AddComponent<platform::engine::RectTransform>();
        return object->AddComponent<si::RodSelectorButtonView>();
      })
      .AsSingle();
  container.Bind<si::RodSelectorView>()
      .FromMethod([](di::InjectContext& context) {
        auto object = platform::engine::GameObject::Create("RodSelector");
        object->AddComponent<platform::engine::RectTransform>();
        auto view = object->AddComponent<si::RodSelectorView>();
        for (auto* button : {&view->EquipButton, &view->EquipAndFishButton, &view->RodsButton}) {
          auto child = platform::engine::GameObject::Create(
              button == &view->EquipButton ? "Equip" : button == &view->EquipAndFishButton ? "EquipAndFish" : "Rods",
              &object->transform());
          child->AddComponent<platform::engine::RectTransform>();
          *button = child->AddComponent<platform::ui::Button>();
        }
        std::weak_ptr<di::DiContainer> scene = context.Container->weak_from_this();
        view->RodsButton->onClick.Add([scene] { OpenRodsTabNextFrame(scene).Forget(); });
        return view;
      })
      .AsSingle();
}

}  // namespace game::startup::bindings
