#pragma once
// Sound packs: named lists of catalogue clip addresses, loaded lazily from
// one collection asset per pack, from which a caller draws an address at
// random or by index. The operations need a completed Init.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/asset_reference.h"
#include "platform/async/task.h"
#include "platform/engine/object.h"

namespace game::services::audio {

class ISoundPackCollection {
 public:
  virtual ~ISoundPackCollection() = default;
  // The catalogue key of a clip, as text.
  virtual std::string GetRandomClip(const std::string& soundName) = 0;
  virtual std::string GetClipAtIndex(const std::string& soundName, int32_t index) = 0;
};

class AddressableSoundPackModel {
 public:
  std::string SoundName;
  std::vector<platform::assets::AssetReference> Clips;

  // IndexOutOfRangeException for an index outside the clips, also for any
  // draw from a pack without clips.
  std::string GetRandomClip() const;
  std::string GetClipAtIndex(int32_t index) const;
};

class SoundPacksCollection final : public platform::engine::Object, public ISoundPackCollection {
 public:
  static constexpr const char* AssetClass = "SoundPacksCollection";
  explicit SoundPacksCollection(std::string name = "SoundPacksCollection") : Object(std::move(name)) {}

  std::vector<AddressableSoundPackModel> Sounds;
  std::map<std::string, const AddressableSoundPackModel*> PacksDictionary;

  // { "Sounds": [ { "SoundName", "Clips": [ "<address>", .. ] } ] }.
  static std::shared_ptr<SoundPacksCollection> FromDesignerValues(const std::string& name, const nlohmann::json& values);

  // Indexes the packs by name; ArgumentException for a name given twice.
  void Init();
  // KeyNotFoundException for a name no pack has.
  std::string GetRandomClip(const std::string& soundName) override;
  std::string GetClipAtIndex(const std::string& soundName, int32_t index) override;

 private:
  const AddressableSoundPackModel& Find(const std::string& soundName) const;
};

class LazySoundPackProvider : public ISoundPackCollection {
 public:
  // `packName`: the collection asset's catalogue address.
  explicit LazySoundPackProvider(std::string packName) : _packName(std::move(packName)) {}

  // Loads and indexes the collection; fails with the load's error.
  virtual platform::async::Task<> Init();
  // InvalidOperationException before Init has completed.
  std::string GetRandomClip(const std::string& soundName) override;
  std::string GetClipAtIndex(const std::string& soundName, int32_t index) override;

 private:
  SoundPacksCollection& Collection() const;

  std::string _packName;
  std::shared_ptr<SoundPacksCollection> _soundPacksCollection;
};

}  // namespace game::services::audio
