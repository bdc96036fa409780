#pragma once
// The root of engine objects (scene objects, components, assets): a name, an
// instance id that is never reused, and the destroyed state. A destroyed
// object stays valid memory for whoever still holds it; it only reports
// IsDestroyed(), which is what "compares to null" means for engine objects.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform::engine {

namespace detail {
class World;
}

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  int64_t GetInstanceID() const { return instanceId_; }
  bool IsDestroyed() const { return destroyed_; }

  // Null or destroyed.
  static bool IsNull(const Object* object) { return object == nullptr || object->destroyed_; }

  // Scene objects and components go at the end of the current frame (at once
  // without a frame loop running); anything else is marked destroyed now.
  static void Destroy(Object* object);
  static void Destroy(const std::shared_ptr<Object>& object) { Destroy(object.get()); }
  static void DestroyImmediate(Object* object);

 protected:
  explicit Object(std::string name = {});
  // A copy is a new object: same name, new id, alive.
  Object(const Object& other);

  void MarkDestroyed() { destroyed_ = true; }

 private:
  friend class GameObject;
  friend class Component;
  friend class detail::World;
  std::string name_;
  int64_t instanceId_;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
};

template <class T>
std::shared_ptr<T> SharedOf(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}

// Originals of a copied hierarchy and their copies, for remapping references
// that point inside the copied template.
class CloneMap {
 public:
  void Add(const Object* original, std::shared_ptr<Object> copy) { map_[original] = std::move(copy); }

  // Replaces `ref` by its copy when it points inside the original; other
  // references stay as they are.
  template <class T>
  void Remap(std::shared_ptr<T>& ref) const {
    if (!ref) return;
    auto it = map_.find(static_cast<const Object*>(ref.get()));
    if (it != map_.end()) ref = std::static_pointer_cast<T>(it->second);
  }
  template <class T>
  void Remap(T*& ref) const {
    if (!ref) return;
    auto it = map_.find(static_cast<const Object*>(ref));
    if (it != map_.end()) ref = static_cast<T*>(it->second.get());
  }
  // For a reference held by an interface: the copy of the object behind it,
  // when that object was copied.
  template <class TFace>
  void RemapFace(std::shared_ptr<TFace>& face) const {
    const auto* object = dynamic_cast<const Object*>(face.get());
    if (!object) return;
    auto it = map_.find(object);
    if (it == map_.end()) return;
    if (auto copy = std::dynamic_pointer_cast<TFace>(it->second)) face = std::move(copy);
  }
  template <class T>
  std::shared_ptr<T> Find(const T* original) const {
    auto it = map_.find(static_cast<const Object*>(original));
    return it == map_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }

 private:
  std::unordered_map<const Object*, std::shared_ptr<Object>> map_;
};

}  // namespace platform::engine
