/*
 * Fills and animates a league's ranking table and the bubble that lists what a place wins. A
 * ranking split into promotion, default and demotion zones enters through the table, which gives
 * each participant a row, keeps the rows and separators in one ordered list, and stacks them by
 * hand along y. A row holds the place, points and zone it last showed, and the animated changes
 * start from those. A tap on a row's reward button asks the leagues service for that place's
 * rewards and hands them to the shared bubble. The bubble fills across several frames and uses a
 * running number to drop fills that are out of date.
 */
#include "game/features/events/leagues/views/LeaguesMembersViews.h"

#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/RasterAhead.h"
#include "engine/scene/tweens/Tweens.h"
#include "kestrel/platform/localization/AmountText.h"
#include "kestrel/platform/localization/views/Texts.h"

#include <QColor>
#include <QQuickItem>

namespace Features::Leagues {
namespace {

// QColor::fromRgbF reads channels as fractions, with 1.0 as full, so profile colours have to come
// in that scale and not as 0 to 255.
QColor ToColor(const Profile::ProfileColor& color)
{
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

// These strings are what the row's "zone" property hands to QML, so a changed spelling here has to
// change in the bindings that compare it.
const char* ZoneOf(LeaguesMembersItemType type)
{
    switch (type) {
    case LeaguesMembersItemType::Winner: return "Promotion";
    case LeaguesMembersItemType::Default: return "Default";
    case LeaguesMembersItemType::Loser: return "Demotion";
    case LeaguesMembersItemType::Offline: return "Offline";
    }
    return "Default";
}

// Name and participant type together identify a participant across rankings; place and points do
// not count, as they change. A null row matches nobody.
bool SameParticipant(const Ref<LeaguesMembersItem>& row, const LeaguesParticipantReadonlyData& participant)
{
    return row && row->ParticipantName() == participant.Name()
        && row->ParticipantType() == participant.ParticipantType();
}

} // namespace

REGISTER_QML_TYPE(LeaguesHintWithRewards)
REGISTER_QML_TYPE(LeaguesMembersItem)
REGISTER_QML_TYPE(LeaguesMembersPlayerItem)
REGISTER_QML_TYPE(LeaguesMembersScroll)

// The bubble.

void LeaguesHintWithRewards::OnCreate()
{
    // A wrong count is only logged here; Show then returns early each time, so Fill can index the
    // three rows without checking.
    if (m_Rows.size() != 3)
        LoggerCreator::ForChannel("Leagues").Error("[LeaguesHintWithRewards]: Invalid rewards places count");
    m_Root.SetActive(false);
    Input::Current().Pressed.Subscribe(this, [this](const PointerEvent&) {
        if (m_Root.IsActiveSelf())
            Hide();
    });
}

// Raising the number makes a Fill that is still waiting see itself as out of date, so it adds
// nothing more and does not hide a later bubble.
void LeaguesHintWithRewards::Hide()
{
    ++m_Showing;
    m_Root.SetActive(false);
}

// With no rewards, a bubble that is already open stays as it is.
void LeaguesHintWithRewards::Show(
    QPointF worldPosition, std::vector<Kestrel::Template::Features::RewardsService::Reward> rewards)
{
    if (m_Rows.size() != 3 || rewards.empty())
        return;
    // Each showing gets its own number; Fill compares it with m_Showing after every wait to learn
    // whether a later Show or Hide has run.
    const int showing = ++m_Showing;
    m_Root.SetActive(true);
    m_Root.SetWorldPosition(worldPosition);
    m_Anchor = worldPosition;
    // This first placement uses the body's present width; Fill places it again once the rewards
    // are in.
    Place();
    Fill(showing, std::move(rewards));
}

void LeaguesHintWithRewards::Place()
{
    // The bubble stays on the screen: its body shifts back from the canvas's edges.
    const double width = Stage::Current().Canvas().width();
    // Keeps a margin of 20 at both sides. On a canvas 1080 wide with a body of 400, an anchor at x
    // 100 gives a shift of 200 + 20 - 100 = 120, so the body starts at -80 from the anchor, 20
    // from the left edge. An anchor at 1000 gives -140, and the body ends at 1060.
    const double half = m_Body.Size().width() / 2;
    const double x = m_Anchor.x();
    const double shift = std::max(half + 20 - x, 0.0) - std::max(x + half + 20 - width, 0.0);
    m_Body.SetPosition({-half + shift, m_Body.Position().y()});
}

// The rewards come by value because this coroutine goes on after Show has returned. Containers are
// made one after another, so the rows fill in order.
Task<> LeaguesHintWithRewards::Fill(
    int showing, std::vector<Kestrel::Template::Features::RewardsService::Reward> rewards)
{
    // What the last showing left is removed first, and a row stays hidden until a reward has
    // really been put in it.
    for (const auto& row : m_Rows) {
        row.DestroyChildren();
        row.SetActive(false);
    }
    std::vector<std::vector<Kestrel::Template::Features::RewardsService::Reward>> rows(3);
    // Moves the first reward of a type out of the list into its row, the top one for promotion
    // places and the middle one otherwise. A type that is absent changes nothing.
    const auto take = [&](const std::string& type) {
        const auto found = std::ranges::find(rewards, type, &Kestrel::Template::Features::RewardsService::Reward::Type);
        if (found == rewards.end())
            return false;
        const auto row = type == "PromotionZonePlaces" ? 0 : 1;
        rows[static_cast<std::size_t>(row)].push_back(*found);
        rewards.erase(found);
        return true;
    };
    take("PromotionZonePlaces");
    // The count is taken after the promotion places have left. Promotion places, coins, lives and
    // two boosters leave four, so coins and lives go to the middle row and the boosters below.
    // With three left, the middle row stays empty and all three go to the last.
    if (rewards.size() > 3) {
        take("Coins");
        take("InfinityLives");
    }
    rows[2] = rewards;
    const auto& icons = (*m_Rewards)[Kestrel::Template::Features::RewardsService::RewardSystemResourceType::Icon];
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const auto& reward : rows[r]) {
            const std::string container = reward.Type == "PromotionZonePlaces"
                ? "Leagues/Rewards/PromotionZonePlacesContainer"
                : reward.Type == "Coins"         ? "Leagues/Rewards/Hint/CoinsContainer"
                : reward.Type == "InfinityLives" ? "Leagues/Rewards/Hint/InfinityLivesContainer"
                                                 : "Leagues/Rewards/Hint/BoostersContainer";
            // A reward without an icon is left out, and its row stays hidden if nothing else fills
            // it.
            const std::string icon = icons.GetResource(reward.Type);
            if (icon.empty())
                continue;
            const SceneObject row = m_Rows[r];
            const auto view = co_await m_Rewards->CreateAndFillContainerByKeys(container, icon, row);
            // While the container was being made, the bubble may have closed or opened for another
            // place. The rows then belong to that showing, so the late view is destroyed instead
            // of being left among its rewards.
            if (showing != m_Showing) {
                if (view)
                    view->GetSceneObject().Destroy();
                co_return;
            }
            if (!view)
                continue;
            view->SetValue(reward.Amount);
            row.SetActive(true);
        }
    }
    // The new containers can change the body's width, so a frame passes before Place measures it
    // again.
    co_await Wait::NextFrame();
    if (showing != m_Showing)
        co_return;
    Place();
    co_await Wait::Seconds(m_DisplayTime);
    // A bubble that was closed and reopened during the wait has a newer number and keeps its own
    // full display time.
    if (showing == m_Showing)
        Hide();
}

