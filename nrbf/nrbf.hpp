#pragma once

// Reader and writer of the .NET Remoting Binary Format ([MS-NRBF]), the save file's
// encoding. Standard library only; nothing throws out of it.
//
//   nrbf::Result<nrbf::Value> root = nrbf::Decode(bytes);
//   if (!root) log(root.error().message);   // "offset 40: reference to object id 9 ..."
//   const nrbf::ClassInstance* save = root->As<nrbf::ClassInstance>();
//   nrbf::Result<std::int32_t> date = save->GetInt32("date");
//
//   nrbf::ClassInstance record{"SaveData", "", {nrbf::Member::OfString("season", "Spring"),
//                                                nrbf::Member::OfInt32("date", 1)}};
//   nrbf::Result<std::string> bytes = nrbf::Encode(record, "Furrow");
//
// Decode treats its input as hostile: it runs nothing from the stream, never recurses on
// its structure, checks every length against the bytes left and the Limits, and turns
// any fault into an Error naming the byte offset.
//
// Where the tree is not wanted, the same reading is there without it: a Document is the
// stream's flat record table with views into the input, and a ClassView reads typed
// members out of it (document.hpp, class_view.hpp). RecordWriter streams a flat record
// straight into its bytes, the same bytes Encode writes (record_writer.hpp), and
// RecordReader reads such a record back in one pass when its class has a known
// ClassLayout, leaving any other stream to Document (record_reader.hpp). The game's save
// codec uses these; they allocate next to nothing for a save.

#include <string>
#include <string_view>

#include "nrbf/binary_type.hpp"
#include "nrbf/class_instance.hpp"
#include "nrbf/class_layout.hpp"
#include "nrbf/class_view.hpp"
#include "nrbf/document.hpp"
#include "nrbf/error.hpp"
#include "nrbf/limits.hpp"
#include "nrbf/member.hpp"
#include "nrbf/primitive_array.hpp"
#include "nrbf/primitive_type.hpp"
#include "nrbf/record_reader.hpp"
#include "nrbf/record_writer.hpp"
#include "nrbf/result.hpp"
#include "nrbf/value.hpp"

namespace nrbf {

// Reads one serialized graph and returns its root, with every reference resolved into a
// tree (an object referenced twice appears twice).
Result<Value> Decode(std::string_view bytes, const Limits& limits = {});

// Writes `root` the way the runtime's BinaryFormatter writes such a graph: header,
// library `libraryName` (the root's own libraryName is ignored; an empty name writes the
// root as a system class), the root with its member types, deferred arrays and nested
// objects, MessageEnd. Fails when a member's value does not match its declared type.
Result<std::string> Encode(const ClassInstance& root, std::string_view libraryName);

}  // namespace nrbf
