/*
 * Reads the reward-claim animation settings from JSON and answers lookups on them. A reader wraps
 * the common AssetReader and adds required values, enumerations, sprites, materials and lists, and
 * FromJson uses it to fill the parts of one settings object in turn. The lookup methods then
 * search the lists in the order the asset gave them, so that order decides which of several
 * matching entries counts. An unlisted key yields a null pointer, a zero or, for icon counts, the
 * amount itself.
 */
#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::services::balancing {

namespace {

using nlohmann::json;
using Quellbay::Utils::EasingFunctions;

// The asset's values: those without a default must be present.
class SettingsReader {
 public:
  explicit SettingsReader(const char* asset) : reader_(asset) {}

  const AssetReader& Base() const { return reader_; }
  // For the top-level parts; it leaves an absent name to the base reader, whereas Record goes
  // through Need and refuses it.
  const json& Part(const json& parent, const char* name, const std::string& at) const {
    return reader_.Object(parent, name, at);
  }
  const json& Need(const json& parent, const char* name, const std::string& at) const {
    // Checked before the search, since find on a non-object returns end and the message would
    // blame a missing name instead of the wrong kind.
    if (!parent.is_object()) reader_.Refuse(at, "an object");
    const auto found = parent.find(name);
    // Refuse must not return, because the next line dereferences found. The reference handed back
    // points into the parsed document and is valid only as long as that is.
    if (found == parent.end()) reader_.Refuse(at + "." + name, "present");
    return *found;
  }
  // The two Float overloads differ in more than shape: this one returns the value and demands that
  // it is present, the other fills a reference and is meant for fields that have a default.
  float Float(const json& parent, const char* name, const std::string& at) const {
    // Called for its check alone; the base reader then tests the kind and converts.
    Need(parent, name, at);
    float value = 0;
    reader_.Float(parent, name, at, value);
    return value;
  }
  void Float(const json& parent, const char* name, const std::string& at, float& value) const {
    reader_.Float(parent, name, at, value);
  }
  void Double(const json& parent, const char* name, const std::string& at, double& value) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return;
    // is_number accepts integers as well, so 1 and 1.0 both work. A null that is present is
    // refused, unlike an absent name.
    if (!found->is_number()) reader_.Refuse(at + "." + name, "a number");
    value = found->get<double>();
  }
  int32_t Integer(const json& parent, const char* name, const std::string& at) const {
    Need(parent, name, at);
    int32_t value = 0;
    reader_.Integer(parent, name, at, value);
    return value;
  }
  // By number; a number that names no member is refused.
  template <class E>
  E Enum(const json& parent, const char* name, const std::string& at) const {
    // Goes through Integer, so the value must be present and numeric before its membership is
    // tested.
    const auto value = static_cast<E>(Integer(parent, name, at));
    if (!Orvendal::EnumName(value)) reader_.Refuse(at + "." + name, "a member of its enumeration");
    return value;
  }
  EasingFunctions Ease(const json& parent, const char* name, const std::string& at) const {
    const auto value = Enum<EasingFunctions>(parent, name, at);
    // A designer's own curve has no place in these records.
    if (value == EasingFunctions::CustomAnimationCurve) reader_.Refuse(at + "." + name, "a named easing");
    return value;
  }
  // An explicit null means no sprite, but leaving the name out is refused. Each read makes a new
  // object, so two entries with the same sprite name do not share a pointer.
  ps::SpritePtr Sprite(const json& parent, const char* name, const std::string& at) const {
    const auto& value = Need(parent, name, at);
    if (value.is_null()) return nullptr;
    if (!value.is_string()) reader_.Refuse(at + "." + name, "a sprite name or null");
    return std::make_shared<platform::engine::Sprite>(value.get<std::string>(), platform::engine::Vector2{});
  }
  // Follows the same rule as Sprite: null is allowed, absence is not.
  ps::MaterialPtr Material(const json& parent, const char* name, const std::string& at) const {
    const auto& value = Need(parent, name, at);
    if (value.is_null()) return nullptr;
    if (!value.is_string()) reader_.Refuse(at + "." + name, "a material name or null");
    return std::make_shared<platform::engine::Material>(value.get<std::string>());
  }
  // All four values are required, so a part that holds a fly setting cannot be left empty. The
  // first one missing, in the order read here, is the one reported.
  ps::FlySettings Fly(const json& parent, const char* name, const std::string& at) const {
    const json& values = Need(parent, name, at);
    const std::string here = at + "." + name;
    if (!values.is_object()) reader_.Refuse(here, "an object");
    ps::FlySettings fly;
    fly.Duration = Float(values, "Duration", here);
    fly.Ease = Ease(values, "Ease", here);
    fly.DelayBetweenIcons = Float(values, "DelayBetweenIcons", here);
    fly.EndScale = Float(values, "EndScale", here);
    return fly;
  }
  // An object with the given name, its place for the messages.
  std::pair<const json*, std::string> Record(const json& parent, const char* name, const std::string& at) const {
    // The object comes back as a pointer into the document, together with its path. For
    // _bigSpreadSettings within _boostersFlowSettings the path is
    // _boostersFlowSettings._bigSpreadSettings, and a bad radius is then reported with .Radius
    // added.
    const json& values = Need(parent, name, at);
    std::string here = at + "." + name;
    if (!values.is_object()) reader_.Refuse(here, "an object");
    return {&values, std::move(here)};
  }
  ps::CircleSpreadSettings Circle(const json& parent, const char* name, const std::string& at) const {
    const auto [values, here] = Record(parent, name, at);
    ps::CircleSpreadSettings spread;
    spread.Radius = Float(*values, "Radius", here);
    spread.Angle = Float(*values, "Angle", here);
    spread.FlySettings = Fly(*values, "FlySettings", here);
    return spread;
  }
  ps::RandomCircleSpreadSettings RandomCircle(const json& parent, const char* name, const std::string& at) const {
    const auto [values, here] = Record(parent, name, at);
    ps::RandomCircleSpreadSettings spread;
    spread.Radius = Float(*values, "Radius", here);
    spread.FlySettings = Fly(*values, "FlySettings", here);
    return spread;
  }
  ps::DiagonalSpreadSettings Diagonal(const json& parent, const char* name, const std::string& at) const {
    const auto [values, here] = Record(parent, name, at);
    ps::DiagonalSpreadSettings spread;
    // Makes Offset required before the base reader converts it; the returned reference is not
    // needed.
    Need(*values, "Offset", here);
    spread.Offset = reader_.Vector2(*values, "Offset", here);
    spread.FlySettings = Fly(*values, "FlySettings", here);
    return spread;
  }
  // An absent list is empty; each entry is read by `entry`.
  template <class T, class ReadEntry>
  std::vector<T> List(const json& parent, const char* name, const std::string& at, ReadEntry entry) const {
    std::vector<T> list;
    const auto found = parent.find(name);
    if (found == parent.end()) return list;
    // Leaving the list out is accepted, but a null in its place is not an array and is refused.
    if (!found->is_array()) reader_.Refuse(at + "." + name, "an array");
    for (size_t i = 0; i < found->size(); ++i) {
      // The index is zero-based, so the second entry of _iconsCountConfig is reported as
      // _iconsCountConfig[1].
      const std::string here = at + "." + name + "[" + std::to_string(i) + "]";
      const json& values = (*found)[i];
      // Tested here once so that the entry callbacks can search for names straight away. One bad
      // entry refuses the whole asset, not just itself.
      if (!values.is_object()) reader_.Refuse(here, "an object");
      list.push_back(entry(values, here));
    }
    return list;
  }
  // The entries are not sorted. CountFor scans from the back and takes the first threshold that
  // fits, so the asset has to list them by rising threshold.
  std::vector<IconCountSettings> Counts(const json& parent, const char* name, const std::string& at) const {
    return List<IconCountSettings>(parent, name, at, [this](const json& values, const std::string& here) {
      return IconCountSettings{Integer(values, "Threshold", here), Integer(values, "Count", here)};
    });
  }
  std::vector<CurrencyIcon> CurrencyIcons(const json& parent, const char* name, const std::string& at) const {
    return List<CurrencyIcon>(parent, name, at, [this](const json& values, const std::string& here) {
      return CurrencyIcon{Enum<ps::CurrencyItemType>(values, "ItemType", here), Sprite(values, "Icon", here)};
    });
  }
  // The record itself must be present, but its _materials list may be absent, in which case every
  // rarity lookup gives null.
  std::shared_ptr<RarityMaterialSettings> RarityMaterialsOf(const json& parent, const std::string& at) const {
    const auto [values, here] = Record(parent, "_rarityMaterialSettings", at);
    auto settings = std::make_shared<RarityMaterialSettings>();
    settings->_materials = List<RarityMaterials>(*values, "_materials", here, [this](const json& entry, const std::string& place) {
      return RarityMaterials{Enum<ps::ItemRarity>(entry, "Rarity", place), Material(entry, "HighlightMaterial", place)};
    });
    return settings;
  }

