/*
 * Runs goals that are counted while levels are played. A task collects steps in a temporary amount
 * and moves them to the committed amount when the level is won. The constructor hooks the level
 * events, Init loads the state, and StartDailyTask lets the concrete kind subscribe to what it
 * counts. Those callbacks end in IncreaseProgress, a win ends in Commit, and an interruption
 * throws the temporary part away. Reaching the target disposes the task before its completion is
 * announced. The factory at the end maps a kind to its class.
 */
#include "game/features/events/dailytasks/DailyTask.h"

#include "engine/core/Random.h"
#include "game/features/events/dailytasks/DailyTasksConstants.h"

namespace Features::DailyTasks {

BaseDailyTask::BaseDailyTask(
    Levels::ILevelsService& levels, Kestrel::Platform::Localization::ILocalizationService& localization)
    : m_Levels(levels), m_Localization(localization)
{
    // Subscribed from construction on, so even an instance that is never started has to be
    // disposed. The lambdas call virtual methods, which lets a kind override its reaction to a
    // level event.
    levels.OnLevelStarted.Subscribe(
        this, [this](const Levels::LevelServiceLoadMapsResult& level) { LevelStarted(level); });
    levels.OnLevelInterrupted.Subscribe(this, [this] { LevelInterrupted(); });
    levels.OnWinLevel.Subscribe(this, [this] { LevelWon(); });
}

void BaseDailyTask::Init(DailyTaskType type, int id, bool isCompleted, bool isClaimed,
    std::string localizedDescriptionId, int target, int additionalCondition, std::vector<Reward> rewards, int progress)
{
    m_Type = type;
    m_Id = id;
    m_IsCompleted = isCompleted;
    m_IsClaimed = isClaimed;
    m_LocalizedDescriptionId = std::move(localizedDescriptionId);
    m_TargetAmount = target;
    m_AdditionalCondition = additionalCondition;
    m_Rewards = std::move(rewards);
    // All three start equal, so no part of the restored progress waits for a win.
    m_CurrentAmount = m_LastCurrentAmount = m_TempAmount = progress;
    m_Localization.OnSystemLanguageChanged.Subscribe(this, [this] {
        if (!m_Disposed)
            LocalizeDescription();
    });
}

void BaseDailyTask::StartDailyTask()
{
    // Listen goes first because it may choose the value that the description shows, as the tile
    // task does with its picture.
    Listen();
    LocalizeDescription();
}

void BaseDailyTask::DisposeDailyTask()
{
    m_Disposed = true;
    m_Levels.OnLevelStarted.Unsubscribe(this);
    m_Levels.OnLevelInterrupted.Unsubscribe(this);
    m_Levels.OnWinLevel.Unsubscribe(this);
    m_Localization.OnSystemLanguageChanged.Unsubscribe(this);
    StopListening();
}

void BaseDailyTask::LocalizeDescription()
{
    m_Description = m_Localization.GetText(m_LocalizedDescriptionId);
}

void BaseDailyTask::LevelStarted(const std::optional<Levels::LevelServiceLoadMapsResult>&)
{
    // Opens the gate in IncreaseProgress; steps counted before a level has started are ignored.
    m_CanIncreaseProgress = true;
}

void BaseDailyTask::LevelInterrupted()
{
    m_IsPreCompleted = false;
    m_CanIncreaseProgress = false;
    // Falls back to the committed amount: with 4 committed and 6 counted, the 2 from this level
    // are lost.
    m_TempAmount = m_CurrentAmount;
}

void BaseDailyTask::LevelWon()
{
    Commit();
}

void BaseDailyTask::Commit()
{
    // Zero progress is not committed, and a completed task does not commit again. A win without
    // any gain still passes once something is committed, so ProgressAmountChanged can repeat an
    // amount.
    if (m_TempAmount < 1 || m_IsCompleted)
        return;
    m_LastCurrentAmount = m_CurrentAmount;
    m_CurrentAmount = m_TempAmount;
    // Reports the raw sum, which may exceed the target: 8 of 10 plus a group of 3 gives 11 here,
    // and CompleteDailyTask then cuts it to 10.
    ProgressAmountChanged.SafeInvoke(m_Type, m_CurrentAmount);
    if (m_CurrentAmount >= m_TargetAmount) {
        // The state is final before the event goes out, so a listener of DailyTaskCompleted can
        // already call TryClaim.
        CompleteDailyTask();
        DailyTaskCompleted.SafeInvoke(m_Type);
    }
}

void BaseDailyTask::IncreaseProgress(int amount)
{
    // Steps after the target is reached are dropped, so DailyTaskPreCompleted is not raised again
    // unless an interruption lowers the temporary amount first.
    if (m_TempAmount >= m_TargetAmount || !m_CanIncreaseProgress)
        return;
    m_TempAmount += amount;
    m_IsPreCompleted = false;
    if (m_TempAmount < m_TargetAmount) {
        TempProgressAmountChanged.SafeInvoke(m_Type, m_TempAmount);
    } else {
        m_IsPreCompleted = true;
        DailyTaskPreCompleted.SafeInvoke(m_Type);
    }
}

void BaseDailyTask::ModifyAdditionalCondition(int condition)
{
    m_AdditionalCondition = condition;
    // Unguarded: a target that could not be stored fails the task's start, rather than changing at the next launch.
    AdditionalConditionChanged.Invoke(m_Type, condition);
}

void BaseDailyTask::CompleteDailyTask()
{
    m_CurrentAmount = m_TargetAmount;
    m_IsClaimed = false;
    m_IsCompleted = true;
    // Ends the subscriptions, so later levels cannot move the amounts of a completed task.
    DisposeDailyTask();
}

void BaseDailyTask::ResetProgress()
{
    // m_TempAmount is left alone here; the caller has to follow with
    // BaseDailyTask::LevelInterrupted, which copies the zero over.
    if (!m_IsCompleted)
        m_CurrentAmount = m_LastCurrentAmount = 0;
}

bool BaseDailyTask::TryClaim()
{
    if (!m_IsCompleted || m_IsClaimed)
        return false;
    // Set before the event, so a second claim made from inside a handler returns false.
    m_IsClaimed = true;
    m_LastCurrentAmount = m_CurrentAmount;
    DailyTaskClaimed.SafeInvoke(m_Type);
    return true;
}

void BaseDailyTask::FinishTask()
{
    // With a target of 5 the amounts become 4, the added step makes the temporary one 5, and
    // LevelWon commits it, so TryClaim finds the task completed. The extra step that
    // PassXLevelsDailyTask adds on a win is dropped, as the target is already reached.
    AlmostFinishTask();
    LevelWon();
    TryClaim();
}

void BaseDailyTask::AlmostFinishTask()
{
    m_CurrentAmount = m_LastCurrentAmount = m_TempAmount = m_TargetAmount - 1;
    // Needed to open the gate for the next line. No level is passed, so the tile task skips its
    // picture swap.
    LevelStarted(std::nullopt);
    IncreaseProgress(1);
}

void PassXLevelsDailyTask::LevelWon()
{
    // The step has to come before the base call, which commits it. With 2 of 3 committed, the
    // temporary amount becomes 3 and the same win completes the task.
    IncreaseProgress(1);
    BaseDailyTask::LevelWon();
}

void PassXLevelsWithoutDefeatsDailyTask::LevelInterrupted()
{
    const int before = CurrentAmount();
    // The reset comes first, since the base call copies the committed amount to the temporary one.
    // In the other order a streak of 3 would stay in the temporary amount and the next win would
    // commit 4.
    ResetProgress();
    BaseDailyTask::LevelInterrupted();
    // Stored at once, so that a restart does not bring the lost streak back.
    if (before != CurrentAmount())
        ProgressAmountChanged.SafeInvoke(Type(), CurrentAmount());
}

CollectCertainTileNTimesDailyTask::CollectCertainTileNTimesDailyTask(Levels::ILevelsService& levels,
    Kestrel::Platform::Localization::ILocalizationService& localization,
    MahjongGame::IMahjongGameGraphicsFactory& graphics, MahjongGame::IMahjongService& mahjong,
    BoosterMagnet::IBoosterMagnetService& magnet, DailyTasksTargetPicture& targetPicture)
    : BaseDailyTask(levels, localization),
      m_Graphics(graphics),
      m_Mahjong(mahjong),
      m_Magnet(magnet),
      m_TargetPicture(targetPicture)
{
}

void CollectCertainTileNTimesDailyTask::Listen()
{
    m_Mahjong.MahjongHand().OnFireDominoesInHand.Subscribe(this, &CollectCertainTileNTimesDailyTask::HandCleared);
    m_Magnet.OnMagnetUsed.Subscribe(this, &CollectCertainTileNTimesDailyTask::MagnetUsed);
    int target = m_AdditionalCondition;
    // A stored picture that is none, as an empty catalogue left one, is drawn anew.
    if (target < 0 || !m_TargetPicture.IsPicture(target)) {
        const auto unlocked = m_Graphics.GetUnlockedBaseGraphicsIds();
        // With nothing unlocked, 0 is stored for now, and the next start passes it through
        // IsPicture again.
        target = unlocked.empty() ? 0 : unlocked[Random::Shared().Next(0, static_cast<int>(unlocked.size()))];
    }
    // Called even when the picture is kept, so AdditionalConditionChanged is raised at each start.
    // If a handler throws, no wish for the picture has been registered yet.
    ModifyAdditionalCondition(target);
    m_WantsPicture = !IsCompleted();
    if (m_WantsPicture)
        m_TargetPicture.Want(target);
}

void CollectCertainTileNTimesDailyTask::StopListening()
{
    m_Mahjong.MahjongHand().OnFireDominoesInHand.Unsubscribe(this);
    m_Magnet.OnMagnetUsed.Unsubscribe(this);
    // A copy read from storage, which is never started, leaves the running task's wish alone.
    if (std::exchange(m_WantsPicture, false))
        m_TargetPicture.Drop(m_AdditionalCondition);
}

void CollectCertainTileNTimesDailyTask::LocalizeDescription()
{
    // Reloads the raw text each time, because the placeholder is gone after a replacement.
    BaseDailyTask::LocalizeDescription();
    std::string text;
    std::size_t at = 0;
    while (at < m_Description.size()) {
        const auto open = m_Description.find('[', at);
        const auto close = open == std::string::npos ? std::string::npos : m_Description.find(']', open);
        // Without a complete pair of brackets the rest of the text is kept as it is.
        if (close == std::string::npos) {
            text += m_Description.substr(at);
            break;
        }
        text += m_Description.substr(at, open - at);
        std::string content = m_Description.substr(open + 1, close - open - 1);
        // Spaces are dropped so that a tag written with them matches too; a tag that does not
        // match is copied in its original form.
        std::erase(content, ' ');
        const std::string key = std::string("Graphic=") + DailyTasksConstants::DescriptionTileGraphicsIdKey;
        if (const auto found = content.find(key); found != std::string::npos) {
            // 8 is the length of "Graphic=", so just the key behind it is replaced; for picture 17
            // the tag then reads "Graphic=17".
            content.replace(found + 8, std::string_view(DailyTasksConstants::DescriptionTileGraphicsIdKey).size(),
                std::to_string(m_AdditionalCondition));
            text += "[" + content + "]";
        } else {
            text += m_Description.substr(open, close - open + 1);
        }
        at = close + 1;
    }
    m_Description = std::move(text);
}

void CollectCertainTileNTimesDailyTask::LevelStarted(const std::optional<Levels::LevelServiceLoadMapsResult>& level)
{
    if (level && !level->Levels.empty()) {
        // The rarest tile of the level shows the target picture.
        std::vector<std::pair<int, int>> counts;
        // Runs parallel to counts: firsts[i] is the first tile met with the Id in counts[i], over
        // all sublevels together.
        std::vector<MahjongGame::DominoPtr> firsts;
        for (const auto& subLevel : level->Levels) {
            for (const auto& tile : subLevel.Map.Dominoes) {
                auto found = std::ranges::find(counts, tile->Id, &std::pair<int, int>::first);
                if (found == counts.end()) {
                    counts.emplace_back(tile->Id, 1);
                    firsts.push_back(tile);
                } else {
                    ++found->second;
                }
            }
        }
        if (!counts.empty()) {
            std::size_t least = 0;
            for (std::size_t i = 1; i < counts.size(); ++i) {
                // The strict comparison keeps the earliest on a tie: counts of 6, 3 and 3 choose
                // the second.
                if (counts[i].second < counts[least].second)
                    least = i;
            }
            m_Graphics.SwapGraphicsIds(*firsts[least], m_AdditionalCondition);
        }
    }
    BaseDailyTask::LevelStarted(level);
}

void CollectCertainTileNTimesDailyTask::HandCleared(const MahjongGame::DominoList& tiles)
{
    // The first tile stands for the whole group, so a list of three adds 3 if that tile shows the
    // target picture.
    if (!tiles.empty() && m_Graphics.GetGraphicsId(*tiles.front()) == m_AdditionalCondition)
        IncreaseProgress(static_cast<int>(tiles.size()));
}

void CollectCertainTileNTimesDailyTask::MagnetUsed(
    const MahjongGame::DominoList& board, const MahjongGame::DominoList& hand, bool)
{
    // The picture decides whether this use counts, the Id how much: one matching tile in the hand
    // and two of its Id on the board add 3. Without a match in the hand nothing is added.
    const auto match = std::ranges::find_if(
        hand, [this](const auto& tile) { return m_Graphics.GetGraphicsId(*tile) == m_AdditionalCondition; });
    if (match == hand.end())
        return;
    const int id = (*match)->Id;
    const auto same = [id](const auto& tile) { return tile->Id == id; };
    IncreaseProgress(static_cast<int>(std::ranges::count_if(board, same) + std::ranges::count_if(hand, same)));
}

DailyTaskPtr DailyTaskFactory::CreateDailyTask(DailyTaskType type)
{
    // A number outside the enum, such as one cast from stored data, falls through to null. With no
    // default case the compiler can warn about a kind missing here.
    switch (type) {
    case DailyTaskType::PassXLevels: return m_Container.Instantiate<PassXLevelsDailyTask>();
    case DailyTaskType::PassXLevelsWithoutDefeats: return m_Container.Instantiate<PassXLevelsWithoutDefeatsDailyTask>();
    case DailyTaskType::CollectCertainTileNTimes: return m_Container.Instantiate<CollectCertainTileNTimesDailyTask>();
    case DailyTaskType::UseShuffleBoosterXTimes: return m_Container.Instantiate<UseShuffleBoosterXTimesDailyTask>();
    case DailyTaskType::UseUndoBoosterXTimes: return m_Container.Instantiate<UseUndoBoosterXTimesDailyTask>();
    case DailyTaskType::UseMagnetBoosterXTimes: return m_Container.Instantiate<UseMagnetBoosterXTimesDailyTask>();
    case DailyTaskType::UseGameChoiceBoosterXTimes:
        return m_Container.Instantiate<UseGameChoiceBoosterXTimesDailyTask>();
    case DailyTaskType::CollectXGoldenTiles: return m_Container.Instantiate<CollectXGoldenTilesDailyTask>();
    }
    return nullptr;
}

} // namespace Features::DailyTasks
