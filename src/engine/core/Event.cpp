/*
 * Keeps an event's subscriber list and calls the subscribers in order. The list is copied on
 * write: Raise holds a reference while it walks, and adding or unsubscribing goes through
 * Changing, which makes a new list if a raise still holds the old one. The subscribers themselves
 * are shared between such copies, so a raise under way notices a cancelled subscriber or an ended
 * owner, but not a removal from the list.
 */
#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {
namespace {

void LogSubscriberError(std::size_t argumentCount, const std::exception& error)
{
    // Zero arguments and one argument both read "SafeAction<T>"; three read "Action<T1, T2, T3>".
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
    // The handle is weak, so cancelling after the entry has gone does nothing.
    if (const auto subscriber = m_Subscriber.lock())
        subscriber->Canceled = true;
}

bool EventBase::HasSubscribers() const
{
    return m_Subscribers && std::ranges::any_of(*m_Subscribers, &Detail::Subscriber::IsLive);
}

EventBase::Subscribers& EventBase::Changing()
{
    if (!m_Subscribers)
        m_Subscribers = std::make_shared<Subscribers>();
    else if (m_Subscribers.use_count() > 1)
        m_Subscribers = std::make_shared<Subscribers>(*m_Subscribers);
    return *m_Subscribers;
}

void EventBase::Unsubscribe(const Owner* owner)
{
    if (!m_Subscribers)
        return;
    std::erase_if(
        Changing(), [&](const auto& subscriber) { return subscriber->OwnerLifetime == owner->GetLifetime(); });
}

void EventBase::RemoveLast(const Owner* owner, const std::string& method)
{
    if (!m_Subscribers)
        return;
    const auto matches = [&](const auto& subscriber) {
        return subscriber->OwnerLifetime == owner->GetLifetime() && subscriber->Method == method;
    };
    const auto found = std::find_if(m_Subscribers->rbegin(), m_Subscribers->rend(), matches);
    if (found == m_Subscribers->rend())
        return;
    // An index stays valid when Changing swaps in a copy of the list; an iterator would not. With
    // four subscribers and the match at index 2, the distance to rend is 3, and less one gives 2.
    const auto index = std::distance(found, m_Subscribers->rend()) - 1;
    Subscribers& subscribers = Changing();
    subscribers.erase(subscribers.begin() + index);
}

Subscription EventBase::Add(
    const Owner& owner, std::string method, std::function<void(const void* const*)> call, bool first)
{
    Subscribers& subscribers = Changing();
    // Raise merely skips ended subscribers, so they are swept out here, before the list grows.
    std::erase_if(subscribers, [](const auto& subscriber) { return !subscriber->IsLive(); });
    const auto subscriber =
        std::make_shared<Detail::Subscriber>(owner.GetLifetime(), std::move(method), std::move(call));
    subscribers.insert(first ? subscribers.begin() : subscribers.end(), subscriber);
    return Subscription(subscriber);
}

void EventBase::Raise(const void* const* arguments, std::size_t count, bool guarded) const
{
    // The list as it is now, which a subscriber that subscribes, unsubscribes or destroys the event leaves as it is.
    const std::shared_ptr<const Subscribers> snapshot = m_Subscribers;
    if (!snapshot)
        return;
    for (const auto& subscriber : *snapshot) {
        if (!subscriber->IsLive())
            continue;
        // The snapshot keeps the subscriber, and so its owner's lifetime.
        const Detail::Pin pin(*subscriber->OwnerLifetime);
        try {
            subscriber->Call(arguments);
        } catch (const OperationCanceled&) {
            // The handler gave up, which is nobody else's concern.
        } catch (const std::exception& error) {
            // Unguarded, the error leaves the loop and the later subscribers are not called.
            if (!guarded)
                throw;
            LogSubscriberError(count, error);
        }
    }
}

} // namespace Engine
