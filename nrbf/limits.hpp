#pragma once

#include <cstddef>

namespace nrbf {

// Bounds that keep a hostile stream from making the reader allocate or work without
// end. The defaults are far above any save the game writes (about 3 KB).
struct Limits {
    std::size_t maxObjects = 100'000;        // object records in one stream
    std::size_t maxStringBytes = 1u << 20;   // UTF-8 bytes of one string
    std::size_t maxArrayLength = 1'000'000;  // entries of one array
    // The caller gets a tree, so an object referenced from many places is copied into
    // each; these bound the copies that a small stream could otherwise fan out into.
    std::size_t maxTreeValues = 2'000'000;       // values in the resolved tree
    std::size_t maxTreeStringBytes = 16u << 20;  // string bytes in the resolved tree
    // Nesting of objects in the tree. Copying, comparing and freeing a Value recurse on
    // its nesting, so the reader refuses trees deeper than this.
    std::size_t maxDepth = 1'000;
};

}  // namespace nrbf
