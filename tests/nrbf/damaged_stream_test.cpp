/*
 * Feeds nrbf::Decode streams that are broken on purpose and checks how it refuses them.
 * DamagedStreams builds a table of small hand-made streams, each with a piece of the expected
 * message and, where it is fixed, the offset of the fault; one test walks that table. Two more
 * tests start from the valid stream of GoodSave and damage it mechanically, by cutting it at each
 * length and by flipping bits in each byte. The offset in an error counts bytes from the start of
 * the input, and the tests rely on the message opening with it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "nrbf/nrbf.hpp"
#include "tests/nrbf/stream_builder.hpp"

namespace {

using nrbf::ClassInstance;
using nrbf::Member;
using nrbf_test::StreamBuilder;

// The largest size_t, which no stream here can reach as an offset. The test skips its offset
// checks for it.
constexpr std::size_t kAnyOffset = static_cast<std::size_t>(-1);

// Header, library 2 and ClassWithMembersAndTypes "C" (id 1) with one member "m" whose
// binary type and additional info are `typeBytes`; the member's value comes next.
StreamBuilder OneMember(std::initializer_list<std::uint8_t> typeBytes) {
    StreamBuilder s;
    s.Header().Library(2, "L").Byte(5).I32(1).Str("C").I32(1).Str("m");
    for (std::uint8_t b : typeBytes) s.Byte(b);
    // The class's library id closes the metadata, so Here() on the returned builder is where the
    // value of "m" begins. Ids 1 and 2 are taken at that point; the cases number their further
    // objects from 3.
    s.I32(2);
    return s;
}

// `name` is a bare pointer and is read after the table has been built, so it has to be a string
// literal.
struct Case {
    const char* name;
    std::string bytes;
    std::string fragment;  // expected in the message
    std::size_t offset;    // of the fault, or kAnyOffset
    nrbf::Limits limits{};
};

std::vector<Case> DamagedStreams() {
    std::vector<Case> cases;
    // Copies the bytes as they are at the call, so a stream must be finished before it is added.
    // Here() is taken just before the faulty bytes are appended, which makes the expected offset
    // follow from the stream and saves counting by hand.
    const auto add = [&](const char* name, const StreamBuilder& s, std::string fragment, std::size_t offset,
                         nrbf::Limits limits = {}) {
        cases.push_back(Case{name, s.bytes, std::move(fragment), offset, limits});
    };
    {
        StreamBuilder s = OneMember({1});
        const std::size_t at = s.Here();
        // The first 8 is the record type and the second says that the value is an Int32; the
        // number 5 follows.
        s.Byte(8).Byte(8).I32(5).End();
        add("String member holding an Int32 record", s, "member \"m\" is declared String but the record holds an Int32",
            at);
    }
    {
        // A raw Int32 has no record to check: the string record's bytes are taken as the
        // number and what follows no longer parses.
        StreamBuilder s = OneMember({0, 8});
        // The record starts with the bytes 06 03 00 00 00. The Int32 swallows the first four, so
        // the next record type is read from the last byte of the id. The offset is left open, as
        // it lies where parsing goes astray and not at the wrong member.
        s.String(3, "abc").End();
        add("Int32 member followed by a string record", s, "cannot stand outside an object", kAnyOffset);
    }
    {
        StreamBuilder s = OneMember({6});
        const std::size_t at = s.Here();
        // The array comes after the reference, so its kind is unknown when the reference is read.
        // The error must still point back to the reference and not to the array.
        s.Reference(3).Byte(15).I32(3).I32(1).Byte(8).I32(7).End();
        add("StringArray member referencing an Int32 array", s,
            "member \"m\" is declared StringArray but object id 3 is an Int32 array", at);
    }
    {
        StreamBuilder s = OneMember({7, 1});
        const std::size_t at = s.Here();
        // Both sides are primitive arrays here, so the check has to compare the element types too.
        s.Reference(3).Byte(15).I32(3).I32(1).Byte(8).I32(7).End();
        add("Boolean array member referencing an Int32 array", s,
            "member \"m\" is declared Boolean array but object id 3 is an Int32 array", at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(17).I32(1).I32(1);
        const std::size_t at = s.Here();
        // The Int32 array is empty: the kind of the array decides, even when there is no element
        // to disagree.
        s.Reference(2).Byte(15).I32(2).I32(0).Byte(8).End();
        add("string array entry referencing an Int32 array", s,
            "entry 0 of object id 1 is declared String but object id 2 is an Int32 array", at);
    }
    {
        // The same fault with the array read first, which the reader checks as it goes.
        StreamBuilder s;
        s.Header().Byte(15).I32(2).I32(0).Byte(8).Byte(17).I32(1).I32(1);
        const std::size_t at = s.Here();
        s.Reference(2).End();
        add("string array entry referencing an earlier Int32 array", s,
            "entry 0 of object id 1 is declared String but object id 2 is an Int32 array", at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(6).I32(1);
        const std::size_t at = s.Here();
        // Seven bits per byte, lowest first: four times 0x7F gives 28 set bits and the 7 adds
        // three more, so the length is 0x7FFFFFFF. The single byte left is the MessageEnd record.
        s.Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0x07).End();
        add("string length 0x7fffffff", s, "a string length 2147483647 exceeds the 1 bytes left", at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(6).I32(1);
        const std::size_t at = s.Here();
        // Five bytes with the top bit set each announce another one, so the sixth is already one
        // too many whatever it holds.
        s.Byte(0x80).Byte(0x80).Byte(0x80).Byte(0x80).Byte(0x80).Byte(0x01).End();
        add("7-bit length of 6 bytes", s, "the length of a string runs past 5 bytes", at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(15).I32(1);
        const std::size_t at = s.Here();
        // This length also exceeds the bytes left; the expected message shows that the limit on
        // entries is tested first.
        s.I32(0x7FFFFFFF).Byte(8).End();
        add("primitive array length 0x7fffffff", s, "the array length 2147483647 exceeds the limit of 1000000 entries",
            at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(16).I32(1);
        const std::size_t at = s.Here();
        s.I32(0x7FFFFFFF).End();
        add("object array length 0x7fffffff", s, "exceeds the limit of 1000000 entries", at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(15).I32(1).I32(1000).Byte(8);
        const std::size_t at = s.Here();
        // Two entries of 4 bytes plus MessageEnd make the 9 bytes left, against 1000 * 4 = 4000
        // needed. A length of 1000 is under the entry limit, so this reaches the check on the
        // bytes.
        s.I32(1).I32(2).End();
        add("Int32 array longer than the bytes left", s,
            "an array of 1000 Int32 entries needs at least 4000 bytes but 9 are left", at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(15).I32(1);
        const std::size_t at = s.Here();
        s.I32(-1).Byte(8).End();
        add("negative array length", s, "the array length -1 is negative", at);
    }
    {
        StreamBuilder s;
        s.Header().Library(2, "L").Byte(5).I32(1).Str("C").I32(2).Str("a").Str("b").Byte(1).Byte(1).I32(2);
        // Two String members, so that both records stand where a string is allowed and the
        // repeated id is the sole fault. The error points at the second definition and names the
        // offset of the first.
        const std::size_t first = s.Here();
        s.String(3, "x");
        const std::size_t at = s.Here();
        s.String(3, "y").End();
        add("duplicate object id", s, "object id 3 is defined twice (first at offset " + std::to_string(first) + ")",
            at);
    }
    {
        StreamBuilder s = OneMember({1});
        const std::size_t at = s.Here();
        // That id 9 is missing is certain only at the end of the stream, yet the error must carry
        // the offset of the reference.
        s.Reference(9).End();
        add("reference to a missing object", s, "reference to object id 9 that the stream never defines", at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(16).I32(1).I32(1);
        const std::size_t at = s.Here();
        s.Reference(1).End();
        add("object array containing itself", s, "object id 1 contains itself through references", at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(16).I32(1).I32(1).Reference(2).Byte(16).I32(2).I32(1);
        const std::size_t at = s.Here();
        // Array 1 refers forward to array 2, which refers back. The fault is placed at the
        // reference that closes the circle, and the id named is that of the array it leads back
        // to.
        s.Reference(1).End();
        add("two arrays referencing each other", s, "object id 1 contains itself through references", at);
    }
    {
        StreamBuilder s;
        s.Header().String(1, "x").End();
        const std::size_t at = s.Here();
        // Appended directly to the bytes, after the finished stream; the offset is that of the
        // first surplus byte.
        s.bytes += "xyz";
        add("trailing garbage", s, "3 trailing bytes after MessageEnd", at);
    }
    {
        StreamBuilder s;
        s.Header().String(1, "x");
        // End() is left out on purpose. The offset equals the size of the stream, one past its
        // last byte.
        add("missing MessageEnd", s, "the stream ends without a MessageEnd record", s.Here());
    }
    {
        StreamBuilder s = OneMember({1});
        // The record stops after its id, so the fault lies where the length should begin, again at
        // the end of the input.
        s.Byte(6).I32(3);
        add("string cut short", s, "truncated: a string needs", s.Here());
    }
    {
        StreamBuilder s;
        s.Header();
        const std::size_t at = s.Here();
        s.Byte(19).End();
        add("unknown record type", s, "unknown record type 19", at);
    }
    {
        StreamBuilder s;
        s.Header();
        const std::size_t at = s.Here();
        s.Byte(21).End();
        add("remoting call record", s, "a MethodCall record is a remoting call", at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(6).I32(1).Byte(2);
        const std::size_t at = s.Here();
        // 0xC3 opens a two-byte sequence and 0x28 is not a continuation byte. The offset is that
        // of the text, after the length byte.
        s.Byte(0xC3).Byte(0x28).End();
        add("invalid UTF-8", s, "a string is not valid UTF-8", at);
    }
    {
        StreamBuilder s;
        // The root id sits right after the header's type byte, hence offset 1, although the fault
        // shows only when the whole stream has been read.
        s.Header(7).String(1, "x").End();
        add("root id naming no object", s, "the root id 7 names no object in the stream", 1);
    }
    {
        StreamBuilder s;
        // The header is one type byte and four Int32 values, 1 + 4 * 4 = 17 bytes, so the string
        // record starts at offset 17.
        s.Header().String(-3, "x").End();
        add("negative string id", s, "object id -3 is not allowed", 17);
    }
    {
        StreamBuilder s;
        s.Header().Byte(7).I32(1).Byte(2);
        const std::size_t at = s.Here();
        // The rank is the first number written here, and the error points at it and not at the
        // start of the array record.
        s.I32(2).I32(1).I32(1).Byte(0).Byte(8).End();
        add("rectangular array of rank 2", s, "an array of rank 2 is not supported", at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(17).I32(1).I32(2);
        const std::size_t at = s.Here();
        // The array has two entries and none is filled yet, so a run of 3 is one too long.
        s.Byte(13).Byte(3).End();
        add("null run past the array's end", s, "a run of 3 nulls does not fit the 2 entries left in object id 1", at);
    }
    {
        StreamBuilder s = OneMember({1});
        const std::size_t at = s.Here();
        // A run of one would fit the single member exactly; it is refused for where it stands, not
        // for its length.
        s.Byte(13).Byte(1).End();
        add("null run among class members", s, "a run of nulls cannot stand among the members of object id 1", at);
    }
    {
        StreamBuilder s;
        // The header is written out by hand to change its version. The major version follows the
        // type byte and two Int32 values: 1 + 4 + 4 = 9.
        s.Byte(0).I32(1).I32(-1).I32(2).I32(0).End();
        add("format version 2.0", s, "format version 2.0 is not 1.0", 9);
    }
    {
        StreamBuilder s;
        s.Header();
        const std::size_t at = s.Here();
        s.Byte(1).I32(1).I32(5).End();
        add("ClassWithId without metadata", s, "refers to the metadata of object id 5", at);
    }
    {
        StreamBuilder s;
        s.Header().Byte(3).I32(1).Str("C").I32(0);
        const std::size_t at = s.Here();
        // The class has no members, so the library id comes straight after the member count, and
        // the offset is that of the id itself.
        s.I32(9).End();
        add("library used before it is defined", s, "library id 9 is not defined before its use", at);
    }
    {
        // Each array holds its successor twice: 2^30 copies in a tree from 400 bytes.
        StreamBuilder s;
        s.Header();
        // Array k appears 2^(k-1) times when the tree is unfolded, so the first 16 levels alone
        // would hold 65535 arrays, more than the 50000 allowed here.
        for (int id = 1; id <= 30; ++id) s.Byte(16).I32(id).I32(2).Reference(id + 1).Reference(id + 1);
        s.Byte(15).I32(31).I32(0).Byte(8).End();
        nrbf::Limits smallTree;  // the default bound works the same, only slower to reach
        smallTree.maxTreeValues = 50'000;
        add("references fanning out into a huge tree", s, "the tree exceeds 50000 values", kAnyOffset, smallTree);
    }
    {
        StreamBuilder s;
        s.Header();
        // A plain chain with one reference in each array: it is small as a tree, so depth is the
        // limit it meets.
        for (int id = 1; id <= 1100; ++id) s.Byte(16).I32(id).I32(1).Reference(id + 1);
        s.String(1101, "leaf").End();
        add("objects nested 1100 deep", s, "objects nest deeper than 1000 levels", kAnyOffset);
    }
    {
        StreamBuilder s;
        s.Header().Byte(17).I32(1).I32(3).String(2, "a").String(3, "b");
        const std::size_t at = s.Here();
        // The array and the strings "a" and "b" are three objects, which the limit of 3 still
        // admits. "c" is the fourth, and the error points at its record.
        s.String(4, "c").End();
        nrbf::Limits few;
        few.maxObjects = 3;
        add("more objects than the limit", s, "the stream holds more than 3 objects", at, few);
    }
    {
        StreamBuilder s;
        s.Header().Byte(6).I32(1);
        const std::size_t at = s.Here();
        // All five bytes are present, so the limit is the one thing wrong. The offset is that of
        // the length.
        s.Str("12345").End();
        nrbf::Limits small;
        small.maxStringBytes = 4;
        add("string longer than the limit", s, "a string length 5 exceeds the limit of 4 bytes", at, small);
    }
    add("empty stream", StreamBuilder{}, "the stream is empty", 0);
    return cases;
}

TEST(NrbfDamagedStream, EachFaultIsReportedWithItsOffset) {
    for (const Case& c : DamagedStreams()) {
        SCOPED_TRACE(c.name);
        const nrbf::Result<nrbf::Value> decoded = nrbf::Decode(c.bytes, c.limits);
        // A damaged stream that decodes stops the test here, as there is no error to look at; the
        // checks after it let the remaining cases run.
        ASSERT_FALSE(decoded);
        const nrbf::Error& error = decoded.error();
        EXPECT_NE(error.message.find(c.fragment), std::string::npos) << error.message;
        if (c.offset != kAnyOffset) {
            EXPECT_EQ(error.offset, c.offset) << error.message;
            // rfind with position 0 can match only at the very start, so this demands that the
            // message begins with the same offset that the error carries as a number.
            EXPECT_EQ(error.message.rfind("offset " + std::to_string(c.offset) + ": ", 0), 0u) << error.message;
        }
    }
}

// A save-shaped stream with strings, shared strings, nulls, runs and both array kinds.
std::string GoodSave() {
    // "Winter" and "Wet" occur twice, and the first string array has two nulls in a row, so the
    // encoder has repeats and a run to deal with.
    ClassInstance save{"SaveData", "", {}};
    save.members = {Member::OfString("season", "Winter"),
                    Member::OfInt32("date", 30),
                    Member::OfString("weather", "Snowy"),
                    Member::OfFloat("dayNight", 0.5f),
                    Member::OfString("toolEquip", std::nullopt),
                    Member::OfBool("tutorial", false),
                    Member::OfBoolArray("cowPlaceFood", {true, false, false}),
                    Member::OfStringArray("bagItemSlot", {"Kosong", std::nullopt, std::nullopt, "Winter", "Egg"}),
                    Member::OfInt32Array("bagToolStock", {1, 2, 3, 4, 5, 6}),
                    Member::OfStringArray("dirtStatA", {"Wet", "Dry", "Flat", "Wet", std::nullopt})};
    return *nrbf::Encode(save, "Furrow");
}

TEST(NrbfDamagedStream, EveryTruncationIsAnErrorWithinTheBytesGiven) {
    const std::string good = GoodSave();
    // Shows that the whole stream is valid, so the failures below come from the cut. The loop
    // stops one short of the full length for the same reason.
    ASSERT_TRUE(nrbf::Decode(good));
    for (std::size_t length = 0; length < good.size(); ++length) {
        // The prefix is a view into `good`, so the bytes after the cut are still in memory. A
        // reader that strayed into them could decode the stream after all, and the assertion would
        // show it.
        const nrbf::Result<nrbf::Value> decoded = nrbf::Decode(std::string_view(good).substr(0, length));
        ASSERT_FALSE(decoded) << "a prefix of " << length << " bytes decoded";
        // Equality is allowed: a fault found at the end of the input has the prefix length as its
        // offset.
        EXPECT_LE(decoded.error().offset, length) << decoded.error().message;
    }
}

// A flipped byte may still leave a readable stream (a changed number or letter); then
// it must write back out. Otherwise it is an error naming an offset inside the input.
TEST(NrbfDamagedStream, EveryFlippedByteDecodesCleanlyOrFailsCleanly) {
    const std::string good = GoodSave();
    std::size_t rejected = 0;
    for (std::size_t at = 0; at < good.size(); ++at) {
        // The masks flip the lowest bit, the top bit and all eight. A type byte of 6, for example,
        // becomes 0x07, 0x86 and 0xF9.
        for (const std::uint8_t mask : {0x01, 0x80, 0xFF}) {
            std::string damaged = good;
            damaged[at] = static_cast<char>(damaged[at] ^ mask);
            const nrbf::Result<nrbf::Value> decoded = nrbf::Decode(damaged);
            if (!decoded) {
                ++rejected;
                EXPECT_EQ(decoded.error().message.rfind("offset ", 0), 0u) << decoded.error().message;
                EXPECT_LE(decoded.error().offset, damaged.size());
            } else if (const ClassInstance* root = decoded->As<ClassInstance>()) {
                // The library name comes from the decoded object, since the flip may have changed
                // that too. A stream whose root is no longer a class is not written back.
                EXPECT_TRUE(nrbf::Encode(*root, root->libraryName)) << "flip at " << at;
            }
        }
    }
    // Flips in record types, ids and lengths must be caught; only data bytes may pass.
    EXPECT_GT(rejected, good.size());
}

}  // namespace
