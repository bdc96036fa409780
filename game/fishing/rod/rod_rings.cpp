/*
 * Computes the world position of each rod ring and feeds the line along the rod. At start the ring
 * arrays are sized, the mesh bones are matched to transforms, and the weights of the stored vertex
 * indexes are read; each late update then skins those vertices again. Setup is the other way in:
 * it searches for the nearest vertices and stores their indexes for later starts. Bones have to be
 * matched before any vertex is skinned, and the ring arrays share one index.
 */
#include "game/fishing/rod/rod_rings.h"

#include <functional>
#include <limits>

#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/render_pipeline.h"
#include "platform/ui/widgets.h"

namespace game::fishing {

using platform::engine::BoneWeight1;
using platform::engine::Matrix4x4;
using platform::engine::Transform;

Vector3 RodRingsConnector::LastRingPosition() const {
  // Without rings the tip is the zero vector, not an error.
  return CalculatedRingsPositions.empty() ? Vector3{} : CalculatedRingsPositions.back();
}

void RodRingsConnector::SetLastRingPosition(Vector3 position) {
  // Lasts until the next Regenerate, which computes every ring again, and does not update the line
  // renderer.
  if (!CalculatedRingsPositions.empty()) CalculatedRingsPositions.back() = position;
}

// Redirects the pointers taken over from the source object. The matched bones are not remapped
// here; FindBones looks them up afresh from bonesRoot.
void RodRingsConnector::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(lineRenderer);
  map.Remap(rodMesh);
  map.Remap(bonesRoot);
  for (auto& ring : ringsPositions) map.Remap(ring.ObjectInWorld);
}

void RodRingsConnector::RuntimeStart() {
  InitRingData();
  FindBones();
  ReadBoneWeights();
}

// Sizes the per-ring arrays to ringsPositions and clears them, so run it again whenever the number
// of rings changes; Regenerate indexes them all by _ringsAmount without further checks.
void RodRingsConnector::InitRingData() {
  _ringsAmount = static_cast<int>(ringsPositions.size());
  _ringCenters.assign(ringsPositions.size(), {});
  if (lineRenderer) lineRenderer->SetPositionCount(_ringsAmount);
  CalculatedRingsPositions.assign(ringsPositions.size(), {});
}

void RodRingsConnector::FindBones() {
  _bones.clear();
  _bindPoses.clear();
  if (rodMesh) {
    if (rodMesh->sharedMesh) _bindPoses = rodMesh->sharedMesh->bindposes;
    for (const auto* bone : rodMesh->bones) {
      Transform* match = nullptr;
      if (bone && bonesRoot) {
        // The root first, then its children depth-first; the first match wins.
        std::function<Transform*(Transform&)> find = [&](Transform& at) -> Transform* {
          if (at.gameObject().name() == bone->gameObject().name()) return &at;
          for (int i = 0; i < at.childCount(); ++i)
            if (auto* found = find(at.GetChild(i))) return found;
          return nullptr;
        };
        match = find(*bonesRoot);
      }
      // A bone without a match is stored as null rather than skipped, because weights and bind
      // poses refer to bones by their place in this list.
      _bones.push_back(match);
    }
  }
  _tempBoneMatrices.assign(_bones.size(), Matrix4x4::zero());
}

