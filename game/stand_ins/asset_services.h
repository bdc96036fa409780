#pragma once
// Stand-ins for the assets, audio, scene loading and rendering quality
// subsystem, which replaces them with its repositories, providers, factories
// and quality services. The providers that start-up preloads are the
// recording forms; the rest only exist to be bound.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"

namespace game::stand_ins {

class LowercaseSpriteAtlasRepositoryLoader final {};
class AtlasSpriteProvider final {};
class LayoutDefinitionsPackRepositoryLoader final {};
class DirectGameRodPrefabRepositoryLoader final {};
class GameRodPrefabProvider final {};
class RodSpriteProvider final {};
class QualityManager final {};
class PerformanceMonitor final {};
class PerformanceManagerHud final : public platform::engine::Component {};
class DirectMaterialRepositoryLoader final {};
class DirectMaterialProvider final {};

// Audio and the lazily loaded sound packs.
class AudioSystemsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {
    auto& container = Container();
    BindRecording<IAudioSystem, RecordingAudioSystem>(container);
    BindRecording<AudioObjectProvider, RecordingAudioObjectProvider>(container);
    BindRecording<LazySoundPackProvider, RecordingSoundPack>(container, "LazySoundPackProvider");
  }
};

// Editor-set assets.
class PerformanceMonitorSettings final {};
class RenderPipelineAssetGroup final {};
class RendererData final {};

}  // namespace game::stand_ins
