#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class AsyncOperation;

// A timed sequence written as a C++20 coroutine and owned by a component:
//   Routine Fade() { co_await Wait(1); ...; co_await NextFrame(); }
// StartRoutine runs it at once to its first wait, like a mainstream engine's
// StartCoroutine; a routine never started never runs. A routine resumes at
// most once per frame, after Update.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct GameTimeWait {
    double until;
  };
  struct RealTimeWait {
    double until;
  };
  struct FrameWait {};
  struct UntilWait {
    std::function<bool()> ready;
  };
  struct OperationWait {
    std::shared_ptr<AsyncOperation> op;
  };
  struct ChildWait {
    Handle child;
  };
  using WaitState = std::variant<std::monostate, GameTimeWait, RealTimeWait, FrameWait, UntilWait,
                                 OperationWait, ChildWait>;

  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    ~promise_type();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Done() const { return !handle_ || handle_.done(); }
  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child: the parent resumes once it ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept;
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

  // True when the routine's wait is over; resumes a waiting child as needed.
  static bool Ready(Handle h);

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitAwaiter {
  Routine::WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(state); }
  void await_resume() noexcept {}
};

// Waits in game time: stops while the time scale is 0.
WaitAwaiter Wait(float seconds);
// Waits in real time: goes on while the game is paused.
WaitAwaiter WaitRealtime(float seconds);
// Resumes in the next frame.
WaitAwaiter NextFrame();
// Resumes in the first frame in which ready() is true.
WaitAwaiter WaitUntil(std::function<bool()> ready);
// Resumes in the frame the operation is done (a null operation does not wait).
WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation> op);

}  // namespace engine
