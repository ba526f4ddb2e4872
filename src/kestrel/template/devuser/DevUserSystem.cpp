/*
 * Turns a deep link that contains the command into a PIN prompt and stores the answer in both the
 * user's flag and the console's trigger. Init registers for links and then waits while
 * m_AwaitPassword is set, so a link delivered during registration holds start-up until the PIN is
 * answered. The expected PIN is built anew for each prompt from a setting and the build number.
 */
#include "kestrel/template/devuser/DevUserSystem.h"

#include "engine/core/Resources.h"
#include "engine/device/Settings.h"

namespace Kestrel::Template::Features::DevUser {
namespace {

constexpr std::size_t CodeLength = 4;

struct DevUserSettings {
    /// The setting DEV_ENTRY_DIGITS overrides them.
    std::string DefaultEntryDigits;

    RECORD(DefaultEntryDigits)
};

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

} // namespace

DevUserSystem::DevUserSystem(IDevUserService& devUserService, DeepLinking::IDeepLinkService& deepLinkService,
    BuildNumber::IBuildNumberService& buildNumberService, IDebugService& debugService)
    : m_DevUserService(devUserService),
      m_DeepLinkService(deepLinkService),
      m_BuildNumberService(buildNumberService),
      m_DebugService(debugService)
{
}

Task<> DevUserSystem::Init()
{
    m_DeepLinkService.AddDeepLinkReceiver(*this);
    // Ends at once unless registration has already led to a prompt, so the receiver must be added
    // first.
    co_await Wait::While([this] { return m_AwaitPassword; });
}

void DevUserSystem::ReceiveEarlyDeepLinks(const std::vector<std::string>& links)
{
    for (const std::string& link : links)
        ReceiveDeepLink(link);
}

void DevUserSystem::ReceiveDeepLink(const std::string& link)
{
    if (Strings::Contains(link, DevUserConstants::SetUserIsDevDeepLinkCommand))
        AskForPassword();
}

Task<> DevUserSystem::AskForPassword()
{
    m_AwaitPassword = true;
    // Clears the flag also when building the code throws; otherwise Init would wait for ever.
    ScopeGuard answered([this] { m_AwaitPassword = false; });
    const bool validPinEntered = co_await m_DebugService.ShowPinEntry(BuildEntryCode(), "Enter Password");
    m_DevUserService.SetUserIsDev(validPinEntered);
    m_DebugService.SetTriggerEnabled(validPinEntered);
}

std::string DevUserSystem::BuildEntryCode() const
{
    const auto settings = Resources::Load<DevUserSettings>(DevUserConstants::SettingsPath).value_or(DevUserSettings());
    std::string code = Settings::Get("DEV_ENTRY_DIGITS", settings.DefaultEntryDigits);
    if (code.size() != CodeLength || !std::ranges::all_of(code, IsDigit))
        throw FormatException("The entry code's setting must be four digits");

    // Digits among the build number's last four characters take the place of the defaults.
    const std::string buildNumber = m_BuildNumberService.BuildNumber().value_or("");
    // Positions count from the end in both strings: 9876 with build 1.2b gives 1826, as the b and
    // the dot leave 6 and 8 in place.
    for (std::size_t fromEnd = 1; fromEnd <= std::min(CodeLength, buildNumber.size()); ++fromEnd) {
        if (const char character = buildNumber[buildNumber.size() - fromEnd]; IsDigit(character))
            code[CodeLength - fromEnd] = character;
    }
    return code;
}

} // namespace Kestrel::Template::Features::DevUser
