/*
 * Renders a class's metadata block through StreamWriter at construction, so a layout that cannot
 * be written fails there, with the writer's Failure turned into std::invalid_argument.
 */
#include "nrbf/class_layout.hpp"

#include <stdexcept>

#include "nrbf/failure.hpp"
#include "nrbf/stream_writer.hpp"

namespace nrbf {

ClassLayout::ClassLayout(std::string_view className, std::vector<MemberType> members)
    : className_(className), members_(std::move(members)) {
    // Walks members_, since the parameter of similar name has been moved from.
    for (const MemberType& m : members_) {
        if (m.binaryType == BinaryType::Class)
            throw std::invalid_argument("member \"" + std::string(m.name) + "\" of a class layout is of a Class type");
    }
    StreamWriter out(1024);
    try {
        out.ClassMetadata(className_, members_);
    } catch (const Failure& failure) {
        throw std::invalid_argument(failure.error.message);
    }
    metadata_ = out.Written();
}

}  // namespace nrbf
