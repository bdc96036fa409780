#pragma once
// The project's object tags and named layers. Tags are kept beside the
// objects rather than in them: only a few objects carry one, and lookups by
// tag are rare.
#include <memory>
#include <string>
#include <vector>

namespace platform::engine {

class GameObject;

class Tags {
 public:
  static constexpr const char* Untagged = "Untagged";

  static void SetTag(GameObject& object, std::string tag);
  // "Untagged" for an object never tagged.
  static std::string GetTag(const GameObject& object);
  // Active scene objects with the tag, in the order they were tagged.
  static std::vector<std::shared_ptr<GameObject>> FindGameObjectsWithTag(const std::string& tag);
};

class LayerMask {
 public:
  static constexpr int LayerCount = 32;
  // Names a layer slot (0 to 31); the built-in ones are "Default" (0),
  // "TransparentFX" (1), "Ignore Raycast" (2), "Water" (4) and "UI" (5).
  static void SetLayerName(int layer, std::string name);
  // The layer's index, or -1 for a name no slot has.
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  // The bits of the named layers; unknown names add nothing.
  static int GetMask(const std::vector<std::string>& names);
};

}  // namespace platform::engine
