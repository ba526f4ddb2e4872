#pragma once

#include "game/features/progress/howtoplay/views/BlockButton.h"

namespace Features::HowToPlay {

/// Plays the demonstrations of one tab in turn, round and round. A block that is tapped plays next.
class BlockSequenceAnimator : public Component {
    Q_OBJECT
    FIELD(std::vector<Ref<BlockButton>>, blocks, m_Blocks)

public:
    void Construct(IHowToPlayService& service) { m_Service = &service; }

    /// Puts the blocks in the configured order.
    void Init();
    void Enable() { RunSequence(m_Sequence.Restart()); }
    void Disable() { m_Sequence.Cancel(); }

private:
    void OnDisable() override { Disable(); }
    Task<> RunSequence(CancellationToken stopped);
    void PlayNext(BlockButton& block);

    IHowToPlayService* m_Service = nullptr;
    std::vector<Ref<BlockButton>> m_SortedBlocks;
    CancellationTokenSource m_Sequence;
    std::ptrdiff_t m_CurrentBlockIndex = 0;
};

} // namespace Features::HowToPlay
