/*
 * Looks up the upgrade steps of a rod's four parts from its levels and step arrays, and compares,
 * hashes and prints rod cards. The typed getters hand a part's array to CurrentStep, NextStep or
 * MaxStep; the by-type lookups pick a typed getter and wrap its result in a variant. The
 * constructor replaces null lists with empty ones, which lets the other methods dereference them
 * without a check. Equals and Hash have to agree on what counts by content and what by address.
 */
#include "game/player_state/cards/rod_card_data.h"

#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::player_state {

namespace {

template <class Step>
const Step& CurrentStep(const RodCardData& rod, const RodSteps<Step>& steps, int32_t level, const char* part) {
  // With 5 steps, level 3 reads index 2, while level 0 (index -1) and level 6 (index 5) throw. The
  // subtraction is done in 64 bits so that the lowest int32_t cannot overflow.
  const auto index = static_cast<int64_t>(level) - 1;
  if (index < 0 || index >= static_cast<int64_t>(steps->size()))
    throw platform::IndexOutOfRangeException(platform::FormatText(
        "Rod #{0} has {1} {2} upgrade levels, can not get upgrade at index {3}", rod.ItemId, steps->size(), part, index));
  return (*steps)[static_cast<size_t>(index)];
}

template <class Step>
std::optional<Step> NextStep(const RodSteps<Step>& steps, int32_t level) {
  // The level itself is the index of the following step, as the current one sits at level - 1:
  // with 5 steps, level 4 gives index 4, the last, and level 5 gives none. Level 0 gives the first
  // step, though CurrentStep throws for it.
  if (level < 0 || static_cast<size_t>(level) >= steps->size()) return std::nullopt;
  return (*steps)[static_cast<size_t>(level)];
}

template <class Step>
const Step& MaxStep(const RodSteps<Step>& steps) {
  // Calling back() on an empty vector is undefined behaviour, so a part without steps has to throw
  // first.
  if (steps->empty()) throw platform::IndexOutOfRangeException();
  return steps->back();
}

// Each null gets a new empty object of its own, so two cards built separately from null step
// arrays hold different addresses and do not compare equal.
template <class T>
std::shared_ptr<const T> OrEmpty(std::shared_ptr<const T> value) {
  return value ? std::move(value) : std::make_shared<const T>();
}

std::string Ids(const LocationIdSet& ids) {
  std::string text = "[";
  // The text is longer than its opening bracket once an id is in it, which is when a separator is
  // due: 3 and 7 give "[3, 7]".
  for (const auto id : ids) text += (text.size() > 1 ? ", " : "") + std::to_string(id);
  return text + "]";
}

// Being noreturn, it can end the by-type functions without a return statement after it.
[[noreturn]] void BadType() { throw platform::ArgumentOutOfRangeException("type"); }

}  // namespace

// The reference points into the variant passed in and must not outlive it; taken from a temporary,
// such as the result of GetCurrentUpgrade, it holds only until the end of the full expression. The
// lambda names its return type because std::visit needs the same one for every alternative, and a
// deduced type would be a copy of the step.
const RodPartData& PartData(const RodPartUpgrade& upgrade) {
  return std::visit([](const auto& step) -> const RodPartData& { return step; }, upgrade);
}

std::string RodStatisticsData::ToString() const {
  return platform::FormatText(
      "RodStatisticsData {{ BestCaughtFishId = {0}, BestFishStars = {1}, BestFishPoint = {2}, BestFishWeight = {3}, "
      "TotalFishCaught = {4} }}",
      BestCaughtFishId, static_cast<int32_t>(BestFishStars), BestFishPoint, BestFishWeight, TotalFishCaught);
}

