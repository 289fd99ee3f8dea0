// libFuzzer target for the save-file reader. Any input must decode or fail with an
// offset-stamped error; a graph that decodes must write back, read again, and write
// back to the very same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "nrbf/nrbf.hpp"

namespace {

[[noreturn]] void Die(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const nrbf::Result<nrbf::Value> decoded = nrbf::Decode(bytes);
    if (!decoded) {
        if (decoded.error().message.rfind("offset ", 0) != 0) Die("error without an offset", decoded.error().message);
        if (decoded.error().offset > size) Die("error offset past the input", decoded.error().message);
        return 0;
    }
    const nrbf::ClassInstance* root = decoded->As<nrbf::ClassInstance>();
    if (!root) return 0;

    const nrbf::Result<std::string> encoded = nrbf::Encode(*root, root->libraryName);
    if (!encoded) Die("a decoded graph does not encode", encoded.error().message);
    // Objects shared in the input are copied in the tree and so written once per copy.
    nrbf::Limits roomy;
    roomy.maxObjects = std::numeric_limits<std::size_t>::max();
    const nrbf::Result<nrbf::Value> again = nrbf::Decode(*encoded, roomy);
    if (!again) Die("our own output does not decode", again.error().message);
    const nrbf::ClassInstance* rootAgain = again->As<nrbf::ClassInstance>();
    if (!rootAgain) Die("our own output lost its root class", "");
    const nrbf::Result<std::string> reencoded = nrbf::Encode(*rootAgain, rootAgain->libraryName);
    if (!reencoded || *reencoded != *encoded) Die("writing is not stable across a read", "");
    return 0;
}
