#pragma once

#include <exception>
#include <utility>

namespace Engine {

void LogUnhandled(const std::exception_ptr& error);

/// Runs a function however the scope ends, also when a waiting flow is destroyed with its owner.
///
///     m_Busy = true;
///     ScopeGuard idle([this] { m_Busy = false; });
template <class Function>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Function function) : m_Function(std::move(function)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    ~ScopeGuard()
    {
        try {
            if (m_Armed)
                m_Function();
        } catch (...) {
            LogUnhandled(std::current_exception());
        }
    }

    void Dismiss() { m_Armed = false; }

private:
    Function m_Function;
    bool m_Armed = true;
};

} // namespace Engine
