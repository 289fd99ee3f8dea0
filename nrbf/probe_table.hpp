#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "nrbf/inline_vector.hpp"
#include "nrbf/raw_bytes.hpp"

namespace nrbf {

// Maps object ids, or strings viewed elsewhere, to small numbers: open addressing with
// linear probing, kept at most half full, its first N slots in place so that a save's
// tables cost no allocation. The reader looks up
// every reference and the writer every string, so this is on both hot paths.
template <class Key, std::size_t N>
class ProbeTable {
    static_assert((N & (N - 1)) == 0, "N is a power of two");

public:
    ProbeTable() { Clear(N); }

    // The value stored for `key`, or null.
    const std::uint32_t* Find(Key key) const {
        const std::size_t i = Probe(key);
        return used_[i] ? &slots_[i].value : nullptr;
    }

    // Stores `value` for `key` unless the key is there already; either way returns the
    // value the key now has and whether it was stored now.
    struct Stored {
        std::uint32_t value;
        bool added;
    };
    Stored Insert(Key key, std::uint32_t value) {
        std::size_t i = Probe(key);
        if (used_[i]) return {slots_[i].value, false};
        if (2 * (count_ + 1) > slots_.size()) {
            Rehash(2 * slots_.size());
            i = Probe(key);
        }
        // Field by field: a whole-struct copy from a temporary stalls on store forwarding.
        slots_[i].key = key;
        slots_[i].value = value;
        used_[i] = 1;
        ++count_;
        return {value, true};
    }

private:
    // Written only where used_ marks a slot taken, so a new table clears the marks alone.
    struct Slot {
        Key key;
        std::uint32_t value;
    };

    static std::uint64_t Mix(std::uint64_t h) { return (h ^ (h >> 29)) * 0x9E3779B97F4A7C15ull; }
    static std::uint64_t Hash(std::int32_t key) { return Mix(static_cast<std::uint32_t>(key)); }
    // Eight bytes at a time: save strings are a word or two long.
    static std::uint64_t Hash(std::string_view key) {
        std::uint64_t h = key.size();
        const char* p = key.data();
        std::size_t left = key.size();
        // Up to 16 bytes: the first eight and the last eight, which may overlap (turned,
        // so that equal halves do not cancel), mixed once.
        if (left >= 8 && left <= 16)
            return Mix(h ^ Load<std::uint64_t>(p) ^ std::rotl(Load<std::uint64_t>(p + left - 8), 29));
        for (; left >= 8; p += 8, left -= 8) h = Mix(h ^ Load<std::uint64_t>(p));
        if (left >= 4)
            return Mix(h ^ Load<std::uint32_t>(p) ^ (std::uint64_t{Load<std::uint32_t>(p + left - 4)} << 32));
        for (; left > 0; ++p, --left) h = (h << 8) ^ static_cast<std::uint8_t>(*p);
        return Mix(h);
    }
    template <class Word>
    static Word Load(const char* p) {
        Word word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }

    static bool Same(std::int32_t a, std::int32_t b) { return a == b; }
    static bool Same(std::string_view a, std::string_view b) { return SameBytes(a, b); }

    // The slot that holds `key`, or the empty one where it would go.
    std::size_t Probe(Key key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::size_t>(Hash(key) >> 40) & mask;
        while (used_[i] && !Same(slots_[i].key, key)) i = (i + 1) & mask;
        return i;
    }

    // `capacity` slots, none taken.
    void Clear(std::size_t capacity) {
        slots_.truncate(0);
        slots_.Extend(capacity);
        used_.assign(capacity, 0);
    }

    void Rehash(std::size_t capacity) {
        // At most half of the old slots are used, so the in-place room of half of N
        // holds them while the table is within N.
        InlineVector<Slot, N / 2> old;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (used_[i]) old.push_back(slots_[i]);
        Clear(capacity);
        for (const Slot& s : old) {
            const std::size_t i = Probe(s.key);
            slots_[i] = s;
            used_[i] = 1;
        }
    }

    InlineVector<Slot, N> slots_;
    InlineVector<std::uint8_t, N> used_;
    std::size_t count_ = 0;
};

}  // namespace nrbf
