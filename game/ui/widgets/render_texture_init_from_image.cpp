/*
 * Connects a camera to a raw image through a render texture that this component owns from Start to
 * OnDestroy, and measures the image for a power-of-two texture size. The measuring is separate:
 * Start uses the image's real size, not the rounded one. A second component passes its text on to
 * a list of other texts.
 */
#include "game/ui/widgets/render_texture_init_from_image.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/ui/toolkit/ui_utils.h"
#include "libs/foundation/log.h"
#include "platform/engine/transform.h"
#include "platform/sdk/crash_reporter.h"

namespace game::ui {

namespace engine = platform::engine;

namespace {
void Breadcrumb(std::string_view text) { platform::sdk::CrashReporter::Current().Log(text); }
}  // namespace

void RenderTextureInitFromImage::Start() {
  const auto size = UiUtils::GetRealSize(*_image->GetComponent<engine::RectTransform>());
  // Fractions are dropped, so a width of 512.7 gives 512 pixels.
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  Breadcrumb("RenderTextureInitFromImage init RenderTexture start");
  _renderTexture = std::make_shared<engine::RenderTexture>(width, height, _depth, _graphicsFormat);
  _renderTexture->Create();
  Breadcrumb("RenderTextureInitFromImage init RenderTexture completed");
  _camera->targetTexture = _renderTexture;
  _image->texture = _renderTexture;
}

void RenderTextureInitFromImage::OnDestroy() {
  // Nothing to free if Start never made the texture.
  if (!_renderTexture) return;
  Breadcrumb("RenderTextureInitFromImage destroy RenderTexture start");
  _renderTexture->Release();
  engine::Object::Destroy(_renderTexture.get());
  _renderTexture.reset();
  Breadcrumb("RenderTextureInitFromImage destroy RenderTexture completed");
}

std::pair<int, int> RenderTextureInitFromImage::GetOptimalSize() const {
  const auto& rect = *_image->GetComponent<engine::RectTransform>();
  engine::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  const auto* parent = rect.parent();
  // Bounds start from a real corner, not from zero, which would pull the origin in: corners at x
  // 100 and 400 must measure 300, not 400. With a parent, the corners are taken into its space, so
  // its own scale does not affect the result.
  engine::Vector3 low = parent ? parent->InverseTransformPoint(corners[0]) : corners[0];
  engine::Vector3 high = low;
  for (const auto& corner : corners) {
    const auto local = parent ? parent->InverseTransformPoint(corner) : corner;
    low = {std::min(low.x, local.x), std::min(low.y, local.y), std::min(low.z, local.z)};
    high = {std::max(high.x, local.x), std::max(high.y, local.y), std::max(high.z, local.z)};
  }
  const engine::Vector3 size{high.x - low.x, high.y - low.y, high.z - low.z};
  Orvendal::Logger::Log::Error("{0}", fmt::format("({:.2f}, {:.2f}, {:.2f})", size.x, size.y, size.z));
  // Truncated first, then rounded up: 300.8 becomes 300 and then 512.
  return {PowerOfTwoUtils::GetNextPowerOfTwoValue(static_cast<int>(size.x)),
          PowerOfTwoUtils::GetNextPowerOfTwoValue(static_cast<int>(size.y))};
}

void DuplicatorWorldText::SetText(std::string value) {
  _lastText = std::move(value);
  // Entries are used without a check, so the list must not hold empty pointers.
  for (const auto& item : _subTextItems) item->SetText(_lastText);
}

}  // namespace game::ui
