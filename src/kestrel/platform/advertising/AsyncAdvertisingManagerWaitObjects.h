#pragma once

#include "engine/core/Core.h"

#include <map>

namespace Kestrel::Platform::Advertising::Utils {

namespace AsyncAdvertisingManagerWaitKeys {
inline constexpr auto Init = "Init";
inline constexpr auto LoadUnit = "LoadUnit";
inline constexpr auto ShowUnit = "ShowUnit";
} // namespace AsyncAdvertisingManagerWaitKeys

/// The operations that wait for a callback, by key.
class AsyncAdvertisingManagerWaitObjects final : public Owner {
public:
    explicit AsyncAdvertisingManagerWaitObjects(Logger logger) : m_Logger(std::move(logger)) {}

    /// Registers a new wait object before it returns. An older one of that key is interrupted.
    template <class T>
    Task<T> Await(std::string key)
    {
        m_Logger.Information("Created awaiter for key = {0}", key);
        if (const auto older = m_WaitObjects.find(key); older != m_WaitObjects.end()) {
            older->second->Signal.Interrupt();
            m_Logger.Information("Removed (interrupted) awaiter for key = {0}", key);
        }

        const WaitObjectWithResult<T> waitObject;
        const auto entry = std::make_shared<WaitObjectData>(waitObject, waitObject);
        m_WaitObjects[key] = entry;
        const T result = co_await waitObject;

        if (const auto current = m_WaitObjects.find(key); current != m_WaitObjects.end() && current->second == entry) {
            m_WaitObjects.erase(current);
            m_Logger.Information("Removed awaiter for key = {0}", key);
        }
        co_return result;
    }

    /// Throws when the key waits for another type.
    template <class T>
    std::optional<WaitObjectWithResult<T>> GetAwaiter(const std::string& key) const
    {
        const auto found = m_WaitObjects.find(key);
        if (found == m_WaitObjects.end())
            return std::nullopt;
        return std::any_cast<WaitObjectWithResult<T>>(found->second->Typed);
    }

private:
    /// Two views of one wait object.
    struct WaitObjectData {
        WaitObject Signal;
        std::any Typed;
    };

    Logger m_Logger;
    std::map<std::string, std::shared_ptr<WaitObjectData>> m_WaitObjects;
};

} // namespace Kestrel::Platform::Advertising::Utils
