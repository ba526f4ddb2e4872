#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/InputField.h"
#include "game/editor/freelanceauthorization/FreelanceAuthorization.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"

namespace Features::FreelanceAuthorization {

/// The gate's popup: a designer signs in with the token they were given.
class FreelanceAuthorizationPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                        public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<InputField>, userInput, m_UserInput)
    FIELD(Ref<Button>, checkButton, m_CheckButton)
    FIELD(SceneObject, errorText, m_ErrorText)

public:
    void Construct(FirebaseAuthorization::IFirebaseAuthorizationService& authorization)
    {
        m_Authorization = &authorization;
    }

    Task<> InitAsync(ParamMap showParams) override;
    Task<> CheckUser();

private:
    FirebaseAuthorization::IFirebaseAuthorizationService* m_Authorization = nullptr;
    bool m_IsChecking = false;
};

/// The screen "FreelanceUserCreation".
class FreelanceUserCreationMainView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(Ref<InputField>, userEmail, m_UserEmail)
    FIELD(Ref<InputField>, userPassword, m_UserPassword)
    FIELD(Ref<Button>, creationButton, m_CreationButton)
    FIELD(SceneObject, successMessage, m_SuccessMessage)
    FIELD(SceneObject, failMessage, m_FailMessage)

public:
    void Construct(IFreelanceAuthorizationService& service) { m_FreelanceAuthorizationService = &service; }

    Task<> Enter(ParamMap) override { return {}; }
    Task<> Leave() override { return {}; }
    Task<> CreateUser();

private:
    void OnCreate() override;

    IFreelanceAuthorizationService* m_FreelanceAuthorizationService = nullptr;
};

} // namespace Features::FreelanceAuthorization
