/*
 * Builds the fish card's object tree in code and wires it into dependency injection. A template
 * factory makes an inactive card under a root that carries the installer, and the installer puts
 * the presenter in a child container. The presenter is not made while bindings are being declared:
 * a marker bound in the scene's container resolves the child's roots later. The scene's container
 * and the child both serve the same view.
 */
#include "game/features/collections/fish_card/fish_demonstration_installer.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/cards_menu/item3d/item_3d_render.h"
#include "game/features/collections/fish_card/fish_demonstration_data.h"
#include "game/features/collections/fish_card/fish_demonstration_model.h"
#include "game/features/collections/fish_card/fish_demonstration_presenter.h"
#include "game/features/collections/fish_card/fish_demonstration_view.h"
#include "game/features/collections/fish_card/ruler.h"
#include "game/features/collections/fish_collections_page.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "game/ui/resources_bar.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/result_tags.h"
#include "game/ui/results/stars_list_controller.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/assets/addressables.h"
#include "platform/async/cancellation.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::collections {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
namespace di = platform::di;
using engine::GameObject;
using engine::Transform;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

// Made once the scene's container has resolved: the card's presenter.
struct FishDemonstrationPresenterStart {};

// Parts made through here have a RectTransform, which is why callers below fetch it with
// GetComponent and use it unchecked.
std::shared_ptr<GameObject> FishScreenPart(const std::string& name, Transform* parent) {
  auto object = GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  return object;
}

template <class T>
std::shared_ptr<T> FishScreenPartWith(const std::string& name, Transform* parent) {
  return FishScreenPart(name, parent)->template AddComponent<T>();
}

std::shared_ptr<widgets::Button> FishScreenButton(const std::string& name, const std::string& caption, Transform* parent) {
  auto object = FishScreenPart(name, parent);
  object->AddComponent<widgets::Image>();
  auto button = object->AddComponent<widgets::Button>();
  FishScreenPartWith<widgets::Text>("Text", &object->transform())->SetText(caption);
  return button;
}

// The render component gets its fish anchor, loading indicator and locked material by hand here,
// because nothing else in this layout sets them.
std::shared_ptr<cards_menu::Lure3dItemRender> LayOutFishModel(Transform* parent) {
  auto object = FishScreenPart("Fish3D", parent);
  auto render = object->AddComponent<cards_menu::Lure3dItemRender>();
  render->_fishPosition = engine::SharedOf(FishScreenPart("FishPosition", &object->transform())->transform());
  render->_loadingIndicator = object->AddComponent<cards_menu::DelayedLoadingIndicator>();
  render->_loadingIndicator->_indicator = FishScreenPart("Loading", &object->transform());
  render->_loadingIndicator->_indicator->SetActive(false);
  render->_lockedMaterial = std::make_shared<engine::Material>("FishLocked");
  return render;
}

// Slots are appended in index order, so `_stars[0]` is Star0 and the list's length equals
// FishScreenStarSlots.
std::shared_ptr<ui::StarsListController> LayOutFishScreenStars(Transform* parent) {
  auto root = FishScreenPart("Stars", parent);
  auto list = root->AddComponent<ui::StarsListController>();
  for (int i = 0; i < FishScreenStarSlots; ++i) {
    auto slot = FishScreenPart("Star" + std::to_string(i), &root->transform());
    auto star = slot->AddComponent<ui::StarController>();
    // Pairs the address of each field with its part's name, so one loop both creates the part and
    // stores it in the star.
    const std::pair<std::shared_ptr<GameObject>*, const char*> parts[] = {
        {&star->_active, "Active"}, {&star->_activeNew, "ActiveNew"}, {&star->_inactive, "Inactive"}, {&star->_locked, "Locked"}};
    for (const auto& [part, name] : parts) {
      *part = FishScreenPart(name, &slot->transform());
      (*part)->SetActive(false);
    }
    list->_stars.push_back(star);
  }
  return list;
}

std::shared_ptr<Ruler> LayOutRuler(Transform* parent) {
  auto root = FishScreenPart("Ruler", parent);
  auto ruler = root->AddComponent<Ruler>();
  auto points = FishScreenPart("Points", &root->transform());
  ruler->_pointsContainer = points->GetComponent<engine::RectTransform>();
  // The width is set on the container, not on the ruler's root, since the marks are the
  // container's children.
  ruler->_pointsContainer->SetSizeDelta({FishScreenRulerWidth, 40});
  for (int i = 0; i < FishScreenRulerMarks; ++i) {
    auto mark = FishScreenPartWith<RulerPoint>("Mark" + std::to_string(i), &points->transform());
    mark->_label = FishScreenPartWith<widgets::Text>("Label", &mark->transform());
    ruler->_rulerPoints.push_back(mark);
  }
  return ruler;
}

