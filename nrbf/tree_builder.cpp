/*
 * Decode parses the bytes into a Document, returns its error if it has one, and otherwise builds a
 * Value from it. Run takes the slots of the innermost open object in order: a class instance or
 * object array opens a frame of its own, other references and primitives go through Leaf, and a
 * finished frame is delivered to the one below it. Count charges values and string bytes to
 * running totals before they are copied, and a breached limit throws out of Run for Decode to
 * return as an Error.
 */
#include "nrbf/tree_builder.hpp"

#include <exception>
#include <string>
#include <utility>

#include "nrbf/class_instance.hpp"
#include "nrbf/failure.hpp"
#include "nrbf/nrbf.hpp"
#include "nrbf/primitive_codec.hpp"

namespace nrbf {

using Kind = Document::Kind;

// Keeps references into `document`, which must outlive the builder. A builder serves one Run,
// since the totals are not reset.
TreeBuilder::TreeBuilder(const Document& document)
    : doc_(document), limits_(document.limits()), building_(document.RecordCount(), false) {}

Value TreeBuilder::Run() {
    const Record& root = doc_.record(doc_.RootIndex());
    // The root gets a slot of its own making, so that it takes the same path as an object reached
    // by reference.
    Slot rootSlot;
    rootSlot.kind = Slot::Kind::Reference;
    rootSlot.value = doc_.RootIndex();
    rootSlot.offset = root.offset;
    if (root.kind != Kind::Class && root.kind != Kind::ObjectArray) return Leaf(rootSlot);

    // Class instances and object arrays under construction, innermost last.
    struct Frame {
        std::uint32_t record = 0;
        // Counts slots, not entries: a reference, a run of 3 nulls and a reference are three slots
        // but five entries.
        std::size_t next = 0;
        ClassInstance instance;
        ObjectArray entries;
    };
    std::vector<Frame> stack;
    const auto open = [&](std::uint32_t index, std::size_t offset) {
        const Record& r = doc_.record(index);
        // The mark is set only while the object is open: A holding B twice builds B twice, but A
        // holding B holding A fails at the reference back to A.
        if (building_[index])
            FailAt(offset, "object id " + std::to_string(r.id) + " contains itself through references");
        // Checked before the push: with maxDepth 3, three frames may be open and a fourth fails.
        if (stack.size() >= limits_.maxDepth) {
            FailAt(offset, "objects nest deeper than " + std::to_string(limits_.maxDepth) + " levels");
        }
        Count(1, 0, offset);
        building_[index] = true;
        Frame& frame = stack.emplace_back();
        frame.record = index;
        if (r.kind == Kind::Class) {
            frame.instance.name = doc_.ClassName(r);
            frame.instance.libraryName = doc_.LibraryName(r);
            frame.instance.members.reserve(r.slotCount);
        } else {
            frame.entries.reserve(r.length);
        }
    };
    const auto deliver = [&](Frame& frame, Value value) {
        const Record& r = doc_.record(frame.record);
        if (r.kind == Kind::ObjectArray) {
            frame.entries.push_back(std::move(value));
        } else {
            const Document::MemberInfo& info = doc_.MemberOf(r, frame.next);
            Member& member = frame.instance.members.emplace_back();
            member.name = doc_.View(info.name);
            member.binaryType = info.expect.type;
            member.primitiveType = info.expect.primitive;
            member.className = doc_.View(info.className);
            member.classLibrary = doc_.LibraryNamed(info.classLibrary);
            member.value = std::move(value);
        }
        ++frame.next;
    };

    open(rootSlot.value, rootSlot.offset);
    for (;;) {
        Frame& frame = stack.back();
        const Record& r = doc_.record(frame.record);
        if (frame.next == r.slotCount) {
            building_[frame.record] = false;
            // The content has to be moved out before pop_back destroys the frame.
            Value done = r.kind == Kind::Class ? Value(std::move(frame.instance)) : Value(std::move(frame.entries));
            stack.pop_back();
            if (stack.empty()) return done;
            deliver(stack.back(), std::move(done));
            continue;
        }
        const Slot& slot = doc_.SlotsOf(r)[frame.next];
        if (slot.kind == Slot::Kind::Reference) {
            const Kind kind = doc_.record(slot.value).kind;
            if (kind == Kind::Class || kind == Kind::ObjectArray) {
                // `next` stays on this slot while the child is built; deliver advances it once the
                // child closes.
                open(slot.value, slot.offset);  // invalidates `frame`
                continue;
            }
        }
        if (slot.kind == Slot::Kind::NullRun) {
            // The whole run is charged before the array grows, then passed as one slot.
            Count(slot.value, 0, slot.offset);
            frame.entries.resize(frame.entries.size() + slot.value);
            ++frame.next;
            continue;
        }
        deliver(frame, Leaf(slot));
    }
}

Value TreeBuilder::Leaf(const Slot& slot) {
    switch (slot.kind) {
        case Slot::Kind::Null:
            Count(1, 0, slot.offset);
            return Value();
        case Slot::Kind::Primitive:
            Count(1, 0, slot.offset);
            return Primitive(slot);
        default:
            break;
    }
    const Record& r = doc_.record(slot.value);
    if (r.kind == Kind::String) {
        const std::string_view text = doc_.View(r.text);
        Count(1, text.size(), slot.offset);
        return std::string(text);
    }
    if (r.kind == Kind::PrimitiveArray) {
        Count(1 + r.length, 0, slot.offset);
        ByteReader values(doc_.View(r.text));
        return PrimitiveCodec::ReadArray(values, r.entries.primitive, r.length, limits_.maxStringBytes);
    }
    // One for the array and one for each entry, nulls included; text is charged entry by entry
    // below. For "ab", a run of 2 nulls and "cde" that is 1 + 4 values, then 2 and 3 bytes.
    Count(1 + r.length, 0, slot.offset);
    StringArray entries;
    entries.reserve(r.length);
    for (const Slot& entry : doc_.SlotsOf(r)) {
        if (entry.kind == Slot::Kind::Reference) {
            const std::string_view text = doc_.View(doc_.record(entry.value).text);
            Count(0, text.size(), entry.offset);
            entries.emplace_back(std::string(text));
        } else {
            entries.resize(entries.size() + entry.Entries());
        }
    }
    return entries;
}

// The document checked the value when it read it, so reading it again cannot fail.
Value TreeBuilder::Primitive(const Slot& slot) const {
    // For a primitive, the slot's value is its byte position in the input.
    ByteReader value(doc_.bytes().substr(slot.value));
    return PrimitiveCodec::Read(value, slot.primitive, limits_.maxStringBytes);
}

void TreeBuilder::Count(std::size_t values, std::size_t stringBytes, std::size_t offset) {
    treeValues_ += values;
    treeStringBytes_ += stringBytes;
    // A total equal to its limit passes: with maxTreeValues 10, the tenth value is taken and the
    // eleventh throws.
    if (treeValues_ > limits_.maxTreeValues) {
        FailAt(offset, "the tree exceeds " + std::to_string(limits_.maxTreeValues) +
                           " values (an object is copied wherever it is referenced)");
    }
    if (treeStringBytes_ > limits_.maxTreeStringBytes) {
        FailAt(offset, "the tree exceeds " + std::to_string(limits_.maxTreeStringBytes) +
                           " string bytes (a string is copied wherever it is referenced)");
    }
}

Result<Value> Decode(std::string_view bytes, const Limits& limits) {
    const Document document(bytes, limits);
    if (const Error* error = document.error()) return *error;
    // Besides Failure, a standard exception such as std::bad_alloc from a growing vector also
    // becomes an Error.
    try {
        return TreeBuilder(document).Run();
    } catch (const Failure& failure) {
        return failure.error;
    } catch (const std::exception& e) {
        return Error{0, std::string("cannot decode: ") + e.what()};
    }
}

}  // namespace nrbf
