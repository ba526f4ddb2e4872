#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Owner.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {
namespace Detail {

struct Subscriber {
    std::shared_ptr<Lifetime> OwnerLifetime;
    std::string Method; ///< The bytes of the member pointer, to find the subscription by it.
    std::function<void(const void* const* arguments)> Call;
    bool Canceled = false;

    bool IsLive() const { return !Canceled && !OwnerLifetime->Ended; }
};

} // namespace Detail

/// One subscription, for the rare case that it must end before its owner and is not a method.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Subscriber> subscriber) : m_Subscriber(std::move(subscriber)) {}

    void Cancel();

private:
    std::weak_ptr<Detail::Subscriber> m_Subscriber;
};

class EventBase {
public:
    EventBase() = default;
    /// Subscribers belong to one event; copying the object that holds it does not copy them.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    bool HasSubscribers() const;
    void Clear() { m_Subscribers.reset(); }

    /// Ends every subscription of this owner. Not needed when the owner dies.
    void Unsubscribe(const Owner* owner);

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Owner* owner, Method method)
    {
        RemoveLast(owner, BytesOf(method));
    }

protected:
    template <class Method>
    static std::string BytesOf(Method method)
    {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

    /// `first`: ahead of everybody who has subscribed so far.
    Subscription Add(
        const Owner& owner, std::string method, std::function<void(const void* const*)> call, bool first = false);
    void Raise(const void* const* arguments, std::size_t count, bool guarded) const;

private:
    using Subscribers = std::vector<std::shared_ptr<Detail::Subscriber>>;

    void RemoveLast(const Owner* owner, const std::string& method);
    /// The list to change: a raise under way keeps walking the one it began with, so that list is copied first.
    Subscribers& Changing();

    /// Shared by the raises that walk it, so that a raise takes no copy of its own.
    std::shared_ptr<Subscribers> m_Subscribers;
};

/// A multicast event. Subscriptions end with their owner. A raise walks a snapshot in subscription order
/// and skips subscribers whose owner has died.
///
///     levels.OnWinLevel.Subscribe(this, &LivesService::OnWin);
///     levels.OnWinLevel.Subscribe(this, [this] { Refresh(); });
///
/// A handler takes all the arguments or none. Its result is dropped, so it may be a member coroutine.
template <class... Args>
class Event : public EventBase {
public:
    template <class Self, class Handler>
    Subscription Subscribe(Self* owner, Handler handler)
    {
        return Join(owner, std::move(handler), false);
    }

    /// Ahead of those who have subscribed so far, for a subscriber that must see what they are about to change.
    template <class Self, class Handler>
    Subscription SubscribeFirst(Self* owner, Handler handler)
    {
        return Join(owner, std::move(handler), true);
    }

    /// Raises the event. A subscriber that throws is logged and the others still run.
    void SafeInvoke(const Args&... args) const
    {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        Raise(arguments, sizeof...(Args), true);
    }

    /// Raises the event unguarded: the first error reaches the caller.
    void Invoke(const Args&... args) const
    {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        Raise(arguments, sizeof...(Args), false);
    }

private:
    template <class Self, class Handler>
    Subscription Join(Self* owner, Handler handler, bool first)
    {
        static_assert(std::is_base_of_v<Owner, Self>, "A subscriber derives from Engine::Owner");
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return Add(*owner, BytesOf(handler),
                Erase(std::bind_front(handler, owner), std::index_sequence_for<Args...>()), first);
        else
            return Add(*owner, {}, Erase(std::move(handler), std::index_sequence_for<Args...>()), first);
    }

    template <class Handler, std::size_t... Index>
    static auto Erase(Handler handler, std::index_sequence<Index...>)
    {
        return [handler = std::move(handler)]([[maybe_unused]] const void* const* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, const Args&...>)
                (void)handler(
                    *static_cast<std::remove_reference_t<const Args&>*>(const_cast<void*>(arguments[Index]))...);
            else
                (void)handler();
        };
    }
};

} // namespace Engine
