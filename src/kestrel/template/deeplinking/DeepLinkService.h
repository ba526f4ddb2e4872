#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/deeplinking/IDeepLinkService.h"

namespace Kestrel::Template::Features::DeepLinking {

using LinkCallback = std::function<void(const std::string&)>;

/// The attribution SDK's deferred link, handed to the main thread in the order it came.
class IDeepLinkAdjustSubscriber {
public:
    virtual ~IDeepLinkAdjustSubscriber() = default;

    virtual void Subscribe(LinkCallback callback) = 0;
};

class DeepLinkAdjustSubscriber final : public IDeepLinkAdjustSubscriber, public Owner {
public:
    void Subscribe(LinkCallback callback) override;

private:
    LinkCallback m_Callback;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

/// The system's links: the one that opened the game, and those it hands over later.
class IDeepLinkApplicationSubscriber {
public:
    virtual ~IDeepLinkApplicationSubscriber() = default;

    virtual void InitAndSubscribe(LinkCallback callback) = 0;
};

class DeepLinkApplicationSubscriber final : public IDeepLinkApplicationSubscriber, public Owner {
public:
    void InitAndSubscribe(LinkCallback callback) override;
};

/// A receiver that fails on a link is logged, and the others still get it.
class DeepLinkService final : public IDeepLinkService, public Owner {
public:
    DeepLinkService(Logger logger, IDeepLinkAdjustSubscriber& adjust, IDeepLinkApplicationSubscriber& application)
        : m_Logger(std::move(logger)), m_AdjustSubscriber(adjust), m_ApplicationSubscriber(application)
    {
    }

    void Init() override;
    void AddDeepLinkReceiver(IDeepLinkReceiver& receiver) override;

private:
    void ProcessLink(const std::string& link);

    Logger m_Logger;
    IDeepLinkAdjustSubscriber& m_AdjustSubscriber;
    IDeepLinkApplicationSubscriber& m_ApplicationSubscriber;
    std::vector<IDeepLinkReceiver*> m_Receivers;
    std::vector<std::string> m_DeepLinksCache;
};

class DeepLinkingInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override
    {
        Resolve<IDeepLinkService>().Init();
        return {};
    }
};

} // namespace Kestrel::Template::Features::DeepLinking
