// The parts both lure selection screens share: the participants' header and
// the fish icon clipped to its sprite's part of the atlas.
#include <gtest/gtest.h>

#include <memory>

#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/screens/masked_image.h"
#include "game/features/duels/screens/participants_info.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/ui/main_screen/player_info_controller.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {
namespace {

namespace engine = platform::engine;

// Checks that the participants' header puts each duel side's avatar and name in its own place, and
// that a masked image passes its sprite's atlas rectangle to a private copy of the image's
// material. The header is driven by Construct and then Show; the mask by setting a sprite and then
// calling ConfigureMask, which has to be repeated after a sprite change.
std::shared_ptr<BotDuelParticipantModel> Participant(int64_t id, const char* name, int32_t avatarId) {
  auto model = std::make_shared<BotDuelParticipantModel>(nullptr, nullptr);
  model->UpdateWithData(id, name, 100, {}, avatarId, 1);
  return model;
}

TEST(ParticipantsInfoTest, ShowsEachSideOfTheDuelByAvatarAndName) {
  auto root = engine::GameObject::Create("Screen");
  auto info = AddParticipantsInfo(*root);
  // Names and avatar ids differ between the sides, so swapped panels would fail the checks.
  auto duel = std::make_shared<player_state::DuelStateModel>(Participant(1, "Me", 4), Participant(2, "Rival", 9),
                                                             std::make_shared<player_state::testing::FakeGameRulesBalancing>());
  info->Construct(duel);

  // The texts and avatars are read after Show, not straight after Construct.
  info->Show();

  EXPECT_EQ(info->_playerInfo->_nameText->text(), "Me");
  EXPECT_EQ(info->_playerInfo->AvatarId(), 4);
  EXPECT_EQ(info->_opponentInfo->_nameText->text(), "Rival");
  EXPECT_EQ(info->_opponentInfo->AvatarId(), 9);
  EXPECT_TRUE(info->gameObject().activeSelf());
}

class MaskedImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = engine::GameObject::Create("FishIcon");
    image = object->AddComponent<platform::ui::Image>();
    mask = object->AddComponent<MaskedImage>();
  }

  // Lists the corners with the high v first, so neither the first nor the last corner is the lower
  // bound. For 0.25, 0.5, 0.5, 0.75 they run (0.25, 0.75), (0.5, 0.75), (0.25, 0.5), (0.5, 0.5),
  // and the mask must still report the minimum in x, y and the maximum in z, w.
  static std::shared_ptr<engine::Sprite> AtlasSprite(float u0, float v0, float u1, float v1) {
    auto sprite = std::make_shared<engine::Sprite>("fish", engine::Vector2{32, 32});
    sprite->uv = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
    return sprite;
  }

  std::shared_ptr<engine::GameObject> object;
  std::shared_ptr<platform::ui::Image> image;
  std::shared_ptr<MaskedImage> mask;
};

TEST_F(MaskedImageTest, BoundsAreTheSpritesCornersInTheAtlas) {
  image->SetSprite(AtlasSprite(0.25f, 0.5f, 0.5f, 0.75f));
  mask->ConfigureMask();

  // Stops the test unless the image draws with the mask's own copy, since the bounds are read
  // through the image.
  ASSERT_EQ(image->material, mask->MaterialInstance());
  const auto bounds = image->material->GetVector(MaskedImage::UVBoundsProperty);
  EXPECT_FLOAT_EQ(bounds.x, 0.25f);
  EXPECT_FLOAT_EQ(bounds.y, 0.5f);
  EXPECT_FLOAT_EQ(bounds.z, 0.5f);
  EXPECT_FLOAT_EQ(bounds.w, 0.75f);
  // The shared default material is never changed.
  EXPECT_FALSE(platform::ui::Graphic::defaultGraphicMaterial()->HasProperty(MaskedImage::UVBoundsProperty));
}

TEST_F(MaskedImageTest, EachNewSpriteGetsAFreshCopyOfTheImagesOwnMaterial) {
  auto own = std::make_shared<engine::Material>("FishMask");
  // A property of its own lets the test see that the copy carries the material's settings and not
  // just its shader.
  own->SetFloat("_Softness", 0.5f);
  image->material = own;
  image->SetSprite(AtlasSprite(0, 0, 0.5f, 0.5f));
  mask->ConfigureMask();
  // Holding the first copy keeps it alive, so the second cannot reuse its address and the
  // comparison below stays meaningful.
  const auto first = mask->MaterialInstance();

  image->SetSprite(AtlasSprite(0.5f, 0.5f, 1, 1));
  mask->ConfigureMask();

  EXPECT_NE(mask->MaterialInstance(), first);
  EXPECT_FLOAT_EQ(image->material->GetFloat("_Softness"), 0.5f);
  // 0.5 belongs to the second sprite; the first one would have left 0.
  EXPECT_FLOAT_EQ(image->material->GetVector(MaskedImage::UVBoundsProperty).x, 0.5f);
  EXPECT_FALSE(own->HasProperty(MaskedImage::UVBoundsProperty));

  // Taking the mask away must give the image its original material back, not leave it with the
  // copy.
  engine::Object::DestroyImmediate(mask.get());
  EXPECT_EQ(image->material, own);
}

}  // namespace
}  // namespace game::features::duels
