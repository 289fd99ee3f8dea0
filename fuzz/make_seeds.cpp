// Writes a few good streams into the folder given, for the fuzzer to start from: one
// of the game's save shape, one that uses every record kind the writer produces, and
// hand-built ones in the layouts only other writers produce.
#include <cstdio>
#include <fstream>
#include <string>

#include "fuzz/save_shape.hpp"
#include "nrbf/nrbf.hpp"

namespace {

using nrbf::ClassInstance;
using nrbf::Member;
using nrbf::Value;

// Builds one object whose members hold a class with a library, an Object array of mixed values, a
// system class without a library, and a string. The string repeats one already in the array, and
// two instances share the class Point with different x values, so the stream has repeats as well
// as new entries.
ClassInstance EveryKind() {
    ClassInstance point{"Point", "Shapes", {Member::OfInt32("x", 1), Member::OfInt32("y", 2)}};
    ClassInstance other = point;
    other.members[0].value = 7;
    // Keep the two empty values side by side: the format has separate records for a single null
    // and for a run of them.
    nrbf::ObjectArray mixed{Value(true),
                            Value(std::uint8_t{200}),
                            Value(U'\u00e9'),
                            Value(nrbf::Decimal{"-1.5"}),
                            Value(2.5),
                            Value(std::int16_t{-3}),
                            Value(std::int64_t{1} << 40),
                            Value(std::int8_t{-8}),
                            Value(nrbf::TimeSpan{600}),
                            Value(nrbf::DateTime{42}),
                            Value(std::uint16_t{9}),
                            Value(std::uint32_t{10}),
                            Value(std::uint64_t{11}),
                            Value(),
                            Value(),
                            Value("text"),
                            Value(other)};
    Member nested{"origin", nrbf::BinaryType::Class, nrbf::PrimitiveType::Null, "Point", "Shapes", Value(point)};
    // `mixed` is moved from here and must not be read afterwards.
    Member anything{"anything", nrbf::BinaryType::Object, nrbf::PrimitiveType::Null, "", "", Value(std::move(mixed))};
    Member system{"span",
                  nrbf::BinaryType::SystemClass,
                  nrbf::PrimitiveType::Null,
                  "System.Version",
                  "",
                  Value(ClassInstance{"System.Version", "", {Member::OfInt32("_Major", 4)}})};
    return ClassInstance{"Everything", "", {nested, anything, system, Member::OfString("repeat", "text")}};
}

// Turns pairs of hex digits into bytes, "0c02" into 12 and 2. Adjacent literals in the argument
// join into one string, so each must hold whole pairs or the bytes after it shift; a lone last
// digit is dropped.
std::string Hex(const char* hex) {
    std::string out;
    for (const char* p = hex; p[0] && p[1]; p += 2) {
        if (*p == ' ') {
            // Stepping back one before the loop adds two moves on by one, just past the space.
            --p;
            continue;
        }
        // Only two characters go to stoi, which would otherwise read on through the digits that
        // follow.
        out += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
    }
    return out;
}

// The folder has to exist, since ofstream creates only the file; an older file of that name is
// replaced. Binary mode keeps a newline byte from becoming two on Windows.
void Write(const std::string& folder, const char* name, const std::string& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    Write(folder, "save_shape", *nrbf::Encode(fuzz::SaveShape(), "Furrow"));
    Write(folder, "every_kind", *nrbf::Encode(EveryKind(), "Furrow"));
    // ClassWithMembers whose values describe themselves, then a single-rank BinaryArray.
    Write(folder, "untyped_members",
          Hex("0001000000ffffffff0100000000000000"
              "0c02000000034c6962"
              "03010000000143020000000161016202000000"
              "080805000000"
              "0903000000"
              "07"
              "03000000"
              "00"
              "01000000"
              "02000000"
              "00"
              "08"
              "02000000"
              "03000000"
              "0b"));
    return 0;
}
