// How an override record layered over a fight's tuning answers: which values
// it sets, which it masks, how overrides nest, and the start-power draw.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/player_state/rod_upgrade_config.h"
#include "platform/engine/engine_random.h"
#include "platform/system/exceptions.h"

namespace game::player_state {
namespace {

using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemValue;
using Random = platform::engine::Random;

// Each value by name: read through the interface, set on a record, and
// its field among the values a configuration holds.
template <class T>
struct Value {
  const char* name;
  // Plain function pointers, which the captureless lambdas of VALUE convert to. Together with the
  // field pointer they let one loop write a value in one way and read it back in another.
  T (*get)(const IRodUpgradeConfig&);
  void (*set)(RodUpgradeConfigData&, T);
  T RodUpgradeValues::*field;
};
// The setter lambda takes auto, so the same macro serves the float and the integer table; the type
// of the table picks the conversion.
#define VALUE(Name)                                                                                    \
  {                                                                                                    \
    #Name, [](const IRodUpgradeConfig& config) { return config.Name(); },                              \
        [](RodUpgradeConfigData& record, auto value) { record.Set##Name(value); }, &RodUpgradeValues::Name \
  }
// The position in this table decides the value Base gives: TimeToBreakTheLine has index 6 and so
// 1006, and RedZone has index 12 and so 1012. Reordering the rows changes those numbers, but the
// tests compute or read them and do not spell them out.
const Value<float> kFloats[] = {
    VALUE(PowerEnergyGain), VALUE(RodPowerDecreasing), VALUE(MovePowerDuration), VALUE(RodTapEnergyGain),
    VALUE(RodRotateEnergyGain), VALUE(RodPowerLevelToGainEnergy), VALUE(TimeToBreakTheLine),
    VALUE(RodStartPowerMin), VALUE(RodStartPowerMax), VALUE(PowerValueToBrokeLineImmediately),
    VALUE(DelayToGainPowerMoveEnergyByHold), VALUE(RodPowerLevelToGainEnergyTAP), VALUE(RedZone),
    VALUE(RedZoneEnd), VALUE(LowerLimitDamageZone), VALUE(UpperLimitDamageZone), VALUE(LowerLimitDamage),
    VALUE(UpperLimitDamage)};
const Value<int32_t> kInts[] = {VALUE(Damage), VALUE(PowerMoveDamage)};
#undef VALUE

// A fight's tuning as the tables give it, every value set.
class Tuning final : public StoredRodUpgradeConfig {
 public:
  explicit Tuning(RodUpgradeValues values) : StoredRodUpgradeConfig(std::move(values)) {}
};

// Floats 1000 + their index, Damage 120, PowerMoveDamage 20,
// PowerMoveCombo 5, a price and no rewards.
std::shared_ptr<const Tuning> Base(int32_t damage = 120) {
  RodUpgradeValues values;
  // Every float gets a value of its own, so a getter that reads a neighbour's field shows up as a
  // wrong number.
  for (size_t i = 0; i < std::size(kFloats); ++i) values.*kFloats[i].field = 1000.0f + static_cast<float>(i);
  values.Damage = damage;
  values.PowerMoveDamage = 20;
  values.PowerMoveCombo = 5;
  values.UpgradePrice = std::vector<ItemValue>{ItemValue(ItemType::Currency, int16_t{1}, 300)};
  return std::make_shared<Tuning>(std::move(values));
}

TEST(RodUpgradeConfigDecoratorTest, AnOverrideAnswersWhatItSetsAndTheBaseTheRest) {
  const auto base = Base();
  auto only = std::make_shared<RodUpgradeConfigData>();
  // The only value this record sets. Damage and the price must come from the base, and the rewards
  // stay absent because neither side has any.
  only->SetTimeToBreakTheLine(2.5f);
  const RodUpgradeConfigDecorator decorator(base, only);
  EXPECT_EQ(decorator.Damage(), 120);
  EXPECT_EQ(decorator.TimeToBreakTheLine(), 2.5f);
  EXPECT_EQ(decorator.UpgradePrice(), base->UpgradePrice());
  EXPECT_FALSE(decorator.Rewards());

  // Each value answers from its own: one set at a time, only it changes.
  for (size_t set = 0; set < std::size(kFloats); ++set) {
    // Each round sets one float in a fresh record and reads all of them. The value -5 is below the
    // mask, so it overrides, and it equals none of the base's numbers, so a setter or getter tied
    // to the wrong field fails with both names in the message.
    auto override = std::make_shared<RodUpgradeConfigData>();
    kFloats[set].set(*override, -5.0f);
    const RodUpgradeConfigDecorator one(base, override);
    for (size_t i = 0; i < std::size(kFloats); ++i)
      EXPECT_EQ(kFloats[i].get(one), i == set ? -5.0f : 1000.0f + static_cast<float>(i))
          << kFloats[set].name << " set, " << kFloats[i].name << " read";
    EXPECT_EQ(one.Damage(), 120);
    EXPECT_EQ(one.PowerMoveDamage(), 20);
  }
  for (const auto& value : kInts) {
    auto override = std::make_shared<RodUpgradeConfigData>();
    value.set(*override, 7);
    const RodUpgradeConfigDecorator one(base, override);
    // The rows are compared by address: the row that was set must read 7 and the other must still
    // read the base's number.
    for (const auto& read : kInts)
      EXPECT_EQ(read.get(one), &read == &value ? 7 : read.get(*base)) << value.name << " set, " << read.name << " read";
    EXPECT_EQ(one.RedZone(), base->RedZone());
  }
  auto priced = std::make_shared<RodUpgradeConfigData>();
  // A list overrides by being present, not by having entries, so an empty one replaces the base's
  // answer.
  priced->SetRewards(std::vector<ItemValue>{});
  EXPECT_EQ(RodUpgradeConfigDecorator(base, priced).Rewards(), std::vector<ItemValue>{}) << "an empty list is set";
}

TEST(RodUpgradeConfigDecoratorTest, AFloatOverridesBelowTheMaskAndNotNaN) {
  const float inf = std::numeric_limits<float>::infinity();
  // The mask is 100000000 and a float overrides only below it. Floats of this size are 8 apart, so
  // 99999992 is the nearest one that still overrides. There is no lower limit, hence negative
  // infinity counts as set, while NaN is below nothing and leaves the base's value.
  const struct {
    float value;
    bool overrides;
  } cases[] = {{3.4028235e38f, false}, {inf, false},  {100000000.0f, false}, {std::nanf(""), false}, {1e9f, false},
               {-inf, true},           {0.0f, true},  {-1.0f, true},         {99999992.0f, true},    {2.5f, true}};
  const auto base = Base();
  for (const auto& c : cases) {
    auto override = std::make_shared<RodUpgradeConfigData>();
    override->SetTimeToBreakTheLine(c.value);
    // A second float is set to the same value, so the rule is checked on more than one getter.
    override->SetUpperLimitDamage(c.value);
    const RodUpgradeConfigDecorator decorator(base, override);
    const float time = decorator.TimeToBreakTheLine();
    if (c.overrides) {
      EXPECT_EQ(time, c.value) << c.value;
      EXPECT_EQ(decorator.UpperLimitDamage(), c.value) << c.value;
    } else {
      EXPECT_EQ(time, base->TimeToBreakTheLine()) << c.value;
      EXPECT_EQ(decorator.UpperLimitDamage(), base->UpperLimitDamage()) << c.value;
    }
  }
}

TEST(RodUpgradeConfigDecoratorTest, AnIntegerOverridesWhenItIsBelowTheMaskAsAFloat) {
  // 99999996 to 99999999 round up to 100000000 as floats: they mask.
  const struct {
    // Between 99999992 and 100000000 there is no other float. 99999995 is closer to the lower one
    // and overrides; 99999996 is exactly halfway and goes to the neighbour with the even
    // significand, 100000000, so it masks. The smallest integer is written as a subtraction
    // because 2147483648 does not fit an int32_t.
    int32_t value;
    bool overrides;
  } cases[] = {{100000000, false}, {99999996, false}, {99999999, false}, {2147483647, false},
               {99999995, true},   {0, true},         {-1, true},        {-2147483647 - 1, true}};
  const auto base = Base();
  for (const auto& c : cases) {
    auto override = std::make_shared<RodUpgradeConfigData>();
    override->SetDamage(c.value);
    override->SetPowerMoveDamage(c.value);
    const RodUpgradeConfigDecorator decorator(base, override);
    // The conversion to float only decides whether the value overrides. The answer is the integer
    // itself: 99999995 comes back exactly, not as 99999992.
    EXPECT_EQ(decorator.Damage(), c.overrides ? c.value : 120) << c.value;
    EXPECT_EQ(decorator.PowerMoveDamage(), c.overrides ? c.value : 20) << c.value;
  }
}

TEST(RodUpgradeConfigDecoratorTest, NestedOverridesResolveFromTheOutsideIn) {
  const auto base = Base();
  auto inner = std::make_shared<RodUpgradeConfigData>();
  inner->SetRedZone(0.8f);
  inner->SetRedZoneEnd(0.9f);
  auto outer = std::make_shared<RodUpgradeConfigData>();
  outer->SetRedZone(0.7f);
  // A decorator is a configuration too, so it can be the base of another. RedZone is set in both
  // records and the outer one wins with 0.7; RedZoneEnd is found one level down; RodStartPowerMin
  // falls through both to the tuning.
  const auto innerDecorator = std::make_shared<RodUpgradeConfigDecorator>(base, inner);
  const RodUpgradeConfigDecorator outerDecorator(innerDecorator, outer);
  EXPECT_EQ(outerDecorator.RedZone(), 0.7f);
  EXPECT_EQ(outerDecorator.RedZoneEnd(), 0.9f);
  EXPECT_EQ(outerDecorator.RodStartPowerMin(), base->RodStartPowerMin());
}

TEST(RodUpgradeConfigDecoratorTest, PowerMoveComboAlwaysComesFromTheBaseUnderARecord) {
  auto record = std::make_shared<RodUpgradeConfigData>();
  // The record answers with the largest integer, which is above the mask, so a decorator over it
  // falls back to the base's 5.
  EXPECT_EQ(record->PowerMoveCombo(), 2147483647);
  EXPECT_EQ(RodUpgradeConfigDecorator(Base(), record).PowerMoveCombo(), 5);
  // A configuration that does set it (a modifier row) overrides it.
  RodUpgradeValues values;
  // Only this value matters here; the rest of the tuning is left at its defaults and is not read.
  values.PowerMoveCombo = 9;
  EXPECT_EQ(RodUpgradeConfigDecorator(Base(), std::make_shared<Tuning>(values)).PowerMoveCombo(), 9);
}

TEST(RodUpgradeConfigDecoratorTest, ALaterChangeToTheRecordShowsAtTheNextRead) {
  const auto base = Base();
  auto override = std::make_shared<RodUpgradeConfigData>();
  // The decorator reads the record at each call and keeps no copy of the values, so the changes
  // below show without building it again.
  const RodUpgradeConfigDecorator decorator(base, override);
  EXPECT_EQ(decorator.RedZone(), base->RedZone());
  override->SetRedZone(0.6f);
  EXPECT_EQ(decorator.RedZone(), 0.6f);
  // Writing NaN takes the override back, and the base answers again.
  override->SetRedZone(std::nanf(""));
  EXPECT_EQ(decorator.RedZone(), base->RedZone());

  // Relinked over another base, it reads that one.
  RodUpgradeConfigDecorator relinked(base, override);
  // Only the base is replaced. The record never set Damage, so the answer moves from 120 to 150.
  relinked.SetOriginal(Base(150));
  EXPECT_EQ(relinked.Damage(), 150);
  // A null base is refused when relinking, and a null record when constructing, so neither has to
  // be handled at a read.
  EXPECT_THROW(relinked.SetOriginal(nullptr), platform::ArgumentNullException);
  EXPECT_THROW(RodUpgradeConfigDecorator(base, nullptr), platform::ArgumentNullException);
}

TEST(RodUpgradeConfigDecoratorTest, ANewRecordSetsNothing) {
  // The unset marks are chosen to fail the override test: NaN for floats, and for integers
  // 2147483647, which lies above the mask. A decorator over a fresh record therefore answers like
  // its base, and lists are simply absent.
  const RodUpgradeConfigData record;
  EXPECT_EQ(record.Id(), 2147483647);
  EXPECT_EQ(record.Level(), 2147483647);
  EXPECT_EQ(record.BreakingPoint(), 2147483647);
  EXPECT_EQ(record.Luck(), 2147483647);
  EXPECT_EQ(record.AutoCatchChance(), 2147483647);
  EXPECT_TRUE(std::isnan(record.CollectionItemChance()));
  EXPECT_TRUE(std::isnan(record.RodRotatePowerIncrease()));
  EXPECT_TRUE(std::isnan(record.RodTapPowerIncrease()));
  for (const auto& value : kFloats) EXPECT_TRUE(std::isnan(value.get(record))) << value.name;
  for (const auto& value : kInts) EXPECT_EQ(value.get(record), 2147483647) << value.name;
  EXPECT_FALSE(record.UpgradePrice());
  EXPECT_FALSE(record.Rewards());
}

TEST(RodUpgradeConfigExtensionTest, TheStartPowerIsDrawnBetweenTheConfigurationsBounds) {
  RodUpgradeConfigData config;
  // With both bounds at 0.4 the result is the same whatever is drawn, so this check needs no
  // script.
  config.SetRodStartPowerMin(0.4f);
  config.SetRodStartPowerMax(0.4f);
  EXPECT_EQ(RodUpgradeConfigExtension::GetRandomRodStartPower(config), 0.4f);
  config.SetRodStartPowerMin(0.2f);
  config.SetRodStartPowerMax(0.6f);
  // The scripted numbers are positions between the bounds: 0.0 gives the lower one, 0.2, and 1.0
  // the upper one, 0.6, so both ends can be reached. For 1 to 3, the position 0.5 gives 1 + 0.5 *
  // 2 = 2.
  Random::Script script({0.0, 1.0, 0.5});
  EXPECT_EQ(RodUpgradeConfigExtension::GetRandomRodStartPower(config), 0.2f);
  EXPECT_EQ(RodUpgradeConfigExtension::GetRandomRodStartPower(config), 0.6f);
  EXPECT_EQ(RodUpgradeConfigExtension::GetRandom(1.0f, 3.0f), 2.0f);
  // One draw is recorded per call, with the bounds it was given, which shows that they come
  // straight from the configuration.
  EXPECT_EQ(script.Draws(), (std::vector<Random::Draw>{{false, 0.2f, 0.6f}, {false, 0.2f, 0.6f}, {false, 1, 3}}));
}

}  // namespace
}  // namespace game::player_state
