#pragma once
// Timed sequences as C++20 coroutines. A function returning Task may co_await:
//   WaitSeconds(s)      scaled seconds (does not advance while the time scale is 0)
//   WaitRealSeconds(s)  unscaled seconds
//   NextFrame()         one frame
//   WaitUntil(f)        until f() is true, checked once a frame
//   another Task        runs it to its end, then goes on
//   ForSeconds(s, f)    f(t) now and once every frame for s scaled seconds (t: seconds since the start)
//   StartChild(task)    starts task beside this sequence; it ends at the latest when this one ends
// Each wait gives back how long it waited (scaled seconds; WaitRealSeconds: real ones), so
// `float waited = co_await WaitSeconds(0.5f);`. Every wait resumes at the earliest in the next
// frame's sequence phase. A sequence is started on a component (Component::StartSequence) and ends
// with its object's deactivation or destruction.
//
// An exception thrown inside a sequence and not caught there goes to whoever awaits it, and from a
// sequence the world runs, out of the frame (World::Step) like any other error.
//
// A sequence keeps its arguments in its frame across waits: take them by value. A reference or a
// pointer to a caller's local is gone by the first wait.
#include "engine/Coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/Handle.h"
#include "engine/Time.h"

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
  // Tracked: a child sequence keeps a handle to its parent's root, which goes null with the frame.
  struct promise_type : Tracked {
    promise_type* root = this;              // the outermost sequence of a nested chain
    std::coroutine_handle<> continuation;   // who awaits this one, if nested
    std::coroutine_handle<> leaf;           // root only: the innermost suspended coroutine
    Wait wait;                              // root only: what the leaf waits for
    std::exception_ptr exception;           // thrown inside and not caught
    bool ended = false;                     // root only: the world ended it; its children end too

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
    void unhandled_exception() { exception = std::current_exception(); }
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

  // Awaiting a Task runs it nested in the caller's sequence; what it threw is thrown here.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept {
    auto& p = handle_.promise();
    p.continuation = caller;
    p.root = caller.promise().root;
    p.root->leaf = handle_;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
  }

 private:
  Handle handle_;
};

namespace detail {
void SuspendOn(Task::Handle h, Wait&& w);
// Registers task with the world as a child of the sequence h belongs to.
void StartChildOf(Task::Handle h, Task&& task);
}  // namespace detail

// Constructors rather than aggregates, so WaitSeconds(x) reads the same on every compiler.
struct WaitSeconds {
  explicit WaitSeconds(float s);  // throws std::invalid_argument when s is not finite
  float seconds;
  double since = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  float await_resume() const noexcept { return float(Time::time - since); }
};

struct WaitRealSeconds {
  explicit WaitRealSeconds(float s);  // throws std::invalid_argument when s is not finite
  float seconds;
  double since = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  float await_resume() const noexcept { return float(Time::unscaledTime - since); }
};

struct NextFrame {
  NextFrame() = default;
  double since = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  float await_resume() const noexcept { return float(Time::time - since); }
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> f) : condition(std::move(f)) {}
  std::function<bool()> condition;
  double since = 0;
  bool await_ready() const { return false; }
  void await_suspend(Task::Handle h);
  float await_resume() const noexcept { return float(Time::time - since); }
};

// step(t) now and then once every frame while t, the scaled seconds since the start, is below
// seconds; ends on the first frame at which they have passed. Nothing runs when seconds <= 0.
template <class Step>
Task ForSeconds(float seconds, Step step) {
  for (float t = 0; t < seconds;) {
    step(t);
    t += Time::deltaTime;
    co_await NextFrame();
  }
}

// `co_await StartChild(task)` starts task now, beside the awaiting sequence and on the same
// component; it ends with it (done, stopped, or its object switched off) if it has not ended before.
// The awaiting sequence goes on at once. Make the task before the co_await when it is chosen with
// `?:`: gcc 12 destroys a conditional's temporary inside a co_await too early.
struct StartChild {
  explicit StartChild(Task t) : task(std::move(t)) {}
  Task task;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Task::Handle h) {
    detail::StartChildOf(h, std::move(task));
    return false;  // not suspended: the caller goes on in the same step
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
