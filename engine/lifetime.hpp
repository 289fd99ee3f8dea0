#pragma once

#include <memory>

namespace engine {

// A token that lives exactly as long as its owner. Listeners and timed work hold a
// weak watch on it, so nothing calls into an owner that has been destroyed.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return token_; }
    bool alive() const { return token_ != nullptr; }
    // Ends the lifetime early (the owner is being torn down).
    void End() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

}  // namespace engine
