#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "nrbf/date_time.hpp"
#include "nrbf/decimal.hpp"
#include "nrbf/primitive_type.hpp"
#include "nrbf/time_span.hpp"

namespace nrbf {

// An array of one primitive type, kept as a vector of that type. Char entries are code
// points; the alternatives follow PrimitiveType's order.
class PrimitiveArray {
public:
    using Items = std::variant<std::vector<bool>, std::vector<std::uint8_t>, std::vector<char32_t>,
                               std::vector<Decimal>, std::vector<double>, std::vector<std::int16_t>,
                               std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<std::int8_t>,
                               std::vector<float>, std::vector<TimeSpan>, std::vector<DateTime>,
                               std::vector<std::uint16_t>, std::vector<std::uint32_t>, std::vector<std::uint64_t>>;

    PrimitiveArray() = default;
    template <class T>
    PrimitiveArray(std::vector<T> items) : items_(std::move(items)) {}
    // An empty array of the given element type (Null and String are not element types).
    explicit PrimitiveArray(PrimitiveType type);

    PrimitiveType Type() const;
    std::size_t Size() const;

    // The entries if they are of type T, else null.
    template <class T>
    const std::vector<T>* As() const {
        return std::get_if<std::vector<T>>(&items_);
    }
    template <class T>
    std::vector<T>* As() {
        return std::get_if<std::vector<T>>(&items_);
    }

    const Items& items() const { return items_; }
    Items& items() { return items_; }

    friend bool operator==(const PrimitiveArray&, const PrimitiveArray&) = default;

private:
    Items items_;
};

}  // namespace nrbf
