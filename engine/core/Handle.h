#pragma once
// Non-owning references to scene objects and components that never dangle.
//
// Every tracked thing (an object or a component) shares a small LifeToken with
// all handles to it. When the thing is destroyed the token is cleared, so a
// handle to it reads as null from then on, whatever order things die in.

#include <memory>

namespace engine {

class Tracked;

struct LifeToken {
  Tracked* self = nullptr;
};

class Tracked {
 public:
  Tracked() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { token_->self = nullptr; }

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  bool alive() const { return token_->self != nullptr; }

 protected:
  // Called by the owner just before destruction starts, so that handles read
  // as null while the destructors of derived classes run.
  void MarkDead() { token_->self = nullptr; }

 private:
  std::shared_ptr<LifeToken> token_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : token_(target ? target->lifeToken() : nullptr) {}
  Handle(T& target) : token_(target.lifeToken()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : token_(other.token()) {}

  T* get() const {
    if (!token_ || !token_->self) return nullptr;
    return static_cast<T*>(token_->self);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset() { token_.reset(); }
  const std::shared_ptr<LifeToken>& token() const { return token_; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  std::shared_ptr<LifeToken> token_;
};

// Downcasts a handle; empty when the target is gone or not a U.
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& h) {
  return Handle<U>(dynamic_cast<U*>(h.get()));
}

}  // namespace engine
