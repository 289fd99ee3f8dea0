/*
 * Maps between the PrimitiveType numbers and the positions of the variant's alternatives, so the
 * element type is never stored separately.
 */
#include "nrbf/primitive_array.hpp"

namespace nrbf {

namespace {

// Items' alternatives follow the enumeration, which skips 4.
std::size_t IndexOf(PrimitiveType type) {
    const auto n = static_cast<std::size_t>(type);
    // Numbers start at 1 and have a gap at 4: 3 gives index 2, 5 gives index 3.
    return n < 4 ? n - 1 : n - 2;
}

template <std::size_t... I>
PrimitiveArray::Items EmptyItems(std::size_t index, std::index_sequence<I...>) {
    PrimitiveArray::Items items;
    ((index == I ? (items.emplace<I>(), 0) : 0), ...);
    return items;
}

}  // namespace

PrimitiveArray::PrimitiveArray(PrimitiveType type)
    : items_(EmptyItems(IndexOf(type), std::make_index_sequence<std::variant_size_v<Items>>{})) {}

PrimitiveType PrimitiveArray::Type() const {
    const std::size_t index = items_.index();
    // The inverse of IndexOf: index 2 gives 3, index 3 gives 5.
    return static_cast<PrimitiveType>(index < 3 ? index + 1 : index + 2);
}

std::size_t PrimitiveArray::Size() const {
    return std::visit([](const auto& v) { return v.size(); }, items_);
}

}  // namespace nrbf
