/*
 * Declares the system that prompts for the PIN on a matching deep link. It keeps references to its
 * four services, which must outlive it, and shares one flag between the prompt and Init.
 */
#pragma once

#include "engine/console/IDebugService.h"
#include "kestrel/template/buildnumber/IBuildNumberService.h"
#include "kestrel/template/deeplinking/IDeepLinkService.h"
#include "kestrel/template/devuser/IDevUserService.h"

namespace Kestrel::Template::Features::DevUser {

class DevUserSystem final : public Owner, public IDevUserSystem, public DeepLinking::IDeepLinkReceiver {
public:
    DevUserSystem(IDevUserService& devUserService, DeepLinking::IDeepLinkService& deepLinkService,
        BuildNumber::IBuildNumberService& buildNumberService, IDebugService& debugService);

    Task<> Init() override;
    void ReceiveEarlyDeepLinks(const std::vector<std::string>& links) override;
    void ReceiveDeepLink(const std::string& link) override;

private:
    Task<> AskForPassword();
    std::string BuildEntryCode() const;

    IDevUserService& m_DevUserService;
    DeepLinking::IDeepLinkService& m_DeepLinkService;
    BuildNumber::IBuildNumberService& m_BuildNumberService;
    IDebugService& m_DebugService;
    // True from the moment a prompt is requested until it is answered or fails; Init waits while
    // it is set.
    bool m_AwaitPassword = false;
};

} // namespace Kestrel::Template::Features::DevUser
