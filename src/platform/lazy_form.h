#pragma once

#include <functional>
#include <utility>

namespace navilot {

// A window made by its factory when it is first needed and kept from then on. By then
// its owner has set up all that its creation reads (the vocabularies, the table, the
// program-wide values), so it is the same as one made at start.
template <typename T>
class LazyForm {
 public:
  void setFactory(std::function<T*()> make) { make_ = std::move(make); }
  T* get() {
    if (form_ == nullptr && make_) form_ = make_();
    return form_;
  }
  T* operator->() { return get(); }
  T& operator*() { return *get(); }
  operator T*() { return get(); }
  bool created() const { return form_ != nullptr; }

 private:
  std::function<T*()> make_;
  T* form_ = nullptr;
};

}  // namespace navilot
