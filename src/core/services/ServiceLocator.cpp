/*
 * Keeps one registry of untyped service pointers, filed under the interface's short name. The
 * templates in the header turn a type into its key and cast the pointer back, while the functions
 * here store, look up and drop entries. Initialize has to run before Current gives a registry.
 */
#include "core/services/ServiceLocator.h"

#include "engine/device/Log.h"

namespace ZUB::Common::ServiceLocator {
namespace {
std::unique_ptr<ServiceLocator>& CurrentHolder() {
    static std::unique_ptr<ServiceLocator> current;
    return current;
}
}  // namespace

ServiceLocator* ServiceLocator::Current() { return CurrentHolder().get(); }

void ServiceLocator::Initialize() { CurrentHolder() = std::make_unique<ServiceLocator>(); }

// Only the text after the last \"::\" counts, so two interfaces of the same name in different
// namespaces share a key, and the second Register is refused.
std::string ServiceLocator::KeyOf(const std::type_info& type) {
    std::string name = Engine::Detail::Demangle(type.name());
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Compares the generation noted at registration with the current one of that handle; on a mismatch
// Get returns an empty reference instead of the stored pointer.
bool ServiceLocator::Entry::Alive() const {
    return service && !filedAsNone && Engine::Detail::HandleGenerationOf(index) == generation;
}

void ServiceLocator::Register(const std::string& key, Engine::Referable* holder, void* service) {
    if (services.contains(key)) {
        Engine::Log::Error(
            "Attempted to register service of type {} which is already registered with the "
            "ServiceLocator.",
            key);
        return;
    }
    Entry e;
    e.service = service;
    e.filedAsNone = service == nullptr;
    if (holder) {
        e.index = holder->HandleIndex();
        e.generation = holder->HandleGeneration();
    }
    services.emplace(key, e);
}

const ServiceLocator::Entry& ServiceLocator::Find(const std::string& key) const {
    auto it = services.find(key);
    if (it == services.end()) {
        Engine::Log::Error("{} not registered with ServiceLocator", key);
        throw std::logic_error("");
    }
    return it->second;
}

void ServiceLocator::Unregister(const std::string& key) {
    if (services.erase(key) == 0)
        Engine::Log::Error(
            "Attempted to unregister service of type {} which is not registered with the "
            "ServiceLocator.",
            key);
}

}  // namespace ZUB::Common::ServiceLocator