// Callers must have checked that rodMesh and its sharedMesh exist. A bad vertex id or a truncated
// weight table is logged and gives an empty list.
std::vector<BoneWeight1> RodRingsConnector::WeightsOf(int vertexId) const {
  const auto& mesh = *rodMesh->sharedMesh;
  if (vertexId < 0 || static_cast<size_t>(vertexId) >= mesh.bonesPerVertex.size() ||
      static_cast<size_t>(vertexId) >= mesh.vertices.size()) {
    platform::engine::EngineLog::LogError(platform::FormatText("Weights not found for vertex {0}", vertexId));
    return {};
  }
  size_t first = 0;
  // Weights of all vertices are packed end to end, so a vertex starts at the sum of the counts
  // before it. With counts 2, 1, 3 vertex 2 starts at 3 and owns entries 3 to 5.
  for (int v = 0; v < vertexId; ++v) first += mesh.bonesPerVertex[static_cast<size_t>(v)];
  const size_t count = mesh.bonesPerVertex[static_cast<size_t>(vertexId)];
  if (first + count > mesh.allBoneWeights.size()) {
    platform::engine::EngineLog::LogError(platform::FormatText("Weights not found for vertex {0}", vertexId));
    return {};
  }
  return {mesh.allBoneWeights.begin() + static_cast<std::ptrdiff_t>(first),
          mesh.allBoneWeights.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

void RodRingsConnector::ReadBoneWeights() {
  if (!rodMesh || !rodMesh->sharedMesh) return;
  const auto& vertices = rodMesh->sharedMesh->vertices;
  // Rings beyond the end of centersIndexes keep their empty data and have no weights to skin with.
  for (int i = 0; i < _ringsAmount && static_cast<size_t>(i) < centersIndexes.size(); ++i) {
    auto& center = _ringCenters[static_cast<size_t>(i)];
    center.VertextId = centersIndexes[static_cast<size_t>(i)];
    const bool inMesh = center.VertextId >= 0 && static_cast<size_t>(center.VertextId) < vertices.size();
    center.VertexPosition = inMesh ? vertices[static_cast<size_t>(center.VertextId)] : Vector3{};
    center.BoneWeights = WeightsOf(center.VertextId);
  }
}

Vector3 RodRingsConnector::GetTransformedVertexPos(const RingCenterData& center) {
  Matrix4x4 skin = Matrix4x4::zero();
  for (size_t k = 0; k < center.BoneWeights.size(); ++k) {
    const auto& weight = center.BoneWeights[k];
    const auto index = static_cast<size_t>(weight.boneIndex);
    // Skipped weights are not shared out among the others, so the blend then adds up to less than
    // 1.
    if (weight.boneIndex < 0 || index >= _bones.size() || !_bones[index] || index >= _bindPoses.size()) continue;
    // The order matters: the bind pose takes the vertex from mesh space into the bone's space, and
    // the bone's matrix then takes it to the world.
    const Matrix4x4 bone = _bones[index]->localToWorldMatrix() * _bindPoses[index];
    if (index < _tempBoneMatrices.size()) _tempBoneMatrices[index] = bone;
    // Adds up the weighted matrices first, so the vertex is transformed once. Weights 0.75 and
    // 0.25 on bones that shift y by 0 and 4 move it by 1.
    for (size_t e = 0; e < 16; ++e) skin.m[e] += weight.weight * bone.m[e];
  }
  return skin.MultiplyPoint3x4(center.VertexPosition);
}

void RodRingsConnector::Regenerate() {
  for (int i = 0; i < _ringsAmount; ++i) {
    const auto& ring = ringsPositions[static_cast<size_t>(i)];
    Vector3 position{};
    if (ring.UseRawPosition) {
      // A raw ring whose object is missing stays at the zero vector.
      if (ring.ObjectInWorld) position = ring.ObjectInWorld->position();
    } else {
      position = GetTransformedVertexPos(_ringCenters[static_cast<size_t>(i)]);
    }
    CalculatedRingsPositions[static_cast<size_t>(i)] = position;
  }
  if (lineRenderer) {
    lineRenderer->SetPositionCount(_ringsAmount);
    lineRenderer->SetPositions(CalculatedRingsPositions.data(), _ringsAmount);
  }
}

// Needs InitRingData and FindBones first: it writes into _ringCenters and measures skinned world
// positions, so the result depends on the rod's pose at that moment. WeightsOf sums from the first
// vertex on each call, which makes the search costly on large meshes.
void RodRingsConnector::FindNearestIndexes() {
  if (!rodMesh || !rodMesh->sharedMesh) return;
  const auto& vertices = rodMesh->sharedMesh->vertices;
  centersIndexes.assign(ringsPositions.size(), 0);
  for (size_t i = 0; i < ringsPositions.size(); ++i) {
    // Such a ring keeps index 0 from the assign above.
    if (!ringsPositions[i].ObjectInWorld) continue;
    const Vector3 target = ringsPositions[i].ObjectInWorld->position();
    float best = std::numeric_limits<float>::infinity();
    for (size_t j = 0; j < vertices.size(); ++j) {
      RingCenterData candidate{vertices[j], static_cast<int>(j), WeightsOf(static_cast<int>(j))};
      const float distance = Vector3::Distance(GetTransformedVertexPos(candidate), target);
      // Strictly less, so the lowest index wins when vertices are equally near.
      if (distance < best) {
        best = distance;
        _ringCenters[i] = candidate;
        centersIndexes[i] = static_cast<int>(j);
      }
    }
  }
}

void RodRingsConnector::Setup() {
  InitRingData();
  FindBones();
  FindNearestIndexes();
  platform::engine::EngineLog::Log("Setup completed");
}

void RodRingsConnector::InitRingCentersIfNeeded() {
  // A connector with no rings still has an empty list after Setup, so each call runs Setup again.
  if (_ringCenters.empty()) Setup();
}

void CalculatedRingPositionToObjectSetter::LateUpdate() {
  // Takes the stored position, including one set through SetLastRingPosition, and leaves the
  // object where it is without a connector.
  if (connector) transform().SetPosition(connector->LastRingPosition());
}

}  // namespace game::fishing