// A row.

void LeaguesMembersItem::OnStart()
{
    if (m_RewardButton)
        m_RewardButton->OnClick.Subscribe(this, [this] { ShowHint(); });
}

void LeaguesMembersItem::ShowHint()
{
    if (!m_Hint)
        return;
    // Places count from 1 and the service's reward index from 0, so the first place asks for index
    // 0.
    const auto rewards = m_Leagues->GetFinishingRewards(m_Leagues->GetLeagueType(), m_CurrentPlace - 1);
    if (!rewards)
        return;
    // The bubble points at the box that is showing: the first-place box while it is active,
    // otherwise the ordinary one.
    const SceneObject box = m_FirstPlaceBox && m_FirstPlaceBox.IsActiveSelf() ? m_FirstPlaceBox : m_RewardBox;
    m_Hint->Show(box ? box.WorldPosition() : QPointF(), rewards->Rewards);
}

// Sets everything at once, with no counting and no rank-up. It also gives the row its identity,
// which the table later uses to find the same participant again.
void LeaguesMembersItem::SetMemberInfo(
    int place, const LeaguesParticipantReadonlyData& data, LeaguesMembersItemType type, bool hasReward)
{
    m_ParticipantName = data.Name();
    m_ParticipantType = data.ParticipantType();
    m_CurrentPlace = place;
    // Offline, bots show their offline points, while the player's row keeps the real ones.
    m_CurrentPoints =
        type == LeaguesMembersItemType::Offline && !data.IsPlayer() ? data.OfflinePoints() : data.Points();
    m_Place->SetText(std::to_string(place));
    m_Score->SetText(AmountText(m_CurrentPoints, "#,0"));
    m_Name->SetText(data.Name());
    SetType(type, false);
    SetRewards(place, hasReward);
    UpdateAvatar(data);
}

