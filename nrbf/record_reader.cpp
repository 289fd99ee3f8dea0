#include "nrbf/record_reader.hpp"

#include <algorithm>
#include <exception>
#include <limits>

#include "nrbf/byte_reader.hpp"
#include "nrbf/failure.hpp"
#include "nrbf/primitive_codec.hpp"
#include "nrbf/record_type.hpp"

namespace nrbf {

namespace {

// Thrown where the stream is laid out otherwise than this reader reads; the stream may
// still be sound, and Document decides.
struct OtherLayout {};

template <class T>
void Expect(T actual, T wanted) {
    if (actual != wanted) throw OtherLayout{};
}

RecordType TypeOf(std::uint8_t b) { return static_cast<RecordType>(b); }

}  // namespace

// The reads below share one ByteReader, whose checked reads (lengths, UTF-8, the bytes
// left) are the ones Document makes; a fault there, like any layout of its own, leaves
// the stream to Document.
class RecordReader::Pass {
public:
    explicit Pass(RecordReader& reader) : r_(reader), in_(reader.bytes_) {}

    void Run() {
        // Offsets are kept in 32 bits, as Document keeps them.
        if (r_.bytes_.size() > std::numeric_limits<std::uint32_t>::max()) throw OtherLayout{};
        const std::int32_t rootId = Header();
        const std::int32_t libraryId = Library();
        Root(rootId, libraryId);
        Values();
        Arrays();
        Expect<std::size_t>(in_.Remaining(), 0);
        ResolveArrays();
    }

private:
    std::int32_t Header() {
        Expect(TypeOf(in_.U8("the record type")), RecordType::SerializedStreamHeader);
        const std::int32_t rootId = in_.I32("the root id");
        in_.I32("the header id");
        Expect(in_.I32("the major version"), 1);
        Expect(in_.I32("the minor version"), 0);
        return rootId;
    }

    std::int32_t Library() {
        Expect(TypeOf(in_.U8("the record type")), RecordType::BinaryLibrary);
        const std::int32_t id = in_.I32("the library id");
        if (id <= 0) throw OtherLayout{};
        r_.library_ = in_.LengthPrefixedString("a library name", r_.limits_.maxStringBytes);
        return id;
    }

    void Root(std::int32_t rootId, std::int32_t libraryId) {
        Expect(TypeOf(in_.U8("the record type")), RecordType::ClassWithMembersAndTypes);
        const std::int32_t id = in_.I32("the object id");
        Expect(id, rootId);
        Define(id, Kind::Class);
        Metadata();
        Expect(in_.I32("the library id"), libraryId);
    }

    // The layout whose metadata come next, by one compare each.
    void Metadata() {
        const std::string_view rest = r_.bytes_.substr(in_.Offset());
        for (std::size_t i = 0; i < r_.layouts_.size(); ++i) {
            const std::string_view metadata = r_.layouts_[i]->Metadata();
            if (rest.substr(0, metadata.size()) != metadata) continue;
            r_.layoutIndex_ = i;
            in_.Bytes(metadata.size(), "the class metadata");
            return;
        }
        throw OtherLayout{};
    }

    void Values() {
        for (const MemberType& m : r_.layouts_[r_.layoutIndex_]->Members()) {
            switch (m.binaryType) {
                case BinaryType::Primitive:
                    r_.values_.push_back(static_cast<std::uint32_t>(in_.Offset()));
                    in_.Bytes(FixedSize(m.primitiveType), "a primitive value");
                    break;
                case BinaryType::String:
                    r_.values_.push_back(StringValue(TypeOf(in_.U8("the record type"))));
                    break;
                case BinaryType::StringArray:
                case BinaryType::PrimitiveArray:
                    // Arrays follow the root; their kinds are checked once they are read.
                    Expect(TypeOf(in_.U8("the record type")), RecordType::MemberReference);
                    r_.values_.push_back(Id(in_.I32("the referenced id")));
                    break;
                default:
                    throw OtherLayout{};
            }
        }
    }

    // A string's id, or 0 for null, from a record of type `type`: a new string, a
    // reference to one read before, or null. This and the other helpers that run once
    // per value are forced inline into the reading loops: a call costs as much as they do.
    [[gnu::always_inline]] std::uint32_t StringValue(RecordType type) {
        switch (type) {
            case RecordType::BinaryObjectString: {
                const std::uint32_t id = Define(in_.I32("the object id"), Kind::String);
                const std::string_view text = in_.LengthPrefixedString("a string", r_.limits_.maxStringBytes);
                Place(r_.objects_[id], text);
                return id;
            }
            case RecordType::MemberReference: {
                const std::uint32_t id = Id(in_.I32("the referenced id"));
                Expect(r_.kinds_[id], Kind::String);
                return id;
            }
            case RecordType::ObjectNull:
                return 0;
            default:
                throw OtherLayout{};
        }
    }

    void Arrays() {
        for (;;) {
            const RecordType type = TypeOf(in_.U8("the record type"));
            if (type == RecordType::MessageEnd) return;
            if (type == RecordType::ArraySinglePrimitive) {
                PrimitiveArray();
            } else {
                Expect(type, RecordType::ArraySingleString);
                StringArray();
            }
        }
    }

