/*
 * Drives the audio system, the interface sounds, the sound packs and the wave through their public
 * calls and simulated frames, then checks what the sources, channels and test doubles recorded.
 * The fixture wires a player and a system, and Ready creates the channels and registers the audio
 * objects, so a test can also act before any channel exists. Sources are found by object name:
 * "<id>_Channel" for the channel, then "playOneShot" or "music_<n>" below it. Behaviour that takes
 * time or a frame to settle shows only after engine.Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/audio/audio_player.h"
#include "game/services/audio/audio_system.h"
#include "game/services/audio/interface_sounds.h"
#include "game/services/audio/sound_packs.h"
#include "game/services/audio/wave_audio.h"
#include "game/services/performance/quality_manager.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_pipeline.h"
#include "platform/ui/widgets.h"
#include "platform/system/exceptions.h"

#include <nlohmann/json.hpp>

namespace game::services::audio {
namespace {

using platform::engine::AudioClip;
using platform::engine::FrameDriver;
using platform::engine::GameObject;
using platform::ui::AudioSource;

// Builds an audio object in code, with one clip per given name; those names are what the tests
// later find in the play logs.
std::shared_ptr<AudioObject> Object(std::string channel, bool loop, std::vector<std::string> clips,
                                    PlaySettings playSettings = PlaySettings::All) {
  auto object = std::make_shared<AudioObject>();
  object->AudioChannel = std::move(channel);
  object->Loop = loop;
  object->PlaySettings = playSettings;
  for (auto& clip : clips) object->_audioClips.push_back(std::make_shared<AudioClip>(clip, 2.0f));
  return object;
}

// Members are built in the order declared, so the engine exists before the player object and
// outlives it.
class Audio : public ::testing::Test {
 protected:
  // Also called by hand in Fades, where each row needs a new AudioSystem on the same player.
  void SetUp() override {
    settings->audioGroups = {"Music", "Sound"};
    settings->audioChannelConfigs = {{"Ambient", "Sound"}, {"Sfx", "Sound"}, {"Music", "Music"}};
    system = std::make_shared<AudioSystem>(player, settings);
  }
  // The objects cover the cases the tests need: one-shot, looping, looping with two clips, played
  // by index, and "lost", whose channel is not among the configured ones.
  void Ready() {
    system->Initialise();
    system->AddAudioObjectsRange({{"click", Object("Sfx", false, {"click"})},
                                  {"theme", Object("Music", true, {"theme"})},
                                  {"surf", Object("Ambient", true, {"waves", "gulls"})},
                                  {"pick", Object("Sfx", false, {"a", "b"}, PlaySettings::Index)},
                                  {"lost", Object("Nowhere", false, {"x"})}});
  }
  GameObject* Channel(const std::string& id) const {
    for (const auto& child : playerObject->Children())
      if (child->name() == id + "_Channel") return child.get();
    return nullptr;
  }
  // Passes over children already marked destroyed, so null means that the channel has no live
  // source of that name.
  std::shared_ptr<AudioSource> Source(const std::string& channel, const std::string& name) const {
    if (auto* parent = Channel(channel))
      for (const auto& child : parent->Children())
        if (child->name() == name && !child->IsDestroyed()) return child->GetComponent<AudioSource>();
    return nullptr;
  }
  // Every play any source of the channel logged.
  size_t Plays(const std::string& channel) const {
    // Unlike Source, this counts any child still listed under the channel, destroyed or not.
    size_t plays = 0;
    if (auto* parent = Channel(channel))
      for (const auto& child : parent->Children()) plays += child->GetComponent<AudioSource>()->plays().size();
    return plays;
  }

  FrameDriver engine;
  std::shared_ptr<GameObject> playerObject = GameObject::Create("AudioPlayer");
  std::shared_ptr<AudioPlayer> player = playerObject->AddComponent<AudioPlayer>();
  std::shared_ptr<AudioSettings> settings = std::make_shared<AudioSettings>();
  std::shared_ptr<AudioSystem> system;
};

TEST_F(Audio, ChannelsAreObjectsWithAOneShotSourceEach) {
  Ready();
  for (const char* id : {"Ambient", "Sfx", "Music"}) {
    SCOPED_TRACE(id);
    ASSERT_NE(Source(id, "playOneShot"), nullptr);
  }
  system->Play("click");
  const auto& plays = Source("Sfx", "playOneShot")->plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "click");
  EXPECT_TRUE(plays[0].oneShot);
}

TEST_F(Audio, LoopingObjectsPlayedTwiceRunTwoSourcesAndStopLeavesOneShots) {
  Ready();
  system->Play("theme");
  system->Play("theme");
  ASSERT_NE(Source("Music", "music_0"), nullptr);
  ASSERT_NE(Source("Music", "music_1"), nullptr);
  EXPECT_TRUE(Source("Music", "music_1")->loop());
  system->Play("surf");
  // Each clip of a looping object gets its own source: "waves" takes music_0 and "gulls" music_1.
  EXPECT_EQ(Source("Ambient", "music_1")->clip()->name(), "gulls");

  system->Play("click");
  system->StopChannel("Sfx");
  EXPECT_TRUE(Source("Sfx", "playOneShot")->isPlaying());
  system->StopChannel("Music");
  // The stopped looping source is looked for only after a frame has run; the next play then starts
  // numbering at music_0 again.
  engine.Step();
  EXPECT_EQ(Source("Music", "music_0"), nullptr);
  system->Play("theme");
  EXPECT_NE(Source("Music", "music_0"), nullptr);
}

// Each call names a missing key or channel, or gives no usable index for the two clips of "pick",
// except the fade-in of "click", which accounts for the single play counted on Sfx.
TEST_F(Audio, UnknownKeysChannelsAndClipsPlayNothing) {
  Ready();
  system->Play("missing");
  system->Play("lost");
  system->Play("pick");
  system->Play("pick", AudioParams{5});
  system->FadeIn("missing", 1);
  system->FadeIn("pick", 0.5f);  // an Index object faded in plays with no index
  system->StopChannel("Nowhere");
  system->FadeOut("Nowhere", 1);
  system->FadeIn("click", 0);
  system->MuteAudioChannel("SFX", true);  // channel ids match exactly: "SFX" is no channel
  // At 60 frames a second, 40 frames are about 0.67 s and so outlast the 0.5 s fade-in of "pick".
  engine.Step(40);
  EXPECT_EQ(Plays("Sfx"), 1u);
  EXPECT_FALSE(Source("Sfx", "playOneShot")->mute());
  system->Play("pick", AudioParams{1});
  EXPECT_EQ(Source("Sfx", "playOneShot")->plays().back().clip, "b");
}

// The expected values follow from a linear fade at 60 frames a second: 30 frames are half of a 1 s
// fade, so a fade-in to 0.5 stands at 0.25 and a fade-out from 1 at 0.5. The rows with 61 frames
// run one frame past the end to show that the volume stops at its target.
TEST_F(Audio, Fades) {
  struct Row {
    const char* name;
    float setVolume;
    float timeScale;
    bool fadeIn;
    float fadeTime;
    int frames;
    float expected;
  };
  const std::vector<Row> rows = {
      {"fade-in over 0 s: the set volume at once", 0.6f, 1, true, 0, 0, 0.6f},
      {"fade-in to 0.5 runs the full time", 0.5f, 1, true, 1, 30, 0.25f},
      {"fade-in to 0.5 ends at 0.5", 0.5f, 1, true, 1, 61, 0.5f},
      {"fade-in to 1 ends at 1", 1, 1, true, 1, 61, 1},
      {"time scale 0 stalls a fade-in", 1, 0, true, 1, 120, 0},
      {"fade-out halfway", 1, 1, false, 1, 30, 0.5f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    Ready();
    system->SetVolume("Music", row.setVolume);
    platform::engine::Time::SetTimeScale(row.timeScale);
    engine.Step(1, 1.0f / 60);
    if (row.fadeIn) {
      system->FadeIn("theme", row.fadeTime);
    } else {
      system->Play("theme");
      system->FadeOut("Music", row.fadeTime);
    }
    engine.Step(row.frames, 1.0f / 60);
    // One frame moves a 1 s fade over the full range by 1/60, about 0.017, so the tolerance of
    // 0.02 allows for being one frame early or late.
    EXPECT_NEAR(system->FindChannel("Music")->CurrentVolume(), row.expected, 0.02f);
    if (row.fadeIn) {
      ASSERT_EQ(system->FindChannel("Music")->LoopingSources().size(), 1u);
      EXPECT_NEAR(system->FindChannel("Music")->LoopingSources()[0]->volume(), row.expected, 0.02f);
    }
    // The time scale is global rather than part of the fixture, so it is set back before the next
    // row or test.
    platform::engine::Time::SetTimeScale(1);
  }
}

// With the channel already at 0 there is nothing to fade, so the source is gone after one frame
// instead of after 5 s. The channel keeps volume 0 for later plays until a fade-in raises it
// again.
TEST_F(Audio, AFadeOutAtVolumeZeroStopsAtOnceAndStaysSilent) {
  Ready();
  system->Play("theme");
  system->FindChannel("Music")->SetCurrentVolume(0);
  system->FadeOut("Music", 5);
  engine.Step();
  EXPECT_EQ(Source("Music", "music_0"), nullptr);
  system->Play("theme");
  EXPECT_EQ(Source("Music", "music_0")->volume(), 0);
  system->FadeIn("theme", 0);
  EXPECT_EQ(system->FindChannel("Music")->CurrentVolume(), 1);
}

TEST_F(Audio, VolumesAndMutes) {
  // The group's mute has to be remembered and applied to channels created later by Ready.
  system->MuteAudioGroup("Music", true);  // before the channels exist
  Ready();
  EXPECT_TRUE(Source("Music", "playOneShot")->mute());
  EXPECT_TRUE(system->GetMuteForGroup("Music"));
  EXPECT_FALSE(system->GetMuteForGroup("Sound"));

  system->MuteAudioChannel("Sfx", true);
  // Unmuting the group also clears the mute set on its channel Sfx just before, so the click is
  // audible.
  system->MuteAudioGroup("Sound", false);
  system->Play("click");
  EXPECT_TRUE(Source("Sfx", "playOneShot")->audible());

  auto music = system->FindChannel("Music");
  system->SetVolume("Music", 0.4f);
  EXPECT_FLOAT_EQ(music->CurrentVolume(), 0.4f);
  // The set volume is a ceiling for the current one: asking for 0.9 under a set volume of 0.4
  // leaves 0.4.
  music->SetCurrentVolume(0.9f);
  EXPECT_FLOAT_EQ(music->CurrentVolume(), 0.4f);
  system->Play("theme");
  EXPECT_FLOAT_EQ(Source("Music", "music_0")->volume(), 0.4f);
  // A source created after the group was muted starts muted as well.
  EXPECT_TRUE(Source("Music", "music_0")->mute());
}

TEST_F(Audio, InterfaceSounds) {
  Ready();
  auto toggleObject = GameObject::Create("Toggle");
  auto toggle = toggleObject->AddComponent<platform::ui::Toggle>();
  auto toggleAudio = toggleObject->AddComponent<ToggleAudio>();
  toggleAudio->_audioId = "click";
  toggleAudio->Construct(system);
  auto buttonObject = GameObject::Create("Button");
  auto button = buttonObject->AddComponent<platform::ui::Button>();
  auto buttonAudio = buttonObject->AddComponent<ButtonAudio>();
  buttonAudio->_audioId = "click";
  buttonAudio->Construct(system);
  // The listeners are attached in Start, so a frame must run before the toggle and the button are
  // used.
  engine.Step();
  toggle->SetIsOn(true);
  EXPECT_EQ(Plays("Sfx"), 1u);
  toggle->SetIsOn(false);
  EXPECT_EQ(Plays("Sfx"), 1u);
  button->Click();
  EXPECT_EQ(Plays("Sfx"), 2u);
}

TEST_F(Audio, SoundPacks) {
  auto collection = SoundPacksCollection::FromDesignerValues(
      "Packs", nlohmann::json::parse(R"({"Sounds": [{"SoundName": "reel", "Clips": ["Audio/reel1", "Audio/reel2"]},
                                                    {"SoundName": "empty", "Clips": []}]})"));
  collection->Init();
  EXPECT_EQ(collection->GetClipAtIndex("reel", 1), "Audio/reel2");
  // The draw is random, so either clip of the pack is accepted.
  const auto drawn = collection->GetRandomClip("reel");
  EXPECT_TRUE(drawn == "Audio/reel1" || drawn == "Audio/reel2");
  EXPECT_THROW(collection->GetRandomClip("empty"), platform::IndexOutOfRangeException);
  EXPECT_THROW(collection->GetClipAtIndex("reel", 2), platform::IndexOutOfRangeException);
  EXPECT_THROW(collection->GetRandomClip("SFX"), platform::KeyNotFoundException);

  // Both entries lack "Clips", which parsing accepts; the repeated name is found only when Init
  // builds the index.
  auto twice = SoundPacksCollection::FromDesignerValues(
      "Packs", nlohmann::json::parse(R"({"Sounds": [{"SoundName": "reel"}, {"SoundName": "reel"}]})"));
  EXPECT_THROW(twice->Init(), platform::ArgumentException);
}

// Stands in for the ambient service and counts the big waves asked of it.
class Ambience final : public IAmbientAudio {
 public:
  void PlayBigWave() override { ++bigWaves; }
  std::string CurrentLocation() const override { return "Lake_ambient"; }
  int bigWaves = 0;
};

// Supplies the scene event that Construct asks for; no test here raises it.
class SceneController final : public performance::ISceneDestroyNotifier {
 public:
  platform::Event<>& OnSceneDestroy() override { return destroyed; }
  platform::Event<> destroyed;
};

class Quality final : public performance::IQualityManager {
 public:
  platform::Event<int32_t>& OnQualityChanged() override { return changed; }
  int32_t QualityLevel() const override { return level; }
  void SetQualityLevel(performance::GraphicsSettings) override {}
  // The level is stored before the event is raised, so a handler that reads QualityLevel sees the
  // new value.
  void Set(int32_t value) { level = value, changed(value); }
  platform::Event<int32_t> changed;
  int32_t level = 2;
};

// The offset here is sin(pi * t), with a period of 2 s. Counted from t = 0 it rises through 0.5 at
// about 0.17 s and through 0.9 at about 0.36 s, so the first 60 frames give one sound and one boat
// trigger. The next 120 frames reach t = 3 s and pass the rise at about 2.17 s, which makes two
// sounds.
TEST_F(Audio, TheWaveSoundsOnUpwardCrossingsAtTheHighestLevelOnly) {
  auto water = GameObject::Create("Water");
  auto renderer = water->AddComponent<platform::ui::MeshRenderer>();
  auto material = std::make_shared<platform::engine::Material>("Water");
  material->SetFloat("MainWaveSpeed", 3.14159265f);  // one period in 2 s
  material->SetFloat("WaveAmplitude", 1);
  material->SetVector("StartOffset", {0, 1, 0, 0});
  material->SetFloat("gameTime", -1);
  renderer->materials = {material};
  auto boat = GameObject::Create("Boat")->AddComponent<platform::ui::Animator>();
  auto wave = water->AddComponent<WaveAudio>();
  wave->_renderer = renderer;
  wave->_animator = boat;
  wave->_speedThreshold = 0.5f;
  wave->_boatAnimThreshold = 0.9f;
  auto ambience = std::make_shared<Ambience>();
  auto quality = std::make_shared<Quality>();
  auto scene = std::make_shared<SceneController>();
  wave->ConstructAmbience(ambience);
  wave->Construct(quality, scene);
  engine.Step(60);  // above both thresholds for many frames of the first second
  EXPECT_EQ(ambience->bigWaves, 1);
  EXPECT_EQ(boat->TriggerHistory(), std::vector<std::string>{"Start"});
  engine.Step(120);
  EXPECT_EQ(ambience->bigWaves, 2);

  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    quality->Set(level);
    const float clock = material->GetFloat("gameTime");
    // 120 frames are a whole period, so a wave still running would have crossed the threshold and
    // moved the clock.
    engine.Step(120);
    EXPECT_EQ(material->GetFloat("gameTime"), clock);
    EXPECT_EQ(ambience->bigWaves, 2);
  }
}

}  // namespace
}  // namespace game::services::audio