QString LeaguesMembersItem::Zone() const
{
    return QString::fromUtf8(ZoneOf(m_CurrentType.value_or(LeaguesMembersItemType::Default)));
}

void LeaguesMembersItem::SetType(LeaguesMembersItemType type, bool animated)
{
    // The new zone is stored and announced before the animation checks below, so the row's look
    // follows its data even without an animator.
    const auto previous = std::exchange(m_CurrentType, type);
    if (previous != type)
        emit zoneChanged();
    // A row that had no zone yet has nothing to climb from, so its first zone plays nothing.
    if (!m_Animator || !animated || !m_AnimateTypeChange || !previous)
        return;
    using enum LeaguesMembersItemType;
    // Demotion to promotion skips a zone and plays the double rank-up; a climb of one zone plays
    // the single one. Drops and changes to or from Offline fire no trigger.
    if (*previous == Loser && type == Winner)
        m_Animator->SetTrigger("RankUpX2");
    else if ((*previous == Default && type == Winner) || (*previous == Loser && type == Default))
        m_Animator->SetTrigger("RankUp");
}

// The two boxes exclude each other: place 1 uses the first-place box, the other rewarded places
// the ordinary one, and a place without a reward hides both.
void LeaguesMembersItem::SetRewards(int place, bool hasReward)
{
    if (m_FirstPlaceBox)
        m_FirstPlaceBox.SetActive(hasReward && place == 1);
    if (m_RewardBox)
        m_RewardBox.SetActive(hasReward && place != 1);
}

void LeaguesMembersItem::UpdateAvatar(const LeaguesParticipantReadonlyData& data)
{
    // An index below the lowest avatar id leaves the pictures as they were.
    if (data.AvatarIndex() < m_Faces->GetMinimumAvatarId())
        return;
    ShowFace(m_Faces->GetAvatarDataById(data.AvatarIndex()));
}

void LeaguesMembersItem::ShowFace(const Profile::ProfileAvatarData& avatar)
{
    if (m_Avatar)
        m_Avatar->SetSource(avatar.Avatar);
    if (m_AvatarBackground)
        m_AvatarBackground->SetColor(ToColor(avatar.AvatarBackground));
}

