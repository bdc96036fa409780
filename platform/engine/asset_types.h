#pragma once
// Asset objects the catalogue hands out besides templates.
#include <cstdint>
#include <map>
#include <memory>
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
  // The picture it is cut from; none for a sprite made without one.
  std::shared_ptr<class Texture> texture;
  // Its corners' coordinates in that picture, 0 to 1: all of it unless the
  // sprite is cut from an atlas.
  std::vector<Vector2> uv{{0, 1}, {1, 1}, {0, 0}, {1, 0}};

 private:
  Vector2 size_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
};

// Anything a material can draw from, known by its size in pixels.
class Texture : public Object {
 public:
  Texture(std::string name, int width, int height) : Object(std::move(name)), width_(width), height_(height) {}
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
};

// A decoded picture.
class Texture2D final : public Texture {
 public:
  using Texture::Texture;
};

enum class GraphicsFormat { R8G8B8A8_UNorm, R8G8B8A8_SRGB, R16G16B16A16_SFloat };

// A picture a camera renders into; Create stands for allocating it on the
// device, Release for freeing it.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, int depth, GraphicsFormat format)
      : Texture("RenderTexture", width, height), depth_(depth), format_(format) {}
  int depth() const { return depth_; }
  GraphicsFormat graphicsFormat() const { return format_; }
  bool Create() { return created_ = true; }
  void Release() { created_ = false; }
  bool IsCreated() const { return created_; }

 private:
  int depth_;
  GraphicsFormat format_;
  bool created_ = false;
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
  // The texture its shader samples by default.
  std::shared_ptr<Texture> mainTexture;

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
//
// Its geometry is a vertex list and an index list of triangles, split into
// sub-meshes, each drawn with a material of its own: a sub-mesh names its
// range of indices and of vertices.
struct SubMeshDescriptor {
  int indexStart = 0;
  int indexCount = 0;
  int firstVertex = 0;
  int vertexCount = 0;
  bool operator==(const SubMeshDescriptor&) const = default;
};

class Mesh;
// One mesh of a combine and where it goes.
struct CombineInstance {
  std::shared_ptr<const Mesh> mesh;
  Matrix4x4 transform = Matrix4x4::identity();
};

class Mesh final : public Object {
 public:
  explicit Mesh(std::string name = "Mesh", int subMeshCount = 1) : Object(std::move(name)), subMeshCount_(subMeshCount) {}
  int subMeshCount() const { return subMeshes_.empty() ? subMeshCount_ : static_cast<int>(subMeshes_.size()); }

  std::vector<Vector3> vertices;
  // Three per triangle, into `vertices`.
  std::vector<int> triangles;
  std::vector<uint8_t> bonesPerVertex;
  std::vector<BoneWeight1> allBoneWeights;
  std::vector<Matrix4x4> bindposes;

  // One per sub-mesh; a mesh whose sub-meshes were never set has one
  // covering everything.
  std::vector<SubMeshDescriptor> subMeshes() const;
  void SetSubMeshes(std::vector<SubMeshDescriptor> descriptors);
  // The meshes' vertices, each moved by its matrix when `useMatrices`, and
  // their triangles one after another; without merging, each mesh keeps a
  // sub-mesh of its own, in order.
  void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true, bool useMatrices = true);

 private:
  int subMeshCount_;
  std::vector<SubMeshDescriptor> subMeshes_;
};

}  // namespace platform::engine
