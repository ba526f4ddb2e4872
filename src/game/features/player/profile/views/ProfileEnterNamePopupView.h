/*
 * Declares the popup that takes a new player's name, with the state its handlers share. Construct
 * has to run before the popup is enabled or tapped, since the handlers use the service pointers
 * without a check.
 */
#pragma once

#include "game/features/player/profile/IProfileService.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "game/features/player/profile/views/ProfileControls.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/platform/wordfilter/IWordFilterService.h"

namespace Features::Profile {

/// Asks a new player for a name, and leads on to the faces and colours.
class ProfileEnterNamePopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                  public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(Ref<Button>, continueButton, m_ContinueButton)
    FIELD(Ref<ProfileNameInput>, nameInput, m_NameInput)
    FIELD(Ref<ProfileNameHints>, hints, m_Hints)
    FIELD(Ref<GameTutorial::GameTutorialEventTrigger>, tutorialTrigger, m_TutorialTrigger)

public:
    void Construct(IProfileService& profile, IProfileSystem& system,
        Kestrel::Platform::PopupManager::IPopupManager& popups,
        Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials,
        Kestrel::Platform::WordFilter::IWordFilterService& wordFilter);

    // The popup takes nothing from its parameters, so there is nothing to wait for.
    Task<> InitAsync(ParamMap) override { return {}; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void TextChanged(const std::string& text);
    void Continue();
    void Close();

    // Set by Construct and not owned: the popup does not delete the services behind these
    // pointers.
    IProfileService* m_Profile = nullptr;
    IProfileSystem* m_System = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_Tutorials = nullptr;
    Kestrel::Platform::WordFilter::IWordFilterService* m_WordFilter = nullptr;
    // The last text judged Accepted. A refused change is replaced by it, and Continue checks it
    // instead of reading the field.
    std::string m_LastText;
    // Set by Continue and by Close once the profile is registered, and not cleared after that.
    bool m_IsNameRegistered = false;
    /// Continue or close has run: further taps on the way out do nothing.
    bool m_IsLeaving = false;
};

} // namespace Features::Profile
