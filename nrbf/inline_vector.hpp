#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace nrbf {

// A vector of plain records that keeps its first N in place and moves to the heap only
// past them. A save's record table fits in place, so reading one allocates nothing for
// it; a larger stream grows by doubling like std::vector.
template <class T, std::size_t N>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    InlineVector() = default;
    InlineVector(const InlineVector&) = delete;
    InlineVector& operator=(const InlineVector&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T& back() { return data_[size_ - 1]; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }

    T& push_back(const T& value) {
        if (size_ == capacity_) Grow(size_ + 1);
        T* slot = new (data_ + size_) T(value);
        ++size_;
        return *slot;
    }
    // A new entry with T's default values, to be filled in place.
    T& emplace_back() {
        if (size_ == capacity_) Grow(size_ + 1);
        T* slot = new (data_ + size_) T();
        ++size_;
        return *slot;
    }
    void pop_back() { --size_; }
    // `count` more entries, left as they are for the caller to write; returns the first.
    T* Extend(std::size_t count) {
        if (count > capacity_ - size_) Grow(size_ + count);
        T* first = data_ + size_;
        size_ += count;
        return first;
    }
    // Room for `count` entries in all, so that growing to them moves nothing.
    void Reserve(std::size_t count) {
        if (count > capacity_) Grow(count);
    }
    // Shrinks to `count` entries (never grows).
    void truncate(std::size_t count) { size_ = std::min(size_, count); }
    // Exactly `count` copies of `value`.
    void assign(std::size_t count, const T& value) {
        size_ = 0;
        if (count > capacity_) Grow(count);
        std::uninitialized_fill_n(data_, count, value);
        size_ = count;
    }

private:
    void Grow(std::size_t wanted) {
        const std::size_t capacity = std::max(wanted, capacity_ * 2);
        // Default-initialised, not zero-filled: every entry is written before it is read.
        std::unique_ptr<T[]> heap(new T[capacity]);
        if (size_ > 0) std::memcpy(heap.get(), data_, size_ * sizeof(T));
        heap_ = std::move(heap);
        data_ = heap_.get();
        capacity_ = capacity;
    }

    // Raw room for N, so that an empty vector constructs none of them.
    alignas(T) unsigned char inline_[N * sizeof(T)];
    std::unique_ptr<T[]> heap_;
    T* data_ = reinterpret_cast<T*>(inline_);
    std::size_t size_ = 0;
    std::size_t capacity_ = N;
};

}  // namespace nrbf
