#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// Lines of text as a backend renders them (`Line`: its texture and size), kept by text
// and pixel size up to a bound, the least recently drawn going first, so a label that
// changes every second does not pile up textures.
template <class Line>
class LineCache {
public:
    explicit LineCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

    // The kept line, or the one `render()` makes now (a std::optional<Line>); null, and
    // nothing kept, when it makes none.
    template <class Render>
    const Line* Get(const std::string& utf8, int pixelSize, Render&& render) {
        Key key{utf8, pixelSize};
        if (auto found = index_.find(key); found != index_.end()) {
            lines_.splice(lines_.begin(), lines_, found->second);
            return &found->second->line;
        }
        std::optional<Line> made = render();
        if (!made) return nullptr;
        lines_.push_front({key, std::move(*made)});
        index_[std::move(key)] = lines_.begin();
        EvictBeyondCapacity();
        return &lines_.front().line;
    }

    bool Contains(const std::string& utf8, int pixelSize) const { return index_.count({utf8, pixelSize}) > 0; }
    std::size_t size() const { return lines_.size(); }
    void clear() {
        index_.clear();
        lines_.clear();
    }

private:
    using Key = std::pair<std::string, int>;
    struct Entry {
        Key key;
        Line line;
    };

    void EvictBeyondCapacity() {
        while (lines_.size() > capacity_) {
            index_.erase(lines_.back().key);
            lines_.pop_back();
        }
    }

    std::size_t capacity_;
    std::list<Entry> lines_;  // most recently drawn first
    std::map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine
