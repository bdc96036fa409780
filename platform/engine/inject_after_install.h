#pragma once
// Injects an object's components from a container once every binding of the
// object's own context is in: a popup's installer calls it last, so the
// popup's views take the services its container was given.
#include <string>

namespace platform::di {
class DiContainer;
}

namespace platform::engine {

class GameObject;

// `installer` names the caller in the error of an object without a context.
void InjectObjectAfterInstall(di::DiContainer& container, GameObject& object, const std::string& installer);

}  // namespace platform::engine