 private:
  AssetReader reader_;
};

// Linear search through pointers to members, where the first matching entry wins over later
// duplicates. Value is deduced from both result and none, so the fallback must have the exact
// field type: callers pass ps::MaterialPtr() and 0.0f, as a bare nullptr or 0 would not compile.
template <class T, class Key, class Value>
Value FirstOf(const std::vector<T>& list, Key key, Key T::*field, Value T::*result, Value none) {
  for (const auto& entry : list)
    if (entry.*field == key) return entry.*result;
  return none;
}

}  // namespace

// Picks how many icons stand for an amount. Expects thresholds in rising order; with an empty
// list, or an amount below every threshold, the amount itself is the count.
int32_t IconCountSettings::CountFor(const std::vector<IconCountSettings>& list, int32_t amount) {
  // Going backwards finds the highest threshold reached. With thresholds 1, 10 and 50 giving
  // counts 1, 5 and 8, an amount of 12 fails 50, passes 10 and returns 5. In falling order the
  // same amount would stop at threshold 1.
  for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
    if (entry->Threshold <= amount) return entry->Count;
  return amount;
}

// Null means either that the rarity is not listed or that it is listed with no material; a caller
// cannot tell which.
ps::MaterialPtr RarityMaterialSettings::GetMaterial(ps::ItemRarity rarity) const {
  return FirstOf(_materials, rarity, &RarityMaterials::Rarity, &RarityMaterials::HighlightMaterial, ps::MaterialPtr());
}

