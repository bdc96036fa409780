#include "game/startup/popup_stand_ins.h"

#include <typeindex>
#include <vector>

#include "game/ui/popup_service.h"
#include "platform/assets/addressables.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace game::startup {

namespace assets = platform::assets;

namespace {

bool InCatalogue(const std::string& address) {
  std::vector<assets::ResourceLocation> locations;
  for (const auto& locator : assets::Addressables::ResourceLocators())
    if (locator->Locate(address, typeid(platform::engine::Object), locations)) return true;
  return false;
}

template <class TView>
void RegisterPopupTemplate(std::string_view name) {
  assets::Addressables::RegisterTemplate(ui::PopupTemplateAddress(name), [name = std::string(name)](const nlohmann::json&) {
    auto popup = platform::engine::GameObject::CreateTemplate(name);
    popup->AddComponent<platform::engine::RectTransform>();
    popup->AddComponent<TView>();
    popup->SetActive(false);
    return popup;
  });
}

}  // namespace

std::shared_ptr<platform::engine::GameObject> AssetCatalogIPopupFactory::Create(const std::string& popupName) {
  for (const auto& [address, loaded] : _loaded)
    if (address == popupName && loaded && !loaded->IsDestroyed()) return loaded;
  if (!InCatalogue(popupName)) {
    platform::engine::EngineLog::LogError("[HandlesTrackingAddressablesFactory] " + popupName +
                                          "; cant find such addressable ");
    return nullptr;
  }
  auto loaded = assets::Addressables::LoadAssetAsync<platform::engine::GameObject>(popupName).WaitForCompletion();
  if (loaded) _loaded.emplace_back(popupName, loaded);
  return loaded;
}

void RegisterPopupTemplates() {
  RegisterPopupTemplate<SettingsPopup>("Settings");
  RegisterPopupTemplate<GenericPopupController>("GenericPopup");
  RegisterPopupTemplate<PositionedPopupController>("PositionedPopup");
  RegisterPopupTemplate<ChestPositionedPopupController>("ChestPositionedPopup");
  RegisterPopupTemplate<UserFeedbackPopupController>("UserFeedbackPopup");
  RegisterPopupTemplate<SurveyPopupController>("SurveyPopup");
  RegisterPopupTemplate<MaintenancePopupController>("MaintenancePopup");
  RegisterPopupTemplate<ChestSlotsView>("ChestSlotsScreen");
  RegisterPopupTemplate<ChampionshipsView>("ChampionshipEventScreen");
  RegisterPopupTemplate<ChampionshipsRewardsTournamentView>("ChampionshipRewardPopupTournament");
  RegisterPopupTemplate<RodsRootView>("RodsMenu");
  RegisterPopupTemplate<LuresMenuView>("LuresMenu");
}

}  // namespace game::startup
