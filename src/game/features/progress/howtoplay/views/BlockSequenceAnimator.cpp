/*
 * Plays the blocks' demonstrations in a loop, in the order of the configured features. Init builds
 * the sorted list and must come before RunSequence, which steps through it with
 * m_CurrentBlockIndex. PlayNext changes that index and stops the current block, so the loop itself
 * moves on to the tapped one.
 */
#include "game/features/progress/howtoplay/views/BlockSequenceAnimator.h"

namespace Features::HowToPlay {

REGISTER_QML_TYPE(BlockSequenceAnimator)

void BlockSequenceAnimator::Init()
{
    int position = 0;
    for (const FeatureInfo& feature : m_Service->GetFeatures()) {
        const auto block = std::ranges::find(m_Blocks, feature.Name, &BlockButton::FeatureName);
        if (block != m_Blocks.end()) {
            (*block)->Object().SetSiblingIndex(position);
            (*block)->Init();
            (*block)->OnClick.Subscribe(this, &BlockSequenceAnimator::PlayNext);
            m_SortedBlocks.push_back(*block);
        }
        // Counts features without a block here too, so sibling positions may have gaps;
        // m_SortedBlocks has none.
        ++position;
    }
}

Task<> BlockSequenceAnimator::RunSequence(CancellationToken stopped)
{
    // Also true for an empty list, which keeps the loop below from indexing it or dividing by
    // zero.
    if (std::ranges::all_of(m_SortedBlocks, &BlockButton::IsLocked))
        co_return;

    m_CurrentBlockIndex = 0;
    const auto isClosed = [](const Ref<BlockButton>& block) { return block->IsLocked() || block->IsWaitingToUnlock(); };
    if (std::ranges::all_of(m_SortedBlocks, isClosed)) {
        const auto firstReady = [this] {
            return std::ranges::find_if_not(m_SortedBlocks, &BlockButton::IsWaitingToUnlock);
        };
        co_await Wait::Until([&] { return firstReady() != m_SortedBlocks.end(); }, stopped);
        m_CurrentBlockIndex = firstReady() - m_SortedBlocks.begin();
    }

    for (;;) {
        const Ref<BlockButton> block = m_SortedBlocks.at(static_cast<std::size_t>(m_CurrentBlockIndex));
        if (!block->IsVisuallyLocked() && !block->IsWaitingToUnlock())
            co_await block->Play();
        // Needed even when the block was skipped: a round of closed blocks would otherwise spin
        // without giving up the frame.
        co_await Wait::NextFrame(stopped);
        m_CurrentBlockIndex = (m_CurrentBlockIndex + 1) % std::ssize(m_SortedBlocks);
    }
}

void BlockSequenceAnimator::PlayNext(BlockButton& block)
{
    if (block.IsAnimating())
        return;
    const auto position = std::ranges::find(m_SortedBlocks, &block, &Ref<BlockButton>::Get);
    // One less than the target, as the loop adds 1 after Play ends. Tapping block 0 stores -1,
    // which becomes 0; tapping block 2 stores 1, which becomes 2.
    m_CurrentBlockIndex = position - m_SortedBlocks.begin() - 1;
    for (const auto& each : m_SortedBlocks)
        each->Stop();
}

} // namespace Features::HowToPlay