ps::SpritePtr CurrenciesFlowSettings::GetSprite(ps::CurrencyItemType itemType) const {
  return FirstOf(_iconsSpriteConfig, itemType, &CurrencyIcon::ItemType, &CurrencyIcon::Icon, ps::SpritePtr());
}

// An unlisted type gives 0, not 1, so each card type that is to be visible needs an entry.
float MultipleCardFlowSettings::GetScale(ItemType itemType) const {
  return FirstOf(_cardViewConfigs, itemType, &CardViewConfig::ItemType, &CardViewConfig::Scale, 0.0f);
}

// Reads the same entry as GetScale; here the 0 for an unlisted type simply means no delay.
float MultipleCardFlowSettings::GetDelay(ItemType itemType) const {
  return FirstOf(_cardViewConfigs, itemType, &CardViewConfig::ItemType, &CardViewConfig::Delay, 0.0f);
}

ps::MaterialPtr BoosterIconSettings::GetHighlightMaterial(ps::BoosterTypeEnum type) const {
  return FirstOf(_boosterIcons, type, &BoosterIcon::type, &BoosterIcon::material, ps::MaterialPtr());
}

// Searches this part's own icon list, which is read separately from the one in the currencies
// flow, so an icon added to one is not found through the other.
ps::SpritePtr CurrenciesIconSettings::GetCurrenciesSprite(ps::CurrencyItemType itemType) const {
  return FirstOf(_iconsSpriteConfig, itemType, &CurrencyIcon::ItemType, &CurrencyIcon::Icon, ps::SpritePtr());
}

