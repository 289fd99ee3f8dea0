// libFuzzer target for the save-file reader. Any input must decode or fail with an
// offset-stamped error; a graph that decodes must write back, read again, and write
// back to the very same bytes. What the one-pass reader takes in the layout of the
// save-shaped seed, Document must read to the same values.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/save_shape.hpp"
#include "nrbf/nrbf.hpp"
#include "nrbf/record_reader.hpp"

namespace {

// Aborting is how a failed check reaches libFuzzer, which counts it as a crash and keeps the
// input. Since this never returns, code after a failed check can rely on the condition having
// held.
[[noreturn]] void Die(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

nrbf::ClassLayout LayoutOf(const nrbf::ClassInstance& shape) {
    // Set on the first call only, so this function serves a single shape: a later call with a
    // different one would still describe the first.
    static const nrbf::ClassInstance kept = shape;  // the layout views its names
    std::vector<nrbf::MemberType> types;
    // Loops over the kept copy, not the parameter: the caller passes a temporary, and names viewed
    // in it would dangle once the layout is built.
    for (const nrbf::Member& m : kept.members) types.push_back({m.name, m.binaryType, m.primitiveType, {}, {}});
    return nrbf::ClassLayout(kept.name, std::move(types));
}

template <class A, class B>
void SameArray(const A& fast, const B& general, std::size_t member) {
    // Equal lengths are settled first, so one index stays in range for both arrays below. The
    // detail printed is the member's position in the layout, not the entry's.
    if (fast.size() != general.size()) Die("the one pass reads another array length", std::to_string(member));
    for (std::size_t i = 0; i < fast.size(); ++i)
        if (fast[i] != general[i]) Die("the one pass reads another entry", std::to_string(member));
}

// Flattens either reader's string array so that one == compares length, order and nulls. A null
// entry stays distinct from an empty string: the seed's bagItemSlot gives five entries, with
// nullopt at 1 and 2.
std::vector<std::optional<std::string_view>> Entries(const auto& strings) {
    std::vector<std::optional<std::string_view>> out;
    strings.ForEach([&](std::optional<std::string_view> entry) { out.push_back(entry); });
    return out;
}

// Every member the one pass reads equals what ClassView reads out of Document.
void CheckOnePass(std::string_view bytes) {
    static const nrbf::ClassLayout layout = LayoutOf(fuzz::SaveShape());
    static const nrbf::ClassLayout* const layouts[] = {&layout};
    const nrbf::RecordReader fast(bytes, layouts);
    // The check runs one way. The one pass may refuse what Document accepts, but whatever it takes
    // Document must take too.
    if (!fast.read()) return;
    const nrbf::Document document(bytes);
    if (const nrbf::Error* error = document.error()) Die("the one pass read a stream Document refuses", error->message);
    const nrbf::Document::Record& top = document.record(document.RootIndex());
    if (top.kind != nrbf::Document::Kind::Class) Die("the one pass read a stream whose root is no class", "");
    const nrbf::ClassView root(document, document.RootIndex());
    // The equal member count also keeps every index of the loop below valid for the view.
    if (root.Name() != layout.ClassName() || root.MemberCount() != layout.Members().size())
        Die("the one pass read another class", std::string(root.Name()));
    for (std::size_t i = 0; i < layout.Members().size(); ++i) {
        const nrbf::MemberType& m = layout.Members()[i];
        // Starts true, so a member type without a branch below passes uncompared; a new type in
        // SaveShape needs its own branch.
        bool same = true;
        if (m.binaryType == nrbf::BinaryType::String) {
            // A getter that yields nothing counts as a mismatch, and testing it first guards the
            // dereference.
            same = root.GetString(i) && *root.GetString(i) == fast.String(i);
        } else if (m.binaryType == nrbf::BinaryType::StringArray) {
            same = root.GetStringArray(i) && Entries(*root.GetStringArray(i)) == Entries(fast.StringArray(i));
        } else if (m.primitiveType == nrbf::PrimitiveType::Int32) {
            if (m.binaryType == nrbf::BinaryType::Primitive)
                same = root.GetInt32(i) && *root.GetInt32(i) == fast.Int32(i);
            else if (root.GetInt32Array(i)) SameArray(fast.Int32Array(i), *root.GetInt32Array(i), i);
            else same = false;
        } else if (m.primitiveType == nrbf::PrimitiveType::Boolean) {
            if (m.binaryType == nrbf::BinaryType::Primitive)
                same = root.GetBool(i) && *root.GetBool(i) == fast.Boolean(i);
            else if (root.GetBoolArray(i)) SameArray(fast.BooleanArray(i), *root.GetBoolArray(i), i);
            else same = false;
        } else if (m.primitiveType == nrbf::PrimitiveType::Single) {
            // Bit for bit, so that a NaN equals itself.
            const auto general = root.GetFloat(i);
            const float value = fast.Single(i);
            // Comparing bits also tells 0.0 from -0.0, which == would call equal.
            same = general && std::memcmp(&*general, &value, sizeof value) == 0;
        }
        if (!same) Die("the one pass reads another value", std::string(m.name));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckOnePass(bytes);
    const nrbf::Result<nrbf::Value> decoded = nrbf::Decode(bytes);
    if (!decoded) {
        if (decoded.error().message.rfind("offset ", 0) != 0) Die("error without an offset", decoded.error().message);
        // An offset equal to the size is allowed, as when input ends too early: for 10 bytes, 10
        // passes and 11 aborts.
        if (decoded.error().offset > size) Die("error offset past the input", decoded.error().message);
        return 0;
    }
    const nrbf::ClassInstance* root = decoded->As<nrbf::ClassInstance>();
    // Only a class can be the root handed to Encode, so other roots end here, tested for decoding
    // alone.
    if (!root) return 0;

    const nrbf::Result<std::string> encoded = nrbf::Encode(*root, root->libraryName);
    if (!encoded) Die("a decoded graph does not encode", encoded.error().message);
    // Objects shared in the input are copied in the tree and so written once per copy.
    nrbf::Limits roomy;
    // An object referenced three times counts once in the input but three times in our output,
    // which could exceed the default limit. The other limits keep their defaults.
    roomy.maxObjects = std::numeric_limits<std::size_t>::max();
    const nrbf::Result<nrbf::Value> again = nrbf::Decode(*encoded, roomy);
    if (!again) Die("our own output does not decode", again.error().message);
    const nrbf::ClassInstance* rootAgain = again->As<nrbf::ClassInstance>();
    if (!rootAgain) Die("our own output lost its root class", "");
    const nrbf::Result<std::string> reencoded = nrbf::Encode(*rootAgain, rootAgain->libraryName);
    // Compared with the first writing, not with the input, whose shared objects already make its
    // bytes differ.
    if (!reencoded || *reencoded != *encoded) Die("writing is not stable across a read", "");
    return 0;
}
