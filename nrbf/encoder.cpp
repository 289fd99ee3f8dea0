#include "nrbf/encoder.hpp"

#include <exception>
#include <limits>

#include "nrbf/failure.hpp"
#include "nrbf/nrbf.hpp"
#include "nrbf/primitive_codec.hpp"
#include "nrbf/record_type.hpp"
#include "nrbf/utf8.hpp"
#include "nrbf/wording.hpp"

namespace nrbf {

namespace {

[[noreturn]] void Fail(const std::string& message) { throw Failure{Error{0, message}}; }

void Put(std::string& out, RecordType type) { out += static_cast<char>(type); }
void PutByte(std::string& out, std::uint8_t b) { out += static_cast<char>(b); }

void PutLength(std::string& out, std::size_t length, std::string_view where) {
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        Fail(std::string(where) + " has more entries than the format can count");
    }
    PrimitiveCodec::WriteInt32(out, static_cast<std::int32_t>(length));
}

void PutText(std::string& out, std::string_view text, std::string_view where) {
    if (!IsValidUtf8(text)) Fail(std::string(where) + " is not valid UTF-8");
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        Fail(std::string(where) + " is longer than the format can count");
    }
    PrimitiveCodec::WriteLengthPrefixed(out, text);
}

bool IsValueType(PrimitiveType type) { return type != PrimitiveType::Null && type != PrimitiveType::String; }

bool IsReferenceType(const Value& value) {
    return value.As<ClassInstance>() || value.As<PrimitiveArray>() || value.As<StringArray>() ||
           value.As<ObjectArray>();
}

std::string Declared(const Member& m) { return DeclaredTypeName(m.binaryType, m.primitiveType); }

}  // namespace

std::string Encoder::Run(const ClassInstance& root, std::string_view libraryName) {
    const std::int32_t rootId = NextId();
    Put(out_, RecordType::SerializedStreamHeader);
    PrimitiveCodec::WriteInt32(out_, rootId);
    PrimitiveCodec::WriteInt32(out_, -1);  // header id
    PrimitiveCodec::WriteInt32(out_, 1);   // major version
    PrimitiveCodec::WriteInt32(out_, 0);   // minor version
    WriteClass(root, libraryName, rootId);
    while (!pending_.empty()) {
        const Pending next = pending_.front();
        pending_.pop_front();
        WriteDeferred(next);
    }
    Put(out_, RecordType::MessageEnd);
    return std::move(out_);
}

void Encoder::WriteClass(const ClassInstance& instance, std::string_view library, std::int32_t id) {
    // Libraries come before the first record that names them.
    const std::int32_t libraryId = library.empty() ? 0 : LibraryId(library);
    std::string key = instance.name + '\0' + std::string(library) + '\0';
    for (const Member& m : instance.members) {
        if (m.binaryType == BinaryType::Class) LibraryId(m.classLibrary);
        key += m.name + '\0' + static_cast<char>(m.binaryType) + static_cast<char>(m.primitiveType) + m.className +
               '\0' + m.classLibrary + '\0';
    }
    const auto [known, added] = classIds_.emplace(std::move(key), id);
    if (!added) {
        Put(out_, RecordType::ClassWithId);
        PrimitiveCodec::WriteInt32(out_, id);
        PrimitiveCodec::WriteInt32(out_, known->second);
    } else {
        const std::string where = "class " + Quoted(instance.name);
        Put(out_, library.empty() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        PrimitiveCodec::WriteInt32(out_, id);
        PutText(out_, instance.name, where + "'s name");
        PutLength(out_, instance.members.size(), where);
        for (const Member& m : instance.members) PutText(out_, m.name, "a member name of " + where);
        WriteMemberTypes(instance);
        if (!library.empty()) PrimitiveCodec::WriteInt32(out_, libraryId);
    }
    for (const Member& m : instance.members) WriteMemberValue(m);
}

void Encoder::WriteMemberTypes(const ClassInstance& instance) {
    for (const Member& m : instance.members) {
        if (m.binaryType > BinaryType::PrimitiveArray) {
            Fail("member " + Quoted(m.name) + " has binary type " + std::to_string(static_cast<int>(m.binaryType)) +
                 ", which is not defined");
        }
        PutByte(out_, static_cast<std::uint8_t>(m.binaryType));
    }
    for (const Member& m : instance.members) {
        switch (m.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!IsValueType(m.primitiveType)) Fail("member " + Quoted(m.name) + " is declared " + Declared(m));
                PutByte(out_, static_cast<std::uint8_t>(m.primitiveType));
                break;
            case BinaryType::SystemClass: PutText(out_, m.className, "the class name of member " + Quoted(m.name)); break;
            case BinaryType::Class:
                PutText(out_, m.className, "the class name of member " + Quoted(m.name));
                PrimitiveCodec::WriteInt32(out_, LibraryId(m.classLibrary));
                break;
            default: break;
        }
    }
}

