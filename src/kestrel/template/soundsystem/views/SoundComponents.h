#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/animation/Animator.h"
#include "kestrel/platform/soundsystem/ISoundSystem.h"

namespace Kestrel::Template::SoundSystem {

/// Keeps a sound asset loaded while its object lives: how a screen or popup brings its own sounds.
class SoundSystemAssetLoadComponent : public Component {
    Q_OBJECT
    FIELD(std::string, assetKey, m_AssetKey)
    OPTIONAL_FIELD(bool, loadOnCreate, m_LoadOnCreate, true)
    OPTIONAL_FIELD(bool, unloadOnDestroy, m_UnloadOnDestroy, true)

public:
    void Construct(Platform::SoundSystem::ISoundSystem& soundSystem) { m_SoundSystem = &soundSystem; }

    Q_INVOKABLE void LoadSoundAsset() { Load(); }
    Q_INVOKABLE void UnloadSoundAsset() { m_SoundSystem->UnloadSoundAsset(m_AssetKey); }

signals:
    void assetLoaded();

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> Load();

    Platform::SoundSystem::ISoundSystem* m_SoundSystem = nullptr;
};

/// Raises a sound event on demand, or whenever its object becomes active.
class SoundSystemEventComponent : public Component {
    Q_OBJECT
    FIELD(std::string, eventName, m_EventName)
    OPTIONAL_FIELD(bool, invokeOnEnable, m_InvokeOnEnable, false)

public:
    Q_INVOKABLE void InvokeEvent();

private:
    void OnEnable() override;
};

/// Raises a sound event at each click of the button beside it.
class SoundSystemUIButton : public Component {
    Q_OBJECT
    FIELD(std::string, eventName, m_EventName)

private:
    void OnStart() override;
};

/// Placed in a clip, it raises a sound event when that state is entered or left.
class SoundSystemAnimatorComponent : public ClipBehaviour {
    Q_OBJECT
    FIELD(std::string, eventName, m_EventName)
    OPTIONAL_FIELD(bool, invokeOnEnter, m_InvokeOnEnter, true)
    OPTIONAL_FIELD(bool, invokeOnExit, m_InvokeOnExit, false)

public:
    void OnStateEnter(Animator& animator, Clip& state) override;
    void OnStateExit(Animator& animator, Clip& state) override;
};

} // namespace Kestrel::Template::SoundSystem
