/*
 * Runs coroutines as flows: a promise registers its Flow when created, Suspend parks it as a
 * continuation on the awaited TaskState, and that state's Complete resumes it. Finish destroys the
 * frame and then settles the flow's own state, which wakes its awaiters in turn. A frame destroyed
 * before it finishes cancels its task instead. WhenAll and WhenAny build states without a
 * coroutine that settle from the continuations of their inputs. Nothing here locks, so it must all
 * stay on one thread.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {
namespace Detail {
namespace {

std::vector<Flow*>& AllFlows()
{
    static std::vector<Flow*> flows;
    return flows;
}

void Unregister(std::vector<Flow*>& flows, const Flow* flow)
{
    // Young flows end first, so the search starts at the back.
    const auto found = std::find(flows.rbegin(), flows.rend(), flow);
    // The base of a reverse iterator lies one past its element, hence the step. The flow must be
    // in the list, as there is no check for a failed search.
    flows.erase(std::next(found).base());
}

} // namespace

TaskState::~TaskState()
{
    if (m_Error && !m_Observed)
        LogUnhandled(m_Error);
}

std::exception_ptr TaskState::Observe()
{
    // Looking at a running task does not count, so an error that comes later is still reported.
    m_Observed = m_Observed || IsCompleted();
    return m_Error;
}

void TaskState::ThrowUnlessSucceeded()
{
    if (m_Status == TaskStatus::Running)
        throw InvalidOperationException("The task has not finished");
    if (m_Status == TaskStatus::Canceled)
        throw OperationCanceled();
    if (m_Status == TaskStatus::Faulted)
        std::rethrow_exception(Observe());
}

void TaskState::Complete(TaskStatus status, std::exception_ptr error)
{
    if (IsCompleted())
        return;
    m_Status = status;
    m_Error = std::move(error);
    Inputs.clear();
    // The status is set and the list emptied first, so a continuation that calls OnCompleted on
    // this task runs its function at once instead of changing the list under the loop.
    for (const auto& continuation : std::exchange(m_Continuations, {}))
        continuation();
}

void TaskState::Abandon()
{
    if (IsCompleted())
        return;
    m_Status = TaskStatus::Canceled;
    for (auto& continuation : std::exchange(m_Continuations, {}))
        Runtime::Post(std::move(continuation));
}

void TaskState::OnCompleted(std::function<void()> continuation)
{
    if (IsCompleted())
        continuation();
    else
        m_Continuations.push_back(std::move(continuation));
}

void DestroyWaitingFlows(std::vector<Flow*>& flows)
{
    // Newest first, as a stack unwinds. Guards may start or end other flows, so search afresh each time.
    for (;;) {
        const auto waiting =
            std::find_if(flows.rbegin(), flows.rend(), [](const Flow* flow) { return !flow->Running; });
        if (waiting == flows.rend())
            return;
        Flow& flow = **waiting;
        // Marked as running, the flow is neither found by a nested search nor resumed while its
        // frame unwinds. Destroying the frame runs ~PromiseBase, which takes the flow off the
        // list.
        flow.Running = true;
        const Pin pin(flow.OwnerLifetime);
        flow.Handle.destroy();
    }
}

void DestroyAllWaitingFlows()
{
    DestroyWaitingFlows(AllFlows());
}

PromiseBase::PromiseBase(std::shared_ptr<TaskState> state, const Owner* owner) : m_Flow(std::make_shared<Flow>())
{
    m_Flow->State = std::move(state);
    AllFlows().push_back(m_Flow.get());
    if (owner) {
        m_Flow->OwnerLifetime = owner->GetLifetime();
        m_Flow->OwnerLifetime->Flows.push_back(m_Flow.get());
        m_Pin = std::make_unique<Pin>(m_Flow->OwnerLifetime);
    }
}

PromiseBase::~PromiseBase()
{
    m_Flow->Handle = nullptr;
    Unregister(AllFlows(), m_Flow.get());
    if (m_Flow->OwnerLifetime)
        Unregister(m_Flow->OwnerLifetime->Flows, m_Flow.get());
    // Finish has already taken the state of a flow that ran to its end, so only a frame destroyed
    // early cancels its task.
    if (const auto state = std::exchange(m_Flow->State, nullptr))
        state->Abandon();
}

void PromiseBase::unhandled_exception() noexcept
{
    try {
        throw;
    } catch (const OperationCanceled&) {
        m_Outcome = TaskStatus::Canceled;
    } catch (...) {
        m_Outcome = TaskStatus::Faulted;
        m_Error = std::current_exception();
    }
}

bool PromiseBase::Suspend(TaskState& awaited)
{
    if (m_Flow->OwnerLifetime && m_Flow->OwnerLifetime->Ended) {
        // This destroys the promise itself, so no member may be touched afterwards. Returning true
        // keeps the coroutine from being resumed.
        DestroyFrame();
        return true;
    }
    if (awaited.IsCompleted())
        return false;

    m_Flow->Running = false;
    m_Pin.reset();
    awaited.OnCompleted([weakFlow = std::weak_ptr(m_Flow)] {
        const auto flow = weakFlow.lock();
        if (!flow || !flow->Handle || flow->Running || (flow->OwnerLifetime && flow->OwnerLifetime->Ended))
            return;
        flow->Running = true;
        // m_Pin is given up at the first wait and not taken again, so this pin covers the stretch
        // up to the next wait or the end.
        const Pin pin(flow->OwnerLifetime);
        flow->Handle.resume();
    });
    return true;
}

void PromiseBase::Finish() noexcept
{
    // What is needed later moves to locals, as DestroyFrame ends this promise too. The frame goes
    // before Complete, so the flow's guards have run by the time its awaiters resume.
    const auto state = std::exchange(m_Flow->State, nullptr);
    const auto outcome = m_Outcome;
    auto error = std::move(m_Error);
    DestroyFrame();
    state->Complete(outcome, std::move(error));
}

void PromiseBase::DestroyFrame() noexcept
{
    // The pin outlives the frame, so that the frame's guards still find their object.
    const auto pin = std::move(m_Pin);
    m_Flow->Handle.destroy();
}

} // namespace Detail

namespace {

void SettleLikeWorstInput(Detail::TaskState& all)
{
    auto status = TaskStatus::Succeeded;
    for (const auto& input : all.Inputs) {
        // The first fault in input order wins over any cancellation: Canceled, Faulted, Succeeded
        // gives Faulted. Complete clears Inputs, so the loop must end with it.
        if (input->Status() == TaskStatus::Faulted)
            return all.Complete(TaskStatus::Faulted, input->Observe());
        if (input->Status() == TaskStatus::Canceled)
            status = TaskStatus::Canceled;
    }
    all.Complete(status);
}

} // namespace

Task<> WhenAll(std::vector<Task<>> tasks)
{
    if (tasks.empty())
        return {};

    const auto all = std::make_shared<Detail::TaskState>();
    const auto remaining = std::make_shared<std::size_t>(tasks.size());
    for (const auto& task : tasks)
        all->Inputs.push_back(task.State());
    // Inputs must be full by now, since finished tasks count down at once: with three of them,
    // `remaining` goes from 3 to 0 within this loop. The weak pointer avoids a cycle with Inputs.
    for (const auto& task : tasks) {
        task.State()->OnCompleted([weakAll = std::weak_ptr(all), remaining] {
            if (const auto all = weakAll.lock(); all && --*remaining == 0)
                SettleLikeWorstInput(*all);
        });
    }
    return Task<>(all);
}

Task<int> WhenAny(std::vector<Task<>> tasks)
{
    if (tasks.empty())
        throw ArgumentException("WhenAny needs at least one task");

    const auto any = std::make_shared<Detail::ResultState<int>>();
    for (const auto& task : tasks)
        any->Inputs.push_back(task.State());
    for (int index = 0; index < std::ssize(tasks); ++index) {
        // Finished tasks answer at once, so the lowest index wins among them. Value is set before
        // Complete because awaiters read it during that call.
        tasks[index].State()->OnCompleted([weakAny = std::weak_ptr(any), index] {
            if (const auto any = weakAny.lock(); any && !any->IsCompleted()) {
                any->Value = index;
                any->Complete(TaskStatus::Succeeded);
            }
        });
    }
    return Task<int>(any);
}

} // namespace Engine
