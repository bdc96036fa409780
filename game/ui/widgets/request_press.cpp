#include "game/ui/widgets/request_press.h"

#include <utility>

namespace game::ui {

namespace {

// Clears the flag when the request ends, and also when it is abandoned and
// this frame destroyed with it.
platform::async::Task<> Run(platform::async::Task<> request, std::shared_ptr<bool> underWay) {
  struct Release {
    std::shared_ptr<bool> flag;
    ~Release() { *flag = false; }
  } release{std::move(underWay)};
  co_await request;
}

}  // namespace

bool RequestPress::Press(const std::function<platform::async::Task<>()>& request) {
  if (*_underWay) return false;
  *_underWay = true;
  platform::async::Task<> started;
  try {
    started = request();
  } catch (...) {
    *_underWay = false;
    throw;
  }
  Run(std::move(started), _underWay).Forget();
  return true;
}

}  // namespace game::ui
