/*
 * Encodes in-memory records with nrbf::Encode, decodes the bytes with nrbf::Decode and expects an
 * equal value back. SaveLike builds one wide record that the save round trip, the byte layout test
 * and the accessor test share, while the other tests build their own. Where equal values would not
 * show how the bytes were laid out, the tests search the encoded string for counts and exact byte
 * patterns. The library name passed to Encode comes back on the decoded root, so the expected
 * record is given that name before the comparison.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "nrbf/nrbf.hpp"

namespace {

using nrbf::ClassInstance;
using nrbf::Member;
using nrbf::StringArray;
using nrbf::Value;

// A run of `count` empty entries followed by one name, so each run is closed by a string.
void AppendNullRun(StringArray& entries, std::size_t count) {
    // Without the closing name the neighbouring runs in SaveLike would join: 1, 2, 255, 256 and
    // 300 nulls would become a single run of 814. A count of zero adds just the name.
    entries.insert(entries.end(), count, std::nullopt);
    entries.emplace_back("Kosong");
}

// A record of the save's shape with every member kind and the awkward values of each.
ClassInstance SaveLike() {
    StringArray bag;
    for (std::size_t run : {1, 2, 255, 256, 300}) AppendNullRun(bag, run);
    bag.push_back(std::nullopt);  // a trailing run of one
    ClassInstance save{"SaveData", "", {}};
    save.members = {
        Member::OfString("season", "Spring"),
        Member::OfInt32("date", std::numeric_limits<std::int32_t>::min()),
        Member::OfString("day", "Spring"),  // equal to an earlier string: written once
        Member::OfInt32("money", std::numeric_limits<std::int32_t>::max()),
        Member::OfString("weather", std::nullopt),
        Member::OfString("empty", ""),
        Member::OfString("medium", std::string(200, 'm')),  // 2-byte length prefix
        Member::OfString("long", std::string(20000, 'l')),  // 3-byte length prefix
        Member::OfString("accents", "Caf\u00e9 \u6bce\u65e5 \U0001F955"),
        Member::OfFloat("dayNight", -0.125f),
        Member::OfBool("tutorial", true),
        Member::OfBoolArray("cowPlaceFood", {true, false, true}),
        Member::OfInt32Array("dayGrowA", {0, -1, 7, std::numeric_limits<std::int32_t>::max()}),
        Member::OfInt32Array("emptyArray", {}),
        Member::OfStringArray("bagItemSlot", bag),
        Member::OfStringArray("toolBoxSlot", {"Hoe", "Spring", std::nullopt, "Hoe"}),
    };
    return save;
}

// Searches again from one past each match, so overlapping matches count too: "aa" occurs twice in
// "aaa". Zero bytes in the haystack do not end the search, which matters for encoded streams. An
// empty needle would match at each position and at the end, giving 3 for "ab".
std::size_t Occurrences(const std::string& haystack, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
}

TEST(NrbfRoundTrip, SaveShapedRecordComesBackEqual) {
    const ClassInstance save = SaveLike();
    const nrbf::Result<std::string> bytes = nrbf::Encode(save, "Furrow, Version=1.0");
    ASSERT_TRUE(bytes) << bytes.error().message;
    const nrbf::Result<Value> decoded = nrbf::Decode(*bytes);
    ASSERT_TRUE(decoded) << decoded.error().message;
    const ClassInstance* root = decoded->As<ClassInstance>();
    // As gives a null pointer when the value is of another kind, so this stops the test before the
    // dereferences below.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->libraryName, "Furrow, Version=1.0");
    ClassInstance expected = save;
    expected.libraryName = "Furrow, Version=1.0";
    EXPECT_EQ(*root, expected);
}

TEST(NrbfRoundTrip, WriterSharesEqualStringsAndUsesCompactPrefixesAndNullRuns) {
    const std::string bytes = *nrbf::Encode(SaveLike(), "Furrow");
    // Three places in the record use this text: season, day and an entry of toolBoxSlot. One
    // occurrence means the other two are written as references.
    EXPECT_EQ(Occurrences(bytes, "Spring"), 1u);
    EXPECT_EQ(Occurrences(bytes, "Kosong"), 1u);
    // The string record, its id, then the 7-bit length: 200 takes two bytes, 20000 three.
    EXPECT_NE(bytes.find(std::string("\xC8\x01") + std::string(200, 'm')), std::string::npos);
    // 20000 is split into groups of seven bits, lowest first, with the high bit set on all but the
    // last: 32 gives A0, 28 gives 9C and 1 gives 01, as 32 + 28 * 128 + 1 * 16384 = 20000.
    EXPECT_NE(bytes.find(std::string("\xA0\x9C\x01") + std::string(20000, 'l')), std::string::npos);
    // Runs of 2 and 255 as ObjectNullMultiple256, of 256 and 300 as ObjectNullMultiple.
    EXPECT_NE(bytes.find(std::string("\x0D\x02", 2)), std::string::npos);
    EXPECT_NE(bytes.find(std::string("\x0D\xFF", 2)), std::string::npos);
    // Here the count is a four-byte little-endian integer, so 256 is 00 01 00 00. The explicit
    // length 5 is needed because a string built from the bare literal would stop at the first zero
    // byte and search for 0x0E alone.
    EXPECT_NE(bytes.find(std::string("\x0E\x00\x01\x00\x00", 5)), std::string::npos);
    EXPECT_NE(bytes.find(std::string("\x0E\x2C\x01\x00\x00", 5)), std::string::npos);
}

TEST(NrbfRoundTrip, EveryPrimitiveTypeInObjectArraysAndPrimitiveArrays) {
    // Each element carries its own type, so one array can mix primitive kinds with a null, a
    // string and a nested array. Several values sit at the edge of their range, such as 255,
    // -32768 and 18446744073709551615, where a wrong width or sign would change them.
    const nrbf::ObjectArray scalars{Value(true),
                                    Value(std::uint8_t{255}),
                                    Value(U'\U0001F955'),
                                    Value(nrbf::Decimal{"-79228162514264337593543950335"}),
                                    Value(-2.5e300),
                                    Value(std::int16_t{-32768}),
                                    Value(std::int32_t{-7}),
                                    Value(std::int64_t{-1} << 62),
                                    Value(std::int8_t{-128}),
                                    Value(3.5f),
                                    Value(nrbf::TimeSpan{-36000000000}),
                                    Value(nrbf::DateTime{0x8000000000000001}),
                                    Value(std::uint16_t{65535}),
                                    Value(std::uint32_t{4294967295u}),
                                    Value(std::uint64_t{18446744073709551615u}),
                                    Value(),
                                    Value("s"),
                                    Value(nrbf::ObjectArray{Value(), Value(1)})};
    const nrbf::ObjectArray arrays{Value(nrbf::PrimitiveArray(std::vector<char32_t>{U'a', U'\u00e9', U'\u6bce'})),
                                   Value(nrbf::PrimitiveArray(std::vector<nrbf::Decimal>{{"1"}, {"0.5"}})),
                                   Value(nrbf::PrimitiveArray(std::vector<double>{1.0, -0.0})),
                                   Value(nrbf::PrimitiveArray(std::vector<std::int64_t>{-1, 1})),
                                   Value(nrbf::PrimitiveArray(std::vector<std::uint8_t>{0, 255})),
                                   Value(nrbf::PrimitiveArray(std::vector<nrbf::DateTime>{{1}, {2}}))};
    ClassInstance root{"Mixed", "", {}};
    // Both this member and the next hold an ObjectArray, but this one is declared as such and the
    // next as plain Object, so both declarations are covered.
    root.members.push_back({"scalars", nrbf::BinaryType::ObjectArray, nrbf::PrimitiveType::Null, "", "", scalars});
    root.members.push_back({"arrays", nrbf::BinaryType::Object, nrbf::PrimitiveType::Null, "", "", arrays});
    root.members.push_back(
        {"tick", nrbf::BinaryType::Primitive, nrbf::PrimitiveType::TimeSpan, "", "", nrbf::TimeSpan{5}});

    const nrbf::Result<Value> decoded = nrbf::Decode(*nrbf::Encode(root, "Lib"));
    ASSERT_TRUE(decoded) << decoded.error().message;
    root.libraryName = "Lib";
    EXPECT_EQ(*decoded->As<ClassInstance>(), root);
}

TEST(NrbfRoundTrip, NestedClassesReuseMetadataThroughClassWithId) {
    const ClassInstance point{"Point", "Shapes", {Member::OfInt32("x", 1), Member::OfInt32("y", 2)}};
    // A copy with a different y has the same shape, so its record can point to the metadata of the
    // first and carry just the values 1 and 9.
    ClassInstance other = point;
    other.members[1].value = 9;
    ClassInstance root{"Line", "", {}};
    root.members.push_back({"from", nrbf::BinaryType::Class, nrbf::PrimitiveType::Null, "Point", "Shapes", point});
    root.members.push_back({"to", nrbf::BinaryType::Class, nrbf::PrimitiveType::Null, "Point", "Shapes", other});
    root.members.push_back({"version", nrbf::BinaryType::SystemClass, nrbf::PrimitiveType::Null, "System.Version", "",
                            ClassInstance{"System.Version", "", {Member::OfInt32("_Major", 4)}}});

    const std::string bytes = *nrbf::Encode(root, "Game");
    // If the second Point wrote its own metadata, the count would be 4.
    EXPECT_EQ(Occurrences(bytes, "Point"), 3u);   // twice in the member types, once in the first record
    EXPECT_EQ(Occurrences(bytes, "Shapes"), 1u);  // one BinaryLibrary record
    const nrbf::Result<Value> decoded = nrbf::Decode(bytes);
    ASSERT_TRUE(decoded) << decoded.error().message;
    // The nested values already hold the library names they should come back with, so just the
    // root is changed.
    root.libraryName = "Game";
    EXPECT_EQ(*decoded->As<ClassInstance>(), root);
}

TEST(NrbfRoundTrip, AccessorsReturnValuesOrNameTheMismatch) {
    const ClassInstance save = SaveLike();
    EXPECT_EQ(*save.GetInt32("money"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(*save.GetFloat("dayNight"), -0.125f);
    EXPECT_TRUE(*save.GetBool("tutorial"));
    EXPECT_EQ(*save.GetString("season"), std::optional<std::string>("Spring"));
    // A null string is a success that holds std::nullopt, whereas the table below expects GetInt32
    // on the same member to fail.
    EXPECT_EQ(*save.GetString("weather"), std::nullopt);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
    // inside the braces.
    EXPECT_EQ(*save.GetBoolArray("cowPlaceFood"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(save.GetInt32Array("dayGrowA")->size(), 4u);
    EXPECT_EQ((*save.GetStringArray("toolBoxSlot"))[2], std::nullopt);

    const struct {
        // Held by value because the Result it is taken from is a temporary that does not outlive
        // the table's initialization.
        nrbf::Error error;
        const char* message;
    } failures[] = {
        {save.GetInt32("season").error(), "member \"season\" is a String, not an Int32"},
        {save.GetString("date").error(), "member \"date\" is an Int32, not a String"},
        {save.GetInt32("weather").error(), "member \"weather\" is null, not an Int32"},
        {save.GetInt32Array("cowPlaceFood").error(), "member \"cowPlaceFood\" is a Boolean array, not an Int32 array"},
        {save.GetStringArray("dayGrowA").error(), "member \"dayGrowA\" is an Int32 array, not a String array"},
        {save.GetBool("houseLevel").error(), "member \"houseLevel\" is missing"},
    };
    for (const auto& f : failures) EXPECT_EQ(f.error.message, f.message);
}

TEST(NrbfRoundTrip, WriterRefusesValuesThatContradictTheirDeclaredType) {
    // Three rows pair a declared type with a value of another kind. The "name" row has the right
    // kind but bytes that are not UTF-8, and the "odd" row is refused for the declaration itself,
    // String as a primitive, though its value is a string.
    const struct {
        Member member;
        const char* message;
    } cases[] = {
        {{"date", nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32, "", "", Value("3")},
         "member \"date\" is declared Int32 but holds a String"},
        {{"slots", nrbf::BinaryType::StringArray, nrbf::PrimitiveType::Null, "", "",
          nrbf::PrimitiveArray(std::vector<std::int32_t>{1})},
         "member \"slots\" is declared StringArray but holds an Int32 array"},
        {{"flags", nrbf::BinaryType::PrimitiveArray, nrbf::PrimitiveType::Boolean, "", "",
          nrbf::PrimitiveArray(std::vector<std::int32_t>{1})},
         "member \"flags\" is declared Boolean array but holds an Int32 array"},
        {Member::OfString("name", std::string("\xC3\x28", 2)), "member \"name\" is not valid UTF-8"},
        {{"odd", nrbf::BinaryType::Primitive, nrbf::PrimitiveType::String, "", "", Value("x")},
         "member \"odd\" is declared String"},
    };
    for (const auto& c : cases) {
        // The class has this one member, so the error can concern no other.
        const nrbf::Result<std::string> bytes = nrbf::Encode(ClassInstance{"C", "", {c.member}}, "L");
        ASSERT_FALSE(bytes) << c.message;
        EXPECT_EQ(bytes.error().message, c.message);
    }
}

}  // namespace
