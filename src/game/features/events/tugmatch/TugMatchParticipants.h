#pragma once

#include "game/features/events/tugmatch/TugMatchUserModels.h"
#include "game/features/player/namegenerator/INameGeneratorService.h"

#include <map>
#include <typeindex>

namespace Features::TugMatch {

/// The player or a bot of a match, with the models that the parts of the match attach to it, one of each type.
class TugMatchGameParticipant {
public:
    TugMatchGameParticipant(std::string id, TugMatchParticipantType type) : m_Id(std::move(id)), m_Type(type) {}

    const std::string& Id() const { return m_Id; }
    TugMatchParticipantType ParticipantType() const { return m_Type; }
    bool IsPlayer() const { return m_Type == TugMatchParticipantType::Player; }
    bool IsBot() const { return m_Type == TugMatchParticipantType::Bot; }

    /// A second model of a type already held is ignored.
    template <class T>
    void AddModel(std::shared_ptr<T> model)
    {
        m_Models.try_emplace(std::type_index(typeid(T)), std::move(model));
    }
    /// Null when none of that type is held.
    template <class T>
    std::shared_ptr<T> TryGetModel() const
    {
        const auto found = m_Models.find(std::type_index(typeid(T)));
        return found == m_Models.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }
    template <class T>
    void RemoveModel()
    {
        m_Models.erase(std::type_index(typeid(T)));
    }

private:
    std::string m_Id;
    TugMatchParticipantType m_Type;
    std::map<std::type_index, std::shared_ptr<void>> m_Models;
};

using TugMatchParticipants = std::vector<std::shared_ptr<TugMatchGameParticipant>>;

/// The first participant of that type; null when there is none.
std::shared_ptr<TugMatchGameParticipant> FindFirst(
    const TugMatchParticipants& participants, TugMatchParticipantType type);

class ITugMatchParticipantsFactory {
public:
    virtual ~ITugMatchParticipantsFactory() = default;

    /// The same list throughout, refilled in place.
    virtual const TugMatchParticipants& Participants() const = 0;
    /// New participants, without models, for the saved ones.
    virtual void LoadParticipants() = 0;
    /// The player and then the bots, with new ids; saved.
    virtual void CreateNewParticipants(int opponentCount) = 0;
};

class TugMatchParticipantsFactory final : public ITugMatchParticipantsFactory {
public:
    explicit TugMatchParticipantsFactory(TugMatchParticipantUserModel& model) : m_Model(model) {}

    const TugMatchParticipants& Participants() const override { return m_Participants; }
    void LoadParticipants() override;
    void CreateNewParticipants(int opponentCount) override;

private:
    TugMatchParticipantUserModel& m_Model;
    TugMatchParticipants m_Participants;
};

/// A bot's looks. It finds its saved record by the bot's id, so it survives the model being read again.
class TugMatchOpponentModel {
public:
    TugMatchOpponentModel(TugMatchOpponentsUserModel& model, std::string guid)
        : m_Model(&model), m_Guid(std::move(guid))
    {
    }

    int AvatarId() const { return Data().AvatarId; }
    int ThemeId() const { return Data().ThemeId; }
    std::string Name() const { return Data().Name; }

private:
    TugMatchOpponentData Data() const;

    TugMatchOpponentsUserModel* m_Model;
    std::string m_Guid;
};

/// The ranges from which new bots draw their faces and colours; the upper ends are excluded.
class ITugMatchAvatarsAndThemesProvider {
public:
    virtual ~ITugMatchAvatarsAndThemesProvider() = default;

    virtual int MinAvatarId() const = 0;
    virtual int MaxAvatarId() const = 0;
    virtual int MinThemeId() const = 0;
    virtual int MaxThemeId() const = 0;
    virtual void UpdateAvatarsAndThemes(int minAvatarId, int maxAvatarId, int minThemeId, int maxThemeId) = 0;
};

class TugMatchAvatarsAndThemesProvider final : public ITugMatchAvatarsAndThemesProvider {
public:
    int MinAvatarId() const override { return m_MinAvatarId; }
    int MaxAvatarId() const override { return m_MaxAvatarId; }
    int MinThemeId() const override { return m_MinThemeId; }
    int MaxThemeId() const override { return m_MaxThemeId; }
    void UpdateAvatarsAndThemes(int minAvatarId, int maxAvatarId, int minThemeId, int maxThemeId) override
    {
        m_MinAvatarId = minAvatarId;
        m_MaxAvatarId = maxAvatarId;
        m_MinThemeId = minThemeId;
        m_MaxThemeId = maxThemeId;
    }

private:
    int m_MinAvatarId = 0;
    int m_MaxAvatarId = 0;
    int m_MinThemeId = 0;
    int m_MaxThemeId = 0;
};

class ITugMatchOpponentsGameSubService {
public:
    virtual ~ITugMatchOpponentsGameSubService() = default;

    /// Gives each bot its saved looks; false when one has none, or has them already.
    virtual bool TryLoadParticipants(const TugMatchParticipants& participants) = 0;
    /// Draws and saves new looks for the bots.
    virtual void CreateParticipants(const TugMatchParticipants& participants) = 0;
};

class TugMatchOpponentsGameSubService final : public ITugMatchOpponentsGameSubService {
public:
    TugMatchOpponentsGameSubService(TugMatchOpponentsUserModel& model, ITugMatchAvatarsAndThemesProvider& looks,
        NameGenerator::INameGeneratorService& names)
        : m_Model(model), m_Looks(looks), m_Names(names)
    {
    }

    bool TryLoadParticipants(const TugMatchParticipants& participants) override;
    void CreateParticipants(const TugMatchParticipants& participants) override;

private:
    TugMatchOpponentsUserModel& m_Model;
    ITugMatchAvatarsAndThemesProvider& m_Looks;
    NameGenerator::INameGeneratorService& m_Names;
};

} // namespace Features::TugMatch
