#pragma once

namespace Kestrel::Template::Features::LiveOps::ConfigsAutoUpdate {

class ILiveOpsConfigsAutoUpdateListener {
public:
    virtual ~ILiveOpsConfigsAutoUpdateListener() = default;

    virtual void ConfigsUpdated() = 0;
};

/// Tells live features that the remote configuration was refreshed.
class ILiveOpsConfigsAutoUpdateService {
public:
    virtual ~ILiveOpsConfigsAutoUpdateService() = default;

    virtual void Init() = 0;
    /// The listener must live as long as the game.
    virtual void AddListener(ILiveOpsConfigsAutoUpdateListener& listener) = 0;
};

} // namespace Kestrel::Template::Features::LiveOps::ConfigsAutoUpdate
