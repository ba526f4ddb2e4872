/*
 * Declares the guide popup and the parts of one tab. Each tab pairs a toggle with its content,
 * scroll area and sequence, and remembers its last value so that ChangeTab can ignore repeats. The
 * popup opens the first tab itself when it starts.
 */
#pragma once

#include "engine/scene/Toggle.h"
#include "game/features/progress/howtoplay/views/BlockSequenceAnimator.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/platform/soundsystem/ISoundSystem.h"

namespace Features::HowToPlay {

/// One tab of the guide.
class MenuToggleInfo : public Component {
    Q_OBJECT

public:
    FIELD(SceneObject, selectedContent, SelectedContent)
    /// A Flickable.
    FIELD(SceneObject, scroll, Scroll)
    FIELD(Ref<Engine::Toggle>, toggle, Toggle)
    FIELD(Ref<BlockSequenceAnimator>, sequenceAnimator, SequenceAnimator)
    bool PreviousValue = false;
};

class HowToPlayPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                           public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(std::vector<Ref<MenuToggleInfo>>, toggles, m_Toggles)
    FIELD(std::string, toggleSoundEventName, m_ToggleSoundEventName)

public:
    void Construct(Kestrel::Platform::SoundSystem::ISoundSystem& sounds) { m_Sounds = &sounds; }

    Task<> InitAsync(ParamMap) override;

private:
    // Needs at least one tab, since at(0) throws on an empty list. InitAsync must have run by
    // then: without sorted blocks the sequence ends at once. No sound, as nobody tapped.
    void OnStart() override { ChangeTab(*m_Toggles.at(0), true, false); }
    void ChangeTab(MenuToggleInfo& tab, bool isOn, bool soundOn);

    Kestrel::Platform::SoundSystem::ISoundSystem* m_Sounds = nullptr;
};

} // namespace Features::HowToPlay
