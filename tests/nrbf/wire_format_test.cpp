#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "nrbf/nrbf.hpp"
#include "tests/nrbf/stream_builder.hpp"

namespace {

using nrbf::ClassInstance;
using nrbf::Member;
using nrbf::Value;
using nrbf_test::StreamBuilder;

// Derived by hand from the format's record layouts, in the order BinaryFormatter writes
// them: arrays after the root's values, reached by forward references.
std::string TinyClassBytes() {
    StreamBuilder s;
    s.Header(1).Library(2, "L");
    s.Byte(5).I32(1).Str("T").I32(7);                                  // ClassWithMembersAndTypes, id 1
    s.Str("a").Str("s").Str("t").Str("u").Str("b").Str("v").Str("n");  // member names
    s.Byte(0).Byte(1).Byte(1).Byte(1).Byte(7).Byte(1).Byte(
        6);                                            // Primitive, String x3, PrimitiveArray, String, StringArray
    s.Byte(8).Byte(1);                                 // Int32, Boolean
    s.I32(2);                                          // library id
    s.I32(1);                                          // a = 1, raw
    s.String(3, "x");                                  // s
    s.Reference(3);                                    // t: the same text again
    s.Byte(10);                                        // u: ObjectNull
    s.Reference(4);                                    // b: written below
    s.Reference(3);                                    // v: "x", not the last object met: id 5 is spent
    s.Reference(6);                                    // n: written below
    s.Byte(15).I32(4).I32(2).Byte(1).Byte(1).Byte(0);  // ArraySinglePrimitive of Boolean
    s.Byte(17).I32(6).I32(4).Byte(10).Reference(3).Byte(13).Byte(2);  // ArraySingleString: null, "x", 2 nulls
    s.End();
    return s.bytes;
}

ClassInstance TinyClass() {
    return ClassInstance{
        "T",
        "L",
        {Member::OfInt32("a", 1), Member::OfString("s", "x"), Member::OfString("t", "x"),
         Member::OfString("u", std::nullopt), Member::OfBoolArray("b", {true, false}), Member::OfString("v", "x"),
         Member::OfStringArray("n", {std::nullopt, "x", std::nullopt, std::nullopt})}};
}

TEST(NrbfWireFormat, WriterLayoutIsPinnedToHandDerivedBytes) {
    const nrbf::Result<std::string> bytes = nrbf::Encode(TinyClass(), "L");
    ASSERT_TRUE(bytes) << bytes.error().message;
    EXPECT_EQ(*bytes, TinyClassBytes());
}

TEST(NrbfWireFormat, ReaderResolvesForwardReferencesToArraysWrittenAfterTheRoot) {
    const nrbf::Result<Value> decoded = nrbf::Decode(TinyClassBytes());
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(*decoded->As<ClassInstance>(), TinyClass());
}

// Saves the .NET runtime's BinaryFormatter wrote (by the interop peer): read and written
// back, they must come out byte for byte, ids and shared strings included.
TEST(NrbfWireFormat, RuntimeWrittenSavesComeBackByteForByte) {
    for (const char* name : {"runtime_typical.sav", "runtime_null_runs.sav", "runtime_non_ascii.sav"}) {
        SCOPED_TRACE(name);
        std::ifstream file(std::string(FURROW_TEST_DIR) + "/nrbf/corpus/" + name, std::ios::binary);
        ASSERT_TRUE(file);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        const nrbf::Result<Value> decoded = nrbf::Decode(bytes.str());
        ASSERT_TRUE(decoded) << decoded.error().message;
        const ClassInstance* root = decoded->As<ClassInstance>();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name, "SaveData");
        EXPECT_EQ(root->members.size(), 52u);
        const nrbf::Result<std::string> again = nrbf::Encode(*root, root->libraryName);
        ASSERT_TRUE(again) << again.error().message;
        EXPECT_EQ(*again, bytes.str());
    }
}

// Members without type information describe themselves; ClassWithId reuses the first
// record's metadata; a system class has no library; null runs fill object arrays.
TEST(NrbfWireFormat, ReaderTakesUntypedMembersClassWithIdAndSystemClasses) {
    StreamBuilder s;
    s.Header(1).Library(2, "Lib");
    s.Byte(16).I32(1).I32(5);                                     // ArraySingleObject of 5
    s.Byte(3).I32(3).Str("P").I32(2).Str("x").Str("y").I32(2);    // ClassWithMembers
    s.Byte(8).Byte(8).I32(5);                                     // x: MemberPrimitiveTyped Int32 5
    s.String(4, "hi");                                            // y
    s.Byte(1).I32(5).I32(3);                                      // ClassWithId: same shape as id 3
    s.Byte(8).Byte(11).I32(0x3FC00000);                           // x: Single 1.5
    s.Reference(4);                                               // y: "hi" again
    s.Byte(2).I32(6).Str("System.Box").I32(1).Str("v").Byte(10);  // SystemClassWithMembers, v null
    s.Byte(13).Byte(2);                                           // two nulls
    s.End();

    const nrbf::Result<Value> decoded = nrbf::Decode(s.bytes);
    ASSERT_TRUE(decoded) << decoded.error().message;
    const auto object = [](std::string name, Value v) {
        return Member{std::move(name), nrbf::BinaryType::Object, nrbf::PrimitiveType::Null, "", "", std::move(v)};
    };
    const nrbf::ObjectArray expected{
        ClassInstance{"P", "Lib", {object("x", 5), object("y", "hi")}},
        ClassInstance{"P", "Lib", {object("x", 1.5f), object("y", "hi")}},
        ClassInstance{"System.Box", "", {object("v", Value())}},
        Value(),
        Value(),
    };
    EXPECT_EQ(*decoded, Value(expected));
}

TEST(NrbfWireFormat, ReaderTakesSingleRankBinaryArraysAndInlineNestedClasses) {
    StreamBuilder s;
    s.Header(1).Library(2, "Lib");
    s.Byte(5).I32(1).Str("Holder").I32(3).Str("grid").Str("names").Str("inner");
    s.Byte(2).Byte(2).Byte(4).Str("Inner").I32(2).I32(2);  // Object, Object, Class Inner
    s.Reference(7).Reference(8);
    s.Byte(5).I32(-9).Str("Inner").I32(1).Str("k").Byte(0).Byte(7).I32(2);    // a value type inline: negative id
    s.Byte(0xFE).Byte(0xFF);                                                  // k: Int16 -2, raw
    s.Byte(7).I32(7).Byte(0).I32(1).I32(2).Byte(0).Byte(8).I32(10).I32(-10);  // BinaryArray Single of Int32
    s.Byte(7).I32(8).Byte(3).I32(1).I32(1).I32(0).Byte(1).String(9, "n");     // SingleOffset of String, bound 0
    s.End();

    const nrbf::Result<Value> decoded = nrbf::Decode(s.bytes);
    ASSERT_TRUE(decoded) << decoded.error().message;
    const ClassInstance& root = *decoded->As<ClassInstance>();
    EXPECT_EQ(*root.GetInt32Array("grid"), (std::vector<std::int32_t>{10, -10}));
    EXPECT_EQ(*root.GetStringArray("names"), (nrbf::StringArray{"n"}));
    const ClassInstance* inner = root.Find("inner")->value.As<ClassInstance>();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Find("k")->value, Value(std::int16_t{-2}));
}

}  // namespace