// Source is the name given to the reader for its messages. Two forms are mixed below: a value that
// is assigned from the reader must be present, save for lists and the background colour, while a
// field passed by reference keeps its default when absent. Choose the form by whether the field
// has a usable default.
std::shared_ptr<RewardsClaimFlowSettings> RewardsClaimFlowSettings::FromJson(const json& values, const std::string& source) {
  const SettingsReader r(source.c_str());
  if (!values.is_object()) r.Base().Refuse("the asset", "an object");
  auto asset = std::make_shared<RewardsClaimFlowSettings>();

  {
    const std::string at = "_commonFlowSettings";
    const json& v = r.Part(values, "_commonFlowSettings", "the asset");
    // The parts already exist when the asset is made, so each block fills one in place through a
    // reference.
    auto& part = *asset->_commonFlowSettings;
    r.Float(v, "_targetAlpha", at, part._targetAlpha);
    r.Float(v, "_fadeDuration", at, part._fadeDuration);
    // The current colour is passed in as the last argument, since Color returns its result instead
    // of filling a reference.
    part._backgroundColor = r.Base().Color(v, "_backgroundColor", at, part._backgroundColor);
  }
  {
    const std::string at = "_boostersFlowSettings";
    const json& v = r.Part(values, "_boostersFlowSettings", "the asset");
    auto& part = *asset->_boostersFlowSettings;
    // The delays of this part may be left out, but its fly and spread settings may not.
    r.Double(v, "_flyIconsDelay", at, part._flyIconsDelay);
    r.Float(v, "_boostersGroupFlyToPanelDelay", at, part._boostersGroupFlyToPanelDelay);
    part._flyToPanel = r.Fly(v, "_flyToPanel", at);
    part._bigSpreadSettings = r.Circle(v, "_bigSpreadSettings", at);
    part._spreadSettings = r.RandomCircle(v, "_spreadSettings", at);
    r.Double(v, "_showPanelDelay", at, part._showPanelDelay);
    r.Double(v, "_highlightSlotsDelay", at, part._highlightSlotsDelay);
    r.Double(v, "_hideDelay", at, part._hideDelay);
    part._iconsCountConfig = r.Counts(v, "_iconsCountConfig", at);
  }
  {
    const std::string at = "_currenciesFlowSettings";
    const json& v = r.Part(values, "_currenciesFlowSettings", "the asset");
    auto& part = *asset->_currenciesFlowSettings;
    // The same name as in the boosters part, but required here and held under a different rule, so
    // the two reads are not interchangeable.
    part._flyIconsDelay = r.Float(v, "_flyIconsDelay", at);
    part._spreadSettings = r.RandomCircle(v, "_spreadSettings", at);
    part._flyToPanel = r.Fly(v, "_flyToPanel", at);
    part._hideDelay = r.Float(v, "_hideDelay", at);
    part._iconsCountConfig = r.Counts(v, "_iconsCountConfig", at);
    part._iconsSpriteConfig = r.CurrencyIcons(v, "_iconsSpriteConfig", at);
  }
  {
    const std::string at = "_lureCardFlowSettings";
    const json& v = r.Part(values, "_lureCardFlowSettings", "the asset");
    auto& part = *asset->_lureCardFlowSettings;
    part._flyIconsDelay = r.Float(v, "_flyIconsDelay", at);
    part._flyToCenter = r.Fly(v, "_flyToCenter", at);
    part._flyToPanelDelay = r.Float(v, "_flyToPanelDelay", at);
    part._flyToPanel = r.Fly(v, "_flyToPanel", at);
    part._highlightDuration = r.Float(v, "_highlightDuration", at);
    part._hideDelay = r.Float(v, "_hideDelay", at);
    part._rarityMaterialSettings = r.RarityMaterialsOf(v, at);
  }
  {
    const std::string at = "_multipleCardFlowSettings";
    const json& v = r.Part(values, "_multipleCardFlowSettings", "the asset");
    auto& part = *asset->_multipleCardFlowSettings;
    part._flyIconsDelay = r.Float(v, "_flyIconsDelay", at);
    part._diagonalSpread = r.Diagonal(v, "_diagonalSpread", at);
    part._startScale = r.Float(v, "_startScale", at);
    part._flyToCenter = r.Fly(v, "_flyToCenter", at);
    part._flyToGridDelay = r.Float(v, "_flyToGridDelay", at);
    part._flyToPanel = r.Fly(v, "_flyToPanel", at);
    part._hideDelay = r.Float(v, "_hideDelay", at);
    part._rarityMaterialSettings = r.RarityMaterialsOf(v, at);
    // The lambda borrows r by reference, which holds because List runs it before returning. Scale
    // and delay are both required for each listed type.
    part._cardViewConfigs = r.List<CardViewConfig>(v, "_cardViewConfigs", at, [&r](const json& entry, const std::string& here) {
      return CardViewConfig{r.Enum<ItemType>(entry, "ItemType", here), r.Float(entry, "Scale", here), r.Float(entry, "Delay", here)};
    });
  }
  {
    const std::string at = "_chestFlowSettings";
    const json& v = r.Part(values, "_chestFlowSettings", "the asset");
    auto& part = *asset->_chestFlowSettings;
    part._flyIconsDelay = r.Float(v, "_flyIconsDelay", at);
    part._showPanelDuration = r.Float(v, "_showPanelDuration", at);
    part._flyToGridDelay = r.Float(v, "_flyToGridDelay", at);
    part._flyToGrid = r.Diagonal(v, "_flyToGrid", at);
    part._flyToPanelDelay = r.Float(v, "_flyToPanelDelay", at);
    part._flyToPanel = r.Fly(v, "_flyToPanel", at);
    part._backgroundFadeDuration = r.Float(v, "_backgroundFadeDuration", at);
    part._hideDelay = r.Float(v, "_hideDelay", at);
    // Two independent tables: currencies and boosters can reach different icon counts for the same
    // amount. Each may be absent, and the amount is then used unchanged.
    part._currenciesCountConfig = r.Counts(v, "_currenciesCountConfig", at);
    part._boostersCountConfig = r.Counts(v, "_boostersCountConfig", at);
    // These last three durations keep their defaults when absent, unlike the delays read above
    // them.
    r.Float(v, "_rodCardMovingToCenterDuration", at, part._rodCardMovingToCenterDuration);
    r.Float(v, "_delayBeforeCardsDisappear", at, part._delayBeforeCardsDisappear);
    r.Float(v, "_delayAfterCardsDisappear", at, part._delayAfterCardsDisappear);
  }
  {
    const std::string at = "_boosterIconSettings";
    const json& v = r.Part(values, "_boosterIconSettings", "the asset");
    // With no list at all, GetHighlightMaterial returns null for every booster type.
    asset->_boosterIconSettings->_boosterIcons =
        r.List<BoosterIcon>(v, "_boosterIcons", at, [&r](const json& entry, const std::string& here) {
          return BoosterIcon{r.Enum<ps::BoosterTypeEnum>(entry, "type", here), r.Material(entry, "material", here)};
        });
  }
  {
    const json& v = r.Part(values, "_currenciesIconSettings", "the asset");
    // Uses the same entry reader as the currencies flow, so an item type that is not a member of
    // its enumeration is refused here too.
    asset->_currenciesIconSettings->_iconsSpriteConfig = r.CurrencyIcons(v, "_iconsSpriteConfig", "_currenciesIconSettings");
  }
  return asset;
}

// Binds the provider alone. FromJson is not called here, so a refused asset shows up where it is
// read and not during installation.
void RewardsClaimViewSettingsBalancingInstaller::InstallBindings() {
  Container().Bind<ps::IRewardsClaimViewSettingsProvider>().To<RewardsClaimViewSettingsProvider>().AsSingle();
}

}  // namespace game::services::balancing