void LeaguesMembersItem::UpdateMemberInfoAnimated(
    int place, const LeaguesParticipantReadonlyData& data, LeaguesMembersItemType type, bool hasReward)
{
    // The old values are kept as the start of the count, and the fields take the new ones at once.
    // CurrentPlace and CurrentPoints therefore answer the final values while the labels still run.
    // Name and face are not touched here.
    const int fromPlace = m_CurrentPlace;
    const std::int64_t fromPoints = m_CurrentPoints;
    m_CurrentPlace = place;
    m_CurrentPoints = data.Points();
    SetType(type, true);
    Tweens::Value(this, fromPlace, place, m_UpdateTime, [this](int value) { m_Place->SetText(std::to_string(value)); });
    Tweens::Value(this, fromPoints, m_CurrentPoints, m_UpdateTime,
        [this](std::int64_t value) { m_Score->SetText(AmountText(value, "#,0")); });
    SetRewards(place, hasReward);
}

// Sets the starting point for UpdateMemberInfoAnimated. The zone is written directly and not
// through SetType, so going back to the old one plays no rank-up, and a row without a zone can
// return to having none.
void LeaguesMembersItem::ShowCounts(int place, std::int64_t points, std::optional<LeaguesMembersItemType> type)
{
    if (std::exchange(m_CurrentType, type) != type)
        emit zoneChanged();
    m_CurrentPlace = place;
    m_CurrentPoints = points;
    m_Place->SetText(std::to_string(place));
    m_Score->SetText(AmountText(points, "#,0"));
}

Task<> LeaguesMembersItem::UpdatePointsAnimated(std::int64_t points)
{
    const std::int64_t from = std::exchange(m_CurrentPoints, points);
    co_await Tweens::Value(
        this, from, points, m_UpdateTime, [this](std::int64_t value) { m_Score->SetText(AmountText(value, "#,0")); });
    // Writes the exact total once the count is over, so the label does not depend on the last step
    // of the tween.
    m_Score->SetText(AmountText(points, "#,0"));
}

void LeaguesMembersItem::AddPoint(std::int64_t points)
{
    m_CurrentPoints = Amounts::Add(m_CurrentPoints, points);
    m_Score->SetText(AmountText(m_CurrentPoints, "#,0"));
}

void LeaguesMembersPlayerItem::SetMemberInfo(
    int place, const LeaguesParticipantReadonlyData& data, LeaguesMembersItemType type, bool hasReward)
{
    LeaguesMembersItem::SetMemberInfo(place, data, type, hasReward);
    // The base class has just written the ranking's name; the profile's replaces it on the label
    // only. ParticipantName keeps the ranking's name, which matching rows to participants relies
    // on.
    const std::string name = m_Profile->GetName();
    ShowName(name.empty() ? Kestrel::Platform::Localization::Texts::Get("leaguesYou") : name);
}

// The ranking's avatar index is ignored, and with it the base class's check for the lowest id.
void LeaguesMembersPlayerItem::UpdateAvatar(const LeaguesParticipantReadonlyData&)
{
    ShowFace(m_Faces->GetAvatarData());
}

// The table.

Ref<LeaguesMembersItem> LeaguesMembersScroll::Place(const LeaguesParticipantReadonlyData& participant, int place,
    LeaguesMembersItemType type, bool hasReward, std::vector<Ref<LeaguesMembersItem>>& spare)
{
    Ref<LeaguesMembersItem> row;
    if (participant.IsPlayer()) {
        // The player's row has its own template, is made once and never goes through the spare
        // rows.
        if (!m_PlayerItem)
            m_PlayerItem = Instantiate(m_PlayerTemplate, m_Content, m_Container).Require<LeaguesMembersItem>();
        row = m_PlayerItem;
    } else {
        // The same bot keeps its row, so that a new ranking can move it.
        const auto same =
            std::ranges::find_if(spare, [&](const auto& item) { return SameParticipant(item, participant); });
        // Without a row of its own, a bot takes over the first spare one, and only when none is
        // left is a new row made. SetMemberInfo below then overwrites the former participant's
        // data.
        const auto found = same != spare.end() ? same : spare.begin();
        if (found != spare.end()) {
            row = *found;
            spare.erase(found);
        } else {
            row = Instantiate(m_BotTemplate, m_Content, m_Container).Require<LeaguesMembersItem>();
        }
    }
    row->SetMemberInfo(place, participant, type, hasReward);
    if (m_HintView)
        row->AssignHintView(m_HintView);
    // m_Items and m_Order grow in ranking order; only m_Order also takes the separators.
    m_Items.push_back(row);
    m_Order.push_back(row->Object());
    return row;
}

