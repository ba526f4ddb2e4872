#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::DeepLinking {

class IDeepLinkReceiver {
public:
    virtual ~IDeepLinkReceiver() = default;

    /// Once, on registering: the links that came before, in their order. Not to be kept.
    virtual void ReceiveEarlyDeepLinks(const std::vector<std::string>& links) = 0;
    /// A text that has already come in this run is not delivered again.
    virtual void ReceiveDeepLink(const std::string& link) = 0;
};

/// The links that the game is opened with: the system's, at the launch and while it runs, and the attribution
/// service's deferred one.
class IDeepLinkService {
public:
    virtual ~IDeepLinkService() = default;

    virtual void Init() = 0;
    /// The receiver must live as long as the game.
    virtual void AddDeepLinkReceiver(IDeepLinkReceiver& receiver) = 0;
};

/// Delivers no link; for tests of its receivers.
class EmptyDeepLinkService final : public IDeepLinkService {
public:
    void Init() override {}
    void AddDeepLinkReceiver(IDeepLinkReceiver& receiver) override { receiver.ReceiveEarlyDeepLinks({}); }
};

} // namespace Kestrel::Template::Features::DeepLinking