void Encoder::WriteMemberValue(const Member& m) {
    const Value& v = m.value;
    bool fits = false;
    switch (m.binaryType) {
        case BinaryType::Primitive:
            if (PrimitiveCodec::TypeOf(v) == m.primitiveType) {
                PrimitiveCodec::Write(out_, v);
                return;
            }
            break;
        case BinaryType::Object: WriteObjectValue(v, "member " + Quoted(m.name)); return;
        case BinaryType::String:
            if (const std::string* s = v.As<std::string>()) {
                WriteString(*s, "member " + Quoted(m.name));
                return;
            }
            fits = v.IsNull();
            break;
        case BinaryType::SystemClass:
        case BinaryType::Class: fits = v.IsNull() || IsReferenceType(v); break;
        case BinaryType::ObjectArray: fits = v.IsNull() || v.As<ObjectArray>(); break;
        case BinaryType::StringArray: fits = v.IsNull() || v.As<StringArray>(); break;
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
        Put(out_, RecordType::ObjectNull);
    } else {
        WriteReference(v);
    }
}

void Encoder::WriteObjectValue(const Value& value, std::string_view where) {
    if (value.IsNull()) {
        Put(out_, RecordType::ObjectNull);
    } else if (const std::string* s = value.As<std::string>()) {
        WriteString(*s, where);
    } else if (IsReferenceType(value)) {
        WriteReference(value);
    } else {
        Put(out_, RecordType::MemberPrimitiveTyped);
        PutByte(out_, static_cast<std::uint8_t>(PrimitiveCodec::TypeOf(value)));
        PrimitiveCodec::Write(out_, value);
    }
}

void Encoder::WriteString(std::string_view text, std::string_view where) {
    if (const auto it = stringIds_.find(text); it != stringIds_.end()) {
        // The runtime spends an id on looking up an object it has already written,
        // unless it is the very object it looked up last; we spend it too so that our
        // ids match its ids.
        if (it->second != lastLookedUp_) NextId();
        lastLookedUp_ = it->second;
        Put(out_, RecordType::MemberReference);
        PrimitiveCodec::WriteInt32(out_, it->second);
        return;
    }
    const std::int32_t id = NextId();
    lastLookedUp_ = id;
    Put(out_, RecordType::BinaryObjectString);
    PrimitiveCodec::WriteInt32(out_, id);
    PutText(out_, text, where);
    stringIds_.emplace(text, id);
}

void Encoder::WriteReference(const Value& value) {
    const std::int32_t id = NextId();
    lastLookedUp_ = id;
    Put(out_, RecordType::MemberReference);
    PrimitiveCodec::WriteInt32(out_, id);
    pending_.push_back(Pending{&value, id});
}

void Encoder::WriteDeferred(const Pending& pending) {
    const Value& v = *pending.value;
    if (const ClassInstance* instance = v.As<ClassInstance>()) {
        WriteClass(*instance, instance->libraryName, pending.id);
        return;
    }
    const std::string where = "array id " + std::to_string(pending.id);
    if (const PrimitiveArray* a = v.As<PrimitiveArray>()) {
        Put(out_, RecordType::ArraySinglePrimitive);
        PrimitiveCodec::WriteInt32(out_, pending.id);
        PutLength(out_, a->Size(), where);
        PutByte(out_, static_cast<std::uint8_t>(a->Type()));
        PrimitiveCodec::WriteArray(out_, *a);
        return;
    }
    const StringArray* strings = v.As<StringArray>();
    Put(out_, strings ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
    PrimitiveCodec::WriteInt32(out_, pending.id);
    PutLength(out_, strings ? strings->size() : v.As<ObjectArray>()->size(), where);
    WriteEntries(v, where);
}

void Encoder::WriteEntries(const Value& array, std::string_view where) {
    std::size_t nulls = 0;
    const auto flush = [&] {
        if (nulls > 0) WriteNulls(nulls);
        nulls = 0;
    };
    if (const StringArray* strings = array.As<StringArray>()) {
        for (const std::optional<std::string>& entry : *strings) {
            if (!entry) {
                ++nulls;
                continue;
            }
            flush();
            WriteString(*entry, where);
        }
    } else {
        for (const Value& entry : *array.As<ObjectArray>()) {
            if (entry.IsNull()) {
                ++nulls;
                continue;
            }
            flush();
            WriteObjectValue(entry, where);
        }
    }
    flush();
}

void Encoder::WriteNulls(std::size_t count) {
    if (count == 1) {
        Put(out_, RecordType::ObjectNull);
    } else if (count < 256) {
        Put(out_, RecordType::ObjectNullMultiple256);
        PutByte(out_, static_cast<std::uint8_t>(count));
    } else {
        Put(out_, RecordType::ObjectNullMultiple);
        PrimitiveCodec::WriteInt32(out_, static_cast<std::int32_t>(count));
    }
}

std::int32_t Encoder::LibraryId(std::string_view name) {
    if (const auto it = libraryIds_.find(name); it != libraryIds_.end()) return it->second;
    const std::int32_t id = NextId();
    Put(out_, RecordType::BinaryLibrary);
    PrimitiveCodec::WriteInt32(out_, id);
    PutText(out_, name, "a library name");
    libraryIds_.emplace(name, id);
    return id;
}

std::int32_t Encoder::NextId() {
    if (lastId_ == std::numeric_limits<std::int32_t>::max()) Fail("the graph has more objects than ids");
    return ++lastId_;
}

Result<std::string> Encode(const ClassInstance& root, std::string_view libraryName) {
    try {
        return Encoder().Run(root, libraryName);
    } catch (const Failure& failure) {
        return failure.error;
    } catch (const std::exception& e) {
        return Error{0, std::string("cannot encode: ") + e.what()};
    }
}

}  // namespace nrbf
