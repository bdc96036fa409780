/*
 * Wraps rows of the fish table as fish configs, one at a time or as a whole map. A config copies
 * one group of values when it is built and reads the other properties from the row at call time;
 * it holds the row by shared_ptr, so the row lives as long as the config. Tag names are the
 * exception: they are looked up in a second table on first use and cached in the config.
 */
#include "game/services/balancing/fish_balancing_storage_provider.h"

#include "game/services/balancing/balance_values.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/fish_tables_2.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
using ::Common::Base::Types::Enums::ItemType;

// Moves the row into _fishGrsi first and reads the rest through that member, because the parameter
// is null after the move. Members are initialised in declaration order, so _fishGrsi has to stay
// declared ahead of the copied ones. The row must not be null, as it is dereferenced here.
FishConfigStorageProvider::FishConfigStorageProvider(std::shared_ptr<const FishRow> fishGrsi)
    : _fishGrsi(std::move(fishGrsi)),
      _restingSpeedDecreasingMin(_fishGrsi->RestingSpeedDecreasingMin()),
      _restingSpeedDecreasingMax(_fishGrsi->RestingSpeedDecreasingMax()),
      _tensionPowerToForceResting(_fishGrsi->TensionPowerToForceResting()),
      _passiveFishRestingTimeMin(_fishGrsi->PassiveFishRestingTimeMin()),
      _passiveFishRestingTimeMax(_fishGrsi->PassiveFishRestingTimeMax()),
      _passiveFishResistingTimeMin(_fishGrsi->PassiveFishResistingTimeMin()),
      _passiveFishResistingTimeMax(_fishGrsi->PassiveFishResistingTimeMax()),
      _aggressiveFishRestingTimeMin(_fishGrsi->AggressiveFishRestingTimeMin()),
      _aggressiveFishRestingTimeMax(_fishGrsi->AggressiveFishRestingTimeMax()),
      _aggressiveFishResistingTimeMin(_fishGrsi->AggressiveFishResistingTimeMin()),
      _aggressiveFishResistingTimeMax(_fishGrsi->AggressiveFishResistingTimeMax()),
      _resistingSpeedDecreasingMin(_fishGrsi->ResistingSpeedDecreasingMin()),
      _resistingSpeedDecreasingMax(_fishGrsi->ResistingSpeedDecreasingMax()),
      _startState(_fishGrsi->StartState()),
      _startSpeedDecreasingMin(_fishGrsi->StartSpeedDecreasingMin()),
      _startSpeedDecreasingMax(_fishGrsi->StartSpeedDecreasingMax()),
      _fishStartTimeMin(_fishGrsi->FishStartTimeMin()),
      _fishStartTimeMax(_fishGrsi->FishStartTimeMax()),
      _spriteId(_fishGrsi->SpriteId()),
      _twickStart(_fishGrsi->TwickStart()),
      _twickEnd(_fishGrsi->TwickEnd()),
      _twickDuration(_fishGrsi->TwickDuration()),
      _twickCycle(_fishGrsi->TwickCycle()),
      _timeStartMin(_fishGrsi->TimeStartMin()),
      _tapStartMin(_fishGrsi->TapStartMin()),
      _tapTimeDuration(_fishGrsi->TapTimeDuration()),
      _statesDisabled(_fishGrsi->StatesDisabled()),
      _twickStartDuration(_fishGrsi->TwickStartDuration()),
      _twickEndDuration(_fishGrsi->TwickEndDuration()) {}

// Only the name is trimmed; the description and both translations come back as the row gives them.
std::string FishConfigStorageProvider::Name() const { return TrimWhiteSpace(_fishGrsi->Name()); }
std::string FishConfigStorageProvider::Description() const { return _fishGrsi->Description(); }
TranslatedTexts FishConfigStorageProvider::NameTranslate() const { return _fishGrsi->NameTranslate(); }
TranslatedTexts FishConfigStorageProvider::DescriptionTranslate() const { return _fishGrsi->DescriptionTranslate(); }
int32_t FishConfigStorageProvider::MinWeight() const { return _fishGrsi->MinWeight(); }
int32_t FishConfigStorageProvider::MaxWeight() const { return _fishGrsi->MaxWeight(); }
int32_t FishConfigStorageProvider::MinHP() const { return _fishGrsi->MinHP(); }
int32_t FishConfigStorageProvider::MaxHP() const { return _fishGrsi->MaxHP(); }
ItemRarity FishConfigStorageProvider::Rarity() const { return _fishGrsi->Rarity(); }
int16_t FishConfigStorageProvider::LocationId() const { return _fishGrsi->LocationId(); }
uint8_t FishConfigStorageProvider::Probability() const { return _fishGrsi->Probability(); }
float FishConfigStorageProvider::AggressivenessChance() const { return _fishGrsi->AggressivenessChance(); }
// Returned by value, so a caller may change its list without touching the row.
std::vector<ItemValue> FishConfigStorageProvider::Rewards() const { return _fishGrsi->Rewards(); }
std::vector<int16_t> FishConfigStorageProvider::Tags() const { return _fishGrsi->Tags(); }

// Returns a reference to the cache inside this config, valid only while the config lives. The fill
// takes no lock, so first calls from several threads must not overlap.
const std::vector<std::string>& FishConfigStorageProvider::TagNames() const {
  // Tests whether the cache was filled, not whether it holds names: a fish without tags caches an
  // empty list and isn't looked up again.
  if (!_tagNames) {
    // Built in a local and moved in at the end, so if a tag lookup throws, the cache stays unset
    // and the next call starts over. Names follow the order of Tags, repeats included.
    std::vector<std::string> names;
    for (const int16_t tag : Tags()) names.push_back(Grids::FishTagGSI::Instance()->Get(tag)->Name());
    _tagNames = std::move(names);
  }
  return *_tagNames;
}

// Builds a new config on each call, with an empty tag name cache; keep the pointer to reuse the
// names.
FishConfigPtr FishBalancingStorageProvider::GetFishBalancing(int16_t fishId) const {
  return std::make_shared<FishConfigStorageProvider>(Grids::FishGSI::Instance()->Get(ItemTypeItemId(ItemType::Fish, fishId)));
}

FishConfigs FishBalancingStorageProvider::GetAllFishes() const {
  FishConfigs fishes;
  const auto table = Grids::FishGSI::Instance();
  // Keys are carried over from the table as they are. If one came up twice, try_emplace would keep
  // the first config.
  for (const auto& [key, row] : table->Values())
    fishes.try_emplace(key, std::make_shared<FishConfigStorageProvider>(row));
  return fishes;
}

}  // namespace game::services::balancing
