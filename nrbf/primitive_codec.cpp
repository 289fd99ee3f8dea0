/*
 * Turns primitive values into the stream's bytes and back, one at a time or as whole arrays. A
 * runtime PrimitiveType is mapped once, in WithType, to a C++ type, and templates chosen by that
 * type do the work: ReadOne for reading, WriteOne with Bits for writing. Array reads and skips
 * first compare the entry count with the bytes left, using MinSize, so a false count fails before
 * memory is reserved. Faults leave as a thrown Failure, so callers need a handler further up.
 * Nothing is kept between calls; the position lives in the ByteReader.
 */
#include "nrbf/primitive_codec.hpp"

#include <type_traits>
#include <utility>
#include <vector>

#include "nrbf/raw_bytes.hpp"
#include "nrbf/failure.hpp"
#include "nrbf/stream_writer.hpp"
#include "nrbf/utf8.hpp"

namespace nrbf {

namespace {

// Carries a type as an empty value, so that a generic lambda can recover it from its parameter
// with decltype.
template <class T>
struct Tag {
    using type = T;
};

// Calls f(Tag<T>{}) with the C++ type that holds values of `type`.
template <class F>
decltype(auto) WithType(PrimitiveType type, F&& f) {
    // The return type is deduced, so f must return the same type for every tag, even those not
    // reached at run time.
    switch (type) {
        case PrimitiveType::Boolean:
            return f(Tag<bool>{});
        case PrimitiveType::Byte:
            return f(Tag<std::uint8_t>{});
        case PrimitiveType::Char:
            return f(Tag<char32_t>{});
        case PrimitiveType::Decimal:
            return f(Tag<Decimal>{});
        case PrimitiveType::Double:
            return f(Tag<double>{});
        case PrimitiveType::Int16:
            return f(Tag<std::int16_t>{});
        case PrimitiveType::Int32:
            return f(Tag<std::int32_t>{});
        case PrimitiveType::Int64:
            return f(Tag<std::int64_t>{});
        case PrimitiveType::SByte:
            return f(Tag<std::int8_t>{});
        case PrimitiveType::Single:
            return f(Tag<float>{});
        case PrimitiveType::TimeSpan:
            return f(Tag<TimeSpan>{});
        case PrimitiveType::DateTime:
            return f(Tag<DateTime>{});
        case PrimitiveType::UInt16:
            return f(Tag<std::uint16_t>{});
        case PrimitiveType::UInt32:
            return f(Tag<std::uint32_t>{});
        case PrimitiveType::UInt64:
            return f(Tag<std::uint64_t>{});
        case PrimitiveType::Null:
        case PrimitiveType::String:
            break;
    }
    // Also reached by a number outside the enumeration, such as 4. No stream position is known
    // here, so the offset is 0.
    throw Failure{Error{0, "no raw value of primitive type " + std::string(PrimitiveTypeName(type))}};
}

// The range 1 to 16 leaves out Null (17) and String (18); 4 is a gap in the enumeration.
bool IsValueType(std::uint8_t b) { return b >= 1 && b <= 16 && b != 4; }

// A char is one UTF-8 sequence; its lead byte says how long.
char32_t ReadChar(ByteReader& in) {
    const std::size_t at = in.Offset();
    const auto lead = in.U8("a Char");
    // A lead of 0xE2 gives 3, so two more bytes are read. Leads matching no pattern, stray
    // continuation bytes among them, count as 4 and are left to the decoding below to judge.
    const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    std::string bytes(1, static_cast<char>(lead));
    if (length > 1) bytes += in.Bytes(length - 1, "a Char");
    const std::optional<CodePoint> cp = FirstCodePoint(bytes);
    if (!cp) FailAt(at, "a Char is not a valid UTF-8 sequence");
    return cp->value;
}

template <class T>
T ReadOne(ByteReader& in, std::size_t maxStringBytes) {
    // The named types must come before the size tests: a float would otherwise match the 4-byte
    // branch and have its bits converted as a number.
    if constexpr (std::is_same_v<T, bool>) {
        // Any nonzero byte reads as true, and Bits writes true as 1, so a byte of 2 does not
        // survive a round trip.
        return in.U8("a Boolean") != 0;
    } else if constexpr (std::is_same_v<T, char32_t>) {
        return ReadChar(in);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return Decimal{std::string(in.LengthPrefixedString("a Decimal", maxStringBytes))};
    } else if constexpr (std::is_same_v<T, double>) {
        return BitCopy<double>(in.U64("a Double"));
    } else if constexpr (std::is_same_v<T, float>) {
        return BitCopy<float>(in.U32("a Single"));
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return TimeSpan{static_cast<std::int64_t>(in.U64("a TimeSpan"))};
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return DateTime{in.U64("a DateTime")};
    } else if constexpr (sizeof(T) == 1) {
        return static_cast<T>(in.U8("a byte value"));
    } else if constexpr (sizeof(T) == 2) {
        return static_cast<T>(in.U16("a 16-bit value"));
    } else if constexpr (sizeof(T) == 4) {
        return static_cast<T>(in.U32("a 32-bit value"));
    } else {
        return static_cast<T>(in.U64("a 64-bit value"));
    }
}

template <class T>
std::uint64_t Bits(T v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? 1 : 0;
    } else if constexpr (std::is_same_v<T, double>) {
        return BitCopy<std::uint64_t>(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return BitCopy<std::uint32_t>(v);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return static_cast<std::uint64_t>(v.ticks);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return v.raw;
    } else {
        // Going through the unsigned type of the same width stops sign extension: an Int16 of -1
        // becomes 0xFFFF, not 64 set bits.
        return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(v));
    }
}

template <class T>
void WriteOne(StreamWriter& out, const T& v) {
    if constexpr (std::is_same_v<T, char32_t>) {
        std::string bytes;
        AppendUtf8(bytes, v);
        out.Raw(bytes);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        out.Text(v.text, "a Decimal");
    } else if constexpr (std::is_same_v<T, TimeSpan> || std::is_same_v<T, DateTime>) {
        // The width is that of the stream's field, stated outright so that it does not depend on
        // how the structs are laid out.
        out.Little(Bits(v), 8);
    } else {
        out.Little(Bits(v), sizeof(T));
    }
}

}  // namespace

