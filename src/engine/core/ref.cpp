#include "engine/core/ref.h"

#include "engine/core/guard.h"

#include <vector>

namespace tobbin {

namespace {

constexpr std::uint32_t NullSlotGeneration = 1; // A null Ref holds generation 0.

struct Slots {
    std::vector<std::uint32_t> generations{NullSlotGeneration};
    std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
    // Never destroyed, so that statics can still let go of their slots as the program ends.
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

const std::uint32_t* Tracked::s_generations = &NullSlotGeneration;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        m_slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        s_generations = slots.generations.data();
    } else {
        m_slot = slots.free.back();
        slots.free.pop_back();
    }
}

Tracked::~Tracked() {
    Slots& slots = AllSlots();
    ++slots.generations[m_slot];
    slots.free.push_back(m_slot);
}

void Tracked::ThrowNull(const std::type_info& refType) {
    throw NullRefError("a null " + TypeName(refType) + " was used");
}

} // namespace tobbin