    void PrimitiveArray() {
        const std::uint32_t id = Define(in_.I32("the object id"), Kind::PrimitiveArray);
        const std::size_t length = Length();
        const PrimitiveType type = PrimitiveCodec::ReadType(in_, "the primitive type");
        const std::size_t size = FixedSize(type);
        if (length > in_.Remaining() / size) throw OtherLayout{};
        Object& array = r_.objects_[id];
        Place(array, in_.Bytes(length * size, "the array's values"));
        array.primitive = type;
    }

    void StringArray() {
        const std::uint32_t id = Define(in_.I32("the object id"), Kind::StringArray);
        const auto length = static_cast<std::uint32_t>(Length());
        const auto first = static_cast<std::uint32_t>(r_.entries_.size());
        // Each word takes at least a byte of the stream, so that many are room enough,
        // and they are written through a local pointer the compiler keeps in a register.
        const auto room = static_cast<std::uint32_t>(std::min<std::size_t>(length, in_.Remaining()));
        std::uint32_t* const words = r_.entries_.Extend(room);
        std::uint32_t* word = words;
        for (std::uint32_t filled = 0; filled < length;) filled += Entry(length - filled, *word++);
        r_.entries_.truncate(first + static_cast<std::uint32_t>(word - words));
        Object& array = r_.objects_[id];
        array.size = length;
        array.first = first;
        array.words = static_cast<std::uint32_t>(word - words);
    }

    // One entry word of a string array with `left` entries to go, into `word`; returns
    // the entries it stands for.
    [[gnu::always_inline]] std::uint32_t Entry(std::uint32_t left, std::uint32_t& word) {
        const RecordType type = TypeOf(in_.U8("the record type"));
        // Most entries refer back to a string read before.
        if (type == RecordType::MemberReference || type == RecordType::BinaryObjectString ||
            type == RecordType::ObjectNull) {
            word = StringValue(type);
            return 1;
        }
        std::size_t nulls = 0;
        switch (type) {
            case RecordType::ObjectNullMultiple256:
                nulls = in_.U8("the null count");
                break;
            case RecordType::ObjectNullMultiple:
                nulls = static_cast<std::size_t>(in_.Count("the null count"));
                break;
            default:
                throw OtherLayout{};
        }
        if (nulls == 0 || nulls > left) throw OtherLayout{};
        word = kNullRun | static_cast<std::uint32_t>(nulls);
        return static_cast<std::uint32_t>(nulls);
    }

    void ResolveArrays() {
        const auto members = r_.layouts_[r_.layoutIndex_]->Members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            const MemberType& m = members[i];
            const std::uint32_t id = r_.values_[i];
            if (m.binaryType == BinaryType::StringArray) Expect(r_.kinds_[id], Kind::StringArray);
            if (m.binaryType != BinaryType::PrimitiveArray) continue;
            Expect(r_.kinds_[id], Kind::PrimitiveArray);
            Expect(r_.objects_[id].primitive, m.primitiveType);
        }
    }

    std::size_t Length() {
        const auto length = static_cast<std::size_t>(in_.Count("the array length"));
        if (length > r_.limits_.maxArrayLength) throw OtherLayout{};
        return length;
    }

    // The bytes of one value of a primitive type of fixed size; the others (Char,
    // Decimal) are not laid out here.
    static std::size_t FixedSize(PrimitiveType type) {
        if (type == PrimitiveType::Char || type == PrimitiveType::Decimal) throw OtherLayout{};
        return PrimitiveCodec::MinSize(type);
    }

    // An id the flat table holds.
    [[gnu::always_inline]] static std::uint32_t Id(std::int32_t id) {
        if (id <= 0 || static_cast<std::uint32_t>(id) >= kIdLimit) throw OtherLayout{};
        return static_cast<std::uint32_t>(id);
    }
    [[gnu::always_inline]] std::uint32_t Define(std::int32_t id, Kind kind) {
        const std::uint32_t at = Id(id);
        Expect(r_.kinds_[at], Kind::None);
        r_.kinds_[at] = kind;
        return at;
    }
    [[gnu::always_inline]] void Place(Object& object, std::string_view run) const {
        object.at = static_cast<std::uint32_t>(run.data() - r_.bytes_.data());
        object.size = static_cast<std::uint32_t>(run.size());
    }

    RecordReader& r_;
    ByteReader in_;
};

RecordReader::RecordReader(std::string_view bytes, std::span<const ClassLayout* const> layouts)
    : layouts_(layouts), bytes_(bytes) {
    try {
        Pass(*this).Run();
        read_ = true;
    } catch (const OtherLayout&) {
    } catch (const Failure&) {
    } catch (const std::exception&) {
        // Out of memory for the entries, in practice; Document has its own say.
    }
}

std::optional<std::string_view> RecordReader::String(std::size_t member) const { return Text(values_[member]); }

RecordReader::Strings RecordReader::StringArray(std::size_t member) const {
    const Object& array = objects_[values_[member]];
    Strings strings;
    strings.reader_ = this;
    strings.first_ = array.first;
    strings.words_ = array.words;
    strings.length_ = array.size;
    return strings;
}

}  // namespace nrbf
