#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Owner.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

namespace Detail {

/// The outcome of a task and who waits for it.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    virtual ~TaskState();

    TaskStatus Status() const { return m_Status; }
    bool IsCompleted() const { return m_Status != TaskStatus::Running; }
    std::exception_ptr Observe();
    void ThrowUnlessSucceeded();

    /// Settles the task and runs its continuations. Only the first call counts.
    void Complete(TaskStatus status, std::exception_ptr error = nullptr);
    /// Cancels the task now but tells its awaiters on the frame loop: the caller is a destructor.
    void Abandon();
    void OnCompleted(std::function<void()> continuation);

    /// The tasks that this one is made of; they live as long as it waits for them.
    std::vector<std::shared_ptr<TaskState>> Inputs;

private:
    TaskStatus m_Status = TaskStatus::Running;
    bool m_Observed = false;
    std::exception_ptr m_Error;
    std::vector<std::function<void()>> m_Continuations;
};

template <class T>
struct ResultState : TaskState {
    std::optional<T> Value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, ResultState<T>>;

/// One coroutine frame, registered with its owner (if any) and with the process.
struct Flow {
    std::coroutine_handle<> Handle; ///< Empty once the frame is gone.
    std::shared_ptr<Lifetime> OwnerLifetime;
    std::shared_ptr<TaskState> State;
    bool Running = true;
};

void DestroyWaitingFlows(std::vector<Flow*>& flows);
void DestroyAllWaitingFlows();

class PromiseBase {
public:
    PromiseBase(std::shared_ptr<TaskState> state, const Owner* owner);
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase();

    struct FinalAwaiter {
        PromiseBase& Promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { Promise.Finish(); }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() noexcept;

    /// Parks the flow until `awaited` ends. False when it can go straight on.
    bool Suspend(TaskState& awaited);

protected:
    std::shared_ptr<Flow> m_Flow;

private:
    void Finish() noexcept;
    void DestroyFrame() noexcept;

    std::unique_ptr<Pin> m_Pin;
    TaskStatus m_Outcome = TaskStatus::Succeeded;
    std::exception_ptr m_Error;
};

} // namespace Detail

/// What all tasks share, whatever their result.
class TaskBase {
public:
    explicit TaskBase(std::shared_ptr<Detail::TaskState> state) : m_State(std::move(state)) {}

    TaskStatus Status() const { return m_State->Status(); }
    bool IsCompleted() const { return m_State->IsCompleted(); }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    /// The error of a faulted task. Asking for it takes over the duty to report it.
    std::exception_ptr Error() const { return m_State->Observe(); }

    const std::shared_ptr<Detail::TaskState>& State() const { return m_State; }

protected:
    std::shared_ptr<Detail::TaskState> m_State;
};

/// The result of a flow. A flow starts at once and runs to its first real wait; awaiting a finished task
/// does not yield. Copies share the result, so several can await it, also after its end. Dropping a task
/// does not stop its flow, and an error that nobody awaited is logged.
///
/// A member coroutine belongs to its object, which must be an `Owner`. Parameters are taken by value.
template <class T>
class Task : public TaskBase {
public:
    /// A task that has already succeeded; a function with nothing to wait for can `return {};`.
    Task()
        requires std::is_void_v<T>
        : TaskBase(std::make_shared<Detail::TaskState>())
    {
        m_State->Complete(TaskStatus::Succeeded);
    }

    /// Any task can stand in for one without a result.
    template <class Other>
        requires(std::is_void_v<T> && !std::is_void_v<Other>)
    Task(const Task<Other>& other) : TaskBase(other.State())
    {
    }

    explicit Task(std::shared_ptr<Detail::StateOf<T>> state) : TaskBase(std::move(state)) {}

    /// The result of a finished task. Throws its error or cancellation, or if it is still running.
    T Result() const
    {
        m_State->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            auto& value = *static_cast<Detail::ResultState<T>&>(*m_State).Value;
            if constexpr (std::is_copy_constructible_v<T>)
                return value;
            else
                return std::move(value);
        }
    }

    struct Awaiter;
    Awaiter operator co_await() const { return {*this}; }
};

template <class T>
struct Task<T>::Awaiter {
    Task Awaited;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> flow)
    {
        return flow.promise().Suspend(*Awaited.State());
    }
    T await_resume() const { return Awaited.Result(); }
};

/// A task that other code completes. Copies share it; when the last copy goes unanswered, it is cancelled.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(m_Shared->State); }
    bool IsCompleted() const { return m_Shared->State->IsCompleted(); }
    auto operator co_await() const { return GetTask().operator co_await(); }

    // Only the first answer counts. Awaiters resume before the call returns.
    void SetResult() const
        requires std::is_void_v<T>
    {
        Settle(TaskStatus::Succeeded, nullptr);
    }
    template <class Value = T>
        requires(!std::is_void_v<T>)
    void SetResult(Value&& value) const
    {
        if (!IsCompleted())
            m_Shared->State->Value.emplace(std::forward<Value>(value));
        Settle(TaskStatus::Succeeded, nullptr);
    }
    void SetException(std::exception_ptr error) const { Settle(TaskStatus::Faulted, std::move(error)); }
    void SetCanceled() const { Settle(TaskStatus::Canceled, nullptr); }

