/*
 * Changes the player's saved data, with a save after each change, and turns version texts into
 * numbers that can be compared.
 */
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::UserData {

void UserModel::SetIsDev(bool isDev)
{
    m_IsDev = isDev;
    Save();
}

void UserModel::SetIsPayer(bool isPayer)
{
    m_IsPayer = isPayer;
    Save();
}

void UserModel::SetNewUser(std::string userId, std::int64_t currentTime)
{
    // Checked before anything is written, so a refused id leaves the model as it was.
    if (userId.empty())
        throw ArgumentException("User id cannot be null or empty.");
    m_CreatedAt = currentTime;
    m_UserId = std::move(userId);
    m_InstallVersionCode = UserDataUtils::GetCurrentInstallVersion();
    Save();
}

std::int64_t UserDataUtils::ConvertInstallVersion(std::string_view installVersion)
{
    auto parts = Strings::Split(installVersion, ".");
    // Cut before the parsing: "1.2.3.x" is accepted, while "2.x" is not.
    parts.resize(std::min<std::size_t>(parts.size(), 3));

    std::uint64_t code = 0;
    for (const auto& part : parts) {
        const auto number = Strings::TryParseLong(part);
        if (!number)
            return -1;
        // Unsigned, because overflow then wraps instead of being undefined.
        code = code * 1000 + static_cast<std::uint64_t>(*number);
    }
    return static_cast<std::int64_t>(code);
}

std::int64_t UserDataUtils::GetCurrentInstallVersion()
{
    return ConvertInstallVersion(AppInfo::Version());
}

} // namespace Kestrel::Template::UserData
