#pragma once
// Where the rod's rings are as the rod bends: one chosen vertex of the rod
// mesh per ring, skinned on the CPU every frame, or the ring object's own
// position; the line along the rod is drawn through them and the last ring
// is the rod tip.
#include <memory>
#include <vector>

#include "game/fishing/rod/game_rod_interfaces.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
class LineRenderer;
class SkinnedMeshRenderer;
}  // namespace platform::ui

namespace game::fishing {

struct RingPositionInfo {
  platform::engine::Transform* ObjectInWorld = nullptr;
  bool UseRawPosition = false;
};

struct RingCenterData {
  Vector3 VertexPosition{};
  int VertextId = 0;
  std::vector<platform::engine::BoneWeight1> BoneWeights;
};

class RodRingsConnector final : public platform::engine::Component, public IGameRodRings {
 public:
  Vector3 LastRingPosition() const override;
  void SetLastRingPosition(Vector3 position) override;
  void RuntimeStart();
  void Regenerate();
  // Editor preparation: the nearest vertex of every ring.
  void Setup();
  void InitRingCentersIfNeeded();
  // Linear blend skinning of one ring's vertex; a weight on a missing bone
  // adds nothing.
  Vector3 GetTransformedVertexPos(const RingCenterData& center);

  std::vector<Vector3> CalculatedRingsPositions;
  std::vector<RingPositionInfo> ringsPositions;
  std::shared_ptr<platform::ui::LineRenderer> lineRenderer;
  std::shared_ptr<platform::ui::SkinnedMeshRenderer> rodMesh;
  platform::engine::Transform* bonesRoot = nullptr;
  std::vector<int> centersIndexes;

  void OnCloned(const platform::engine::CloneMap& map) override;

 protected:
  void Awake() override { RuntimeStart(); }
  void LateUpdate() override { Regenerate(); }

 private:
  void InitRingData();
  void FindBones();
  void ReadBoneWeights();
  std::vector<platform::engine::BoneWeight1> WeightsOf(int vertexId) const;
  void FindNearestIndexes();

  std::vector<RingCenterData> _ringCenters;
  std::vector<platform::engine::Transform*> _bones;
  std::vector<platform::engine::Matrix4x4> _bindPoses;
  std::vector<platform::engine::Matrix4x4> _tempBoneMatrices;
  int _ringsAmount = 0;
};

// Keeps its object at the rod tip late in every frame.
class CalculatedRingPositionToObjectSetter final : public platform::engine::Component {
 public:
  std::shared_ptr<RodRingsConnector> connector;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(connector); }

 protected:
  void LateUpdate() override;
};

}  // namespace game::fishing
