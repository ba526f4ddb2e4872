#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/player/profile/IProfileService.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

#include <unordered_map>

namespace Features::Leagues {

enum class LeaguesMembersItemType { Winner = 0, Default = 1, Loser = 2, Offline = 3 };

/// A bubble that lists rewards: promotion places on top, coins and infinite lives beside each other when there are
/// many, and the rest below. A tap anywhere or a few seconds close it.
class LeaguesHintWithRewards : public Component {
    Q_OBJECT
    FIELD(SceneObject, hintRoot, m_Root)
    FIELD(SceneObject, hintBody, m_Body)
    /// Exactly three rows.
    FIELD(std::vector<SceneObject>, rewardsPlaces, m_Rows)
    OPTIONAL_FIELD(float, hintDisplayTime, m_DisplayTime, 3.0f)

public:
    void Construct(Kestrel::Template::Features::RewardsService::IRewardsSystem& rewards) { m_Rewards = &rewards; }
    void Show(QPointF worldPosition, std::vector<Kestrel::Template::Features::RewardsService::Reward> rewards);
    void Hide();

private:
    void OnCreate() override;
    void Place();
    Task<> Fill(int showing, std::vector<Kestrel::Template::Features::RewardsService::Reward> rewards);

    Kestrel::Template::Features::RewardsService::IRewardsSystem* m_Rewards = nullptr;
    QPointF m_Anchor;
    int m_Showing = 0;
};

/// One participant's row of the league's table: place, name, points and face, in the look of its zone.
class LeaguesMembersItem : public Component {
    Q_OBJECT
    /// The look of the row's zone: "Promotion", "Default" or "Demotion", and "Offline" offline. It follows the row's
    /// data at once, also while the row is hidden, so that its card is drawn ahead in that look.
    Q_PROPERTY(QString zone READ Zone NOTIFY zoneChanged)
    FIELD(Ref<TextLabel>, place, m_Place)
    FIELD(Ref<TextLabel>, score, m_Score)
    FIELD(Ref<TextLabel>, nameText, m_Name)
    OPTIONAL_FIELD(Ref<Picture>, avatar, m_Avatar)
    OPTIONAL_FIELD(Ref<Picture>, avatarBackground, m_AvatarBackground)
    OPTIONAL_FIELD(SceneObject, firstPlaceRewardBox, m_FirstPlaceBox)
    OPTIONAL_FIELD(SceneObject, rewardBox, m_RewardBox)
    /// Plays the rank-ups below.
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(float, updateDataAnimTime, m_UpdateTime, 0.4f)
    /// A climb into a better zone also fires "RankUp", or "RankUpX2" from the demotion zone to promotion.
    OPTIONAL_FIELD(bool, animateTypeChange, m_AnimateTypeChange, false)
    /// Taps on the reward boxes show what the place wins.
    OPTIONAL_FIELD(Ref<Button>, rewardButton, m_RewardButton)

public:
    void Construct(Profile::IProfileSystem& faces, ILeaguesService& leagues)
    {
        m_Faces = &faces;
        m_Leagues = &leagues;
    }
    void AssignHintView(Ref<LeaguesHintWithRewards> hint) { m_Hint = std::move(hint); }
    void ShowHint();

    virtual void SetMemberInfo(
        int place, const LeaguesParticipantReadonlyData& data, LeaguesMembersItemType type, bool hasReward);
    /// Counts place and points to the new ones.
    void UpdateMemberInfoAnimated(
        int place, const LeaguesParticipantReadonlyData& data, LeaguesMembersItemType type, bool hasReward);
    void AddPoint(std::int64_t points);
    /// Counts the points shown to these.
    Task<> UpdatePointsAnimated(std::int64_t points);
    /// Shows these counts, and takes this zone as its last one, for a change that runs from them.
    void ShowCounts(int place, std::int64_t points, std::optional<LeaguesMembersItemType> type);
    std::optional<LeaguesMembersItemType> CurrentType() const { return m_CurrentType; }
    QString Zone() const;
    const std::string& ParticipantName() const { return m_ParticipantName; }
    LeaguesParticipantType ParticipantType() const { return m_ParticipantType; }
    int CurrentPlace() const { return m_CurrentPlace; }
    std::int64_t CurrentPoints() const { return m_CurrentPoints; }

signals:
    void zoneChanged();

protected:
    virtual void UpdateAvatar(const LeaguesParticipantReadonlyData& data);
    void ShowName(const std::string& name) { m_Name->SetText(name); }
    void ShowFace(const Profile::ProfileAvatarData& avatar);
    /// Animated, a climb also plays its rank-up.
    void SetType(LeaguesMembersItemType type, bool animated);
    void SetRewards(int place, bool hasReward);

