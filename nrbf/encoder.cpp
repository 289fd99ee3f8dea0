/*
 * Turns an object graph into a binary stream by draining a first-in, first-out queue of values
 * that have an id but no record yet. Writing a class or an object array puts simple values in
 * place and, for each nested object or array, emits a reference and queues the value, so the queue
 * grows while it is being drained. Members are checked against their declared types as they are
 * written, and a mismatch is thrown as a Failure, which Encode turns into an Error.
 */
#include "nrbf/encoder.hpp"

#include <exception>
#include <vector>

#include "nrbf/failure.hpp"
#include "nrbf/nrbf.hpp"
#include "nrbf/primitive_codec.hpp"
#include "nrbf/record_type.hpp"
#include "nrbf/wording.hpp"

namespace nrbf {

namespace {

[[noreturn]] void Fail(const std::string& message) { throw Failure{Error{0, message}}; }

// Strings are left out because they are written in place, not queued; WriteDeferred relies on
// getting only these four kinds.
bool IsReferenceType(const Value& value) {
    return value.As<ClassInstance>() || value.As<PrimitiveArray>() || value.As<StringArray>() ||
           value.As<ObjectArray>();
}

std::string Declared(const Member& m) { return DeclaredTypeName(m.binaryType, m.primitiveType); }

}  // namespace

Encoder::Encoder() : out_(1024) {}

std::string Encoder::Run(const ClassInstance& root, std::string_view libraryName) {
    // The root takes its id before anything else is written, since the header has to name it.
    const std::int32_t rootId = out_.NextId();
    out_.Header(rootId);
    WriteClass(root, libraryName, rootId);
    while (!pending_.empty()) {
        // Copied out before the pop, which destroys the queue's own element.
        const Pending next = pending_.front();
        pending_.pop_front();
        WriteDeferred(next);
    }
    return out_.Finish();
}

void Encoder::WriteClass(const ClassInstance& instance, std::string_view library, std::int32_t id) {
    // Libraries come before the first record that names them.
    if (!library.empty()) out_.Library(library);
    // The zero bytes keep neighbouring names apart: without them "ab" then "c" would give the same
    // key as "a" then "bc".
    std::string key = instance.name + '\0' + std::string(library) + '\0';
    std::vector<MemberType> types;
    types.reserve(instance.members.size());
    for (const Member& m : instance.members) {
        if (m.binaryType == BinaryType::Class) out_.Library(m.classLibrary);
        key += m.name + '\0' + static_cast<char>(m.binaryType) + static_cast<char>(m.primitiveType) + m.className +
               '\0' + m.classLibrary + '\0';
        types.push_back(MemberType{m.name, m.binaryType, m.primitiveType, m.className, m.classLibrary});
    }
    // If the key is already present, emplace leaves the stored id alone, so later instances point
    // at the first one that carried the full metadata.
    const auto [known, added] = classIds_.emplace(std::move(key), id);
    if (added) {
        out_.Class(id, instance.name, library, types);
    } else {
        out_.ClassWithId(id, known->second);
    }
    // Values carry no names here, so they must follow the same member order as `types`.
    for (const Member& m : instance.members) WriteMemberValue(m);
}

void Encoder::WriteMemberValue(const Member& m) {
    const Value& v = m.value;
    const StreamWriter::Place where{m.name};
    bool fits = false;
    switch (m.binaryType) {
        case BinaryType::Primitive:
            if (PrimitiveCodec::TypeOf(v) == m.primitiveType) {
                PrimitiveCodec::Write(out_, v);
                return;
            }
            // Leaves `fits` false, so a primitive of another type ends in the failure below;
            // nothing is converted.
            break;
        case BinaryType::Object:
            WriteObjectValue(v, where);
            return;
        case BinaryType::String:
            if (const std::string* s = v.As<std::string>()) {
                out_.String(*s, where);
                return;
            }
            fits = v.IsNull();
            break;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            // Any array or class instance passes; the declared class name is not compared with the
            // value's.
            fits = v.IsNull() || IsReferenceType(v);
            break;
        case BinaryType::ObjectArray:
            fits = v.IsNull() || v.As<ObjectArray>();
            break;
        case BinaryType::StringArray:
            fits = v.IsNull() || v.As<StringArray>();
            break;
        case BinaryType::PrimitiveArray: {
            const PrimitiveArray* a = v.As<PrimitiveArray>();
            fits = v.IsNull() || (a && a->Type() == m.primitiveType);
            break;
        }
    }
    if (!fits) {
        Fail("member " + Quoted(m.name) + " is declared " + Declared(m) + " but holds " +
             (v.IsNull() ? "null" : WithArticle(v.Describe())));
    }
    if (v.IsNull()) {
        out_.Null();
    } else {
        WriteReference(v);
    }
}

void Encoder::WriteObjectValue(const Value& value, const StreamWriter::Place& where) {
    if (value.IsNull()) {
        out_.Null();
    } else if (const std::string* s = value.As<std::string>()) {
        out_.String(*s, where);
    } else if (IsReferenceType(value)) {
        WriteReference(value);
    } else {
        // An object slot declares no primitive type, so the value is preceded by a record type and
        // its own type code, unlike a Primitive member, which is written raw.
        out_.Byte(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
        out_.Byte(static_cast<std::uint8_t>(PrimitiveCodec::TypeOf(value)));
        PrimitiveCodec::Write(out_, value);
    }
}

// The queue keeps a pointer into the caller's graph, which must stay alive and unchanged until Run
// returns.
void Encoder::WriteReference(const Value& value) { pending_.push_back(Pending{&value, out_.NewReference()}); }

void Encoder::WriteDeferred(const Pending& pending) {
    const Value& v = *pending.value;
    if (const ClassInstance* instance = v.As<ClassInstance>()) {
        // Nested instances use their own library name, whereas the root uses the one passed to
        // Run.
        WriteClass(*instance, instance->libraryName, pending.id);
        return;
    }
    const StreamWriter::Place where{{}, pending.id};
    if (const PrimitiveArray* a = v.As<PrimitiveArray>()) {
        out_.PrimitiveArrayHeader(pending.id, a->Size(), a->Type(), where);
        PrimitiveCodec::WriteArray(out_, *a);
        return;
    }
    // Classes and primitive arrays have returned by now, so a value that is not a StringArray must
    // be an ObjectArray.
    const StringArray* strings = v.As<StringArray>();
    out_.ArrayHeader(strings ? RecordType::ArraySingleString : RecordType::ArraySingleObject, pending.id,
                     strings ? strings->size() : v.As<ObjectArray>()->size(), where);
    WriteEntries(v, where);
}

void Encoder::WriteEntries(const Value& array, const StreamWriter::Place& where) {
    if (const StringArray* strings = array.As<StringArray>()) {
        out_.StringEntries(*strings, where);
        return;
    }
    // Adjacent nulls are counted and written as one run: null, null, x, null gives Nulls(2), x,
    // Nulls(1).
    std::size_t nulls = 0;
    for (const Value& entry : *array.As<ObjectArray>()) {
        if (entry.IsNull()) {
            ++nulls;
            continue;
        }
        if (nulls > 0) out_.Nulls(nulls);
        nulls = 0;
        WriteObjectValue(entry, where);
    }
    // Trailing nulls have no later entry to flush them, and the array header has already counted
    // them.
    if (nulls > 0) out_.Nulls(nulls);
}

Result<std::string> Encode(const ClassInstance& root, std::string_view libraryName) {
    try {
        return Encoder().Run(root, libraryName);
    } catch (const Failure& failure) {
        // Failure does not derive from std::exception, so it needs its own handler; the next one
        // covers library exceptions such as std::bad_alloc.
        return failure.error;
    } catch (const std::exception& e) {
        return Error{0, std::string("cannot encode: ") + e.what()};
    }
}

}  // namespace nrbf
