/*
 * Declares the components of a screen that builds a board from a layout and generator rules and
 * lets a bot play it. MapGeneratorView holds the chosen inputs and the services, and refers to the
 * parts that display results: a preview zone for the board, and two step viewers for the boards
 * and hands of a bot's play. The board viewer has a preview zone reference of its own, so both
 * places share one way to show layers. The service pointers are null until Construct has run, so
 * it must come before any method that uses a service.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/editor/common/views/FirebaseDropDown.h"
#include "game/editor/mapbot/IMapBotService.h"
#include "game/editor/mapeditor/views/MapEditorViews.h"
#include "game/editor/mapgenerator/MapGeneratorViewInitCommand.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeSystem.h"

namespace Features::MapGenerator {

using MahjongGame::MahjongDominoMap;

/// How many distinct faces one tile type gets: from 1 to its rule's sets.
class MapGeneratorUniqValueItem : public Component {
    Q_OBJECT
    FIELD(std::string, type, m_Type)
    OPTIONAL_FIELD(bool, canAddZeroToConfig, m_CanAddZeroToConfig, false)
    FIELD(Ref<TextLabel>, label, m_Label)
    FIELD(Ref<InputField>, inputField, m_InputField)

public:
    const std::string& Type() const { return m_Type; }
    // False unless the scene sets this optional field.
    bool CanAddZeroToConfig() const { return m_CanAddZeroToConfig; }
    // Starts at 0, which lies below the smallest count of faces, so a caller must not take it for
    // a real count without checking.
    int GetValue() const { return m_CurrentValue; }
    // The upper bound comes from the caller because the item holds only its type, not the rule
    // that limits it.
    void Init(int maximum);

private:
    void OnCreate() override;
    void ValueChanged(const std::string& text);

    int m_MaxValue = 0;
    int m_CurrentValue = 0;
};

/// A generated board, a layer at a time: the layers below it are shown, those above hidden.
class MapGeneratorPreviewZone : public Component {
    Q_OBJECT
    FIELD(Ref<MapEditor::MapEditorGrid>, grid, m_Grid)
    FIELD(SceneObject, dominoHolder, m_DominoHolder)
    FIELD(SceneTemplate, domino, m_Domino)
    FIELD(Ref<TextLabel>, infoField, m_InfoField)
    FIELD(Ref<Slider>, layerSlider, m_LayerSlider)

public:
    // Keeps the address only, so the service must outlive this component.
    void Construct(MahjongGame::IMahjongService& mahjong) { m_Mahjong = &mahjong; }

    // An empty optional is a valid argument and stands for having no board.
    void LoadAndShowMap(const std::optional<MahjongDominoMap>& map);
    void OnLayerChanged(int layer);
    // Refers to the member itself, so a caller that needs the board after another load must copy
    // it.
    const std::optional<MahjongDominoMap>& Map() const { return m_Map; }
    std::string InfoText() const;

private:
    void OnCreate() override;
    void ClearMap();

    MahjongGame::IMahjongService* m_Mahjong = nullptr;
    std::optional<MahjongDominoMap> m_Map;
    std::vector<SceneObject> m_LayerParents;
    std::vector<Ref<MapEditor::MapEditorDominoButton>> m_DominoButtons;
};

/// The board after each pick of a bot's play.
class MapGeneratorDebugPassMap : public Component {
    Q_OBJECT
    FIELD(Ref<Slider>, stepSlider, m_StepSlider)
    FIELD(Ref<MapGeneratorPreviewZone>, previewZone, m_PreviewZone)

public:
    // Takes the list by value, so a caller that is done with its boards can move them in without
    // copying.
    void LoadAndShow(std::vector<MahjongDominoMap> maps);
    void OnStepChanged(int step);
    // A count, not the last index: with 5 boards it gives 5, while the boards are at 0 to 4. It is
    // 0 before anything is loaded.
    int StepCount() const { return static_cast<int>(m_Maps.size()); }

private:
    void OnCreate() override;

    // Boards reach their tiles through pointers. Two boards that hold the same pointer show the
    // same tile, so a board for each pick needs its own tiles wherever they differ.
    std::vector<MahjongDominoMap> m_Maps;
};

/// The hand after each pick of a bot's play.
class MapGeneratorDebugPassHand : public Component {
    Q_OBJECT
    FIELD(Ref<Slider>, stepSlider, m_StepSlider)
    FIELD(SceneTemplate, domino, m_Domino)
    FIELD(SceneObject, dominoHolder, m_DominoHolder)
    OPTIONAL_FIELD(double, tileSide, m_TileSide, 110)

public:
    // By value, as for the boards above, so the hands can be moved in.
    void LoadAndShow(std::vector<MahjongGame::DominoList> hands);
    void OnStepChanged(int step);

private:
    void OnCreate() override;

    std::vector<MahjongGame::DominoList> m_Hands;
};

/// The screen "MapGenerator": a layout, its settings and the bot's, filled by the generator and shown.
class MapGeneratorView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(Ref<MahjongEditor::MapsFirebaseDropdown>, loadedMaps, m_LoadedMaps)
    FIELD(Ref<MahjongEditor::MapSettingsFirebaseDropdown>, loadedMapsSettings, m_LoadedMapsSettings)
    FIELD(Ref<MahjongEditor::MapBotSettingsFirebaseDropdown>, loadedMapBotSettings, m_LoadedMapBotSettings)
    FIELD(Ref<InputField>, seedInputField, m_SeedInputField)
    FIELD(SceneObject, uniqValuesHolder, m_UniqValuesHolder)
    FIELD(Ref<MapGeneratorPreviewZone>, previewZone, m_PreviewZone)
    FIELD(Ref<Button>, generateButton, m_GenerateButton)
    FIELD(Ref<Button>, editMapButton, m_EditMapButton)
    FIELD(Ref<Button>, editMapSettingsButton, m_EditMapSettingsButton)
    FIELD(Ref<Button>, editMapBotSettingsButton, m_EditMapBotSettingsButton)
    FIELD(Ref<InputField>, botSeedInputField, m_BotSeedInputField)
    FIELD(Ref<Toggle>, goldPriorityToggle, m_GoldPriorityToggle)
    FIELD(Ref<MapGeneratorDebugPassMap>, debugPassMap, m_DebugPassMap)
    FIELD(Ref<MapGeneratorDebugPassHand>, debugPassHand, m_DebugPassHand)
    FIELD(Ref<Button>, testButton, m_TestButton)
    FIELD(Ref<Button>, playButton, m_PlayButton)
    FIELD(Ref<Button>, playDwcButton, m_PlayDwcButton)

public:
    // Takes references, so a caller has to supply every service; the matching members are pointers
    // only because the component exists before its services are known.
    void Construct(MahjongMapGenerator::IMahjongMapGeneratorService& generator,
        Kestrel::Platform::Navigator::INavigator& navigator, MapGeneratorUserModel& model, MapBot::IMapBotService& bot,
        MahjongGame::IMahjongService& mahjong, DailyWeeklyChallenge::IDailyWeeklyChallengeService& challenge,
        DailyWeeklyChallenge::IDailyWeeklyChallengeDaysService& challengeDays,
        DailyWeeklyChallenge::IDailyWeeklyChallengeSystem& challengeSystem);

    /// False, having logged why, when there is nothing to test.
    bool TestMap();
    void PlayCurrentMap(const std::string& sceneName);
    void PlayDwcMap();

    Task<> Enter(ParamMap navigateParams) override;
    // Leaving does no work of its own, so the chosen layout, rules and seed stay in their members.
    Task<> Leave() override { return {}; }

    /// False, having logged why, without a layout or rules.
    bool GenerateMap();
    MahjongMapGenerator::MahjongMapGeneratorConfig GetConfig() const;
    // Keyed by tile type, so two items with the same type cannot both keep a value here.
    OrderedMap<std::string, int> GetUniqIds() const;
    int CurrentSeed() const { return m_CurrentSeed; }

private:
    void OnCreate() override;
    // Takes the id by value, unlike the two handlers below: a task can resume after the caller's
    // argument is gone, and a reference would then dangle. The other two finish before they
    // return.
    Task<> OnMapChanged(std::optional<std::string> id);
    void OnMapSettingsChanged(const std::optional<std::string>& id);
    void OnMapBotSettingsChanged(const std::optional<std::string>& id);
    void OnSeedChanged(const std::string& text);
    std::vector<Ref<MapGeneratorUniqValueItem>> Items() const;

    // These eight services are borrowed: nothing here deletes them, and they must live as long as
    // the view does.
    MahjongMapGenerator::IMahjongMapGeneratorService* m_Generator = nullptr;
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    MapGeneratorUserModel* m_Model = nullptr;
    MapBot::IMapBotService* m_Bot = nullptr;
    MahjongGame::IMahjongService* m_Mahjong = nullptr;
    DailyWeeklyChallenge::IDailyWeeklyChallengeService* m_Challenge = nullptr;
    DailyWeeklyChallenge::IDailyWeeklyChallengeDaysService* m_ChallengeDays = nullptr;
    DailyWeeklyChallenge::IDailyWeeklyChallengeSystem* m_ChallengeSystem = nullptr;
    // The starting names are the word "Empty", not empty strings, so a check with empty() does not
    // tell whether something has been chosen.
    std::string m_CurrentMapName = "Empty";
    std::string m_CurrentMapSettingsName = "Empty";
    std::string m_CurrentMapBotSettingsName = "Empty";
    // The layout, the rules and the bot settings are separate optionals, since each has its own
    // dropdown and may be missing while the others are set. Check each one before reading it.
    std::optional<MahjongDominoMap> m_CurrentMap;
    std::optional<MahjongMapGenerator::MahjongMapGeneratorRules> m_CurrentMahjongMapGeneratorRules;
    // Not an optional like the rules: having no gold is simply an empty map.
    OrderedMap<int, int> m_CurrentMapGeneratorGoldPlatesRules;
    std::optional<MapBot::MapBotConfig> m_CurrentMapBotSettings;
    // A usable seed from the start, before any text has been entered.
    int m_CurrentSeed = 1;
    Logger m_Logger = LoggerCreator::ForChannel("MapGenerator");
};

} // namespace Features::MapGenerator
