/*
 * Gives each Referable a numbered slot with a generation, which a Ref compares to tell whether its
 * target still lives. Constructing takes a slot from the free list or appends one; destroying
 * raises the slot's generation before the slot is offered again, so Refs taken earlier stop
 * matching even when a new object reuses the index.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include <fmt/format.h>

namespace Engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generation{0};  // slot 0 is never used: an empty Ref has index 0
    std::vector<std::uint32_t> freeList;
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

std::uint32_t Acquire() {
    auto& s = TheSlots();
    if (!s.freeList.empty()) {
        auto index = s.freeList.back();
        s.freeList.pop_back();
        return index;
    }
    s.generation.push_back(1);
    return static_cast<std::uint32_t>(s.generation.size() - 1);
}

}  // namespace

// handleIndex is declared first in the class, so it is set before the generation is looked up by
// it.
Referable::Referable() : handleIndex(Acquire()), handleGeneration(TheSlots().generation[handleIndex]) {}

Referable::Referable(const Referable&) : Referable() {}

Referable& Referable::operator=(const Referable&) { return *this; }

void Referable::Describe(Fields&) {}

Referable::~Referable() {
    auto& s = TheSlots();
    // Generation 0 is reserved for "never valid", so skip it when wrapping.
    if (++s.generation[handleIndex] == 0) s.generation[handleIndex] = 1;
    s.freeList.push_back(handleIndex);
}

namespace Detail {
std::uint32_t HandleGenerationOf(std::uint32_t index) noexcept { return TheSlots().generation[index]; }

void ThrowNullRef(const char* typeName) {
    throw NullRefError(fmt::format("used an empty reference to {}", Demangle(typeName)));
}

std::string Demangle(const char* typeName) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeName, nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeName;
    std::free(name);
    return out;
}
}  // namespace Detail

}  // namespace Engine