PrimitiveType PrimitiveCodec::ReadType(ByteReader& in, std::string_view what) {
    const std::size_t at = in.Offset();
    const std::uint8_t b = in.U8(what);
    // Checked before the cast, so a type returned from here is one that WithType and MinSize
    // accept.
    if (!IsValueType(b)) FailAt(at, std::string(what) + " " + std::to_string(b) + " names no primitive value type");
    return static_cast<PrimitiveType>(b);
}

Value PrimitiveCodec::Read(ByteReader& in, PrimitiveType type, std::size_t maxStringBytes) {
    // Wrapping each result in Value gives the lambda one return type for all tags.
    return WithType(type, [&](auto tag) {
        using T = typename decltype(tag)::type;
        return Value(ReadOne<T>(in, maxStringBytes));
    });
}

namespace {

// Fails before anything is allocated when the bytes left cannot hold `count` values.
void CheckArrayFits(const ByteReader& in, PrimitiveType type, std::size_t count) {
    const std::size_t least = PrimitiveCodec::MinSize(type);
    // Dividing avoids the overflow that count * least could have. With 10 bytes left, Int32 allows
    // 10 / 4 = 2 entries, so 3 fail. For Char and Decimal this is only a lower bound, and later
    // reads can still run out.
    if (count > in.Remaining() / least) {
        FailAt(in.Offset(), "an array of " + std::to_string(count) + " " + std::string(PrimitiveTypeName(type)) +
                                " entries needs at least " + std::to_string(count * least) + " bytes but " +
                                std::to_string(in.Remaining()) + " are left");
    }
}

bool HasFixedSize(PrimitiveType type) { return type != PrimitiveType::Char && type != PrimitiveType::Decimal; }

}  // namespace

