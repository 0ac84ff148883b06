#pragma once
// Generation-checked handles. Every object, component and data asset is Referable; a Ref to one reads as
// empty once it is destroyed, and using an empty Ref throws NullRefError, which the engine catches at the
// callback that used it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

class Fields;

class NullRefError : public std::runtime_error {
public:
    explicit NullRefError(const std::string& what) : std::runtime_error(what) {}
};

/// Base of everything that can be held by a Ref. Not copyable: identity is the point.
class Referable {
public:
    Referable();
    Referable(const Referable&);             // a copy is a new identity
    Referable& operator=(const Referable&);  // keeps this identity
    virtual ~Referable();

    std::uint32_t HandleIndex() const noexcept { return handleIndex; }
    std::uint32_t HandleGeneration() const noexcept { return handleGeneration; }
    /// A short description for error messages: an object's path, a component's type and path.
    virtual std::string DebugName() const { return "object"; }
    /// Lists the fields: what content sets, the content check checks and the scripted player reads.
    virtual void Describe(Fields& fields);
    /// Told after fields were written by name (content loaded onto it, the scripted player's `set`), so
    /// that what follows from them can catch up, as their setters would have seen to.
    virtual void FieldsChanged() {}

private:
    std::uint32_t handleIndex;
    std::uint32_t handleGeneration;
};

namespace Detail {
/// The current generation of a handle slot; a freed slot's generation moves on.
std::uint32_t HandleGenerationOf(std::uint32_t index) noexcept;
[[noreturn]] void ThrowNullRef(const char* typeName);
/// "Engine::Object" for typeid(Object).name().
std::string Demangle(const char* typeName);
}  // namespace Detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Assign(other.Get());
    }

    /// The target, or nullptr once it is gone.
    T* Get() const noexcept { return Alive() ? ptr : nullptr; }
    bool Alive() const noexcept { return ptr && Detail::HandleGenerationOf(index) == generation; }
    explicit operator bool() const noexcept { return Alive(); }

    T* operator->() const {
        if (!Alive()) Detail::ThrowNullRef(typeid(T).name());
        return ptr;
    }
    T& operator*() const { return *operator->(); }

    /// The same target seen as another type, or an empty Ref if it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() noexcept { ptr = nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a.Alive(); }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

private:
    void Assign(T* target) {
        ptr = target;
        if (!target) return;
        const Referable* r;
        if constexpr (std::is_base_of_v<Referable, T>) {
            r = target;
        } else {
            r = dynamic_cast<const Referable*>(target);  // an interface implemented by a Referable
        }
        if (!r) {
            ptr = nullptr;
            return;
        }
        index = r->HandleIndex();
        generation = r->HandleGeneration();
    }

    T* ptr = nullptr;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

}  // namespace Engine
