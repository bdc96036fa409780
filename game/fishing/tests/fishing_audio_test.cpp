/*
 * Checks the sounds of the fishing screen by comparing the exact calls that reach a recording
 * player, in their order. The reel mechanics and the reel controller do not touch the player
 * themselves: they drive the round's audio system, which turns their requests into channel stops
 * and clip plays. A recorded list therefore covers the decision and its effect together. Take
 * returns the calls since the last Take, so each check has to consume what came before it.
 */
#include "game/fishing/audio/fishing_audio_systems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "platform/engine/frame_driver.h"
#include "platform/reactive/reactive_property.h"

namespace game::fishing {
namespace {

using Calls = std::vector<std::string>;
using testing::RecordingAudioPlayer;

class FishingAudioTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingAudioPlayer> player = std::make_shared<RecordingAudioPlayer>();
  // The round system shares the fixture's player and is built from it, so it must be declared
  // after it.
  std::shared_ptr<FishingGameAudioSystem> round = std::make_shared<FishingGameAudioSystem>(player);
};

TEST_F(FishingAudioTest, AFastReelStopsWhateverPlaysOnTheSfxChannelFirst) {
  round->PlayReelRotating(ReelRotatingSpeed::Fast);
  EXPECT_EQ(player->Take(), (Calls{"Stop Sfx", "Play ReelRotating clip 2"}));
}

TEST_F(FishingAudioTest, EveryStopOfARoundSoundStopsTheWholeSfxChannel) {
  const std::vector<std::pair<const char*, std::function<void()>>> stops = {
      {"StopReelRotating", [&] { round->StopReelRotating(); }},
      {"StopLineTension", [&] { round->StopLineTension(); }},
      {"StopFishWobbling", [&] { round->StopFishWobbling(); }},
  };
  for (const auto& [name, stop] : stops) {
    // The reel is what plays in each pass, so StopLineTension and StopFishWobbling are shown to
    // silence a sound they did not start. The Take after it removes the calls of the start.
    round->PlayReelRotating(ReelRotatingSpeed::Slow);
    player->Take();
    stop();
    EXPECT_EQ(player->Take(), (Calls{"Stop Sfx"})) << name;
  }
}

TEST_F(FishingAudioTest, TheAmbienceIsTheCurrentLocationsNameFollowedByItsSuffix) {
  auto balancing = std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  balancing->areas.try_emplace(2, "Lagoon");
  auto itemConsts = std::make_shared<player_state::ItemConsts>(std::make_shared<startup::AppEventsData>(), balancing);
  auto inventory = radar::testing::MakeInventory();
  // The count of this item is the id of the current location: 2 finds the area added above as
  // Lagoon, and the suffix makes it Lagoon_ambient.
  inventory->UpdateItemCount({::Common::Base::Types::Enums::ItemType::Personal, 3}, 2);
  auto playerState = std::make_shared<player_state::PlayerStateModel>(inventory, nullptr, nullptr);
  AmbientAudioSystem ambience(itemConsts, playerState, player);

  EXPECT_EQ(ambience.CurrentLocation(), "Lagoon_ambient");
  ambience.PlayAmbient();
  ambience.FadeOutAmbient(2);
  ambience.PlayBigWave();
  EXPECT_EQ(player->Take(), (Calls{"Stop Ambient", "Play Lagoon_ambient", "FadeOut Ambient 2", "Play BigWave"}));

  MusicAudioSystem music(player);
  // Both systems are locals, so the shared pointers get deleters that do nothing. The mixed system
  // is declared after them and so goes first.
  MixedAudioSystem mixed(std::shared_ptr<AmbientAudioSystem>(&ambience, [](auto*) {}),
                         std::shared_ptr<MusicAudioSystem>(&music, [](auto*) {}));
  // The ambience fades out while the matchmaking music fades in over the same 0.5 s. Ending the
  // setup does the reverse over 1.5 s.
  mixed.StartDuelSetup();
  EXPECT_EQ(player->Take(), (Calls{"FadeOut Ambient 0.5", "FadeIn MatchmakingMusic 0.5"}));
  mixed.StopDuelSetup();
  EXPECT_EQ(player->Take(), (Calls{"FadeOut Music 1.5", "FadeIn Lagoon_ambient 1.5"}));
}

// A reel whose values the test sets by hand, so a turn needs no input or physics.
class SteppedReel final : public IGameReelData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<float>& Angle() const override { return angle; }
  const platform::reactive::IReadOnlyReactiveProperty<float>& AngleDelta() const override { return delta; }
  bool RotatingEnabled() const override { return true; }
  platform::reactive::ReactiveProperty<float> angle{0};
  platform::reactive::ReactiveProperty<float> delta{0};
};

