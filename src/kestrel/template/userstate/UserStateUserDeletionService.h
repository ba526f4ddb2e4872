#pragma once

#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "kestrel/template/deleteuser/IDeleteUserService.h"
#include "kestrel/template/userstate/IUserStateService.h"

namespace Kestrel::Template::UserState {

class IUserStateUserDeletionService {
public:
    virtual ~IUserStateUserDeletionService() = default;

    virtual void Init() = 0;
};

/// The player-state part of an account's deletion: every signed-in network is signed out, so that none stays joined
/// to the deleted account. The state id and the server's authorisation stay as they are.
class UserStateUserDeletionService final : public Owner,
                                           public IUserStateUserDeletionService,
                                           public Features::DeleteUser::IDeleteUserDataAsyncProcessor {
public:
    UserStateUserDeletionService(Features::DeleteUser::IDeleteUserService& deletion, IUserStateService& userState,
        Platform::SocialAuthentication::ISocialAuthenticationService& social)
        : m_Deletion(deletion), m_UserState(userState), m_Social(social)
    {
    }

    void Init() override { m_Deletion.AddAsyncProcessor(*this); }
    void RegisterLogger(Logger logger) override { m_Logger = std::move(logger); }
    /// One network after the other, in the platform's order.
    Task<> DeleteData() override;

private:
    Features::DeleteUser::IDeleteUserService& m_Deletion;
    IUserStateService& m_UserState;
    Platform::SocialAuthentication::ISocialAuthenticationService& m_Social;
    Logger m_Logger;
};

} // namespace Kestrel::Template::UserState
