/*
 * Keeps a mesh's sub-mesh ranges in step with its geometry when several meshes are joined into
 * one.
 */
#include "platform/engine/asset_types.h"

namespace platform::engine {

std::vector<SubMeshDescriptor> Mesh::subMeshes() const {
  // Without stored descriptors, one is computed from the current sizes, so it follows later
  // changes to the geometry.
  if (!subMeshes_.empty()) return subMeshes_;
  return {SubMeshDescriptor{0, static_cast<int>(triangles.size()), 0, static_cast<int>(vertices.size())}};
}

void Mesh::SetSubMeshes(std::vector<SubMeshDescriptor> descriptors) { subMeshes_ = std::move(descriptors); }

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices) {
  vertices.clear();
  triangles.clear();
  std::vector<SubMeshDescriptor> parts;
  for (const auto& entry : combine) {
    if (!entry.mesh) continue;
    const int firstVertex = static_cast<int>(vertices.size());
    const int indexStart = static_cast<int>(triangles.size());
    for (const auto& vertex : entry.mesh->vertices)
      vertices.push_back(useMatrices ? entry.transform.MultiplyPoint3x4(vertex) : vertex);
    // Indices are shifted past the vertices already added: after a mesh of 4 vertices, the next
    // mesh's index 2 becomes 6.
    for (const int index : entry.mesh->triangles) triangles.push_back(index + firstVertex);
    parts.push_back({indexStart, static_cast<int>(triangles.size()) - indexStart, firstVertex,
                     static_cast<int>(vertices.size()) - firstVertex});
  }
  // Merging replaces the parts with one range over everything, even when no mesh was added.
  if (mergeSubMeshes) parts = {SubMeshDescriptor{0, static_cast<int>(triangles.size()), 0, static_cast<int>(vertices.size())}};
  subMeshCount_ = static_cast<int>(parts.size());
  subMeshes_ = std::move(parts);
}

}  // namespace platform::engine
