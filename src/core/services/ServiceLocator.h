#pragma once
// The registry through which components find the game's services, keyed by the short name of the
// service interface ("IEvent", "ILevel").

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace ZUB::Common::ServiceLocator {

class ServiceLocator {
public:
    /// The registry in use; nullptr until Initialize.
    static ServiceLocator* Current();
    /// Starts an empty registry, dropping the previous one and all it held.
    static void Initialize();

    template <class T>
    void Register(T* service) {
        Register(KeyOf(typeid(T)), service ? dynamic_cast<Engine::Referable*>(service) : nullptr, service);
    }
    /// The service filed under T; logs and throws when there is none.
    template <class T>
    Engine::Ref<T> Get() const {
        const Entry& e = Find(KeyOf(typeid(T)));
        return Engine::Ref<T>(static_cast<T*>(e.Alive() ? e.service : nullptr));
    }
    /// The service filed under T in the current registry, or empty when there is none (a test scene, a
    /// tool): no log, no throw.
    template <class T>
    static Engine::Ref<T> Find() {
        auto* registry = Current();
        if (!registry || !registry->HasService<T>()) return {};
        return registry->Get<T>();
    }
    template <class T>
    bool HasService() const {
        return services.contains(KeyOf(typeid(T)));
    }
    template <class T>
    void Unregister() {
        Unregister(KeyOf(typeid(T)));
    }

    /// "IEvent" for Kiro::Events::IEvent.
    static std::string KeyOf(const std::type_info& type);

private:
    struct Entry {
        void* service = nullptr;  // the T* it was filed as
        std::uint32_t index = 0, generation = 0;
        bool filedAsNone = true;
        bool Alive() const;
    };
    void Register(const std::string& key, Engine::Referable* holder, void* service);
    const Entry& Find(const std::string& key) const;
    void Unregister(const std::string& key);

    std::unordered_map<std::string, Entry> services;
};

}  // namespace ZUB::Common::ServiceLocator
