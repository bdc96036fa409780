#pragma once
// A country's flag on a mesh: the flag's region of the shared flag atlas
// goes to the flag material's texture property, or no texture for a
// country without a flag.
#include <cstdint>
#include <memory>

#include "game/ui/model_view_controllers.h"
#include "platform/ui/render_pipeline.h"

namespace game::ui {
class IFlagProvider;
}

namespace game::features::duels::screens {

class FlagController : public ui::SimpleModelViewController<int32_t> {
 public:
  // The flag shader's texture; its offset and scale go to "_FlagTexture_ST"
  // as (scale x, scale y, offset x, offset y).
  static constexpr const char* FlagTextureProperty = "_FlagTexture";
  static constexpr const char* FlagTextureTransformProperty = "_FlagTexture_ST";

  FlagController() = default;
  FlagController(const FlagController& other)
      : ui::SimpleModelViewController<int32_t>(other), _flagMesh(other._flagMesh), _flagProvider(other._flagProvider) {}

  using ui::SimpleModelViewController<int32_t>::UpdateModel;
  void UpdateModel(int32_t countryId) override;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ui::IFlagProvider> flagProvider) { _flagProvider = std::move(flagProvider); }

  std::shared_ptr<platform::ui::MeshRenderer> _flagMesh;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_flagMesh); }

 private:
  std::shared_ptr<ui::IFlagProvider> _flagProvider;
};

}  // namespace game::features::duels::screens
