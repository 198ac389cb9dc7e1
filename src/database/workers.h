#pragma once

// Worker threads that each run the same work, joined however the caller leaves. The
// work shares itself out (a queue, a counter), so a process that may start no more
// threads makes do with those it has, and with none the caller does the work itself.

#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace navilot {

class Workers {
 public:
  Workers(unsigned n, const std::function<void()>& work) {
    threads_.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
      try {
        threads_.emplace_back(work);
      } catch (const std::system_error&) {
        break;
      }
    }
    if (threads_.empty()) work();
  }
  ~Workers() {
    for (std::thread& t : threads_) t.join();
  }
  // True when no thread could be started, and the caller did the work.
  bool none() const { return threads_.empty(); }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

 private:
  std::vector<std::thread> threads_;
};

}  // namespace navilot
