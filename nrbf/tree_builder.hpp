#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "nrbf/document.hpp"
#include "nrbf/value.hpp"

namespace nrbf {

// Decode's last pass: the tree of a document built from its root with an explicit
// stack, copying objects wherever they are referenced, refusing cycles and bounding the
// copies and the nesting by the limits. Faults throw a Failure.
class TreeBuilder {
public:
    explicit TreeBuilder(const Document& document);

    Value Run();

private:
    using Slot = Document::Slot;
    using Record = Document::Record;

    // A value that holds no class instance or object array: built without the stack.
    Value Leaf(const Slot& slot);
    Value Primitive(const Slot& slot) const;
    void Count(std::size_t values, std::size_t stringBytes, std::size_t offset);

    const Document& doc_;
    const Limits& limits_;
    std::vector<bool> building_;  // by record: on the stack, so a reference back is a cycle
    std::size_t treeValues_ = 0;
    std::size_t treeStringBytes_ = 0;
};

}  // namespace nrbf
