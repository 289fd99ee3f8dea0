/*
 * Copies, frees, names and compares what a Value holds, where ClassInstance is complete. A class
 * instance sits behind a unique_ptr, which cannot be copied and compares by address, so copying
 * and equality treat that alternative apart and go through to the instance. Object arrays hold
 * Values, so their entries come back through the same functions.
 */
#include "nrbf/value.hpp"

#include "nrbf/class_instance.hpp"

namespace nrbf {

namespace {

// Names of the scalar alternatives, by their index in Value::Variant.
constexpr const char* kScalarNames[] = {"null",     "Boolean", "Byte",   "Char",  "Decimal", "Double",
                                        "Int16",    "Int32",   "Int64",  "SByte", "Single",  "TimeSpan",
                                        "DateTime", "UInt16",  "UInt32", "UInt64"};

Value::Variant CopyOf(const Value::Variant& data) {
    return std::visit(
        [](const auto& v) -> Value::Variant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, ClassInstanceBox>) {
                return ClassInstanceBox(new ClassInstance(*v));
            } else {
                return v;
            }
        },
        data);
}

}  // namespace

void ClassInstanceDeleter::operator()(ClassInstance* instance) const { delete instance; }

Value::Value() = default;
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(ClassInstance instance) : data_(ClassInstanceBox(new ClassInstance(std::move(instance)))) {}
Value::Value(const Value& other) : data_(CopyOf(other.data_)) {}
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) {
    // The copy is finished before the old content goes, so a value can be assigned from inside its
    // own tree, and a copy that throws leaves this value as it was.
    if (this != &other) data_ = CopyOf(other.data_);
    return *this;
}
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

std::string Value::Describe() const {
    return std::visit(
        [this](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return "String";
            } else if constexpr (std::is_same_v<T, PrimitiveArray>) {
                return std::string(PrimitiveTypeName(v.Type())) + " array";
            } else if constexpr (std::is_same_v<T, StringArray>) {
                return "String array";
            } else if constexpr (std::is_same_v<T, ObjectArray>) {
                return "Object array";
            } else if constexpr (std::is_same_v<T, ClassInstanceBox>) {
                return "class " + v->name;
            } else {
                // The first sixteen alternatives of Variant must keep the table's order: an
                // int32_t has index 7, which gives "Int32".
                return kScalarNames[data_.index()];
            }
        },
        data_);
}

bool operator==(const Value& a, const Value& b) {
    // The type counts as well as the number: an int32_t 1 and an int64_t 1 differ.
    if (a.data_.index() != b.data_.index()) return false;
    if (const ClassInstance* x = a.As<ClassInstance>()) return *x == *b.As<ClassInstance>();
    return a.data_ == b.data_;
}

}  // namespace nrbf
