#pragma once
// The tree of the in-location interface: the "UI Root" template, its
// "Canvas" with every screen, popup and overlay in drawing order, and the
// mechanics installers. The balancing facade picks the tension bar, the duel
// popup and whether the pulling stick is there; without it the defaults hold.
#include <memory>
#include <string>
#include <vector>

#include "game/networking/global_config.h"
#include "game/services/location_loading/location_loading_services.h"
#include "game/ui/ui_builder/ui_carcase.h"
#include "platform/di/dependencies.h"

namespace game::ui {

// What the tree reads of the balancing facade.
class IUiRootBalancing {
 public:
  virtual ~IUiRootBalancing() = default;
  virtual bool UseStickMechanics() const = 0;
  // None before the balance store is read.
  virtual std::shared_ptr<networking::IGlobalConfig> GlobalConfig() const = 0;
};

// The folder of the interface templates.
inline constexpr const char* kUiTemplatesPrefix = "Assets/UI/Prefabs/";

class UiRootUiCarcaseModelProvider final : public UiCarcaseModelProvider,
                                           public services::location_loading::IUiRootUiCarcaseModelProvider {
 public:
  using Dependencies = platform::di::Deps<platform::di::Optional<IUiRootBalancing>,
                                          platform::di::Arg<std::shared_ptr<platform::engine::GameObject>>>;
  using Interfaces = platform::di::Contracts<services::location_loading::IUiRootUiCarcaseModelProvider, IUiCarcaseModelProvider>;

  // Either may be none.
  UiRootUiCarcaseModelProvider(std::shared_ptr<IUiRootBalancing> balancing, std::shared_ptr<platform::engine::GameObject> popupsLayerRoot)
      : _balancing(std::move(balancing)), _popupsLayerRoot(std::move(popupsLayerRoot)) {}

  UiCarcaseNodeModelPtr Provide() override;
  std::string AddressablePrefix() const override { return kUiTemplatesPrefix; }

  const std::shared_ptr<platform::engine::GameObject>& PopupsLayerRoot() const { return _popupsLayerRoot; }

 private:
  std::shared_ptr<IUiRootBalancing> _balancing;
  std::shared_ptr<platform::engine::GameObject> _popupsLayerRoot;
};

// The root template alone; not bound by the game.
class UiRootEmptyCanvasProvider final : public UiCarcaseModelProvider {
 public:
  UiCarcaseNodeModelPtr Provide() override;
  std::string AddressablePrefix() const override { return kUiTemplatesPrefix; }
};

// The tension bar's template parts for a balance's variant: "C", "D" or
// "E" in any case, else B; each followed by the advanced combo layout.
std::vector<std::string> TensionBarParts(const std::string& variant);

// Every template part the tree may name, variants included, for the
// template registry and the catalogue.
const std::vector<std::string>& UiRootTemplateParts();

// Registers a named, inactive template for every part: the root with its
// "Canvas" and "MechanicsInstallers" children, the others empty, for their
// subsystems to fill.
void RegisterUiRootTemplates();

}  // namespace game::ui