Task<> LeaguesMembersScroll::PrepareRows(int participants)
{
    // While the game comes up everything is made at once, and the table is not wanted yet. The lobby makes the screen
    // once it has settled, or as the screen first opens, so the rows wait only for the start's hurry to end.
    co_await Wait::Until([] { return !Screen::Current().IsHurried(); });
    // Only bots' rows count here; the player's row is subtracted on its own below. For 30
    // participants and 9 bot rows already there, 30 - 1 - 9 = 20 more are prepared.
    const auto made = std::ranges::count_if(m_Items, [this](const auto& row) { return row && row != m_PlayerItem; });
    const int bots = participants - 1 - static_cast<int>(made);
    if (participants <= 0)
        co_return;
    std::vector<Task<>> making;
    if (bots > 0)
        making.push_back(Prepare(m_BotTemplate, bots));
    // The player's row and the two separators are prepared only where they do not exist yet and a
    // template is set.
    for (const auto& [source, there] : {std::pair(m_PlayerTemplate, m_PlayerItem.Get() != nullptr),
             std::pair(m_PromotionTemplate, m_PromotionItem != nullptr),
             std::pair(m_DemotionTemplate, m_DemotionItem != nullptr)}) {
        if (source && !there)
            making.push_back(Prepare(source, 1));
    }
    co_await WhenAll(std::move(making));
}

void LeaguesMembersScroll::Setup(const LeaguesParticipantsByScoreZone& participants, bool online)
{
    // Both are stored before Order runs, because Order reads m_Online to choose each row's zone.
    m_Last = participants;
    m_Online = online;
    for (const auto& row : Order(participants))
        row->Object().Destroy();
    // Order leaves the player's row out of the spare ones it returns, so a ranking without the
    // player has to remove it here.
    if (m_PlayerItem && participants.PlayerPosition() < 0) {
        m_PlayerItem->Object().Destroy();
        m_PlayerItem = {};
    }
    Layout(-1);
}

void LeaguesMembersScroll::SetupOutOfSight(const LeaguesParticipantsByScoreZone& participants, bool online)
{
    // Hidden before the rows are filled, so the table does not appear half drawn;
    // ShowOnceRasterised brings it back.
    m_Content.SetActive(false);
    Setup(participants, online);
    ShowOnceRasterised(m_Content);
}

