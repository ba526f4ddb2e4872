/*
 * Connects scene objects to the sound system. One component loads and unloads an asset with its
 * object, and the others turn activation, clicks and animation states into named events, which go
 * through Raise.
 */
#include "kestrel/template/soundsystem/views/SoundComponents.h"

#include "engine/scene/Button.h"

namespace Kestrel::Template::SoundSystem {
namespace {

void Raise(const SceneObject& object, const std::string& eventName)
{
    // Dialogs can come up during start-up, before there is a sound system.
    if (auto* soundSystem = object.GetContainer().TryResolve<Platform::SoundSystem::ISoundSystem>())
        soundSystem->InvokeEvent(eventName);
}

} // namespace

REGISTER_QML_TYPE(SoundSystemAssetLoadComponent)
REGISTER_QML_TYPE(SoundSystemEventComponent)
REGISTER_QML_TYPE(SoundSystemUIButton)
REGISTER_QML_TYPE(SoundSystemAnimatorComponent)

void SoundSystemAssetLoadComponent::OnCreate()
{
    if (m_LoadOnCreate)
        LoadSoundAsset();
}

void SoundSystemAssetLoadComponent::OnDestroy()
{
    if (m_UnloadOnDestroy)
        UnloadSoundAsset();
}

Task<> SoundSystemAssetLoadComponent::Load()
{
    // The signal waits for the load to finish, so its handlers can raise events of this asset.
    co_await m_SoundSystem->LoadSoundAsset(m_AssetKey);
    emit assetLoaded();
}

void SoundSystemEventComponent::InvokeEvent()
{
    Raise(Object(), m_EventName);
}

void SoundSystemEventComponent::OnEnable()
{
    if (m_InvokeOnEnable)
        InvokeEvent();
}

void SoundSystemUIButton::OnStart()
{
    // Needs a Button on the same object. The event name is read at each click, so a later change
    // takes effect.
    Object().Require<Button>()->OnClick.Subscribe(this, [this] { Raise(Object(), m_EventName); });
}

void SoundSystemAnimatorComponent::OnStateEnter(Animator& animator, Clip&)
{
    if (m_InvokeOnEnter)
        Raise(animator.Object(), m_EventName);
}

void SoundSystemAnimatorComponent::OnStateExit(Animator& animator, Clip&)
{
    if (m_InvokeOnExit)
        Raise(animator.Object(), m_EventName);
}

} // namespace Kestrel::Template::SoundSystem
