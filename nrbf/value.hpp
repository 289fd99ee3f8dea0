#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "nrbf/date_time.hpp"
#include "nrbf/decimal.hpp"
#include "nrbf/primitive_array.hpp"
#include "nrbf/time_span.hpp"

namespace nrbf {

struct ClassInstance;
class Value;

// Frees a boxed class instance where ClassInstance is complete, so that this header
// (which member.hpp includes) can leave it incomplete.
struct ClassInstanceDeleter {
    void operator()(ClassInstance* instance) const;
};
using ClassInstanceBox = std::unique_ptr<ClassInstance, ClassInstanceDeleter>;

// The null record (and the null state of a Value).
struct Null {
    friend bool operator==(Null, Null) { return true; }
};

// A string array's entries; an entry without a string is nullopt.
using StringArray = std::vector<std::optional<std::string>>;
// An object array's entries: any values, nested arrays and class instances included.
using ObjectArray = std::vector<Value>;

// One value of a decoded graph, or one to be written: null, a primitive (char as a code
// point), a string, an array, or a class instance. Copies are deep.
class Value {
public:
    using Variant =
        std::variant<Null, bool, std::uint8_t, char32_t, Decimal, double, std::int16_t, std::int32_t, std::int64_t,
                     std::int8_t, float, TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t, std::string,
                     PrimitiveArray, StringArray, ObjectArray, ClassInstanceBox>;

    // The types a Value holds directly (all but the class instance, which it boxes).
    template <class T>
    static constexpr bool kHolds = !std::is_same_v<T, ClassInstanceBox> && []<class... Ts>(std::variant<Ts...>*) {
        return (std::is_same_v<T, Ts> || ...);
    }(static_cast<Variant*>(nullptr));

    Value();  // null
    template <class T>
    requires kHolds<std::remove_cvref_t<T>> Value(T&& v) : data_(std::forward<T>(v)) {}
    Value(const char* text);
    Value(ClassInstance instance);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool IsNull() const { return std::holds_alternative<Null>(data_); }

    // The value if it is a T (ClassInstance included), else null.
    template <class T>
    const T* As() const {
        if constexpr (std::is_same_v<T, ClassInstance>) {
            auto* box = std::get_if<ClassInstanceBox>(&data_);
            return box ? box->get() : nullptr;
        } else {
            return std::get_if<T>(&data_);
        }
    }
    template <class T>
    T* As() {
        return const_cast<T*>(static_cast<const Value*>(this)->As<T>());
    }

    // What the value is, for messages: "null", "Int32", "String", "Int32 array",
    // "String array", "Object array", "class SaveData".
    std::string Describe() const;

    const Variant& data() const { return data_; }

    friend bool operator==(const Value& a, const Value& b);

private:
    Variant data_;
};

}  // namespace nrbf
