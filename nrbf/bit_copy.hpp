#pragma once

#include <cstring>
#include <type_traits>

namespace nrbf {

// The bits of `from` as a `To` of the same size. The game also builds with standard
// libraries that lack std::bit_cast; compilers turn this copy into a register move.
template <class To, class From>
To BitCopy(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace nrbf