    void OnStart() override;

    Profile::IProfileSystem* m_Faces = nullptr;
    ILeaguesService* m_Leagues = nullptr;
    Ref<LeaguesHintWithRewards> m_Hint;
    std::string m_ParticipantName;
    LeaguesParticipantType m_ParticipantType = LeaguesParticipantType::Bot;
    int m_CurrentPlace = 0;
    std::int64_t m_CurrentPoints = 0;
    std::optional<LeaguesMembersItemType> m_CurrentType;
};

/// The player's row: the profile's name and face.
class LeaguesMembersPlayerItem : public LeaguesMembersItem {
    Q_OBJECT

public:
    void Construct(Profile::IProfileSystem& faces, ILeaguesService& leagues, Profile::IProfileService& profile)
    {
        LeaguesMembersItem::Construct(faces, leagues);
        m_Profile = &profile;
    }
    void SetMemberInfo(
        int place, const LeaguesParticipantReadonlyData& data, LeaguesMembersItemType type, bool hasReward) override;

protected:
    void UpdateAvatar(const LeaguesParticipantReadonlyData& data) override;

private:
    Profile::IProfileService* m_Profile = nullptr;
};

/// The league's table, in ranking order with a separator below the promotion zone and one above the demotion zone.
/// Rows are kept from one showing to the next.
class LeaguesMembersScroll : public Component {
    Q_OBJECT
    /// The flickable's content item, which the rows fill from the top.
    FIELD(SceneObject, content, m_Content)
    FIELD(SceneObject, flickable, m_Flickable)
    OPTIONAL_FIELD(float, spacing, m_Spacing, 8.0f)
    OPTIONAL_FIELD(float, membersFlyTime, m_FlyTime, 0.8f)
    FIELD(SceneTemplate, botItem, m_BotTemplate)
    FIELD(SceneTemplate, playerItem, m_PlayerTemplate)
    FIELD(SceneTemplate, promotionSeparator, m_PromotionTemplate)
    FIELD(SceneTemplate, demotionSeparator, m_DemotionTemplate)
    OPTIONAL_FIELD(Ref<LeaguesHintWithRewards>, hintView, m_HintView)

public:
    void Construct(Container& container) { m_Container = &container; }

    void Setup(const LeaguesParticipantsByScoreZone& participants, bool online);
    /// As Setup, for a table that shows at once: its rows show once they are rasterised, while the caller goes on, so
    /// that no frame makes and rasterises them all.
    void SetupOutOfSight(const LeaguesParticipantsByScoreZone& participants, bool online);
    /// Has the rows and separators of a table of that many participants made ahead, once nothing hurries the frames,
    /// so that the frame that fills the table only brings them to life.
    Task<> PrepareRows(int participants);
    void ForceRebuildLayout();
    /// A negative time jumps.
    void CenterOnPlayer(float animTime);
    void CenterOnNearestPromotion(float animTime);
    /// Moves the rows to their new places while their counts run; only the player's points move when the
    /// player's place is the same.
    Task<> UpdateItemsAnimated(LeaguesParticipantsByScoreZone participants, bool online);
    /// Shows the zones' new sizes when the order stayed.
    void AnimatePromotionAndDemotionZones(const LeaguesParticipantsByScoreZone& participants);
    Ref<LeaguesMembersItem> PlayerItem() const { return m_PlayerItem; }
    const std::vector<Ref<LeaguesMembersItem>>& Items() const { return m_Items; }

private:
    Ref<LeaguesMembersItem> Place(const LeaguesParticipantReadonlyData& participant, int place,
        LeaguesMembersItemType type, bool hasReward, std::vector<Ref<LeaguesMembersItem>>& spare);
    void CenterOn(const SceneObject& row, float animTime);
    /// Stacks the rows and separators in their order; with a time, they move there.
    void Layout(float animTime);
    /// Places every participant's row; answers the rows that nobody took.
    std::vector<Ref<LeaguesMembersItem>> Order(const LeaguesParticipantsByScoreZone& participants);

    Container* m_Container = nullptr;
    Ref<LeaguesMembersItem> m_PlayerItem;
    SceneObject m_PromotionItem;
    SceneObject m_DemotionItem;
    std::vector<Ref<LeaguesMembersItem>> m_Items;
    /// Rows and separators from the top.
    std::vector<SceneObject> m_Order;
    /// Where the last layout puts each of them, also while they still move there.
    std::unordered_map<const QQuickItem*, double> m_Targets;
    std::optional<LeaguesParticipantsByScoreZone> m_Last;
    bool m_Online = true;
};

} // namespace Features::Leagues
