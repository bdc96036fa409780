/*
 * Builds the lure and rod card templates from designer JSON and registers their factories by
 * address. Each factory creates a template object, reads a layout from the JSON over the built-in
 * defaults and hands both to the matching view builder. The compact rod card then takes a few more
 * values, set on the finished view.
 */
#include "game/startup/card_templates.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"
#include "game/startup/bindings/asset_address.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/reward_card_templates.h"
#include "game/ui/cards/rod_card_views.h"
#include "platform/assets/addressables.h"
#include "platform/engine/asset_types.h"

namespace game::startup {

namespace {

using nlohmann::json;
using platform::engine::GameObject;
using services::balancing::AssetReader;

const AssetReader& Reader() {
  static const AssetReader reader("CardTemplate");
  return reader;
}

// A template without designer values is laid out by the defaults alone.
const json& ValuesOf(const json& values) {
  // Static because the function returns a reference to it. Null passes for an empty object, while
  // an array or a number is refused.
  static const json empty = json::object();
  if (values.is_null()) return empty;
  if (!values.is_object()) Reader().Refuse("the template", "an object");
  return values;
}

// The sizes are read with the layout's own value as the fallback. The frame list is replaced as a
// whole, not merged: one name in the JSON leaves one frame, and an empty array leaves none. A
// rarityFrames that is present but null is refused, as it is not an array.
ui::CardViewLayout ReadLayout(const json& values) {
  ui::CardViewLayout layout;
  layout.Size = Reader().Vector2(values, "size", "the template", layout.Size);
  layout.ProgressBarSize = Reader().Vector2(values, "progressBarSize", "the template", layout.ProgressBarSize);
  if (const auto frames = values.find("rarityFrames"); frames != values.end()) {
    if (!frames->is_array()) Reader().Refuse("the template.rarityFrames", "an array of names");
    layout.RarityFrames.clear();
    for (const auto& frame : *frames) {
      if (!frame.is_string()) Reader().Refuse("the template.rarityFrames", "an array of names");
      layout.RarityFrames.push_back(frame.get<std::string>());
    }
  }
  return layout;
}

// The material at the catalogue address the value names; none without one.
std::shared_ptr<platform::engine::Material> ReadMaterial(const json& values, const char* name) {
  std::string address;
  // A missing key leaves the address empty, which means no material and is not an error.
  Reader().String(values, name, "the template", address);
  if (address.empty()) return nullptr;
  auto load = platform::assets::Addressables::LoadAssetAsync<platform::engine::Material>(address);
  // Blocks until the material is loaded, because the template has to be complete when its factory
  // returns.
  auto material = load.WaitForCompletion();
  if (!material) Reader().Refuse(std::string("the template.") + name, "the address of a catalogued material");
  return material;
}

template <class Make>
void Register(const char* name, Make make) {
  platform::assets::Addressables::RegisterTemplate(bindings::AssetAddress(name), make);
}

}  // namespace

std::shared_ptr<GameObject> MakeLureCardTemplate(const json& designerValues) {
  auto card = GameObject::CreateTemplate("LureCard");
  ui::BuildLureCardView(*card, ReadLayout(ValuesOf(designerValues)));
  return card;
}

std::shared_ptr<GameObject> MakeRodCardTemplate(const json& designerValues) {
  auto card = GameObject::CreateTemplate("RodCard");
  ui::BuildRodCardView(*card, ReadLayout(ValuesOf(designerValues)));
  return card;
}

std::shared_ptr<GameObject> MakeCompactRodCardTemplate(const json& designerValues) {
  const auto& values = ValuesOf(designerValues);
  auto card = GameObject::CreateTemplate("CompactRodCard");
  auto view = ui::BuildRodCardCompactView(*card, ReadLayout(values));
  // The alphas are read into the view's own fields, so a missing key keeps what the builder left
  // there. The material below is assigned outright, so without its key the field becomes null.
  Reader().Float(values, "_lockedBackgroundAlpha", "the template", view->_lockedBackgroundAlpha);
  Reader().Float(values, "_unlockedBackgroundAlpha", "the template", view->_unlockedBackgroundAlpha);
  view->_lockedRodIconMaterial = ReadMaterial(values, "_lockedRodIconMaterial");
  return card;
}

// What is registered is a factory, which receives the designer values as its argument; no card is
// built by these lines themselves.
void RegisterCardTemplates() {
  Register("LureCard", [](const json& values) { return MakeLureCardTemplate(values); });
  Register("RodCard", [](const json& values) { return MakeRodCardTemplate(values); });
  Register("CompactRodCard", [](const json& values) { return MakeCompactRodCardTemplate(values); });
  ui::RegisterRewardCardTemplates();
}

}  // namespace game::startup
