#pragma once

#include "game/editor/firebaseauthorization/IFirebaseAuthorizationService.h"
#include "hosted/backend/EmailAccounts.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::FreelanceAuthorization {

namespace FreelanceAuthorizationConstants {
inline constexpr char AllowedUsersAuthorizationPopup[] = "FreelanceAuthorizationPopup";
namespace Navigation {
inline constexpr char Name[] = "FreelanceUserCreation";
inline constexpr char SceneName[] = "Scenes/FreelanceUserCreation";
} // namespace Navigation
} // namespace FreelanceAuthorizationConstants

/// Signs freelance designers up: their account, and their folder in the tools' area.
class IFreelanceAuthorizationService {
public:
    virtual ~IFreelanceAuthorizationService() = default;
    /// True once both the account and the folder are there.
    virtual Task<bool> CreateUser(std::string email, std::string password) = 0;
};

class FreelanceAuthorizationService final : public Owner, public IFreelanceAuthorizationService {
public:
    explicit FreelanceAuthorizationService(Logger logger) : m_Logger(std::move(logger)) {}

    Task<bool> CreateUser(std::string email, std::string password) override;

private:
    Task<> CreateUserFolder(std::string folderName);

    Logger m_Logger;
    /// A client of its own: making the account signs only it in, and the tools stay signed in as they were.
    Hosted::Backend::AccountsClient m_Accounts;
};

/// The gate of a freelance build: nobody gets past it or navigates anywhere without signing in.
class IFreelanceAuthorizationSystem {
public:
    virtual ~IFreelanceAuthorizationSystem() = default;
    virtual Task<> Init() = 0;
};

class FreelanceAuthorizationSystem final : public Owner, public IFreelanceAuthorizationSystem {
public:
    FreelanceAuthorizationSystem(Kestrel::Platform::Navigator::INavigator& navigator,
        Kestrel::Platform::PopupManager::IPopupManager& popups,
        FirebaseAuthorization::IFirebaseAuthorizationService& authorization)
        : m_Navigator(navigator), m_Popups(popups), m_Authorization(authorization)
    {
    }

    Task<> Init() override;

private:
    void CheckAuthorizationOnNavigate();

    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    FirebaseAuthorization::IFirebaseAuthorizationService& m_Authorization;
};

/// Freelance designers' sign-up, and the gate where the setting FREELANCE_GATE is "on".
class FreelanceAuthorizationInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitSystems() override;
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::FreelanceAuthorization
