/*
 * Declares the service that joins the booster's stock to the board's hand. Calls about count,
 * level and availability go straight to the stock, while the private handlers react to the board.
 * The service keeps no count of its own, so the stock remains the single source for it.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/boosters/boostereightcell/BoosterEightCellUserModel.h"
#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"
#include "game/features/boosters/boosterscomponents/BoosterStock.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Features::BoosterEightCell {

using BoosterEightCellRemoteConfig = BoostersComponents::BoosterRemoteConfig;

// As an Owner it can subscribe its handlers to events. It takes part in reinitialization
// privately, so that callers of the service don't see Reinitialize.
class BoosterEightCellService final : public IBoosterEightCellService,
                                      public Owner,
                                      private Kestrel::Platform::Reinitialization::IReinitializationParticipant {
public:
    // Stores references and does no more, so the four objects must outlive the service. Nothing is
    // subscribed until Init.
    BoosterEightCellService(BoostersComponents::BoosterStock& stock, BoosterEightCellUserModel& model,
        MahjongGame::IMahjongService& board,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Stock(stock), m_Model(model), m_Board(board), m_Reinitialization(reinitialization)
    {
    }

    void Init() override;
    bool Available() const override { return m_Stock.Available(); }
    int GetMinLevel() const override { return m_Stock.Config().MinLevel; }

    int EightCellCount() const override { return m_Stock.Amount(); }
    void AddBooster(const std::string& reason, std::int64_t amount, const Json& extraParams) override
    {
        m_Stock.AddBooster(reason, amount, extraParams);
    }

private:
    Task<> Reinitialize(ReinitializationProgress) override;

    // Both conditions are needed: three boosters give no extra slot while the feature is
    // unavailable.
    bool HasEighthSlot() const { return EightCellCount() > 0 && Available(); }
    /// Never narrows the hand: the last booster is spent before its tile has gone in.
    void CheckEightCell();
    // Must run before the tile's weight is added to the hand, because it adds that weight itself.
    void BeforeDominoClick(const MahjongGame::DominoPtr& tile);
    void AfterDominoClick();
    // Gives the booster back only if the hand's weight is exactly the extended size.
    void HandOverflow();

    BoostersComponents::BoosterStock& m_Stock;
    // Watched for changes only; the amounts are read and altered through the stock.
    BoosterEightCellUserModel& m_Model;
    MahjongGame::IMahjongService& m_Board;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
};

} // namespace Features::BoosterEightCell
