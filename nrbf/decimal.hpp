#pragma once

#include <string>

namespace nrbf {

// A .NET decimal as the stream carries it: its invariant-culture text, e.g. "-12.50".
struct Decimal {
    std::string text;

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

}  // namespace nrbf
