/*
 * Checks the flat reader, Document with ClassView on top, against the tree that nrbf::Decode
 * builds from the same bytes. The streams come from encoding a ClassInstance or, where the record
 * order matters, from StreamBuilder. A Document parses on construction, so a test looks at error()
 * before it puts a ClassView on the root; the getters then take member indexes. Outcome turns
 * values and errors alike into text, which lets the two readers be compared with one line per
 * getter.
 */
#include "nrbf/document.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "nrbf/class_view.hpp"
#include "nrbf/nrbf.hpp"
#include "tests/nrbf/stream_builder.hpp"

namespace {

using nrbf::ClassInstance;
using nrbf::ClassView;
using nrbf::Document;
using nrbf::Member;
using nrbf::StringArray;
using nrbf_test::StreamBuilder;

// Every member kind the typed getters know, plus one of a kind they do not.
ClassInstance Sample() {
    // Holds a single null, a run of three, a repeated string and a non-ASCII one, so that several
    // ways of storing an entry are met.
    StringArray slots{std::nullopt, "Hoe", std::nullopt, std::nullopt, std::nullopt, "Hoe", "Caf\u00e9"};
    return ClassInstance{
        "SaveData",
        "",
        {Member::OfString("season", "Spring"), Member::OfInt32("money", std::numeric_limits<std::int32_t>::min()),
         Member::OfString("weather", std::nullopt), Member::OfFloat("dayNight", -0.125f),
         Member::OfBool("tutorial", true), Member::OfBoolArray("cowPlaceFood", {true, false, true}),
         Member::OfInt32Array("dayGrowA", {0, -1, std::numeric_limits<std::int32_t>::max()}),
         Member::OfStringArray("bagItemSlot", slots),
         Member{"tick", nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int64, "", "", std::int64_t{5}}}};
}

std::string Bytes(const ClassInstance& root) {
    const nrbf::Result<std::string> bytes = nrbf::Encode(root, "Furrow");
    // The message is evaluated only when the check fails, so error() is not asked of a good
    // result. EXPECT is used because ASSERT does not work in a function that returns a value; a
    // failure yields empty bytes.
    EXPECT_TRUE(bytes) << bytes.error().message;
    return bytes ? *bytes : std::string();
}

// Copies the entries into strings of their own, so the result can be compared with a StringArray
// by ==.
StringArray Entries(const nrbf::StringArrayView& view) {
    StringArray out;
    view.ForEach(
        [&](std::optional<std::string_view> e) { out.push_back(e ? std::optional<std::string>(*e) : std::nullopt); });
    return out;
}

// What a getter gave, as text, so that the flat reader and the tree can be compared
// member by member and getter by getter.
template <class T>
std::string Outcome(const nrbf::Result<T>& r) {
    // An error becomes text as well, so two getters agree only if they refuse with the same words.
    if (!r) return "error: " + r.error().message;
    // The order of the branches matters: a StringArray has a size() too, so it has to be caught
    // before the branch for number arrays, whose to_string cannot take its optional entries.
    if constexpr (std::is_same_v<T, std::optional<std::string_view>> || std::is_same_v<T, std::optional<std::string>>) {
        return *r ? "\"" + std::string(**r) + "\"" : "null";
    } else if constexpr (requires { r->ForEach([](auto) {}); }) {
        std::string text;
        // Null entries become "-": the slots of Sample give "-,Hoe,-,-,-,Hoe," and then the last
        // name with its comma.
        for (const auto& e : Entries(*r)) text += (e ? *e : "-") + ",";
        return text;
    } else if constexpr (std::is_same_v<T, StringArray>) {
        std::string text;
        for (const auto& e : *r) text += (e ? *e : "-") + ",";
        return text;
    } else if constexpr (requires { r->size(); }) {
        std::string text;
        for (std::size_t i = 0; i < r->size(); ++i) text += std::to_string((*r)[i]) + ",";
        return text;
    } else {
        return std::to_string(*r);
    }
}

// The flat reader takes what the tree's getters take and refuses with the same words.
TEST(NrbfDocument, TypedGettersAgreeWithTheTreeOnEveryMemberAndKind) {
    const std::string bytes = Bytes(Sample());
    const Document doc(bytes);
    // On success error() is null; the streamed part that dereferences it runs only when the
    // assertion fails.
    ASSERT_EQ(doc.error(), nullptr) << doc.error()->message;
    const ClassView flat(doc, doc.RootIndex());
    const nrbf::Result<nrbf::Value> tree = nrbf::Decode(bytes);
    ASSERT_TRUE(tree) << tree.error().message;
    const ClassInstance& root = *tree->As<ClassInstance>();
    EXPECT_EQ(flat.Name(), root.name);
    EXPECT_EQ(flat.LibraryName(), root.libraryName);
    ASSERT_EQ(flat.MemberCount(), root.members.size());

    // Nine members by seven getters make 63 comparisons, and most of them ask for the wrong kind,
    // so refusals are tested more often than values. The flat side goes by index and the tree by
    // name; that pairs up because the names in Sample are unique.
    for (std::size_t i = 0; i < root.members.size(); ++i) {
        const std::string& name = root.members[i].name;
        SCOPED_TRACE(name);
        EXPECT_EQ(flat.MemberName(i), name);
        EXPECT_EQ(Outcome(flat.GetInt32(i)), Outcome(root.GetInt32(name)));
        EXPECT_EQ(Outcome(flat.GetFloat(i)), Outcome(root.GetFloat(name)));
        EXPECT_EQ(Outcome(flat.GetBool(i)), Outcome(root.GetBool(name)));
        EXPECT_EQ(Outcome(flat.GetString(i)), Outcome(root.GetString(name)));
        EXPECT_EQ(Outcome(flat.GetInt32Array(i)), Outcome(root.GetInt32Array(name)));
        EXPECT_EQ(Outcome(flat.GetBoolArray(i)), Outcome(root.GetBoolArray(name)));
        EXPECT_EQ(Outcome(flat.GetStringArray(i)), Outcome(root.GetStringArray(name)));
    }
}

TEST(NrbfDocument, FindTriesTheHintThenTheFirstOfThatName) {
    ClassInstance twice = Sample();
    // Sample has "money" at index 1; the second one lands at index 9, which is `last`.
    twice.members.push_back(Member::OfInt32("money", 7));  // a second member of that name
    const std::string bytes = Bytes(twice);
    const Document doc(bytes);
    ASSERT_EQ(doc.error(), nullptr) << doc.error()->message;
    const ClassView root(doc, doc.RootIndex());
    const std::size_t last = root.MemberCount() - 1;

    // A hint that names the right member wins even though an earlier one has the same name. The
    // value 7 on the next line confirms that it is the second.
    EXPECT_EQ(*root.Find("money", last), last);
    EXPECT_EQ(*root.GetInt32(last), 7);
    // Index 0 is "season", so the hint fails and the search from the front finds index 1.
    EXPECT_EQ(*root.Find("money", 0), 1u);     // the hint names another member
    EXPECT_EQ(*root.Find("money", 1000), 1u);  // past the end
    EXPECT_EQ(root.Find("houseLevel").error().message, "member \"houseLevel\" is missing");
}

// A class read inline among its parent's values takes slots in the middle of the
// parent's: the parent's later members must still be its own.
TEST(NrbfDocument, AnObjectReadInlineLeavesItsParentsLaterMembersInPlace) {
    StreamBuilder s;
    s.Header(1).Library(2, "Lib");
    s.Byte(5).I32(1).Str("Holder").I32(3).Str("before").Str("inner").Str("after");
    s.Byte(0).Byte(4).Byte(1).Byte(8).Str("Inner").I32(2).I32(2);  // Int32, Class Inner, String
    s.I32(11);                                                     // before
    // The inner object carries a negative id. It is accepted here on a class, while
    // damaged_stream_test.cpp expects a negative id on a string to be refused.
    s.Byte(5).I32(-3).Str("Inner").I32(2).Str("k").Str("t").Byte(0).Byte(1).Byte(8).I32(2);
    s.I32(22).String(4, "in");  // the inner object's own values
    s.String(5, "out");         // after
    s.End();

    const Document doc(s.bytes);
    ASSERT_EQ(doc.error(), nullptr) << doc.error()->message;
    const ClassView root(doc, doc.RootIndex());
    EXPECT_EQ(*root.GetInt32(0), 11);
    // In reading order the values are 11, the inner object, 22, "in" and "out". Counting straight
    // through them, index 2 would hit the inner 22; the parent's third member has to be "out". The
    // first star unwraps the result, the second the optional string.
    EXPECT_EQ(**root.GetString(2), "out");
    EXPECT_EQ(root.GetString(1).error().message, "member \"inner\" is a class Inner, not a String");

    const nrbf::Result<nrbf::Value> tree = nrbf::Decode(s.bytes);
    ASSERT_TRUE(tree) << tree.error().message;
    // The tree must show the other half: the inner object kept its own two values.
    const ClassInstance* inner = tree->As<ClassInstance>()->Find("inner")->value.As<ClassInstance>();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(*inner->GetInt32("k"), 22);
    EXPECT_EQ(*inner->GetString("t"), std::optional<std::string>("in"));
}

// Past the in-place room of the record, slot and id tables the reader moves to the
// heap; what it reads must not change.
TEST(NrbfDocument, LargeStreamsOutgrowTheInPlaceTables) {
    StringArray names;
    std::vector<std::int32_t> counts;
    for (int i = 0; i < 3000; ++i) {
        // Each seventh entry is null, and the names repeat after 1200, so entries 1 and 1201 are
        // both "item 1". That leaves 1200 distinct strings among the 3000 entries.
        names.push_back(i % 7 == 0 ? std::nullopt : std::optional<std::string>("item " + std::to_string(i % 1200)));
        counts.push_back(i * 31 - 5000);
    }
    ClassInstance root{"Big", "", {}};
    // Eighty plain members come first, which puts "names" at index 80 and "counts" at 81 below.
    for (int m = 0; m < 80; ++m) root.members.push_back(Member::OfInt32("m" + std::to_string(m), m));
    root.members.push_back(Member::OfStringArray("names", names));
    root.members.push_back(Member::OfInt32Array("counts", counts));
    const std::string bytes = Bytes(root);

    const Document doc(bytes);
    ASSERT_EQ(doc.error(), nullptr) << doc.error()->message;
    const ClassView flat(doc, doc.RootIndex());
    EXPECT_EQ(*flat.GetInt32(79), 79);
    EXPECT_EQ(Entries(*flat.GetStringArray(80)), names);
    const nrbf::PrimitiveSpan<std::int32_t> read = *flat.GetInt32Array(81);
    ASSERT_EQ(read.size(), counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) ASSERT_EQ(read[i], counts[i]) << i;

    const nrbf::Result<nrbf::Value> tree = nrbf::Decode(bytes);
    ASSERT_TRUE(tree) << tree.error().message;
    // Bytes encodes under the library name "Furrow" and the decoded root carries it, while `root`
    // was built with an empty one. Without this line the comparison of whole objects would fail.
    root.libraryName = "Furrow";
    EXPECT_EQ(*tree->As<ClassInstance>(), root);
}

TEST(NrbfDocument, AFaultIsTheDocumentsErrorWithItsOffset) {
    StreamBuilder s;
    s.Header(1).Byte(17).I32(1).I32(2).String(2, "a");
    const std::size_t at = s.Here();
    s.Reference(9).End();
    const Document doc(s.bytes);
    // No getter has been called yet: the fault is known as soon as the Document is constructed.
    ASSERT_NE(doc.error(), nullptr);
    // The missing id can be established only after the rest of the stream is read, but the offset
    // is still that of the reference.
    EXPECT_EQ(doc.error()->offset, at);
    EXPECT_EQ(doc.error()->message,
              "offset " + std::to_string(at) + ": reference to object id 9 that the stream never defines");
}

}  // namespace
