#pragma once
// Fetching a service that may not be filed (a test scene, a tool): empty rather than a throw.

#include "core/services/ServiceLocator.h"

namespace Kiro::Audio {

template <class T>
Engine::Ref<T> FetchService() {
    return ZUB::Common::ServiceLocator::ServiceLocator::Find<T>();
}

}  // namespace Kiro::Audio