// Gathers the old bot rows as spare before clearing the lists, then hands them out again zone by
// zone. The caller has to destroy what is returned, since those rows are in no list any more, and
// has to call Layout, since nothing is positioned here.
std::vector<Ref<LeaguesMembersItem>> LeaguesMembersScroll::Order(const LeaguesParticipantsByScoreZone& participants)
{
    std::vector<Ref<LeaguesMembersItem>> spare;
    for (const auto& row : m_Items)
        if (row && row != m_PlayerItem)
            spare.push_back(row);
    m_Items.clear();
    m_Order.clear();
    int place = 0;
    // The place runs on through the zones: with 10 in promotion and 15 in the default zone, the
    // default zone starts at 11 and demotion at 26. Rewards depend on the place alone, not on the
    // zone. Offline, every row gets the Offline look.
    const auto zone = [&](const std::vector<LeaguesParticipantReadonlyData>& list, LeaguesMembersItemType type) {
        for (const auto& participant : list) {
            ++place;
            Place(participant, place, m_Online ? type : LeaguesMembersItemType::Offline,
                place <= participants.RewardedPlaces, spare);
        }
    };
    zone(participants.SortedPromotionParticipants, LeaguesMembersItemType::Winner);
    // A zone that is empty has no separator; the top league has none for promotion.
    if (!participants.SortedPromotionParticipants.empty()) {
        if (!m_PromotionItem)
            m_PromotionItem = Instantiate(m_PromotionTemplate, m_Content, m_Container);
        m_Order.push_back(m_PromotionItem);
    } else if (m_PromotionItem) {
        m_PromotionItem.Destroy();
        m_PromotionItem = {};
    }
    zone(participants.SortedDefaultParticipants, LeaguesMembersItemType::Default);
    // The separator is added before the demotion rows, so that it stands above them.
    if (!participants.SortedDemotionParticipants.empty()) {
        if (!m_DemotionItem)
            m_DemotionItem = Instantiate(m_DemotionTemplate, m_Content, m_Container);
        m_Order.push_back(m_DemotionItem);
    } else if (m_DemotionItem) {
        m_DemotionItem.Destroy();
        m_DemotionItem = {};
    }
    zone(participants.SortedDemotionParticipants, LeaguesMembersItemType::Loser);
    return spare;
}

void LeaguesMembersScroll::Layout(float animTime)
{
    // Three rows of height 100 with a spacing of 8 land at 0, 108 and 216. The content is then 324
    // - 8 = 316 high, as the last spacing is taken off; an empty table would give -8 and is held
    // at 0.
    double y = 0;
    m_Targets.clear();
    for (const auto& object : m_Order) {
        if (!object)
            continue;
        // The goal is noted even when the row only starts moving, so that CenterOn can scroll to
        // where it will be.
        m_Targets[object.Item()] = y;
        if (animTime > 0)
            Tweens::Move(object, {0, y}, animTime).SetEase(Ease::InOutCubic);
        else
            object.SetPosition({0, y});
        y += object.Size().height() + m_Spacing;
    }
    m_Content->setHeight(std::max(0.0, y - m_Spacing));
    // The flickable scrolls by its own contentHeight, which has to follow the content's new
    // height.
    m_Flickable->setProperty("contentHeight", m_Content->height());
}

// Stacks the same rows again from their present heights, without moving them gradually and without
// new data.
void LeaguesMembersScroll::ForceRebuildLayout()
{
    Layout(-1);
}

void LeaguesMembersScroll::CenterOn(const SceneObject& row, float animTime)
{
    if (!row)
        return;
    const double view = m_Flickable.Size().height();
    const double content = m_Content->height();
    // A row that is on its way counts where it goes.
    const auto target = m_Targets.find(row.Item());
    const double y = target != m_Targets.end() ? target->second : row.Position().y();
    // Content that fits stays at the top.
    const double top = content <= view ? 0 : std::clamp(y + row.Size().height() / 2 - view / 2, 0.0, content - view);
    if (animTime < 0)
        m_Flickable->setProperty("contentY", top);
    else
        Tweens::Property(m_Flickable, "contentY", top, animTime).SetEase(Ease::OutCubic);
}

void LeaguesMembersScroll::CenterOnPlayer(float animTime)
{
    if (m_PlayerItem)
        CenterOn(m_PlayerItem->Object(), animTime);
}

void LeaguesMembersScroll::CenterOnNearestPromotion(float animTime)
{
    if (!m_Last || !m_PromotionItem)
        return;
    // The target is the first participant below the promotion zone, which is the head of the
    // demotion zone when the default zone is empty.
    const auto& next = !m_Last->SortedDefaultParticipants.empty() ? m_Last->SortedDefaultParticipants
                                                                  : m_Last->SortedDemotionParticipants;
    if (next.empty())
        return;
    for (const auto& row : m_Items)
        if (SameParticipant(row, next.front()))
            CenterOn(row->Object(), animTime);
}

