#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/tweens/Tween.h"

namespace Kestrel::Template::Features::Tutorial::Internal {

/// Kills its tweens, without completing them, when its object is destroyed.
class TweenSceneKeeper : public Component {
    Q_OBJECT

public:
    void AddTween(Tween tween);
    void KillTweens();

private:
    void OnDestroy() override { KillTweens(); }

    std::vector<Tween> m_Tweens;
};

} // namespace Kestrel::Template::Features::Tutorial::Internal
