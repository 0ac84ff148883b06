#pragma once
// Fetching a service that may not be filed (a test scene, a tool): empty rather than a throw.

#include "core/services/ServiceLocator.h"

namespace Kiro::Audio {

template <class T>
Engine::Ref<T> FetchService() {
    auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
    if (!registry || !registry->HasService<T>()) return {};
    return registry->Get<T>();
}

}  // namespace Kiro::Audio