std::string_view PrimitiveCodec::Skip(ByteReader& in, PrimitiveType type, std::size_t maxStringBytes) {
    const std::size_t at = in.Offset();
    WithType(type, [&](auto tag) {
        using T = typename decltype(tag)::type;
        // A Decimal's text is checked where it lies instead of copied out.
        if constexpr (std::is_same_v<T, Decimal>) {
            in.LengthPrefixedString("a Decimal", maxStringBytes);
        } else {
            // The value is read and dropped, so a Char still has its UTF-8 checked.
            ReadOne<T>(in, maxStringBytes);
        }
    });
    return in.Consumed(at);
}

std::string_view PrimitiveCodec::SkipArray(ByteReader& in, PrimitiveType type, std::size_t count,
                                           std::size_t maxStringBytes) {
    CheckArrayFits(in, type, count);
    const std::size_t at = in.Offset();
    // MinSize is the exact size here, and the check above keeps the product within the bytes left.
    if (HasFixedSize(type)) return in.Bytes(count * MinSize(type), "the array's values");
    // Entries of varying length have to be walked one by one to find where the array ends.
    for (std::size_t i = 0; i < count; ++i) Skip(in, type, maxStringBytes);
    return in.Consumed(at);
}

PrimitiveArray PrimitiveCodec::ReadArray(ByteReader& in, PrimitiveType type, std::size_t count,
                                         std::size_t maxStringBytes) {
    CheckArrayFits(in, type, count);
    return WithType(type, [&](auto tag) {
        using T = typename decltype(tag)::type;
        std::vector<T> items;
        // The count is already bounded by the bytes left, though entries can be larger in memory:
        // a one-byte Char takes four here.
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) items.push_back(ReadOne<T>(in, maxStringBytes));
        return PrimitiveArray(std::move(items));
    });
}

PrimitiveType PrimitiveCodec::TypeOf(const Value& value) {
    // Value's scalar alternatives 1 to 15 follow the enumeration, which skips 4.
    const std::size_t index = value.data().index();
    if (index == 0 || index > 15) return PrimitiveType::Null;
    // Index 3 stays 3 (Char), 4 becomes 5 (Decimal) and 15 becomes 16 (UInt64).
    return static_cast<PrimitiveType>(index < 4 ? index : index + 1);
}

void PrimitiveCodec::Write(StreamWriter& out, const Value& value) {
    // A value holding no primitive gives Null, which throws in WithType before anything is
    // written.
    WithType(TypeOf(value), [&](auto tag) {
        using T = typename decltype(tag)::type;
        WriteOne(out, *value.As<T>());
    });
}

void PrimitiveCodec::WriteArray(StreamWriter& out, const PrimitiveArray& array) {
    std::visit(
        [&](const auto& items) {
            using T = typename std::decay_t<decltype(items)>::value_type;
            // Only the entries are written, so the caller supplies the count and type. Naming T
            // turns a vector<bool> entry into a plain bool even where the library hands out a
            // proxy.
            for (const auto& v : items) WriteOne<T>(out, v);
        },
        array.items());
}

std::size_t PrimitiveCodec::MinSize(PrimitiveType type) {
    return WithType(type, [](auto tag) -> std::size_t {
        using T = typename decltype(tag)::type;
        // An ASCII Char is one byte, and an empty Decimal text still has its length prefix. The
        // result is at least 1, which CheckArrayFits needs as it divides by it.
        if constexpr (std::is_same_v<T, char32_t> || std::is_same_v<T, Decimal>) {
            return 1;
        } else if constexpr (std::is_same_v<T, TimeSpan> || std::is_same_v<T, DateTime>) {
            return 8;
        } else {
            return sizeof(T);
        }
    });
}

}  // namespace nrbf
