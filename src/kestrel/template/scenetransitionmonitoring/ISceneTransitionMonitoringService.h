#pragma once

namespace Kestrel::Template::Features::SceneTransitionMonitoring {

/// Logs the start and the end of every navigation, with the time of each of its stages.
class ISceneTransitionMonitoringService {
public:
    virtual ~ISceneTransitionMonitoringService() = default;

    virtual void Init() = 0;
};

} // namespace Kestrel::Template::Features::SceneTransitionMonitoring