TEST_F(FishingAudioTest, TheReelSoundSwitchesOnlyWhenTheTurningDirectionChanges) {
  auto reel = std::make_shared<SteppedReel>();
  BidirectionalReelAudioMechanics mechanics(round, reel);
  struct Step {
    float delta;
    Calls expected;
  };
  // The sign of the delta picks the sound and its size does not matter: 3 starts clip 2, and 5
  // after it changes nothing. Not a number is neither above, below nor equal to zero, so the
  // stored direction survives it and the following -2 is still the same direction.
  const std::vector<Step> steps = {
      {0, {}},                                        // already stopped
      {3, {"Stop Sfx", "Play ReelRotating clip 2"}},  // reeling in
      {5, {}},                                        // same direction
      {-1, {"Stop Sfx", "Play ReelRotating clip 0"}}, // line running off
      {std::nanf(""), {}},                            // not a number changes nothing
      {-2, {}},
      {0, {"Stop Sfx"}},
      {0, {}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    reel->delta.SetValue(steps[i].delta);
    mechanics.Update();
    EXPECT_EQ(player->Take(), steps[i].expected) << "step " << i;
  }

  reel->delta.SetValue(4);
  mechanics.Update();
  player->Take();
  // Reset changes the stored direction without a call to the player, so it silences nothing by
  // itself. The delta of 0 is then no change, while 4 is one and starts the clip again.
  mechanics.Reset();
  EXPECT_TRUE(player->Take().empty());
  reel->delta.SetValue(0);
  mechanics.Update();
  EXPECT_TRUE(player->Take().empty()) << "after a reset the stored direction is already Stop";
  reel->delta.SetValue(4);
  mechanics.Update();
  EXPECT_EQ(player->Take(), (Calls{"Stop Sfx", "Play ReelRotating clip 2"}));
}

TEST_F(FishingAudioTest, TheControllersFasterSoundsAndTensionLastTheirMinimalDurations) {
  platform::engine::FrameDriver engine;
  auto settings = std::make_shared<ReelAudioSettings>();
  settings->RotatingMinimalDuration = 0.5f;
  settings->HighTensionMinimalDuration = 0.25f;
  ReelAudioController controller(round, nullptr, settings);
  // An eighth of a second is exact in binary, so four frames make exactly 0.5 s and two make 0.25
  // s, with no rounding at the limits.
  const float dt = 0.125f;
  auto frame = [&](float tension, bool acted) {
    // Update is given no time step, so the engine clock has to move before the controller runs.
    engine.Step(1, dt);
    controller.Update(tension, acted);
    return player->Take();
  };

  EXPECT_EQ(frame(0, true), (Calls{"Stop Sfx", "Play ReelRotating clip 1"}));
  EXPECT_EQ(frame(0, true), Calls{});
  // Let go: the medium sound keeps its 0.5 s before it falls back to slow.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(0, false), Calls{}) << "frame " << i;
  EXPECT_EQ(frame(0, false), (Calls{"Stop Sfx", "Play ReelRotating clip 0"}));

  // High tension starts the creak, and starts it again each time its protect
  // time has run out.
  const std::vector<std::pair<float, Calls>> tension = {
      {0.95f, {"Play LineTension"}}, {0.95f, {}}, {0.95f, {}}, {0.95f, {"Play LineTension"}},
      // Falling tension stops it only once the protect time has run out.
      {0.2f, {}}, {0.2f, {}}, {0.2f, {"Stop Sfx"}}, {0.2f, {}},
  };
  // The creak starts in frame 0. In frame 2 exactly 0.25 s have passed and it is still protected;
  // frame 3, at 0.375 s, starts it again. That renews the protection, so the tension that falls in
  // frame 4 stops the sound only in frame 6. Frame 7 has nothing left to stop.
  for (size_t i = 0; i < tension.size(); ++i) EXPECT_EQ(frame(tension[i].first, false), tension[i].second) << "frame " << i;

  // The first stop and clip 3 come from PlayMaxSpeed. The last two calls belong to Stop, which
  // stops the Sfx channel twice.
  controller.PlayMaxSpeed();
  controller.Stop();
  EXPECT_EQ(player->Take(), (Calls{"Stop Sfx", "Play ReelRotating clip 3", "Stop Sfx", "Stop Sfx"}));
}

}  // namespace
}  // namespace game::fishing
