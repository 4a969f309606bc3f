// How the platform tables turn a slot into a handle and back. Windows,
// drawing objects and drawing contexts share this layout: the slot index from
// bit 1, the slot's generation from bit 17. Bit 0 stays free (see handles.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/windows/handles.h"

namespace wf::detail {

inline constexpr std::uint32_t kSlotIndexShift = 1;
inline constexpr std::uint32_t kSlotIndexMask = 0xFFFF;
inline constexpr std::uint32_t kSlotGenerationShift = 17;

// Generations stay within 15 bits and never reach 0, so no live handle is 0.
constexpr std::uint16_t NextGeneration(std::uint16_t generation) {
    return generation >= 0x7FFF ? 1 : static_cast<std::uint16_t>(generation + 1);
}

template <typename H>
constexpr H SlotHandle(int index, std::uint16_t generation) {
    return H{(static_cast<std::uint32_t>(generation) << kSlotGenerationShift) |
             (static_cast<std::uint32_t>(index) << kSlotIndexShift)};
}

// The live record a handle names; null for a null, stale or out-of-range
// handle. Slot 0 is never handed out.
template <typename Record, std::size_t N, typename Kind>
Record* FindSlot(std::array<Record, N>& slots, Handle<Kind> handle) {
    const std::uint32_t index = (handle.value >> kSlotIndexShift) & kSlotIndexMask;
    if (handle.value == 0 || index == 0 || index >= N) {
        return nullptr;
    }
    Record& record = slots[index];
    if (!record.inUse ||
        SlotHandle<Handle<Kind>>(static_cast<int>(index), record.generation) != handle) {
        return nullptr;
    }
    return &record;
}

// Empties a slot. A slot in use moves to its next generation, so every handle
// to its old occupant goes stale.
template <typename Record>
void ClearSlot(Record& slot) {
    const std::uint16_t generation = slot.inUse ? NextGeneration(slot.generation) : slot.generation;
    slot = Record{};
    slot.generation = generation;
}

}  // namespace wf::detail
