#pragma once
#include <cstdint>
#include <memory>

namespace eng {

// Base of everything that lives in a scene. Each object owns an "alive"
// token; handles share it, so a handle held across a wait or a tween finds
// out that its object was destroyed instead of touching freed memory.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t InstanceId() const { return instanceId_; }
  const std::shared_ptr<const bool>& AliveToken() const { return aliveConst_; }
  bool Alive() const { return *alive_; }

 protected:
  void MarkDead() { *alive_ = false; }

 private:
  uint64_t instanceId_;
  std::shared_ptr<bool> alive_;
  std::shared_ptr<const bool> aliveConst_;
};

// A checked handle: get() is null once the object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object) alive_ = object->AliveToken();
  }
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.get()) {
    if (ptr_) alive_ = ptr_->AliveToken();
  }

  T* get() const { return (alive_ && *alive_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() {
    ptr_ = nullptr;
    alive_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace eng
