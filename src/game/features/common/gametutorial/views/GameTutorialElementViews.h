#pragma once

#include "kestrel/template/commoncomponents/AsyncAnimationComponent.h"
#include "kestrel/template/tutorial/ITutorialSystemView.h"

namespace Features::GameTutorial {

/// One animated part of an element.
class AnimationControl : public QObject {
    Q_OBJECT
    FIELD(
        Ref<Kestrel::Template::Features::CommonComponents::Animations::AsyncAnimationComponent>, animation, m_Animation)
    OPTIONAL_FIELD(bool, playSpawnAnimation, m_PlaySpawnAnimation, true)
    OPTIONAL_FIELD(bool, playDespawnAnimation, m_PlayDespawnAnimation, true)

    friend class GameTutorialGraphicElementAnimations;
};

/// Plays an element's way in and out on the `AnimationControl`s declared inside it.
class GameTutorialGraphicElementAnimations
    : public Component,
      public Kestrel::Template::Features::Tutorial::ITutorialGraphicElementAnimations {
    Q_OBJECT
    OPTIONAL_FIELD(std::string, spawnAnimationName, m_SpawnAnimationName, "spawn")
    OPTIONAL_FIELD(std::string, despawnAnimationName, m_DespawnAnimationName, "despawn")
    Q_PROPERTY(QQmlListProperty<QObject> animations READ Animations)
    Q_CLASSINFO("DefaultProperty", "animations")

public:
    Task<> AnimateSpawn() override { return Play(m_SpawnAnimationName, &AnimationControl::m_PlaySpawnAnimation); }
    Task<> AnimateDespawn() override { return Play(m_DespawnAnimationName, &AnimationControl::m_PlayDespawnAnimation); }

private:
    QQmlListProperty<QObject> Animations() { return ObjectList(this, m_Animations); }
    Task<> Play(const std::string& name, bool AnimationControl::* isPlayed);

    QList<AnimationControl*> m_Animations;
};

/// Tells how far to the side a box of that width, centred on this object, must move to be wholly on the screen.
class GameTutorialScreenFit : public Component {
    Q_OBJECT
    FIELD(float, width, m_Width)
    Q_PROPERTY(qreal shift MEMBER m_Shift NOTIFY shiftChanged)

signals:
    void shiftChanged();

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;

    qreal m_Shift = 0;
};

} // namespace Features::GameTutorial
