/*
 * Checks the streaming record writer against nrbf::Encode byte for byte, then reads the same bytes
 * back. Stream feeds a record's members to a RecordWriter in their declared order, first from
 * member types and, when the record has a library, again from a rendered ClassLayout. The
 * encoder's output is the reference for both, and RecordReader must pick the matching layout out
 * of two and give equal values to ExpectReads. A second table of cases makes the writer fail and
 * compares the error that Finish returns. Values go in without member names, so their order alone
 * ties them to members.
 */
#include "nrbf/record_writer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "nrbf/nrbf.hpp"
#include "nrbf/record_reader.hpp"

namespace {

using nrbf::ClassInstance;
using nrbf::Member;
using nrbf::RecordWriter;
using nrbf::StringArray;

// Keeps the name and the two type tags and leaves the other MemberType fields at their defaults.
// That is enough for the scalar, string and array members used here; a member declared as a class
// would lose its class name and library.
std::vector<nrbf::MemberType> TypesOf(const ClassInstance& c) {
    std::vector<nrbf::MemberType> types;
    for (const Member& m : c.members) {
        nrbf::MemberType t;
        t.name = m.name;
        t.binaryType = m.binaryType;
        t.primitiveType = m.primitiveType;
        types.push_back(t);
    }
    return types;
}

// Streams a class built of the Member::Of* kinds through the record writer, given the
// members or, with `layout`, their rendered layout.
nrbf::Result<std::string> Stream(const ClassInstance& c, std::string_view library,
                                 const nrbf::ClassLayout* layout = nullptr) {
    const std::vector<nrbf::MemberType> types = TypesOf(c);
    std::optional<RecordWriter> writer;
    if (layout) writer.emplace(*layout, library, 64);
    else writer.emplace(c.name, library, types, 64);
    RecordWriter& out = *writer;
    for (const Member& m : c.members) {
        const nrbf::Value& v = m.value;
        // The kind of the stored value, not the declared type, picks the call. A null string holds
        // no std::string, so it drops through to the last branch. The pointer `a` stays in scope
        // in the branches after its own, which lets the Boolean array test reuse it; a primitive
        // array of another element type would also end in the null branch.
        if (const auto* i = v.As<std::int32_t>()) out.Int32(*i);
        else if (const auto* f = v.As<float>()) out.Single(*f);
        else if (const auto* b = v.As<bool>()) out.Boolean(*b);
        else if (const auto* s = v.As<std::string>()) out.String(*s);
        else if (const auto* strings = v.As<StringArray>()) out.StringArray(*strings);
        else if (const auto* a = v.As<nrbf::PrimitiveArray>(); a && a->As<std::int32_t>())
            out.Int32Array(*a->As<std::int32_t>());
        else if (a && a->As<bool>()) out.BooleanArray(*a->As<bool>());
        else out.String(std::nullopt);
    }
    return out.Finish();
}

// Each member the one-pass reader gives equals the record's.
void ExpectReads(const nrbf::RecordReader& in, const ClassInstance& c) {
    for (std::size_t i = 0; i < c.members.size(); ++i) {
        const nrbf::Value& v = c.members[i].value;
        SCOPED_TRACE(c.members[i].name);
        if (const auto* n = v.As<std::int32_t>()) EXPECT_EQ(in.Int32(i), *n);
        else if (const auto* f = v.As<float>()) EXPECT_EQ(in.Single(i), *f);
        else if (const auto* b = v.As<bool>()) EXPECT_EQ(in.Boolean(i), *b);
        else if (const auto* text = v.As<std::string>())
            EXPECT_EQ(in.String(i), std::optional<std::string_view>(*text));
        else if (const auto* strings = v.As<StringArray>()) {
            // The reader hands out views, so each entry is copied into an owned string, with null
            // kept apart from empty text, before the arrays are compared.
            StringArray read;
            in.StringArray(i).ForEach([&](std::optional<std::string_view> e) {
                read.push_back(e ? std::optional<std::string>(*e) : std::nullopt);
            });
            EXPECT_EQ(read, *strings);
        } else if (const auto* a = v.As<nrbf::PrimitiveArray>(); a && a->As<std::int32_t>()) {
            const auto read = in.Int32Array(i);
            // A size mismatch returns from this helper before the loop can index past the end of
            // the shorter array; the test that called it carries on.
            ASSERT_EQ(read.size(), a->As<std::int32_t>()->size());
            for (std::size_t k = 0; k < read.size(); ++k) EXPECT_EQ(read[k], (*a->As<std::int32_t>())[k]);
        } else if (a && a->As<bool>()) {
            const auto read = in.BooleanArray(i);
            ASSERT_EQ(read.size(), a->As<bool>()->size());
            for (std::size_t k = 0; k < read.size(); ++k) EXPECT_EQ(read[k], (*a->As<bool>())[k]);
        } else {
            EXPECT_EQ(in.String(i), std::nullopt);
        }
    }
}

// One row of the table below. An empty `library` marks a system class and ends the row's checks
// after the first comparison with the encoder.
struct Shape {
    const char* name;
    ClassInstance record;
    const char* library;
};

// The record writer must write what the graph encoder writes for the same record, ids
// spent on repeated lookups, shared strings and null runs included: the runtime reads
// the encoder's bytes as its own.
TEST(NrbfRecordWriter, WritesTheEncodersBytesForEveryShape) {
    StringArray runs;
    // Each run is closed by a name so that neighbours do not merge: 814 nulls, 5 names and the
    // trailing null below make 820 entries. 255 is the longest run whose count fits in one byte,
    // and 256 the first that does not.
    for (std::size_t run : {1, 2, 255, 256, 300}) {
        runs.insert(runs.end(), run, std::nullopt);
        runs.emplace_back("Kosong");
    }
    runs.push_back(std::nullopt);
    StringArray many;  // more distinct strings than the string table holds in place
    // With i % 300 the first 300 entries are distinct and the last 200 repeat "name 0" to "name
    // 199", so references must reach back to strings written long before.
    for (int i = 0; i < 500; ++i) many.emplace_back("name " + std::to_string(i % 300));

    const Shape shapes[] = {
        {"scalars and repeated strings",
         ClassInstance{
             "SaveData",
             "",
             {Member::OfString("season", "Spring"), Member::OfInt32("date", -7), Member::OfString("day", "Spring"),
              Member::OfString("weather", std::nullopt), Member::OfFloat("dayNight", 0.333f),
              Member::OfBool("barn", true), Member::OfString("toolEquip", "Spring")}},
         "Furrow"},
        {"arrays after the root, their strings shared with it",
         ClassInstance{"SaveData",
                       "",
                       {Member::OfString("toolEquip", "Hoe"), Member::OfBoolArray("cowPlaceFood", {true, false, true}),
                        Member::OfInt32Array("stock", {0, -1, 2147483647}),
                        Member::OfStringArray("bag", {"Hoe", std::nullopt, "Hoe", "Caf\u00e9 \U0001F955"}),
                        Member::OfStringArray("shelf", {"Hoe", "Hoe"}), Member::OfInt32Array("empty", {}),
                        Member::OfStringArray("none", {})}},
         "Assembly-CSharp"},
        {"null runs of every length class", ClassInstance{"S", "", {Member::OfStringArray("runs", runs)}}, "L"},
        {"a system class", ClassInstance{"S", "", {Member::OfInt32("x", 1), Member::OfString("y", "y")}}, ""},
        {"many strings", ClassInstance{"S", "", {Member::OfStringArray("many", many)}}, "L"},
        // Texts of one length and first letter, and a longer one of the same slot of the
        // writer's recent strings, in turn: each reference must still name its own text.
        {"strings that share a recent slot",
         ClassInstance{"S",
                       "",
                       {Member::OfStringArray("soil", {"Wet", "Wax", "Wet", "Abc", "Abcdefghijklmnopqrs", "Wax", "Abc",
                                                       "Abcdefghijklmnopqrs", "Wet"})}},
         "L"},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const nrbf::Result<std::string> expected = nrbf::Encode(shape.record, shape.library);
        ASSERT_TRUE(expected) << expected.error().message;
        const nrbf::Result<std::string> streamed = Stream(shape.record, shape.library);
        ASSERT_TRUE(streamed) << streamed.error().message;
        EXPECT_EQ(*streamed, *expected);
        if (!*shape.library) continue;  // a system class has no rendered layout
        // The rendered layout writes the same bytes, and the one pass reads them back,
        // telling the layout from another of the same members less one.
        const std::vector<nrbf::MemberType> types = TypesOf(shape.record);
        const nrbf::ClassLayout layout(shape.record.name, types);
        // Drops the last member, so a shape needs at least one. For a shape with a single member
        // this leaves a layout with none.
        const nrbf::ClassLayout shorter(shape.record.name, {types.begin(), types.end() - 1});
        const nrbf::Result<std::string> fromLayout = Stream(shape.record, shape.library, &layout);
        ASSERT_TRUE(fromLayout) << fromLayout.error().message;
        EXPECT_EQ(*fromLayout, *expected);
        // The wrong layout goes first, so index 1 below shows that the reader passed over it
        // rather than accepting the first one offered.
        const nrbf::ClassLayout* layouts[] = {&shorter, &layout};
        const nrbf::RecordReader in(*expected, layouts);
        ASSERT_TRUE(in.read());
        EXPECT_EQ(in.LayoutIndex(), 1u);
        EXPECT_EQ(in.LibraryName(), shape.library);
        ExpectReads(in, shape.record);
        // The span covers `shorter` alone, so with no matching layout the read has to fail instead
        // of returning the members that do match.
        EXPECT_FALSE(nrbf::RecordReader(*expected, std::span(layouts, 1)).read());
    }
}

TEST(NrbfRecordWriter, RefusesValuesThatDoNotMatchTheMembers) {
    const nrbf::MemberType types[] = {{"date", nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32, {}, {}},
                                      {"name", nrbf::BinaryType::String, nrbf::PrimitiveType::Null, {}, {}}};
    // 0xC3 opens a two-byte UTF-8 sequence and needs a continuation byte from 0x80 to 0xBF, which
    // 0x28 is not. The valid first entry means the check has to go beyond the start of the array.
    const std::vector<std::optional<std::string>> badEntry{"ok", std::string("\xC3\x28", 2)};
    const nrbf::MemberType arrayType[] = {{"slots", nrbf::BinaryType::StringArray, nrbf::PrimitiveType::Null, {}, {}}};
    const struct {
        const char* name;
        std::function<nrbf::Result<std::string>()> write;
        const char* message;
    } cases[] = {
        {"a value of another kind",
         [&] {
             // The text is offered to "date", the first member, although "name" would accept it.
             // "name" also ends up without a value, but the message expected is the one for the
             // first problem.
             RecordWriter out("C", "L", types, 64);
             out.String("1");
             return out.Finish();
         },
         "member \"date\" is declared Int32 but is given a String"},
        {"a member left out",
         [&] {
             RecordWriter out("C", "L", types, 64);
             out.Int32(1);
             return out.Finish();
         },
         "member \"name\" has no value"},
        {"one value too many",
         [&] {
             // Null is a valid value for "name", so both members are filled and the Boolean is a
             // third value for two members.
             RecordWriter out("C", "L", types, 64);
             out.Int32(1);
             out.String(std::nullopt);
             out.Boolean(true);
             return out.Finish();
         },
         "the class has 2 members, and this value is one more"},
        {"a member string that is not UTF-8",
         [&] {
             RecordWriter out("C", "L", types, 64);
             out.Int32(1);
             out.String(std::string_view("\xC3\x28", 2));
             return out.Finish();
         },
         "member \"name\" is not valid UTF-8"},
        {"an array entry that is not UTF-8",
         [&] {
             // Ids 1 and 2 go to the class and its library, which leaves 3 for the array. The
             // message names a bad array entry by that id, where a bad member string is named by
             // its member.
             RecordWriter out("C", "L", arrayType, 64);
             out.StringArray(badEntry);
             return out.Finish();
         },
         "array id 3 is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const nrbf::Result<std::string> bytes = c.write();
        ASSERT_FALSE(bytes);
        EXPECT_EQ(bytes.error().message, c.message);
    }
}

}  // namespace
