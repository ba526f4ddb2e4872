/*
 * Holds the face catalogue, the settings for drawing from it and the current level's selection.
 * The class is at once the provider and one of its own weight processors, the one that applies
 * configured fixed weights. Two lists carry the state: the catalogue grows as its sources finish
 * loading, and the level's list is rebuilt from it by generation and then reordered by shuffles
 * and swaps. Services and processors are referred to, not owned.
 */
#pragma once

#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsProvider.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/downloading/IDownloadingService.h"

namespace Features::MahjongGame {

class MahjongGameGraphicsProvider final : public IMahjongGameGraphicsProvider,
                                          public IMahjongGraphicsWeightProcessor,
                                          public Owner {
public:
    using IConfigService = Kestrel::Template::Configs::IConfigService;
    using IDownloadingService = Kestrel::Template::Features::Downloading::IDownloadingService;

    MahjongGameGraphicsProvider(IDownloadingService& downloading, IConfigService& configs,
        UserProgress::IUserProgressService& progress, Logger logger);

    void Init() override;
    bool CanDownload() const override;
    void AddAvailabilityProcessor(IMahjongGameGraphicsAvailabilityProcessor& processor) override;
    void AddWeightProcessor(IMahjongGraphicsWeightProcessor& processor) override;
    void GenerateLevelGraphics(std::span<Random> randoms, const std::vector<DominoKeyStruct>& dominoes,
        const GraphicsIds& availableIds) override;
    void MultiShuffle(std::span<Random> randoms) override;
    void Shuffle(Random& random) override;
    void SwapGraphicsIds(const DominoKeyStruct& tile, int targetId, const GraphicsIds& availableIds) override;
    std::optional<MahjongGameFace> GetSceneObject(int graphicsId) override;
    std::optional<MahjongGameFace> GetSceneObject(
        const DominoKeyStruct& tile, const GraphicsIds& availableIds) override;
    std::optional<int> GetGraphicsId(const DominoKeyStruct& tile, const GraphicsIds& availableIds) override;
    GraphicsIds GetGraphicsIdsByType(const std::vector<std::string>& types) override;
    GraphicsIds GetPossibleIds() override;
    Task<> PreloadInternalGraphicsIfNeeded() override;
    bool Contains(int id) override;

    int Priority() const override;
    void ProcessWeights(std::span<MahjongGameWeightedSelectionDomino* const> candidates,
        const MahjongGraphicsFactoryIconsSelectionRemoteConfig& selection) override;

private:
    using Entries = std::vector<GraphicsFactoryInfoItem>;

    void ReadConfigs();
    // Started but not awaited, by `Init` and on level changes, so it has to deal with load errors
    // itself.
    Task<> FetchRemoteCatalogue();
    bool IsAvailable(int id);
    /// The level's entries for the tile's type and size.
    std::vector<const GraphicsFactoryInfoItem*> Matching(
        const DominoKeyStruct& tile, const GraphicsIds& availableIds) const;
    /// `wanted` names, for the log, what the caller is after.
    const GraphicsFactoryInfoItem* LookUp(
        const DominoKeyStruct& tile, const GraphicsIds& availableIds, std::string_view wanted) const;
    void LogNoFace(const DominoKeyStruct& tile) const;

    IDownloadingService& m_DownloadingService;
    IConfigService& m_ConfigService;
    UserProgress::IUserProgressService& m_UserProgressService;
    Logger m_Logger;

    // `ReadConfigs` replaces these three together, at the start and whenever the configuration is
    // updated. A level already drawn keeps its faces.
    MahjongGraphicsFetchingRemoteConfig m_FetchingRemoteConfig;
    MahjongGraphicsFactoryIconsSelectionRemoteConfig m_SelectionRemoteConfig;
    MahjongGraphicsFactoryIconsSelectionOverrideRemoteConfig m_SelectionOverrideRemoteConfig;
    // All of them must agree before an id becomes available.
    std::vector<IMahjongGameGraphicsAvailabilityProcessor*> m_AvailabilityProcessors;
    // By descending priority. Includes this object itself once `Init` has run.
    std::vector<IMahjongGraphicsWeightProcessor*> m_WeightProcessors;

    /// The catalogue, in the order of loading.
    Entries m_DominoesSceneObjects;
    // Ids found available, with built-in ones added as they load. Ids aren't removed again, which
    // spares repeated questions to the processors.
    std::set<int> m_AvailableTiles;
    bool m_HasInternalConfig = false;
    // True once a download has added at least one face, which ends further fetching.
    bool m_HasExternalEntries = false;
    // Keeps a level change during a download from starting a second one.
    bool m_IsDownloading = false;

    /// The level's faces, in the order that assigns them to tile ids from `m_CurrentMinId` up.
    Entries m_LevelDominoes;
    // Belongs to `m_LevelDominoes`: set by generation, and left alone by shuffles and swaps.
    int m_CurrentMinId = 0;
};

} // namespace Features::MahjongGame
