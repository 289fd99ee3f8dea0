#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "nrbf/document.hpp"

namespace nrbf {

// The entries of a string array in a Document: each a view into the input, or nullopt
// for a null entry (runs of nulls included).
class StringArrayView {
public:
    StringArrayView(const Document& document, const Document::Record& array) : doc_(&document), array_(&array) {}

    std::size_t size() const { return array_->length; }

    // Calls f(std::optional<std::string_view>) for each entry in order.
    template <class F>
    void ForEach(F&& f) const {
        for (const Document::Slot& slot : doc_->SlotsOf(*array_)) {
            if (slot.kind == Document::Slot::Kind::Reference) {
                f(std::optional<std::string_view>(doc_->View(doc_->record(slot.value).text)));
            } else {
                for (std::uint32_t i = 0; i < slot.Entries(); ++i) f(std::optional<std::string_view>());
            }
        }
    }

private:
    const Document* doc_;
    const Document::Record* array_;
};

}  // namespace nrbf
