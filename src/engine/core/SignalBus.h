/*
 * Keeps one event per signal type in a map and routes subscribing, unsubscribing and firing to it.
 * DeclareSignal puts the event in; those three go through Find, which throws for a type that has
 * not been declared. Declaring must therefore come before the first subscription, whoever makes
 * it.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"

#include <unordered_map>

namespace Engine {

/// Events found by their type, for parties that don't know each other. A signal is declared once, before use.
class SignalBus {
public:
    template <class Signal>
    void DeclareSignal()
    {
        // emplace leaves an existing event in place, so a second declaration throws without losing
        // its subscribers.
        if (!m_Signals.emplace(TypeIdOf<Signal>(), std::make_shared<Event<Signal>>()).second)
            throw InvalidOperationException("Signal " + std::string(TypeName<Signal>()) + " is already declared");
    }

    template <class Signal>
    bool IsSignalDeclared() const
    {
        return m_Signals.contains(TypeIdOf<Signal>());
    }

    template <class Signal, class Self, class Handler>
    Subscription Subscribe(Self* owner, Handler handler)
    {
        return Find<Signal>().Subscribe(owner, std::move(handler));
    }

    template <class Signal>
    void Unsubscribe(const Owner* owner)
    {
        Find<Signal>().Unsubscribe(owner);
    }

    template <class Signal>
    void Fire(const Signal& signal = {})
    {
        Find<Signal>().SafeInvoke(signal);
    }

private:
    template <class Signal>
    Event<Signal>& Find()
    {
        const auto found = m_Signals.find(TypeIdOf<Signal>());
        if (found == m_Signals.end())
            throw InvalidOperationException("Signal " + std::string(TypeName<Signal>()) + " is not declared");
        // DeclareSignal stores an Event of the same Signal under each TypeId, so the cast down
        // from EventBase is exact.
        return static_cast<Event<Signal>&>(*found->second);
    }

    std::unordered_map<TypeId, std::shared_ptr<EventBase>> m_Signals;
};

} // namespace Engine