void LayOut(FishDemonstrationView& view, Transform* root) {
  view._canvas = root->gameObject().AddComponent<widgets::Canvas>();
  view._3dItemRender = LayOutFishModel(root);
  view._fishName = FishScreenPartWith<widgets::Text>("FishName", root);
  view._locationName = FishScreenPartWith<widgets::Text>("LocationName", root);
  view._rarityTag = ui::BuildRarityTag(*FishScreenPart("Rarity", root));
  view._starsList = LayOutFishScreenStars(root);
  view._starsText = FishScreenPartWith<widgets::Text>("StarsText", root);
  view._ruler = LayOutRuler(root);
  view._bestLength = FishScreenPartWith<widgets::Text>("BestLength", root);
  view._bestWeight = FishScreenPartWith<widgets::Text>("BestWeight", root);
  view._bestScore = FishScreenPartWith<widgets::Text>("BestScore", root);
  view._catchCount = FishScreenPartWith<widgets::Text>("CatchCount", root);
  view._rewardsGroup = FishScreenPart("Rewards", root);
  // Starts hidden. The text and the icon below are its children, so switching this one object
  // shows or hides both.
  view._rewardsGroup->SetActive(false);
  view._rewardsText = FishScreenPartWith<widgets::Text>("RewardsText", &view._rewardsGroup->transform());
  view._rewardIcon = FishScreenPart("RewardIcon", &view._rewardsGroup->transform())->GetComponent<engine::RectTransform>();
  view._nextButton = FishScreenButton("NextButton", ">", root);
  view._previousButton = FishScreenButton("PreviousButton", "<", root);
  view._goToLureButton = FishScreenButton("GoToLureButton", "Go to lure", root);
  view._claimButton = FishScreenButton("ClaimButton", "Claim", root);
  view._closeButton = FishScreenButton("CloseButton", "Close", root);
}

}  // namespace

std::shared_ptr<FishDemonstrationView> BuildFishDemonstrationLayout(Transform* parent) {
  auto root = FishScreenPart("FishDemonstration", parent);
  // Deactivated before the view is added and its fields are filled, so the half-built card is not
  // on show.
  root->SetActive(false);
  auto view = root->AddComponent<FishDemonstrationView>();
  LayOut(*view, &root->transform());
  return view;
}

// The designer values are ignored: the parameter is unnamed, and the layout depends only on the
// constants and literals here.
std::shared_ptr<GameObject> MakeFishDemonstrationLayout(const nlohmann::json&) {
  auto layout = GameObject::CreateTemplate("FishScreen");
  layout->AddComponent<engine::RectTransform>();
  auto view = BuildFishDemonstrationLayout(&layout->transform());
  // The installer sits on the outer object, not on the card's own root, so it does not share that
  // root's inactive state.
  layout->AddComponent<FishDemonstrationInstaller>()->_fishScreenView = view;
  return layout;
}

// Call before the card's address is loaded: this is what ties the address to the factory above.
void RegisterFishDemonstrationLayouts() {
  platform::assets::Addressables::RegisterTemplate(FishScreenLayoutAddress, &MakeFishDemonstrationLayout);
}

// The field is filled on the template; a clone needs it to lead to the clone's own view rather
// than the template's.
void FishDemonstrationInstaller::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_fishScreenView); }

void FishDemonstrationInstaller::InstallBindings() {
  auto& container = Container();
  // Checked before the child is made, so an unfilled field stops the install with nothing bound
  // yet.
  const auto view = Quellbay::Utils::Filled(_fishScreenView, "FishDemonstrationInstaller", "_fishScreenView");
  _child = container.CreateSubContainer();
  Ext::BindKernelManually(_child);
  // NonLazy only marks the presenter as a root of the child; it is made when the child's roots are
  // resolved, in the marker's factory below.
  _child->BindInterfacesTo<FishDemonstrationPresenter>().AsSingle().NonLazy();
  // The view takes its services when first asked for: by the presenter, as
  // it is made, or by the popup.
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<FishDemonstrationView>(
      container, _child, [view](di::DiContainer& from) { return Quellbay::Utils::Injected(from, view); },
      ui::QuellbayPopups::FishDemonstration);
  // FromResolve makes the interface an alias of the view bound in the child, so asking for either
  // gives one object.
  _child->Bind<IFishDemonstrationView>().To<FishDemonstrationView>().FromResolve();
  // The scene's container asks the child for the view instead of making its own, so outside
  // readers and the presenter share one instance.
  auto served = container.Bind<IFishDemonstrationView>().To<FishDemonstrationView>();
  Ext::FromSubContainerInstanceCached(served, _child);
  // Held weakly: the child holds this container.
  const std::weak_ptr<di::DiContainer> child = _child;
  // The marker carries nothing; it is bound so that resolving the scene's roots calls this
  // factory, and with it the child's roots.
  container.Bind<FishDemonstrationPresenterStart>()
      .FromMethod([child] {
        // If the child has already been released, the marker is still returned and no presenter is
        // made.
        if (const auto held = child.lock()) held->ResolveRoots();
        return std::make_shared<FishDemonstrationPresenterStart>();
      })
      .AsSingle()
      .NonLazy();
}

}  // namespace game::features::collections
