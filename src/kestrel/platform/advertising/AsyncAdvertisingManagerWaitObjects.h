#pragma once

#include "engine/core/Core.h"

#include <map>
#include <mutex>

namespace Kestrel::Platform::Advertising::Utils {

namespace AsyncAdvertisingManagerWaitKeys {
inline constexpr auto Init = "Init";
inline constexpr auto LoadUnit = "LoadUnit";
inline constexpr auto ShowUnit = "ShowUnit";
} // namespace AsyncAdvertisingManagerWaitKeys

/// The operations that wait for a callback, by key. Each step on the table takes its lock, which is never held across
/// a wait.
class AsyncAdvertisingManagerWaitObjects final : public Owner {
public:
    explicit AsyncAdvertisingManagerWaitObjects(Logger logger) : m_Logger(std::move(logger)) {}

    /// Registers a new wait object before it returns. An older one of that key is interrupted.
    template <class T>
    Task<T> Await(std::string key)
    {
        m_Logger.Information("Created awaiter for key = {0}", key);
        const WaitObjectWithResult<T> waitObject;
        const auto entry = std::make_shared<WaitObjectData>(waitObject, waitObject);
        {
            const std::lock_guard lock(m_Lock);
            if (const auto older = m_WaitObjects.find(key); older != m_WaitObjects.end()) {
                older->second->Signal.Interrupt();
                m_Logger.Information("Removed (interrupted) awaiter for key = {0}", key);
            }
            m_WaitObjects[key] = entry;
        }
        const T result = co_await waitObject;

        if (RemoveIfCurrent(key, entry))
            m_Logger.Information("Removed awaiter for key = {0}", key);
        co_return result;
    }

    /// Throws when the key waits for another type.
    template <class T>
    std::optional<WaitObjectWithResult<T>> GetAwaiter(const std::string& key) const
    {
        const std::lock_guard lock(m_Lock);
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

    /// A newer wait of the key has replaced an older one, which must then leave the newer one in place.
    bool RemoveIfCurrent(const std::string& key, const std::shared_ptr<WaitObjectData>& entry)
    {
        const std::lock_guard lock(m_Lock);
        const auto current = m_WaitObjects.find(key);
        if (current == m_WaitObjects.end() || current->second != entry)
            return false;
        m_WaitObjects.erase(current);
        return true;
    }

    mutable std::mutex m_Lock;
    Logger m_Logger;
    std::map<std::string, std::shared_ptr<WaitObjectData>> m_WaitObjects;
};

} // namespace Kestrel::Platform::Advertising::Utils
