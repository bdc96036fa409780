#include "game/fishing/tests/pull_up_state_fixture.h"

#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/tests/recording_audio_player.h"

namespace game::fishing::testing::pull_up {

// The strategy over the fixture's members and the scene's objects, the hub,
// the audio and the result mechanics it drives, compiled apart from the
// members' own construction.
std::shared_ptr<PullUpStateStrategy> PullUpTest::MakeStrategy() {
  return std::make_shared<PullUpStateStrategy>(PullUpStateStrategy::Collaborators{
      settings, fishes, On<PullUpPoint>("PullUpPoint"), presentation,
      On<LocationController>("Location"), circles, On<SplashController>("Splash"),
      On<CameraAnimatorController>("Camera"), On<BlurAnimatorController>("Blur"),
      On<TintAnimatorController>("Tint"), game::fishing::testing::MakeHub(), host,
      ReelAudio(), std::make_shared<fishing::FishingGameAudioSystem>(std::make_shared<fishing::testing::RecordingAudioPlayer>()),
      On<HealthBar>("HealthBar"), std::make_shared<FishResultMechanics>(BuildFishingResult(nullptr), host), screen,
      comboCounter, On<CoreMechanicsBarsViewController>("Bars"),
      balancing, vibrations, rodCards, state, rods});
}

}  // namespace game::fishing::testing::pull_up
