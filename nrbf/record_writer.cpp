/*
 * Writes one class instance front to back through StreamWriter. A constructor emits the header,
 * the library and the class record, after which each value call passes through Next, which checks
 * the value against the member whose turn it is. Primitives and strings go out at once; an array
 * leaves only a reference behind and is queued with its id. Finish then writes the queued arrays
 * and the end of the stream. The first fault lands in error_, turns later value calls into no-ops
 * and is what Finish returns.
 */
#include "nrbf/record_writer.hpp"

#include <exception>

#include "nrbf/raw_bytes.hpp"
#include "nrbf/failure.hpp"
#include "nrbf/wording.hpp"

namespace nrbf {

namespace {

// Runs `f`, turning a fault into the Error kept in `error`.
template <class F>
void Guarded(std::optional<Error>& error, F&& f) {
    // Every caller enters with `error` still empty, so an earlier fault is not overwritten here. A
    // Failure keeps its own Error; other standard exceptions, such as a failed allocation, are
    // reworded into one.
    try {
        f();
    } catch (const Failure& failure) {
        error = failure.error;
    } catch (const std::exception& e) {
        error = Error{0, std::string("cannot encode: ") + e.what()};
    }
}

}  // namespace

RecordWriter::RecordWriter(std::string_view className, std::string_view libraryName,
                           std::span<const MemberType> members, std::size_t reserveBytes)
    : members_(members), out_(reserveBytes) {
    Guarded(error_, [&] {
        // The first id handed out is 1, so the root is object 1 and a named library becomes 2.
        const std::int32_t rootId = out_.NextId();
        out_.Header(rootId);
        out_.Class(rootId, className, libraryName, members);
    });
}

RecordWriter::RecordWriter(const ClassLayout& layout, std::string_view libraryName, std::size_t reserveBytes)
    : members_(layout.Members()), out_(reserveBytes) {
    Guarded(error_, [&] {
        const std::int32_t rootId = out_.NextId();
        out_.Header(rootId);
        // The library record has to be complete before the class record's type byte goes out,
        // since Library appends its record at the current end of the buffer.
        const std::int32_t libraryId = out_.Library(libraryName);
        out_.Byte(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
        out_.Int32(rootId);
        out_.Raw(layout.Metadata());
        out_.Int32(libraryId);
    });
}

void RecordWriter::Int32(std::int32_t value) {
    Next(BinaryType::Primitive, PrimitiveType::Int32, [&] { out_.Int32(value); });
}

void RecordWriter::Single(float value) {
    // The float's bit pattern is written low byte first, so 1.0f (0x3F800000) becomes 00 00 80 3F,
    // and negative zero and NaN bits survive.
    Next(BinaryType::Primitive, PrimitiveType::Single, [&] { out_.Little(BitCopy<std::uint32_t>(value), 4); });
}

void RecordWriter::Boolean(bool value) {
    Next(BinaryType::Primitive, PrimitiveType::Boolean, [&] { out_.Byte(value ? 1 : 0); });
}

void RecordWriter::String(std::optional<std::string_view> text) {
    Next(BinaryType::String, PrimitiveType::Null, [&] {
        if (text) {
            // next_ moves on only after this callback, so it still indexes the member being
            // written, whose name a fault message needs.
            out_.String(*text, StreamWriter::Place{members_[next_].name});
        } else {
            out_.Null();
        }
    });
}

void RecordWriter::Int32Array(std::span<const std::int32_t> values) {
    Next(BinaryType::PrimitiveArray, PrimitiveType::Int32,
         [&] { Defer(ArrayKind::Int32, values.data(), values.size()); });
}

void RecordWriter::BooleanArray(const std::vector<bool>& values) {
    // A std::vector<bool> may pack its flags, so there is no pointer to plain bools to keep; the
    // vector's own address is kept instead. It must stay unchanged until Finish, as the size is
    // taken now and the flags are read then.
    Next(BinaryType::PrimitiveArray, PrimitiveType::Boolean,
         [&] { Defer(ArrayKind::Boolean, &values, values.size()); });
}

void RecordWriter::StringArray(std::span<const std::optional<std::string>> values) {
    Next(BinaryType::StringArray, PrimitiveType::Null, [&] { Defer(ArrayKind::String, values.data(), values.size()); });
}

Result<std::string> RecordWriter::Finish() {
    // Reported only when nothing failed before, because a failed value call can also leave next_
    // short of the end.
    if (!error_ && next_ != members_.size()) {
        error_ = Error{0, "member " + Quoted(members_[next_].name) + " has no value"};
    }
    if (!error_) {
        Guarded(error_, [&] {
            // Arrays go out in the order their references were written, which is member order.
            for (const Deferred& array : deferred_) WriteDeferred(array);
        });
    }
    if (error_) return *error_;
    return out_.Finish();
}

template <class F>
void RecordWriter::Next(BinaryType type, PrimitiveType primitive, F&& write) {
    if (error_) return;
    // Tested before members_[next_] is read, which would be out of range for a surplus value.
    if (next_ == members_.size()) {
        error_ = Error{0, "the class has " + std::to_string(members_.size()) + " members, and this value is one more"};
        return;
    }
    const MemberType& member = members_[next_];
    // Both halves must match: an Int32 array differs from a Boolean array only in primitiveType,
    // and strings and string arrays must be declared with PrimitiveType::Null.
    if (member.binaryType != type || member.primitiveType != primitive) {
        error_ = Error{0, "member " + Quoted(member.name) + " is declared " +
                              DeclaredTypeName(member.binaryType, member.primitiveType) + " but is given " +
                              WithArticle(DeclaredTypeName(type, primitive))};
        return;
    }
    Guarded(error_, write);
    ++next_;
}

void RecordWriter::Defer(ArrayKind kind, const void* values, std::size_t size) {
    // The id is taken before the queue grows, so a failure here leaves no half-filled entry for
    // Finish to write.
    const std::int32_t id = out_.NewReference();
    Deferred& array = *deferred_.Extend(1);
    array.kind = kind;
    array.values = values;
    array.size = size;
    array.id = id;
}

void RecordWriter::WriteDeferred(const Deferred& array) {
    // With the member name empty, fault messages name the array by its id.
    const StreamWriter::Place where{{}, array.id};
    switch (array.kind) {
        case ArrayKind::Int32:
            out_.PrimitiveArrayHeader(array.id, array.size, PrimitiveType::Int32, where);
            out_.Int32s({static_cast<const std::int32_t*>(array.values), array.size});
            break;
        case ArrayKind::Boolean: {
            const auto& flags = *static_cast<const std::vector<bool>*>(array.values);
            out_.PrimitiveArrayHeader(array.id, array.size, PrimitiveType::Boolean, where);
            out_.Booleans(flags);
            break;
        }
        case ArrayKind::String:
            out_.ArrayHeader(RecordType::ArraySingleString, array.id, array.size, where);
            out_.StringEntries({static_cast<const std::optional<std::string>*>(array.values), array.size}, where);
            break;
    }
}

}  // namespace nrbf
