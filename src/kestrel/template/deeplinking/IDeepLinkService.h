#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::DeepLinking {

class IDeepLinkReceiver {
public:
    virtual ~IDeepLinkReceiver() = default;

    /// Once, on registering: the links that came before.
    virtual void ReceiveEarlyDeepLinks(const std::vector<std::string>& links) = 0;
    /// A text that has already come in this run is not delivered again.
    virtual void ReceiveDeepLink(const std::string& link) = 0;
};

/// The links that the game is opened with.
class IDeepLinkService {
public:
    virtual ~IDeepLinkService() = default;

    /// The receiver must live as long as the game.
    virtual void AddDeepLinkReceiver(IDeepLinkReceiver& receiver) = 0;
};

class EmptyDeepLinkService final : public IDeepLinkService {
public:
    void AddDeepLinkReceiver(IDeepLinkReceiver& receiver) override { receiver.ReceiveEarlyDeepLinks({}); }
};

} // namespace Kestrel::Template::Features::DeepLinking