// Levels are stored as given, without a check against the arrays; one out of range shows only when
// a current step is asked for. The lists are public fields, so an edit through With must not set
// one to null.
RodCardData::RodCardData(int16_t itemId, ItemRarity rarityEnum, std::string iconPath, std::string itemName,
                         std::string description, std::string rarity, bool equipped, bool itemLocked,
                         std::shared_ptr<const LocationIdSet> locationsId, LocationIdSet equippedLocationsId, bool favorite,
                         int32_t poleLevel, int32_t handleLevel, int32_t reelLevel, int32_t lineLevel,
                         RodSteps<RodPoleUpgrade> poleUpgrades, RodSteps<RodHandleUpgrade> handleUpgrades,
                         RodSteps<RodReelUpgrade> reelUpgrades, RodSteps<RodLineUpgrade> lineUpgrades,
                         std::optional<RodStatisticsData> rodStatistics)
    : BaseCardData(itemId, rarityEnum, std::move(iconPath), std::move(itemName), std::move(description), std::move(rarity),
                   equipped, itemLocked),
      LocationsId(OrEmpty(std::move(locationsId))),
      EquippedLocationsId(std::move(equippedLocationsId)),
      Favorite(favorite),
      PoleLevel(poleLevel),
      HandleLevel(handleLevel),
      ReelLevel(reelLevel),
      LineLevel(lineLevel),
      PoleUpgrades(OrEmpty(std::move(poleUpgrades))),
      HandleUpgrades(OrEmpty(std::move(handleUpgrades))),
      ReelUpgrades(OrEmpty(std::move(reelUpgrades))),
      LineUpgrades(OrEmpty(std::move(lineUpgrades))),
      RodStatistics(rodStatistics) {}

// The returned reference points into the shared array and stays valid as long as some card still
// holds that array.
const RodPoleUpgrade& RodCardData::GetCurrentPoleUpgrade() const { return CurrentStep(*this, PoleUpgrades, PoleLevel, "pole"); }
const RodHandleUpgrade& RodCardData::GetCurrentHandleUpgrade() const {
  return CurrentStep(*this, HandleUpgrades, HandleLevel, "handle");
}
const RodReelUpgrade& RodCardData::GetCurrentReelUpgrade() const { return CurrentStep(*this, ReelUpgrades, ReelLevel, "reel"); }
const RodLineUpgrade& RodCardData::GetCurrentLineUpgrade() const { return CurrentStep(*this, LineUpgrades, LineLevel, "line"); }

// The next steps are copies, so they do not depend on the card's lifetime.
std::optional<RodPoleUpgrade> RodCardData::GetNextPoleUpgrade() const { return NextStep(PoleUpgrades, PoleLevel); }
std::optional<RodHandleUpgrade> RodCardData::GetNextHandleUpgrade() const { return NextStep(HandleUpgrades, HandleLevel); }
std::optional<RodReelUpgrade> RodCardData::GetNextReelUpgrade() const { return NextStep(ReelUpgrades, ReelLevel); }
std::optional<RodLineUpgrade> RodCardData::GetNextLineUpgrade() const { return NextStep(LineUpgrades, LineLevel); }

const RodPoleUpgrade& RodCardData::GetMaxPoleUpgrade() const { return MaxStep(PoleUpgrades); }
const RodHandleUpgrade& RodCardData::GetMaxHandleUpgrade() const { return MaxStep(HandleUpgrades); }
const RodReelUpgrade& RodCardData::GetMaxReelUpgrade() const { return MaxStep(ReelUpgrades); }
const RodLineUpgrade& RodCardData::GetMaxLineUpgrade() const { return MaxStep(LineUpgrades); }

// The step is copied into the variant. A level outside the part's array still throws from the
// typed getter.
RodPartUpgrade RodCardData::GetCurrentUpgrade(RodParameterType type) const {
  switch (type) {
    case RodParameterType::Power: return GetCurrentPoleUpgrade();
    case RodParameterType::Speed: return GetCurrentReelUpgrade();
    case RodParameterType::BoosterBonus: return GetCurrentHandleUpgrade();
    case RodParameterType::Combo: return GetCurrentLineUpgrade();
  }
  BadType();
}

