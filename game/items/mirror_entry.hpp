#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

// The name a save mirror stores for an empty slot.
inline constexpr const char* kKosong = "Kosong";

// Writes one mirror entry. The mirror lists keep the sizes the scene gives them, so a
// slot the scene left without an entry is not saved rather than written out of range.
template <class T, class V>
void WriteMirror(std::vector<T>& mirror, std::size_t index, V&& value) {
    if (index < mirror.size()) mirror[index] = static_cast<V&&>(value);
}

// Writes a slot's name and count mirror entries: the record's name, or "Kosong" for an
// empty slot, beside its count.
template <class Record>
void WriteSlotMirrors(std::vector<std::string>& names, std::vector<std::int32_t>& counts, std::size_t slot,
                      const Record* record, std::int32_t count) {
    WriteMirror(names, slot, record ? record->name : std::string(kKosong));
    WriteMirror(counts, slot, count);
}

// The saved entry of a slot, or `absent` when the mirror has none for it.
template <class T>
T MirrorEntry(const std::vector<T>& mirror, std::size_t index, T absent) {
    return index < mirror.size() ? mirror[index] : absent;
}

}  // namespace furrow
