/*
 * Ties together the board's tiles, the layers derived from them, the hand and the clear counts per
 * tile type. The hand asks this service for those counts, so Init or RegisterDominoType has to
 * supply them before groups can clear. StartGame then sets up a map, and Click or the forced calls
 * change it.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"

namespace Features::MahjongGame {

class MahjongService final : public IMahjongService {
public:
    bool IsBusy() const override { return m_IsBusy; }
    void SetIsBusy(bool isBusy) override { m_IsBusy = isBusy; }
    bool IsGameStopped() const override { return m_IsGameStopped; }

    // The method hides the class of the same name, so the return type needs the word class.
    class MahjongHand& MahjongHand() override { return m_MahjongHand; }
    std::vector<MahjongLayer>& Layers() override { return m_Layers; }
    const DominoList& Dominoes() const override { return m_Dominoes; }

    std::vector<std::string> GetAllDominoTypes() const override { return m_DominoTypesCount.Keys(); }
    int GetDominoTypeDestructionCount(const std::string& type) const override
    {
        // No group has -1 tiles, so tiles of an unknown type are never cleared as a group.
        return m_DominoTypesCount.GetOr(type, -1);
    }
    void Init(DominoTypeCounts rules) override { m_DominoTypesCount = std::move(rules); }
    void RegisterDominoType(const MahjongDominoTypeConfig& config) override;

    void StartGame(const MahjongDominoMap& map) override;
    // Replaces the list alone. Layers and locks stay as they were until BoardUpdated is called.
    void SetNewDominoes(DominoList tiles) override { m_Dominoes = std::move(tiles); }
    void AddDominoToBoard(DominoPtr tile) override;
    bool TryForceRemoveDominoFromBoard(DominoPtr tile) override;
    void RemoveDominoFromBoard(DominoPtr tile) override;

    // Sets the flag and nothing more: clicks are held back by m_IsBusy, not by this.
    void PauseGame() override { m_IsGameStopped = true; }
    void UnpauseGame() override { m_IsGameStopped = false; }

    bool Click(DominoPtr tile) override;
    void BoardUpdated() override;
    void AddDominoToHandImmediately(DominoPtr tile) override;

private:
    bool IsOnBoard(const DominoPtr& tile) const;
    bool CanClick(const DominoPtr& tile) const;
    MahjongLayer& LayerOf(const MahjongDomino& tile);
    bool TakeOffBoard(const DominoPtr& tile);
    void UpdateLayersAndLocks();
    void UpdateLocks();
    void CheckCompletion();
    void CheckOverflow();

    // The hand's constructor merely stores the reference, so it doesn't matter that the members
    // below aren't built yet.
    class MahjongHand m_MahjongHand{*this};
    std::vector<MahjongLayer> m_Layers;
    DominoList m_Dominoes;
    DominoTypeCounts m_DominoTypesCount;
    bool m_IsBusy = false;
    bool m_IsGameStopped = false;
};

} // namespace Features::MahjongGame
