/*
 * Implements texts with icons from two sources: tile faces, which are made at once, and reward
 * icons, which have to be awaited.
 */
#pragma once

#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/board/textwithicons/ITextWithIconsSystem.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::TextWithIcons {

class TextWithIconsSystem final : public ITextWithIconsSystem, public Owner {
public:
    using IRewardsSystem = Kestrel::Template::Features::RewardsService::IRewardsSystem;

    TextWithIconsSystem(MahjongGame::IMahjongGameGraphicsFactory& graphicsFactory, IRewardsSystem& rewards);

    Task<> SetTextWithIcons(Ref<TextLabel> label, std::string text) override;

private:
    /// Both are empty when there is no such icon.
    SceneObject CreateFaceIcon(int graphicsId, const SceneObject& parent);
    // Takes its arguments by value, as a coroutine's references could dangle once it is suspended.
    Task<SceneObject> CreateRewardIcon(std::string rewardType, SceneObject parent);

    // Neither is owned; both must outlive the system.
    MahjongGame::IMahjongGameGraphicsFactory& m_MahjongGameGraphicsFactory;
    IRewardsSystem& m_RewardsSystem;
};

} // namespace Features::TextWithIcons
