/*
 * Implements the waiting side of coroutines. Each co_await leaves a wait state in the promise, and
 * Ready polls that state to decide whether the coroutine may go on. A child hangs off its parent's
 * ChildWait, so polling the outermost handle walks down the chain and resumes a child whose own
 * wait is over.
 */
#include "engine/core/routine.h"

#include "engine/core/async_operation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // No routine may throw into the frame loop: report it and end the routine.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Errorf("Routine ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
}

Routine::promise_type::~promise_type() {
  // Coroutine handles do not own their frames, so a parent destroyed in mid-wait has to destroy
  // its child here; a chain of children goes down the same way.
  if (auto* c = std::get_if<ChildWait>(&wait); c && c->child) c->child.destroy();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  Handle c = std::exchange(child, {});
  // Ownership passes from the awaiter to the parent's promise. The exchange leaves the awaiter's
  // handle null, so await_resume does not destroy the same frame again.
  parent.promise().wait = ChildWait{c};
  return c;  // the child runs now, to its first wait
}

void Routine::ChildAwaiter::await_resume() noexcept {
  if (child) child.destroy();
}

bool Routine::Ready(Handle h) {
  Routine::promise_type& p = h.promise();
  const TimeState& t = Engine::Current().GetTime();
  return std::visit(
      [&](auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, std::monostate> || std::is_same_v<W, FrameWait>) {
          return true;
        } else if constexpr (std::is_same_v<W, GameTimeWait>) {
          // The tolerance absorbs rounding in the summed clock: a wait until 1.0 is over at
          // 0.9999995.
          return t.time + 1e-6 >= w.until;
        } else if constexpr (std::is_same_v<W, RealTimeWait>) {
          return t.unscaledTime + 1e-6 >= w.until;
        } else if constexpr (std::is_same_v<W, UntilWait>) {
          return !w.ready || w.ready();
        } else if constexpr (std::is_same_v<W, OperationWait>) {
          return !w.op || w.op->isDone();
        } else {
          if (!w.child || w.child.done()) return true;
          if (Ready(w.child)) {
            // The finished wait is dropped before resuming; the child's next co_await stores a new
            // one.
            w.child.promise().wait = std::monostate{};
            w.child.resume();
          }
          if (!w.child.done()) return false;
          w.child.destroy();
          w.child = {};
          return true;
        }
      },
      p.wait);
}

WaitAwaiter Wait(float seconds) {
  return {Routine::GameTimeWait{Engine::Current().GetTime().time + seconds}};
}

WaitAwaiter WaitRealtime(float seconds) {
  return {Routine::RealTimeWait{Engine::Current().GetTime().unscaledTime + seconds}};
}

WaitAwaiter NextFrame() {
  return {Routine::FrameWait{}};
}

WaitAwaiter WaitUntil(std::function<bool()> ready) {
  return {Routine::UntilWait{std::move(ready)}};
}

WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
  return {Routine::OperationWait{std::move(op)}};
}

}  // namespace engine
