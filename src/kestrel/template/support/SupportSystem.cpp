/*
 * Writes a support mail as a mailto link and hands it to the device, with the product name and
 * user id as its subject.
 */
#include "kestrel/template/support/SupportSystem.h"

#include "engine/device/AppInfo.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/Settings.h"

namespace Kestrel::Template::Features::Support {

std::string SupportConfig::DefaultRecipient()
{
    return Settings::Get("SUPPORT_EMAIL", "support@wayfarer-puzzle.com");
}

void SupportSystem::OpenSupport()
{
    const std::string subject = Format("{0}: {1}", AppInfo::ProductName, m_UserModel.UserId());
    const std::string body =
        m_SupportConfig.EmailBody.empty() ? m_Texts.GetText("supportMailBody") : m_SupportConfig.EmailBody;
    // Subject and body are escaped because a space or "&" in them would break the link's query.
    LinkOpener::Current().Open(
        Format("mailto:{0}?subject={1}&body={2}", m_SupportConfig.EmailRecipient, EscapeUrl(subject), EscapeUrl(body)));
}

} // namespace Kestrel::Template::Features::Support
