#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/member.hpp"
#include "nrbf/result.hpp"
#include "nrbf/value.hpp"

namespace nrbf {

// A class record with its members in stream order. A system class has no library and
// an empty libraryName.
struct ClassInstance {
    std::string name;
    std::string libraryName;
    std::vector<Member> members;

    // The first member of that name, or null.
    const Member* Find(std::string_view memberName) const;

    // A member's value as one type. The error names the member and what it holds
    // instead, e.g. `member "date" is a String, not an Int32`, or that it is missing.
    Result<std::int32_t> GetInt32(std::string_view memberName) const;
    Result<float> GetFloat(std::string_view memberName) const;
    Result<bool> GetBool(std::string_view memberName) const;
    Result<std::optional<std::string>> GetString(std::string_view memberName) const;  // nullopt for null
    Result<std::vector<std::int32_t>> GetInt32Array(std::string_view memberName) const;
    Result<std::vector<bool>> GetBoolArray(std::string_view memberName) const;
    Result<StringArray> GetStringArray(std::string_view memberName) const;

    friend bool operator==(const ClassInstance&, const ClassInstance&) = default;
};

}  // namespace nrbf