// The ranking is taken by value because it is still needed after the waits. Rows are rearranged
// only online and when the player's position changed; otherwise just the player's points count up
// and the other rows stay as they are.
Task<> LeaguesMembersScroll::UpdateItemsAnimated(LeaguesParticipantsByScoreZone participants, bool online)
{
    const int before = m_Last ? m_Last->PlayerPosition() : -1;
    const int after = participants.PlayerPosition();
    m_Online = online;
    if (before != after && online) {
        // Every row counts to its new place and points while it moves there.
        const auto all = participants.All();
        std::vector<std::pair<Ref<LeaguesMembersItem>, LeaguesParticipantReadonlyData>> moves;
        std::vector<std::tuple<Ref<LeaguesMembersItem>, int, std::int64_t, std::optional<LeaguesMembersItemType>>>
            shown;
        // Order below writes the new data into the rows at once, so what they show now is noted
        // first.
        for (const auto& row : m_Items)
            if (row)
                shown.emplace_back(row, row->CurrentPlace(), row->CurrentPoints(), row->CurrentType());
        for (const auto& row : Order(participants))
            row->Object().Destroy();
        // Pairs each participant with its row in the order of All(), which the loop below turns
        // into places.
        for (std::size_t i = 0; i < all.size(); ++i)
            for (const auto& row : m_Items)
                if (SameParticipant(row, all[i]))
                    moves.emplace_back(row, all[i]);
        // Puts the old numbers back within the same frame, so the counts start from what was on
        // the screen. A row made just now has no old numbers and starts at its new ones.
        for (const auto& [row, place, points, type] : shown)
            if (row)
                row->ShowCounts(place, points, type);
        const int promotion = static_cast<int>(participants.SortedPromotionParticipants.size());
        const int middle = static_cast<int>(participants.SortedDefaultParticipants.size());
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const int place = static_cast<int>(i) + 1;
            // With 10 in promotion and 15 in the middle, place 10 is Winner, 11 to 25 are Default
            // and 26 is Loser.
            const auto type = place <= promotion ? LeaguesMembersItemType::Winner
                : place <= promotion + middle    ? LeaguesMembersItemType::Default
                                                 : LeaguesMembersItemType::Loser;
            moves[i].first->UpdateMemberInfoAnimated(
                place, moves[i].second, type, place <= participants.RewardedPlaces);
        }
        // The player's row passes over the others on its way.
        if (m_PlayerItem)
            m_PlayerItem->Object()->setZ(1);
        // Layout has to come before the centring, which reads the new goals it notes. Both take
        // the same time, so the view follows the player's row as it flies.
        Layout(m_FlyTime);
        CenterOnPlayer(m_FlyTime);
        co_await Wait::Seconds(m_FlyTime);
        // The row is checked again, as it may have been destroyed during the wait.
        if (m_PlayerItem)
            m_PlayerItem->Object()->setZ(0);
    } else if (m_PlayerItem && after >= 0) {
        // In place, only the player's points count up.
        const auto player = participants.All()[static_cast<std::size_t>(after)];
        co_await m_PlayerItem->UpdatePointsAnimated(player.Points());
    }
    // The stored ranking changes only after the animation, so until then the old one decides which
    // participant CenterOnNearestPromotion looks for.
    m_Last = std::move(participants);
}

void LeaguesMembersScroll::AnimatePromotionAndDemotionZones(const LeaguesParticipantsByScoreZone& participants)
{
    if (!m_Last)
        return;
    // A different number of participants cannot be just a shift of the zones' borders, so nothing
    // is changed then.
    if (m_Last->All().size() != participants.All().size())
        return;
    m_Last = participants;
    for (const auto& row : Order(participants))
        row->Object().Destroy();
    // The rows already have their new zones; what moves is the separators and the rows that make
    // room for them.
    Layout(m_FlyTime);
}

} // namespace Features::Leagues
