// A dependency list given beside the class instead of by it or by its binding
// unit's statement: two units could each see a different one, so it does
// not compile.
// Expect: DependenciesOf is not specialised
#include "platform/di/di_container.h"

struct Gear {};
struct Widget {
  explicit Widget(std::shared_ptr<Gear> gear) : gear(std::move(gear)) {}
  std::shared_ptr<Gear> gear;
};

template <>
struct platform::di::DependenciesOf<Widget> : platform::di::Deps<Gear> {};

void Bind(platform::di::DiContainer& container) {
  container.Bind<Gear>().AsSingle();
  container.Bind<Widget>().AsSingle();
}
