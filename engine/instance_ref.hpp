#pragma once

#include "engine/lifetime.hpp"

namespace engine {

// A reference to a component that reads as null once the component is destroyed;
// what class-level single-instance fields hold, so they never dangle across scenes.
template <class T>
class InstanceRef {
public:
    InstanceRef() = default;
    InstanceRef(T* instance) { Set(instance); }  // NOLINT: assignable from a pointer

    void Set(T* instance) {
        instance_ = instance;
        watch_ = instance ? instance->lifetime().watch() : Lifetime::Watch{};
    }
    InstanceRef& operator=(T* instance) {
        Set(instance);
        return *this;
    }
    T* get() const { return watch_.expired() ? nullptr : instance_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* instance_ = nullptr;
    Lifetime::Watch watch_;
};

}  // namespace engine
