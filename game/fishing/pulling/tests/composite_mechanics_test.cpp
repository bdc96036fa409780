/*
 * Checks how the extra mechanics are combined with the core fight. The container resolves one list
 * per phase, and the tests pin the order of those lists, since config views swapped in by the
 * pre-updates have to be put back by the post-updates. Other tests compare a composite fight whose
 * extras are off with a plain core fight, and follow the slot swapper through swaps and restores.
 * The last ones cover the refused update switch, a throw in the middle of a reset walk and the
 * reordering of a list.
 */
#include "game/fishing/pulling/composite_core_mechanics_model.h"

#include <typeindex>

#include "game/fishing/pulling/ai_puller_model.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/tests/fight_test_support.h"
#include "platform/system/exceptions.h"

namespace game::fishing::pulling::testing {
namespace {

// The item's own type, or for an injector's decorator the injector's.
template <class T>
std::vector<std::type_index> TypesOf(IMechanicsListProvider<T>& list) {
  // The order of the result is the order of the list, so comparing two results compares the walk
  // order as well as the members.
  std::vector<std::type_index> out;
  for (const auto& item : list.Items()) {
    const auto& mechanic = *item;
    // The pointer form of dynamic_cast yields null for an ordinary mechanic, which then falls to
    // the else branch. typeid on a reference to a polymorphic object gives the type of the actual
    // object.
    if (auto* decorator = dynamic_cast<const BaseEventualBalancingInjectorDecorator*>(&mechanic)) {
      const auto& injector = *decorator->Injector;
      out.emplace_back(typeid(injector));
    } else {
      out.emplace_back(typeid(mechanic));
    }
  }
  return out;
}

using Types = std::vector<std::type_index>;

TEST_F(FightTest, TheListsFollowTheInstallersBindingOrder) {
  FightRig rig(HandRows());
  auto& c = *rig.Container;
  EXPECT_TRUE(c.Resolve<IMechanicsListProvider<IMechanicsInit>>()->Items().empty());
  // In the reset list each balancing injector stands directly before the mechanic of the same
  // class, and the core model comes last.
  EXPECT_EQ(TypesOf(*c.Resolve<IMechanicsListProvider<IMechanicsReset>>()),
            (Types{typeid(IdlePlayingMechanics), typeid(AiPullerModel::BalancingInjector), typeid(AiPullerModel),
                   typeid(ZoneIdDecreasingMechanics::BalancingInjector), typeid(ZoneIdDecreasingMechanics),
                   typeid(LongHoldMechanics::BalancingInjector), typeid(LongHoldMechanics),
                   typeid(CycledTapReduceCoreMechanicsModel), typeid(CoreMechanicsModel)}));
  const Types extras{typeid(IdlePlayingMechanics), typeid(AiPullerModel), typeid(LongHoldMechanics),
                     typeid(CycledTapReduceCoreMechanicsModel)};
  EXPECT_EQ(TypesOf(*c.Resolve<IMechanicsListProvider<IMechanicsPreUpdate>>()), extras);
  EXPECT_EQ(TypesOf(*c.Resolve<IMechanicsListProvider<IMechanicsActivationState>>()), extras);
  // Post-updates run in the reverse of the pre-update order, so nested swaps unwind like a stack:
  // the last view put in is the first taken out.
  EXPECT_EQ(TypesOf(*c.Resolve<IMechanicsListProvider<IMechanicsPostUpdate>>()), Types(extras.rbegin(), extras.rend()));
  EXPECT_EQ(TypesOf(*c.Resolve<IMechanicsListProvider<IMechanicsUpdate>>()), Types{typeid(CoreMechanicsModel)});
}

TEST_F(FightTest, WithEveryExtraSwitchedOffTheCompositeFrameIsTheCoreFrame) {
  auto rows = HandRows();
  // The zone influences and tap coefficients differ from 1, so an extra that still ran would have
  // something to change in the trace.
  rows->Zones->Items = {rig::MakeZone(1, 0, 1, 0.5f, 2, 2, 2)};
  rows->Rod->_tapCoefficients = {0.5f, 0.25f};
  auto run = [&](bool composite) {
    // Both runs reseed before building the rig, so they draw the same numbers whichever of them is
    // evaluated first.
    platform::engine::Random::InitState(11);
    FightRig rig(rows, composite);
    rig.StartFight();
    if (composite)
      for (const auto& m : rig.Container->Resolve<IMechanicsListProvider<IMechanicsActivationState>>()->Items())
        m->Activated().SetValue(false);
    // Presses at frames 0, 7, 14 and releases at 3, 10, 17, so the comparison covers both a held
    // and a free button.
    rig.OnInput = [&](int64_t f) {
      if (f % 7 == 0) rig.Reel->OnPointerDown();
      if (f % 7 == 3) rig.Reel->OnPointerUp();
    };
    std::vector<float> trace;
    for (int i = 0; i < 60; ++i) {
      rig.Frame(0.1f);
      trace.insert(trace.end(), {rig.State->TensionBar(), rig.State->EnergyBar(), rig.State->FishData.Health});
    }
    return trace;
  };
  // Compares 60 frames of three values exactly, with no tolerance: the composite must do the same
  // arithmetic, not merely come close.
  EXPECT_EQ(run(true), run(false));
}

TEST_F(FightTest, TwoSwappersRestoreTheRoundsOwnRodRow) {
  auto rows = HandRows();
  rows->Zones->Items = {rig::MakeZone(1, 0, 1, 1, 1, 4, 4)};
  rows->Rod->_tapCoefficients = {0.5f};
  rows->Rod->_rodSpeedTap = 1;
  FightRig rig(rows);
  rig.StartFight();
  float seenTapSpeed = 0;
  rig.Reel->OnPointerDown();
  // Seen from inside the frame: the walk's pre-updates have swapped both views in.
  auto pre = rig.Container->Resolve<IMechanicsListProvider<IMechanicsPreUpdate>>();
  for (const auto& m : pre->Items()) m->PreUpdate();
  seenTapSpeed = rig.State->RodConfig->RodSpeedTap();
  // The post-updates must follow the manual pre-updates, or the swapped views would still be in
  // the state when the next frame begins.
  for (const auto& m : rig.Container->Resolve<IMechanicsListProvider<IMechanicsPostUpdate>>()->Items()) m->PostUpdate();
  // Tap speed 1, times the zone's tap influence 4, times the tap coefficient 0.5 gives 2; either
  // view missing would give 0.5 or 4.
  EXPECT_FLOAT_EQ(seenTapSpeed, 1 * 4 * 0.5f);
  // Compares pointers: the state must hold the very row it started with, not an equal copy.
  EXPECT_EQ(rig.State->RodConfig, rows->Rod);
  rig.Frame(0.1f);
  EXPECT_EQ(rig.State->RodConfig, rows->Rod);
  EXPECT_EQ(rig.State->GeneratedFishingConfig->RestingPowerDecreasing(), 0.1f);
}

// The slot swapper writes the slot in place; a foreign write between a swap
// and its restore must not become the next frame's override.
TEST(ConfigSlotSwapper, SwapsOnceRestoresTheReplacedObjectAndKeepsItsOverride) {
  auto first = std::make_shared<int>(1), view = std::make_shared<int>(5), other = std::make_shared<int>(9);
  std::shared_ptr<int> slot = first;
  ConfigSlotSwapper<int> swapper(slot);
  swapper.OverrideObject = view;
  // A restore with no swap before it must leave the slot as it is.
  swapper.RestoreObjects();
  EXPECT_EQ(slot, first);
  swapper.SwapObjects();
  EXPECT_EQ(slot, view);
  EXPECT_EQ(swapper.CachedObject(), first);
  slot = other;
  // A second swap without a restore in between does nothing. It neither puts the view back nor
  // caches the foreign object, so the first object remains the one to restore.
  swapper.SwapObjects();
  EXPECT_EQ(slot, other);
  // The restore brings back the object cached at the first swap and drops the foreign write.
  swapper.RestoreObjects();
  EXPECT_EQ(slot, first);
  swapper.SwapObjects();
  EXPECT_EQ(slot, view);
  swapper.RestoreObjects();
  EXPECT_EQ(slot, first);
}

TEST_F(FightTest, TheCompositeRefusesItsUpdateSwitch) {
  FightRig rig(HandRows());
  try {
    (void)rig.Fight->UpdateEnabled();
    FAIL() << "no error";
  } catch (const platform::NotSupportedException& error) {
    EXPECT_STREQ(error.what(), "Currently no need to turn off this mechanics");
  }
}

// Records its id before it throws, so a failing reset still appears among the calls. It keeps a
// reference to the vector, which must outlive it.
class RecordingReset final : public IMechanicsReset {
 public:
  RecordingReset(std::vector<int>& calls, int id, bool fails) : _calls(calls), _id(id), _fails(fails) {}
  void ResetMechanics() override {
    _calls.push_back(_id);
    if (_fails) throw platform::InvalidOperationException("reset failed");
  }

 private:
  std::vector<int>& _calls;
  int _id;
  bool _fails;
};

TEST(MechanicsLists, AThrowStopsTheWalkAndReachesTheCaller) {
  std::vector<int> calls;
  BaseMechanicsListProvider<IMechanicsReset> list(
      {std::make_shared<RecordingReset>(calls, 1, false), std::make_shared<RecordingReset>(calls, 2, true),
       std::make_shared<RecordingReset>(calls, 3, false)});
  EXPECT_THROW(IMechanicsListProviderExtensions::Reset(list), platform::InvalidOperationException);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  const auto& items = list.Items();
  // The key is true for the first item alone. As false sorts before true, items 1, 2, 3 come out
  // as 2, 3, 1.
  OrderMechanicsListProvider<IMechanicsReset> ordered(items, [first = items[0].get()](const IMechanicsReset& m) {
    return &m == first;
  });
  EXPECT_EQ(ordered.Items(), (MechanicsList<IMechanicsReset>{items[1], items[2], items[0]}))
      << "false first, the binding order kept among equals";
}

}  // namespace
}  // namespace game::fishing::pulling::testing
