/*
 * Signs out of the active networks, awaiting each before starting the next, so the finish line is
 * logged after the last has ended.
 */
#include "kestrel/template/userstate/UserStateUserDeletionService.h"

namespace Kestrel::Template::UserState {

Task<> UserStateUserDeletionService::DeleteData()
{
    m_Logger.Information("UserStateUserDeletionService: start");
    for (const std::string& network : m_Social.ActiveNetworks())
        co_await m_UserState.SignOutFromNetwork(network);
    m_Logger.Information("UserStateUserDeletionService: finish");
}

} // namespace Kestrel::Template::UserState
