#pragma once
// Asset objects the catalogue hands out besides templates.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/value_types.h"

namespace platform::engine {

// Text or bytes of a file.
class TextAsset final : public Object {
 public:
  TextAsset(std::string name, std::vector<uint8_t> bytes) : Object(std::move(name)), bytes_(std::move(bytes)) {}
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::string text() const { return {bytes_.begin(), bytes_.end()}; }

 private:
  std::vector<uint8_t> bytes_;
};

// A picture without pixels: its name and size in pixels.
class Sprite final : public Object {
 public:
  Sprite(std::string name, Vector2 size) : Object(std::move(name)), size_(size) {}
  Sprite(std::string name, Vector2 size, Vector2 pivot, float pixelsPerUnit)
      : Object(std::move(name)), size_(size), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}
  Vector2 size() const { return size_; }
  // Normalised within the sprite.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  Vector2 size_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
};

// A decoded picture, known by its size in pixels.
class Texture2D final : public Object {
 public:
  Texture2D(std::string name, int width, int height) : Object(std::move(name)), width_(width), height_(height) {}
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
};

// A sound without samples: its name and length in seconds.
class AudioClip final : public Object {
 public:
  AudioClip(std::string name, float length) : Object(std::move(name)), length_(length) {}
  float length() const { return length_; }

 private:
  float length_;
};

// A material's named values, as shaders would read them; the shader itself
// is not modelled beyond its pass count.
class Material final : public Object {
 public:
  explicit Material(std::string name, int passCount = 1) : Object(std::move(name)), passCount_(passCount) {}
  Material(const Material& other) = default;
  int passCount() const { return passCount_; }
  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  // 0 for a value never set.
  float GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
  }
  void SetVector(const std::string& property, Vector4 value) { vectors_[property] = value; }
  Vector4 GetVector(const std::string& property) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? Vector4{} : it->second;
  }
  bool HasProperty(const std::string& property) const { return floats_.contains(property) || vectors_.contains(property); }

 private:
  int passCount_;
  std::map<std::string, float> floats_;
  std::map<std::string, Vector4> vectors_;
};

// One bone's share of a vertex.
struct BoneWeight1 {
  float weight = 0;
  int boneIndex = 0;
};

// A mesh, known by how many sub-meshes it has, with the skinning data a
// skinned mesh carries: vertices, per-vertex weight counts and the weights
// in vertex order, and one bind pose per bone.
class Mesh final : public Object {
 public:
  Mesh(std::string name, int subMeshCount) : Object(std::move(name)), subMeshCount_(subMeshCount) {}
  int subMeshCount() const { return subMeshCount_; }

  std::vector<Vector3> vertices;
  std::vector<uint8_t> bonesPerVertex;
  std::vector<BoneWeight1> allBoneWeights;
  std::vector<Matrix4x4> bindposes;

 private:
  int subMeshCount_;
};

}  // namespace platform::engine
