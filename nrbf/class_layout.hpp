#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/member_type.hpp"

namespace nrbf {

// One class's name and member types with the bytes its class record carries for them
// (from the class name to the last member's type information), rendered once. A
// RecordWriter writes that block as it stands, and a RecordReader knows its own layout
// by one compare against it. The members are primitives, strings and single arrays
// (no Class members, whose libraries would be ids of the stream); names are viewed, so
// they must outlive the layout.
class ClassLayout {
public:
    // Throws std::invalid_argument for a member type the block cannot carry.
    ClassLayout(std::string_view className, std::vector<MemberType> members);

    std::string_view ClassName() const { return className_; }
    std::span<const MemberType> Members() const { return members_; }
    std::string_view Metadata() const { return metadata_; }

private:
    std::string_view className_;
    std::vector<MemberType> members_;
    std::string metadata_;
};

}  // namespace nrbf