private:
    struct Shared {
        std::shared_ptr<Detail::StateOf<T>> State = std::make_shared<Detail::StateOf<T>>();
        ~Shared() { State->Abandon(); }
    };

    void Settle(TaskStatus status, std::exception_ptr error) const
    {
        const auto state = m_Shared->State;
        state->Complete(status, std::move(error));
    }

    std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();
};

inline Task<> CompletedTask()
{
    return {};
}

template <class T>
Task<T> TaskFromResult(T value)
{
    TaskCompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

/// Ends when all have ended, with the first error or cancellation among them if there is one.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Gives the index of the first task to end in any way. The others go on.
Task<int> WhenAny(std::vector<Task<>> tasks);

template <class... T>
Task<> WhenAll(const Task<T>&... tasks)
{
    return WhenAll(std::vector<Task<>>{tasks...});
}

template <class... T>
Task<int> WhenAny(const Task<T>&... tasks)
{
    return WhenAny(std::vector<Task<>>{tasks...});
}

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);

/// Tells a flow that it should stop. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return m_Canceled && *m_Canceled; }
    void ThrowIfCancellationRequested() const
    {
        if (IsCancellationRequested())
            throw OperationCanceled();
    }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<bool> m_Canceled;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() { m_Token.m_Canceled = std::make_shared<bool>(false); }

    CancellationToken Token() const { return m_Token; }
    bool IsCancellationRequested() const { return m_Token.IsCancellationRequested(); }
    void Cancel() { *m_Token.m_Canceled = true; }

    /// Cancels the tokens given out so far and returns a fresh one: `Countdown(m_Countdown.Restart())`.
    CancellationToken Restart()
    {
        Cancel();
        *this = {};
        return m_Token;
    }

private:
    CancellationToken m_Token;
};

namespace Detail {

template <class T>
struct ResultPromise : PromiseBase {
    explicit ResultPromise(const Owner* owner) : PromiseBase(std::make_shared<ResultState<T>>(), owner) {}

    template <class Value = T>
    void return_value(Value&& value)
    {
        static_cast<ResultState<T>&>(*m_Flow->State).Value.emplace(Convert(std::forward<Value>(value)));
    }

private:
    static T Convert(T value) { return value; }
};

template <>
struct ResultPromise<void> : PromiseBase {
    explicit ResultPromise(const Owner* owner) : PromiseBase(std::make_shared<TaskState>(), owner) {}
    void return_void() const noexcept {}
};

template <class T, bool Owned>
struct Promise : ResultPromise<T> {
    Promise()
        requires(!Owned)
        : ResultPromise<T>(nullptr)
    {
    }

    template <class... Args>
        requires Owned
    Promise(const Owner& owner, const Args&...) : ResultPromise<T>(&owner)
    {
    }

    Task<T> get_return_object()
    {
        this->m_Flow->Handle = std::coroutine_handle<Promise>::from_promise(*this);
        return Task<T>(std::static_pointer_cast<StateOf<T>>(this->m_Flow->State));
    }
};

template <class T>
constexpr bool IsByValue = !std::is_reference_v<T> && !std::is_same_v<std::remove_cv_t<T>, std::string_view>;

} // namespace Detail
} // namespace Engine

template <class T, class... Args>
struct std::coroutine_traits<Engine::Task<T>, Args...> {
    static_assert((Engine::Detail::IsByValue<Args> && ...),
        "A coroutine takes its parameters by value: references and views dangle after a wait");
    using promise_type = Engine::Detail::Promise<T, false>;
};

template <class T, class Self, class... Args>
struct std::coroutine_traits<Engine::Task<T>, Self&, Args...> {
    static constexpr bool Owned = std::is_base_of_v<Engine::Owner, Self>;
    static_assert(Owned || std::is_empty_v<Self>,
        "A coroutine is a member of an Engine::Owner or a free function with parameters by value, never a capturing "
        "lambda");
    static_assert((Engine::Detail::IsByValue<Args> && ...),
        "A coroutine takes its parameters by value: references and views dangle after a wait");
    using promise_type = Engine::Detail::Promise<T, Owned>;
};

template <class T>
    requires(!std::is_void_v<T>)
Engine::Task<std::vector<T>> Engine::WhenAll(std::vector<Task<T>> tasks)
{
    co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
    std::vector<T> results;
    for (const auto& task : tasks)
        results.push_back(task.Result());
    co_return results;
}
