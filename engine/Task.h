#pragma once
// Timed sequences as C++20 coroutines. A function returning Task may co_await:
//   WaitSeconds(s)      scaled seconds (does not advance while the time scale is 0)
//   WaitRealSeconds(s)  unscaled seconds
//   NextFrame()         one frame
//   WaitUntil(f)        until f() is true, checked once a frame
//   another Task        runs it to its end, then goes on
// Every wait resumes at the earliest in the next frame's sequence phase. A sequence is started on a
// component (Component::StartSequence) and ends with its object's deactivation or destruction.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct Wait {
  enum class Kind : uint8_t { Frame, Scaled, Real, Until };
  Kind kind = Kind::Frame;
  double until = 0;      // Scaled: Time::time; Real: Time::unscaledTime
  uint64_t afterFrame = 0;  // resumes only once Time::frameCount is past this
  std::function<bool()> condition;
};

class Task {
 public:
  struct promise_type {
    promise_type* root = this;              // the outermost sequence of a nested chain
    std::coroutine_handle<> continuation;   // who awaits this one, if nested
    std::coroutine_handle<> leaf;           // root only: the innermost suspended coroutine
    Wait wait;                              // root only: what the leaf waits for

    // Coroutine frames come from a recycling pool: starting a sequence in play allocates nothing
    // once a frame of that size has been used before.
    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size) noexcept;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          p.root->leaf = p.continuation;
          return p.continuation;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return bool(handle_); }

  // Awaiting a Task runs it nested in the caller's sequence.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept {
    auto& p = handle_.promise();
    p.continuation = caller;
    p.root = caller.promise().root;
    p.root->leaf = handle_;
    return handle_;
  }
  void await_resume() noexcept {}

 private:
  Handle handle_;
};

namespace detail {
void SuspendOn(Task::Handle h, Wait&& w);
}

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
