/*
 * Tests the loader system through the real overlay and config step, with a fake config updater in
 * place of the service. The fixture binds both into the container and registers the config step at
 * order 10; each test then starts ShowLoader and steers the updater.
 */
#include "game/features/board/mahjonggamelevelloader/MahjongGameLevelLoaderSystem.h"
#include "game/features/board/mahjonggamelevelloader/views/MahjongGameLevelLoaderViews.h"
#include "support/SceneTest.h"

namespace Features::MahjongGameLevelLoader {
namespace {

struct Step : IMahjongGameLevelLoaderParticipant {
    Step(int order, std::string path) : StepOrder(order), Path(std::move(path)) {}

    int Order() const override { return StepOrder; }
    std::string AssetPath() const override { return Path; }

    int StepOrder;
    std::string Path;
};

struct Updater : GameConfigUpdater::IGameConfigUpdaterService {
    bool NeedsRequest = false;
    int Requests = 0;
    int Updates = 0;
    // Keeps UpdateData pending until a test completes it or makes it fail.
    TaskCompletionSource<> Applied;

    void Init() override {}
    bool NeedRequestNewData() const override { return NeedsRequest; }
    void RequestNewData() override { ++Requests; }
    // True throughout, so NeedsRequest alone decides between requesting and updating.
    bool HasDataToUpdate() const override { return true; }
    Task<> UpdateData() override
    {
        ++Updates;
        return Applied.GetTask();
    }
};

class LevelLoader : public Testing::SceneTest {
protected:
    LevelLoader()
    {
        m_Container.Bind<GameConfigUpdater::IGameConfigUpdaterService>().FromInstance(m_Updater);
        m_Container.Bind<IMahjongGameLevelLoaderSystem>().FromInstance(m_System);
        m_System->RegisterLoaderParticipant(m_ConfigStep);
    }

    Task<> ShowLoader()
    {
        m_Overlay = Instantiate("Loaders/GameLoader");
        // ProcessLoader has to activate the overlay itself.
        m_Overlay.SetActive(false);
        return m_Overlay.Require<MahjongGameLevelLoaderSystemObject>()->ShowLoader();
    }

    std::shared_ptr<Updater> m_Updater = std::make_shared<Updater>();
    std::shared_ptr<MahjongGameLevelLoaderSystem> m_System = MakeShared<MahjongGameLevelLoaderSystem>(Logger());
    std::shared_ptr<Step> m_ConfigStep = std::make_shared<Step>(10, "Loaders/GameLoaderConfigsUpdate");
    SceneObject m_Overlay;
};

TEST_F(LevelLoader, StepsRunInOrderAndABrokenOneStopsNoOther)
{
    AddTemplate("Steps/Early", R"(Item { objectName: "early" })");
    AddTemplate("Steps/Late", R"(Item { objectName: "late" })");
    m_System->RegisterLoaderParticipant(std::make_shared<Step>(20, "Steps/Late"));
    // Registered after the step of order 20, yet runs first: the sequence is 0, 5, 10, 20.
    m_System->RegisterLoaderParticipant(std::make_shared<Step>(0, "Steps/Early"));
    // Has no template, so its load fails and the run moves on to order 10.
    m_System->RegisterLoaderParticipant(std::make_shared<Step>(5, "Steps/Missing"));
    // The fixture has registered this pointer already; a second entry would raise Updates to 2.
    m_System->RegisterLoaderParticipant(m_ConfigStep);
    m_System->RegisterLoaderParticipant(nullptr);

    const Task<> loading = ShowLoader();
    // By now the config step is waiting on Applied, which holds back the late step, and the
    // spinner's delay has not passed.
    Wait(0.3);
    EXPECT_TRUE(Sees("early"));
    EXPECT_FALSE(Sees("late") || Sees("spinner"));
    Until("spinner", 1);

    m_Log.ExpectError("Exception in participant method: no luck");
    // Fails the pending update, which RunStep logs before it starts the late step.
    m_Updater->Applied.SetException(std::make_exception_ptr(Exception("no luck")));
    Await(loading);
    EXPECT_TRUE(Sees("late"));
    EXPECT_EQ(m_Updater->Updates, 1);
}

TEST_F(LevelLoader, AFetchIsStartedButNotAwaited)
{
    m_Updater->NeedsRequest = true;
    Await(ShowLoader());
    EXPECT_EQ(m_Updater->Requests, 1);
    // Data is available, but the request branch excludes the update in the same run.
    EXPECT_EQ(m_Updater->Updates, 0);
}

} // namespace
} // namespace Features::MahjongGameLevelLoader
