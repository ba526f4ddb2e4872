#include "kestrel/template/support/SupportSystem.h"

#include "engine/device/AppInfo.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/Settings.h"

namespace Kestrel::Template::Features::Support {

std::string SupportConfig::DefaultRecipient()
{
    return Settings::Get("SUPPORT_EMAIL", "support@wayfarer.invalid");
}

void SupportSystem::OpenSupport()
{
    const std::string subject = Format("{0}: {1}", AppInfo::ProductName, m_UserModel.UserId());
    LinkOpener::Current().Open(Format("mailto:{0}?subject={1}&body={2}", m_SupportConfig.EmailRecipient,
        EscapeUrl(subject), EscapeUrl(m_SupportConfig.EmailBody)));
}

} // namespace Kestrel::Template::Features::Support