std::optional<RodPartUpgrade> RodCardData::GetNextUpgrade(RodParameterType type) const {
  // Each typed getter returns a different optional type; this turns them into one and keeps an
  // empty result empty.
  const auto wrap = [](const auto& step) -> std::optional<RodPartUpgrade> {
    if (!step) return std::nullopt;
    return RodPartUpgrade(*step);
  };
  switch (type) {
    case RodParameterType::Power: return wrap(GetNextPoleUpgrade());
    case RodParameterType::Speed: return wrap(GetNextReelUpgrade());
    case RodParameterType::BoosterBonus: return wrap(GetNextHandleUpgrade());
    case RodParameterType::Combo: return wrap(GetNextLineUpgrade());
  }
  BadType();
}

// Returns a reference so that an edit inside With can set a level by type. The const overload
// reaches this one through const_cast, so nothing here may write to the card.
int32_t& RodCardData::LevelOf(RodParameterType type) {
  switch (type) {
    case RodParameterType::Power: return PoleLevel;
    case RodParameterType::Speed: return ReelLevel;
    case RodParameterType::BoosterBonus: return HandleLevel;
    case RodParameterType::Combo: return LineLevel;
  }
  BadType();
}

bool RodCardData::Equals(const BaseCardData& other) const {
  if (typeid(other) != typeid(RodCardData) || !BaseEquals(other)) return false;
  const auto& o = static_cast<const RodCardData&>(other);
  // Equal pointers settle the area list without walking it; only separate lists are compared id by
  // id.
  return (LocationsId == o.LocationsId || *LocationsId == *o.LocationsId) && EquippedLocationsId == o.EquippedLocationsId &&
         Favorite == o.Favorite && PoleLevel == o.PoleLevel && HandleLevel == o.HandleLevel && ReelLevel == o.ReelLevel &&
         LineLevel == o.LineLevel && PoleUpgrades == o.PoleUpgrades && HandleUpgrades == o.HandleUpgrades &&
         ReelUpgrades == o.ReelUpgrades && LineUpgrades == o.LineUpgrades && RodStatistics == o.RodStatistics;
}

size_t RodCardData::Hash() const {
  size_t seed = BaseHash();
  // Area ids are hashed by value because Equals accepts separate lists with the same content. No
  // length is mixed in, so areas {1} with equipped {2} hash like {1, 2} with none; Equals tells
  // them apart.
  for (const auto id : *LocationsId) seed = HashCombine(seed, std::hash<int16_t>()(id));
  for (const auto id : EquippedLocationsId) seed = HashCombine(seed, std::hash<int16_t>()(id));
  for (const auto value : {static_cast<int32_t>(Favorite), PoleLevel, HandleLevel, ReelLevel, LineLevel})
    seed = HashCombine(seed, std::hash<int32_t>()(value));
  // Addresses are hashed here, matching the pointer comparison of the step arrays in Equals.
  for (const void* steps : {static_cast<const void*>(PoleUpgrades.get()), static_cast<const void*>(HandleUpgrades.get()),
                            static_cast<const void*>(ReelUpgrades.get()), static_cast<const void*>(LineUpgrades.get())})
    seed = HashCombine(seed, std::hash<const void*>()(steps));
  // One statistic is enough: cards that differ only in the others share a hash, which is allowed,
  // and Equals separates them.
  if (RodStatistics) seed = HashCombine(seed, std::hash<double>()(RodStatistics->BestFishPoint));
  return seed;
}

// The step arrays are left out, so cards that differ only in them print the same text; absent
// statistics print as nothing.
std::string RodCardData::ToString() const {
  return platform::FormatText(
      "RodCardData {{ {0}, LocationsId = {1}, EquippedLocationsId = {2}, Favorite = {3}, PoleLevel = {4}, HandleLevel = {5}, "
      "ReelLevel = {6}, LineLevel = {7}, RodStatistics = {8} }}",
      BaseFields(), Ids(*LocationsId), Ids(EquippedLocationsId), Favorite ? "True" : "False", PoleLevel, HandleLevel, ReelLevel,
      LineLevel, RodStatistics ? RodStatistics->ToString() : std::string());
}

}  // namespace game::player_state
