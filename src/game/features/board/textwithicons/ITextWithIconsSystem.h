#pragma once

#include "engine/core/Core.h"
#include "engine/scene/Ref.h"

namespace Engine {
class TextLabel;
}

namespace Features::TextWithIcons {

namespace TextWithIconsConstants {
inline constexpr char RewardsIconContainerPath[] = "Features/Rewards/Containers/RewardIconContainer";
inline constexpr char StartBlockKey = '[';
inline constexpr char EndBlockKey = ']';
} // namespace TextWithIconsConstants

/// Writes texts with icons in them: "Match   [Graphic=12, Scale=0.4]   tiles".
///
/// `Graphic` is a tile face's id or a reward type; `Scale`, `XOffset` and `YOffset` are optional. A marker
/// becomes one space with the icon centred on it, so the text leaves room around it and has no tags before it.
class ITextWithIconsSystem {
public:
    virtual ~ITextWithIconsSystem() = default;

    /// Sets the text at once and removes the label's earlier icons. Reward icons follow some frames later.
    /// Fails, leaving the label alone, when a block repeats a key.
    virtual Task<> SetTextWithIcons(Ref<TextLabel> label, std::string text) = 0;
};

} // namespace Features::TextWithIcons
