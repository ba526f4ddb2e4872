#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::DeleteUser {

/// One part of a deletion: wipes what it keeps of the player.
class IDeleteUserDataProcessor {
public:
    virtual ~IDeleteUserDataProcessor() = default;

    virtual void RegisterLogger(Logger logger) = 0;
    virtual void DeleteData() = 0;
};

/// A part of a deletion that takes its time, such as signing out of a network.
class IDeleteUserDataAsyncProcessor {
public:
    virtual ~IDeleteUserDataAsyncProcessor() = default;

    virtual void RegisterLogger(Logger logger) = 0;
    virtual Task<> DeleteData() = 0;
};

/// Deletes the player's account on this device: every registered processor wipes its part, in the order of
/// registration, and the game closes. A processor must live as long as the game.
class IDeleteUserService {
public:
    virtual ~IDeleteUserService() = default;

    /// Raised once every processor has done its part, each subscriber guarded.
    Event<> UserDeleted;

    /// A processor that is registered already is not added again.
    virtual void AddProcessor(IDeleteUserDataProcessor& processor) = 0;
    virtual void AddAsyncProcessor(IDeleteUserDataAsyncProcessor& processor) = 0;
    virtual Task<> DeleteUser() = 0;
    virtual bool IsUserDeletedInCurrentSession() const = 0;
    virtual void EnableExitApplicationOnDeletion() = 0;
};

/// Gives each processor the service's logger.
class BaseDeleteUserDataProcessor : public IDeleteUserDataProcessor {
public:
    void RegisterLogger(Logger logger) override { m_Logger = std::move(logger); }

protected:
    const Logger& GetLogger() const { return m_Logger; }

private:
    Logger m_Logger;
};

} // namespace Kestrel::Template::Features::DeleteUser
