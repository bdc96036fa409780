/*
 * Turns a fish's designer JSON into a template object and registers such a builder for each
 * shipped sprite id. MakeFishTemplate puts the controller on the root, a Body below it, and the
 * points and the mesh below the Body, then stores the parts in the controller's fields. One reader
 * does the lookups and refusals, so they are reported under the same name. Registration builds
 * nothing: a template is made when its builder is called with the designer values.
 */
#include "game/startup/fish_templates.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/fishing/scene/fish_controller.h"
#include "game/fishing/scene/fish_path_getter.h"
#include "game/startup/template_values.h"
#include "platform/assets/addressables.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"
#include "platform/ui/render_pipeline.h"

namespace game::startup {

namespace gf = game::fishing;
using nlohmann::json;
using platform::engine::GameObject;
using platform::engine::Transform;
using services::balancing::AssetReader;

namespace {

// Built on the first call and shared afterwards; a function's static is initialised once even with
// several threads.
const AssetReader& Reader() {
  static const AssetReader reader("FishTemplate");
  return reader;
}

// The name serves twice, as the new object's name and as the key of its position in `points`. The
// position is local to `parent`, and the caller gets a plain pointer without ownership.
Transform* Point(const json& points, const char* name, Transform& parent) {
  auto object = GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(template_values::ReadVector(Reader(), points, name, "_points"));
  return &object->transform();
}

}  // namespace

std::shared_ptr<GameObject> MakeFishTemplate(const json& values) {
  // Checked first, because the lookups below work by key and need an object.
  if (!values.is_object()) Reader().Refuse("the template", "an object");
  auto root = GameObject::CreateTemplate("Fish");
  auto& at = root->transform();
  auto fish = root->AddComponent<gf::FishController>();

  const json& scales = Reader().Object(values, "_scales", "the template");
  Reader().Float(scales, "LureListScale", "_scales", fish->LureListScale);
  Reader().Float(scales, "JumpOutScale", "_scales", fish->JumpOutScale);
  Reader().Float(scales, "DemostrationScreenScale", "_scales", fish->DemostrationScreenScale);
  fish->CameraOffset = template_values::ReadVector(Reader(), values, "CameraOffset", "the template");
  fish->PresentationRotation = template_values::ReadVector(Reader(), values, "PresentationRotation", "the template");
  fish->PresentationPositionOffset = template_values::ReadVector(Reader(), values, "PresentationPositionOffset", "the template");
  fish->DemonstrationPositionOffset = template_values::ReadVector(Reader(), values, "DemonstrationPositionOffset", "the template");
  fish->CalculatedCameraOffset = template_values::ReadVector(Reader(), values, "CalculatedCameraOffset", "the template");

  // The pivot the presentation's drag turns is the root's first child.
  auto body = GameObject::Create("Body", &at);
  const json& points = Reader().Object(values, "_points", "the template");
  // The points hang under the Body, not the root, so they turn with the fish when the pivot is
  // dragged.
  fish->MouthBone = Point(points, "MouthBone", body->transform());
  fish->BodyMiddle = Point(points, "BodyMiddle", body->transform());
  fish->StomachPoint = Point(points, "StomachPoint", body->transform());

  // The mesh shares the Body as parent with the points, which keeps the two aligned under any
  // rotation of the pivot.
  auto mesh = GameObject::Create("Mesh", &body->transform())->AddComponent<platform::ui::SkinnedMeshRenderer>();
  for (const auto& material : template_values::Array(Reader(), values, "_materials", "the template")) {
    // Without this test the conversion below would throw the JSON library's own type error, which
    // does not name the key.
    if (!material.is_string()) Reader().Refuse("_materials", "texts");
    // Order is kept: the first text becomes the first material of the renderer.
    mesh->materials.push_back(std::make_shared<platform::engine::Material>(material.get<std::string>()));
  }
  fish->mesh = mesh;
  // The animator is built against the root, after the Body, the points and the mesh already exist
  // beneath it.
  fish->animator = template_values::BuildAnimator(Reader(), *root, Reader().Object(values, "_animator", "the template"));
  return root;
}

void RegisterFishTemplates() {
  for (const auto spriteId : ShippedFishSpriteIds)
    platform::assets::Addressables::RegisterTemplate(
        std::string(gf::FishPathGetter::FishesFolder) + std::string(spriteId) + gf::FishPathGetter::TemplateExtension,
        [](const json& designerValues) { return MakeFishTemplate(designerValues); });
}

}  // namespace game::startup
