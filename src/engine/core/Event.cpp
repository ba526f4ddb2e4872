#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {
namespace {

void LogSubscriberError(std::size_t argumentCount, const std::exception& error)
{
    std::string signature = "SafeAction<T>";
    if (argumentCount > 1) {
        signature = "Action<T1";
        for (std::size_t i = 2; i <= argumentCount; ++i)
            signature += ", T" + std::to_string(i);
        signature += ">";
    }
    LoggerCreator::ForChannel("SafeActionExtensions").Error("Exception occurred in {0}: {1}", signature, error);
}

} // namespace

void Subscription::Cancel()
{
    if (const auto subscriber = m_Subscriber.lock())
        subscriber->Canceled = true;
}

bool EventBase::HasSubscribers() const
{
    return std::ranges::any_of(m_Subscribers, &Detail::Subscriber::IsLive);
}

void EventBase::Unsubscribe(const Owner* owner)
{
    std::erase_if(
        m_Subscribers, [&](const auto& subscriber) { return subscriber->OwnerLifetime == owner->GetLifetime(); });
}

void EventBase::RemoveLast(const Owner* owner, const std::string& method)
{
    const auto found = std::find_if(m_Subscribers.rbegin(), m_Subscribers.rend(), [&](const auto& subscriber) {
        return subscriber->OwnerLifetime == owner->GetLifetime() && subscriber->Method == method;
    });
    if (found != m_Subscribers.rend())
        m_Subscribers.erase(std::next(found).base());
}

Subscription EventBase::Add(
    const Owner& owner, std::string method, std::function<void(const void* const*)> call, bool first)
{
    std::erase_if(m_Subscribers, [](const auto& subscriber) { return !subscriber->IsLive(); });
    const auto subscriber =
        std::make_shared<Detail::Subscriber>(owner.GetLifetime(), std::move(method), std::move(call));
    m_Subscribers.insert(first ? m_Subscribers.begin() : m_Subscribers.end(), subscriber);
    return Subscription(subscriber);
}

void EventBase::Raise(const void* const* arguments, std::size_t count, bool guarded) const
{
    // A subscriber may destroy the event itself, so only the snapshot is used from here on.
    const auto snapshot = m_Subscribers;
    for (const auto& subscriber : snapshot) {
        if (!subscriber->IsLive())
            continue;
        const Detail::Pin pin(subscriber->OwnerLifetime);
        try {
            subscriber->Call(arguments);
        } catch (const OperationCanceled&) {
            // The handler gave up, which is nobody else's concern.
        } catch (const std::exception& error) {
            if (!guarded)
                throw;
            LogSubscriberError(count, error);
        }
    }
}

} // namespace Engine
