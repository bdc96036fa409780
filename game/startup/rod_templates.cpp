/*
 * Turns a rod's designer JSON into a complete object tree and registers that builder for each
 * shipped rod. The build order follows the references between parts: bones before the mesh that
 * they deform, rings before the tip, the tip before the hook, both before the line, and the
 * installer after the parts it is given. Registration builds nothing; a tree is made when the
 * asset system calls the stored builder with the designer values.
 */
#include "game/startup/rod_templates.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/rod/game_rod.h"
#include "game/fishing/rod/hook_controller.h"
#include "game/fishing/rod/rod_animation.h"
#include "game/fishing/rod/rod_line.h"
#include "game/fishing/rod/rod_rings.h"
#include "game/fishing/scene/reel_rotation_controller.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/startup/object_installers.h"
#include "game/startup/template_values.h"
#include "platform/assets/addressables.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_pipeline.h"
#include "platform/ui/widgets.h"

namespace game::startup {

namespace gf = game::fishing;
using nlohmann::json;
using platform::engine::GameObject;
using platform::engine::Matrix4x4;
using platform::engine::Transform;
using platform::engine::Vector3;
using services::balancing::AssetReader;

namespace {

// Created on first use and then shared, so it does not depend on the order in which other units'
// statics are initialised.
const AssetReader& Reader() {
  static const AssetReader reader("RodTemplate");
  return reader;
}

// The at argument names the section of the JSON that holds the value, so that a refusal can say
// where the bad value is.
Vector3 ReadVector(const json& parent, const char* name, const std::string& at, Vector3 fallback = {}) {
  return template_values::ReadVector(Reader(), parent, name, at, fallback);
}

const json& Array(const json& parent, const char* name, const std::string& at) {
  return template_values::Array(Reader(), parent, name, at);
}

std::string Text(const json& parent, const char* name, const std::string& at) {
  return template_values::Text(Reader(), parent, name, at);
}

// Gives the component an object, and so a transform, of its own under parent. Components that
// belong to the rod as a whole are added to the root instead.
template <class T>
std::shared_ptr<T> Part(const char* name, Transform& parent) {
  return GameObject::Create(name, &parent)->AddComponent<T>();
}

}  // namespace

std::shared_ptr<GameObject> MakeRodTemplate(const json& values) {
  // Checked before any object is created, so a bad document leaves no half-built root behind.
  if (!values.is_object()) Reader().Refuse("the template", "an object");
  auto root = GameObject::CreateTemplate("Rod");
  auto& at = root->transform();

  // The skinned rod: a bone chain under "Bones", a mesh whose bind poses are
  // the bones' inverse places at build time (the bones start unrotated).
  auto bonesRoot = GameObject::Create("Bones", &at);
  std::vector<Transform*> bones;
  std::vector<Matrix4x4> bindPoses;
  Transform* parent = &bonesRoot->transform();
  for (const auto& bone : Array(values, "_bones", "the template")) {
    auto object = GameObject::Create(Text(bone, "name", "_bones"), parent);
    // Each bone is a child of the one before it, so the position is relative to the previous bone.
    // Offsets of (0, 1, 0) and (0, 2, 0) put the second bone 3 above Bones. The position has to be
    // set before the bind pose below is computed from it.
    object->transform().SetLocalPosition(ReadVector(bone, "localPosition", "_bones"));
    bones.push_back(&object->transform());
    // Negating the position is a full inverse only because the bones have no rotation and unit
    // scale. A bone at (0, 3, 0) gets a translation of (0, -3, 0), which takes a vertex at (0,
    // 3.5, 0) to (0, 0.5, 0) in the bone's space. If bones ever start rotated or scaled, this
    // needs a real matrix inverse.
    bindPoses.push_back(Matrix4x4::TRS(-object->transform().position(), platform::engine::Quaternion::identity(), {1, 1, 1}));
    parent = &object->transform();
  }
  const json& meshValues = Reader().Object(values, "_mesh", "the template");
  auto mesh = std::make_shared<platform::engine::Mesh>("RodMesh", 1);
  for (const auto& vertex : Array(meshValues, "vertices", "_mesh")) {
    // ReadVector looks up a named member of an object, but the vertices are bare array elements,
    // so each is wrapped under a temporary key.
    const json wrapper = {{"v", vertex}};
    mesh->vertices.push_back(ReadVector(wrapper, "v", "_mesh.vertices"));
  }
  for (const auto& vertexWeights : Array(meshValues, "weights", "_mesh")) {
    if (!vertexWeights.is_array()) Reader().Refuse("_mesh.weights", "an array per vertex");
    // The weights of all vertices lie end to end in allBoneWeights, and these counts say how many
    // belong to each vertex. Lists of 2 and 1 weights give counts {2, 1} and three entries, the
    // third being the second vertex's. The count is stored in a byte, so a vertex can have at most
    // 255 weights.
    mesh->bonesPerVertex.push_back(static_cast<uint8_t>(vertexWeights.size()));
    for (const auto& weight : vertexWeights) {
      platform::engine::BoneWeight1 boneWeight;
      Reader().Integer(weight, "bone", "_mesh.weights", boneWeight.boneIndex);
      Reader().Float(weight, "weight", "_mesh.weights", boneWeight.weight);
      mesh->allBoneWeights.push_back(boneWeight);
    }
  }
  mesh->bindposes = bindPoses;
  auto meshRenderer = Part<platform::ui::SkinnedMeshRenderer>("Mesh", at);
  meshRenderer->sharedMesh = mesh;
  // Must stay in the same order as the bind poses, because a weight's bone index selects from both
  // lists.
  meshRenderer->bones = bones;

  auto rings = Part<gf::RodRingsConnector>("Rings", at);
  rings->lineRenderer = rings->AddComponent<platform::ui::LineRenderer>();
  rings->rodMesh = meshRenderer;
  rings->bonesRoot = &bonesRoot->transform();
  for (const auto& ring : Array(values, "_rings", "the template")) {
    // Declared inside the loop so that no ring starts out with the previous ring's values.
    int vertex = 0;
    bool raw = false;
    Reader().Integer(ring, "vertex", "_rings", vertex);
    Reader().Bool(ring, "useRawPosition", "_rings", raw);
    auto ringObject = GameObject::Create("Ring", &at);
    ringObject->transform().SetLocalPosition(ReadVector(ring, "localPosition", "_rings"));
    // This list and centersIndexes grow together: entry i of each describes the same ring.
    rings->ringsPositions.push_back({&ringObject->transform(), raw});
    rings->centersIndexes.push_back(vertex);
  }
  // The hook and the line below follow this object's transform rather than a ring's.
  auto tip = Part<gf::CalculatedRingPositionToObjectSetter>("RodTip", at);
  tip->connector = rings;

  auto deformer = root->AddComponent<gf::RodDeformer>();
  Reader().Float(values, "_verticalDeltaValue", "the template", deformer->verticalDeltaValue);
  // Calling front() on an empty vector is undefined, so a template without bones gets a null
  // deform bone.
  deformer->deformBone = bones.empty() ? nullptr : bones.front();

  auto rotator = root->AddComponent<gf::RodRotateController>();
  const json& angles = Reader().Object(values, "_rotator", "the template");
  Reader().Float(angles, "MinRotateAngleX", "_rotator", rotator->MinRotateAngleX);
  Reader().Float(angles, "MaxRotateAngleX", "_rotator", rotator->MaxRotateAngleX);
  Reader().Float(angles, "MinRotateAngleZ", "_rotator", rotator->MinRotateAngleZ);
  Reader().Float(angles, "MaxRotateAngleZ", "_rotator", rotator->MaxRotateAngleZ);
  Reader().Float(angles, "MaxRotateAngleY", "_rotator", rotator->MaxRotateAngleY);
  Reader().Float(angles, "RotateTime", "_rotator", rotator->RotateTime);
  Reader().Float(angles, "MoveTime", "_rotator", rotator->MoveTime);
  // The rotator sits on the root but is handed Bones, which is the parent of the bone chain alone;
  // the mesh, rings, hook and line are its siblings.
  rotator->childTransform = &bonesRoot->transform();

  auto animatorController = root->AddComponent<gf::RodAnimatorController>();
  animatorController->SetAnimator(template_values::BuildAnimator(Reader(), *root, Reader().Object(values, "_animator", "the template")));

  auto hook = Part<gf::HookController>("Hook", at);
  const json& flight = Reader().Object(values, "_hookFlight", "the template");
  // The values are written into the settings object the hook already holds, not into a new one.
  Reader().Float(flight, "CastDuration", "_hookFlight", hook->flightSettings->CastDuration);
  Reader().Float(flight, "MaxHeight", "_hookFlight", hook->flightSettings->MaxHeight);
  hook->flightSettings->FlyCurveY = Reader().Curve(flight, "FlyCurveY", "_hookFlight");
  hook->flightSettings->FlyCurveXZ = Reader().Curve(flight, "FlyCurveXZ", "_hookFlight");
  Reader().Float(flight, "DistanceFromRing", "_hookFlight", hook->DistanceFromRing);
  Reader().Float(flight, "FollowLastRingLerpKof", "_hookFlight", hook->FollowLastRingLerpKof);
  hook->LastRingTransform = &tip->transform();
  // The lure and the tracking object below are children of the hook, so they travel with it.
  hook->LureObject = GameObject::Create("Lure", &hook->transform());
  auto tracker = Part<gf::LureCameraTrackingController>("LureCamera", hook->transform());

  auto line = Part<gf::CatenaryLineController>("Line", at);
  line->lineRenderer = line->AddComponent<platform::ui::LineRenderer>();
  // The line gets the transforms themselves, not their current positions, so both objects must
  // exist by now.
  line->SetStartPoint(&tip->transform());
  line->SetEndpoint(&hook->transform());

  auto reel = Part<gf::ReelRotationController>("Reel", at);
  reel->_reelTwistMechRotation = Part<gf::ReelTwistMechRotation>("TwistMech", reel->transform());
  reel->_reelHandleRotation = Part<gf::ReelHandleRotation>("Handle", reel->transform());
  const json& reelValues = Reader().Object(values, "_reel", "the template");
  // One designer value feeds both moving parts, so the twist mechanism and the handle cannot be
  // given different rates in the JSON.
  Reader().Float(reelValues, "followRate", "_reel", reel->_reelTwistMechRotation->_followRate);
  Reader().Float(reelValues, "followRate", "_reel", reel->_reelHandleRotation->_followRate);

  auto pointOfInterest = Part<gf::GameRodPointOfInterest>("PointOfInterest", at);
  pointOfInterest->centerPointOfInterest = &pointOfInterest->transform();

  auto materials = root->AddComponent<gf::RodMaterialsController>();
  // Only the skinned mesh is listed; the line renderers of the rings and the fishing line are left
  // out.
  materials->SetRenderers({meshRenderer});

  auto installer = root->AddComponent<GameRodInstaller>();
  installer->_rodDeformController = deformer;
  installer->_rodAnimatorController = animatorController;
  installer->_hook = hook;
  installer->_rodRotateController = rotator;
  installer->_reelRotationController = reel;
  installer->_rodRingsConnector = rings;
  installer->_lureCameraTrackingController = tracker;
  installer->_lineController = line;
  installer->_gameRodPointOfInterest = pointOfInterest;
  root->AddComponent<platform::engine::GameObjectContextComponent>();
  return root;
}

// The key is put together from RodAssetPathGetter's own folder and extension, so it changes along
// with them; "rod_1" becomes "Assets/DynamicAssets/Rods/rod_1.prefab". A new id in
// ShippedRodSpriteIds is registered without any change here.
void RegisterRodTemplates() {
  for (const auto spriteId : ShippedRodSpriteIds)
    platform::assets::Addressables::RegisterTemplate(
        std::string(gf::RodAssetPathGetter::RodsFolder) + std::string(spriteId) + gf::RodAssetPathGetter::TemplateExtension,
        [](const json& designerValues) { return MakeRodTemplate(designerValues); });
}

}  // namespace game::startup
