// A class whose construction its binding unit was to state, bound from a
// program in which no unit states it: the link fails and names the class.
// Expect: ConstructionOf<LinkFail::Widget>::Create
#include "platform/di/di_container.h"

namespace LinkFail {

struct Gear {};
struct Widget {
  explicit Widget(std::shared_ptr<Gear> gear) : gear(std::move(gear)) {}
  std::shared_ptr<Gear> gear;
};

}  // namespace LinkFail

ORV_DI_DECLARE_CONSTRUCTION(::LinkFail::Widget);

int main() {
  platform::di::DiContainer container;
  container.Bind<LinkFail::Gear>().AsSingle();
  container.Bind<LinkFail::Widget>().AsSingle();
  return container.Resolve<LinkFail::Widget>()->gear ? 0 : 1;
}
