/*
 * Turns designer JSON into named packs of clip addresses and answers draws from them by sound
 * name. A draw goes from the provider to its loaded collection, through the name index to one
 * pack, and ends in that pack's bounds check. The index holds pointers into Sounds, so Init has to
 * follow the filling of Sounds, and must run again after a change that moves or removes its
 * elements.
 */
#include "game/services/audio/sound_packs.h"

#include <nlohmann/json.hpp>

#include "platform/engine/engine_random.h"
#include "platform/system/exceptions.h"

namespace game::services::audio {

std::string AddressableSoundPackModel::GetClipAtIndex(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= Clips.size())
    throw platform::IndexOutOfRangeException("Clip index " + std::to_string(index) + " is outside the " +
                                             std::to_string(Clips.size()) + " clips of '" + SoundName + "'.");
  return Clips[static_cast<size_t>(index)].RuntimeKey();
}

std::string AddressableSoundPackModel::GetRandomClip() const {
  // An empty pack is sent through index 0, so it fails with the bounds check's exception and
  // message instead of asking for a random number from an empty range.
  if (Clips.empty()) return GetClipAtIndex(0);
  // The upper argument is the clip count itself: two clips ask for Range(0, 2), and only 0 and 1
  // pass the bounds check.
  return GetClipAtIndex(platform::engine::Random::Range(0, static_cast<int32_t>(Clips.size())));
}

std::shared_ptr<SoundPacksCollection> SoundPacksCollection::FromDesignerValues(const std::string& name,
                                                                              const nlohmann::json& values) {
  auto collection = std::make_shared<SoundPacksCollection>(name);
  try {
    // A missing "Sounds" gives an empty collection and a missing "Clips" an empty pack, but a
    // missing "SoundName" throws and ends as FormatException.
    for (const auto& sound : values.value("Sounds", nlohmann::json::array())) {
      AddressableSoundPackModel model;
      model.SoundName = sound.at("SoundName").get<std::string>();
      for (const auto& clip : sound.value("Clips", std::vector<std::string>{})) model.Clips.emplace_back(clip);
      collection->Sounds.push_back(std::move(model));
    }
  } catch (const nlohmann::json::exception& e) {
    throw platform::FormatException("Sound packs '" + name + "' are malformed: " + e.what());
  }
  return collection;
}

void SoundPacksCollection::Init() {
  // Built aside and moved in at the end, so a duplicate name leaves the previous index untouched.
  std::map<std::string, const AddressableSoundPackModel*> packs;
  for (const auto& model : Sounds)
    if (!packs.emplace(model.SoundName, &model).second)
      throw platform::ArgumentException("An item with the same key has already been added. Key: " + model.SoundName);
  PacksDictionary = std::move(packs);
}

const AddressableSoundPackModel& SoundPacksCollection::Find(const std::string& soundName) const {
  auto it = PacksDictionary.find(soundName);
  if (it == PacksDictionary.end())
    throw platform::KeyNotFoundException("The given key '" + soundName + "' was not present in the dictionary.");
  return *it->second;
}

std::string SoundPacksCollection::GetRandomClip(const std::string& soundName) { return Find(soundName).GetRandomClip(); }

std::string SoundPacksCollection::GetClipAtIndex(const std::string& soundName, int32_t index) {
  return Find(soundName).GetClipAtIndex(index);
}

platform::async::Task<> LazySoundPackProvider::Init() {
  auto handle = platform::assets::Addressables::LoadAssetAsync<SoundPacksCollection>(_packName);
  co_await handle.Task();
  // The load's error is rethrown before the result is read, so a failed load leaves the held
  // collection as it was.
  if (auto error = handle.OperationException()) std::rethrow_exception(error);
  _soundPacksCollection = handle.Result();
  _soundPacksCollection->Init();
}

SoundPacksCollection& LazySoundPackProvider::Collection() const {
  if (!_soundPacksCollection) throw platform::InvalidOperationException("The sound pack '" + _packName + "' is not loaded.");
  return *_soundPacksCollection;
}

std::string LazySoundPackProvider::GetRandomClip(const std::string& soundName) {
  return Collection().GetRandomClip(soundName);
}

std::string LazySoundPackProvider::GetClipAtIndex(const std::string& soundName, int32_t index) {
  return Collection().GetClipAtIndex(soundName, index);
}

}  // namespace game::services::audio
