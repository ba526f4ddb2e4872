/*
 * Checks the CI calls over real HTTP and the form encoding that the trigger relies on. The fixture
 * points the settings at a LoopbackServer through environment variables. Its tests route a path to
 * a canned reply, pump the returned task to its end while frames step, and then check the result,
 * the recorded requests or the log. Both tokens contain the same marker word, so one scan of the
 * log finds a leak of either.
 */
#include "engine/device/HttpForm.h"
#include "game/editor/levelrunner/views/LevelRunnerCi.h"
#include "support/LoopbackServer.h"
#include "support/RuleTest.h"

#include <cstdlib>

namespace Testing {
namespace {

using namespace Features::LevelRunner;

/// The runner screen's calls, against a real server on loopback to which the settings point.
class LevelRunnerCiTest : public RuleTest {
protected:
    LevelRunnerCiTest()
    {
        // m_Server is a member, so it is already constructed when this body runs and can give its
        // URL. The final 1 overwrites a value already set on the machine.
        setenv("WAYFARER_CI_API_URL", m_Server.Url("/api/v4/projects/9/trigger/pipeline").c_str(), 1);
        setenv("WAYFARER_CI_TOKEN", "trigger-secret", 1);
        setenv("WAYFARER_CI_BRANCHES_API_URL", m_Server.Url("/api/v4/projects/9/repository/branches").c_str(), 1);
        setenv("WAYFARER_CI_BRANCHES_TOKEN", "access-secret", 1);
    }

    ~LevelRunnerCiTest() override
    {
        // The environment belongs to the whole process, so without this later tests would inherit
        // the URLs of a server that is gone.
        for (const char* name :
            {"WAYFARER_CI_API_URL", "WAYFARER_CI_TOKEN", "WAYFARER_CI_BRANCHES_API_URL", "WAYFARER_CI_BRANCHES_TOKEN"})
            unsetenv(name);
    }

    template <class T>
    T Pump(const Task<T>& task)
    {
        // Result is read only after the wait. Frames are stepped meanwhile, so that work resuming
        // on a frame can finish.
        PumpUntil([&] { return task.IsCompleted(); }, [this] { StepFrames(); });
        return task.Result();
    }

    void ExpectNoSecretLogged() const
    {
        // This finds only tokens that contain the marker word, so a changed token value in the
        // constructor must keep it.
        for (const LogEvent& event : m_Log.Events()) {
            EXPECT_FALSE(Strings::Contains(event.Message, "secret")) << event.Message;
        }
    }

    LoopbackServer m_Server;
};

TEST_F(LevelRunnerCiTest, TheBranchListIsOneGetWithTheAccessTokenAndReadsNamesInAnyCase)
{
    std::vector<HttpRequest> sent;
    // The handler holds a reference to the local vector, while the server outlives the test body,
    // so every request must be over before the body ends.
    m_Server.Route("/api/v4/projects/9/repository/branches", [&sent](const HttpRequest& request) {
        sent.push_back(request);
        return LoopbackServer::Reply{
            R"([{"name":"dev","merged":false,"commit":{"id":"ab"}},{"NAME":"main"},{"Name":"feature/x"}])"};
    });

    EXPECT_EQ(Pump(GetBranchesAsync()), (std::vector<std::string>{"dev", "main", "feature/x"}));

    // An assertion, not an expectation: with no request recorded, sent[0] would be out of range.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Method, HttpMethod::Get);
    EXPECT_EQ(sent[0].Url, "/api/v4/projects/9/repository/branches") << "no paging, sorting or search";
    EXPECT_EQ(sent[0].Header("PRIVATE-TOKEN"), "access-secret");
    EXPECT_EQ(sent[0].Body, "");
    ExpectNoSecretLogged();
}

TEST_F(LevelRunnerCiTest, AFailedBranchListIsLoggedAndGivesNoBranches)
{
    // Statuses come first, and 599 is logged as a bare number. Then come bodies that are not an
    // array of objects, and last a valid body cut off in delivery, which must not give a partial
    // list.
    const struct {
        LoopbackServer::Reply Reply;
        std::string Error;
    } cases[] = {
        {{.Body = R"({"message":"401 Unauthorized"})", .Status = 401}, "Error fetching branches: Unauthorized"},
        {{.Status = 404}, "Error fetching branches: NotFound"},
        {{.Status = 599}, "Error fetching branches: 599"},
        {{.Body = R"({"name":"dev"})"}, "not a list of branches"},
        {{.Body = R"(["dev"])"}, "not a list of branches"},
        {{.Body = "<html>"}, "not a list of branches"},
        {{.Body = R"([{"name":"dev"}])", .How = LoopbackServer::Delivery::Cut}, "Error fetching branches"},
    };
    for (const auto& [reply, error] : cases) {
        SCOPED_TRACE(error);
        m_Server.Route("/api/v4/projects/9/repository/branches", reply);
        m_Log.ExpectError(error);
        EXPECT_EQ(Pump(GetBranchesAsync()), std::vector<std::string>{});
    }
    // Stopped only after the loop, whose cases need the server. The caller gets the same empty
    // list as for a refusal.
    m_Server.Stop();
    EXPECT_EQ(Pump(GetBranchesAsync()), std::vector<std::string>{}) << "an unreachable server";
    ExpectNoSecretLogged();
}

TEST_F(LevelRunnerCiTest, TheTriggerPostsTheTokenTheBranchAndTheVariablesAsAForm)
{
    std::vector<HttpRequest> sent;
    m_Server.Route("/api/v4/projects/9/trigger/pipeline", [&sent](const HttpRequest& request) {
        sent.push_back(request);
        return LoopbackServer::Reply{.Body = R"({"id":1})", .Status = 201};
    });
    const std::string queue = R"({"RunName":"BotRun1","Level":21}###{"RunName":"Bot Run2","Level":22})";

    EXPECT_TRUE(Pump(TriggerPipeline("feature/x", {{"TestLevelsQueue", queue}})));
    // An empty queue is still sent, as a field with nothing after its equals sign.
    EXPECT_TRUE(Pump(TriggerPipeline("dev", {{"TestLevelsQueue", ""}})));

    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Method, HttpMethod::Post);
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(HttpForm::Decode(sent[0].Body),
        (HttpForm::Fields{{"token", "trigger-secret"}, {"ref", "feature/x"}, {"variables[TestLevelsQueue]", queue}}));
    EXPECT_FALSE(Strings::Contains(sent[0].Body, "#")) << "the separator is encoded: " << sent[0].Body;
    // The raw body pins the field order and the escaped brackets, %5B and %5D, which the decoded
    // comparison cannot show.
    EXPECT_EQ(sent[1].Body, "token=trigger-secret&ref=dev&variables%5BTestLevelsQueue%5D=");
    EXPECT_EQ(m_Log.Count("Pipeline triggered successfully!"), 2);
    ExpectNoSecretLogged();
}

TEST_F(LevelRunnerCiTest, ARefusedOrUnreachableTriggerLogsAnErrorAndNoSuccess)
{
    m_Server.Route("/api/v4/projects/9/trigger/pipeline", {.Body = R"({"message":"404 Not Found"})", .Status = 404});
    m_Log.ExpectError("The pipeline was not triggered: HTTP status 404");
    EXPECT_FALSE(Pump(TriggerPipeline("dev", {{"TestLevelsQueue", "{}"}})));

    // No reply means no status to report, so the expected text is shorter than for the 404.
    m_Server.Stop();
    m_Log.ExpectError("The pipeline was not triggered");
    EXPECT_FALSE(Pump(TriggerPipeline("dev", {{"TestLevelsQueue", "{}"}})));
    EXPECT_FALSE(m_Log.Contains("Pipeline triggered successfully!"));
    ExpectNoSecretLogged();
}

TEST(HttpFormTest, FieldsSurviveEncodingInOrder)
{
    const HttpForm::Fields fields{{"a b", "x&y=z"}, {"ü", "100%"}, {"empty", ""}, {"variables[Q]", "{\"k\":1}###"}};
    const std::string body = HttpForm::Encode(fields);
    // A space becomes a plus, and ü becomes its two UTF-8 bytes, %C3%BC.
    EXPECT_EQ(body, "a+b=x%26y%3Dz&%C3%BC=100%25&empty=&variables%5BQ%5D=%7B%22k%22%3A1%7D%23%23%23");
    EXPECT_EQ(HttpForm::Decode(body), fields);
    // Decoding is lenient: %zz is no hex escape and stays as typed, the empty piece between the
    // ampersands is dropped, and b without an equals sign gets an empty value.
    EXPECT_EQ(HttpForm::Decode("a=%zz&&b"), (HttpForm::Fields{{"a", "%zz"}, {"b", ""}}));
}

} // namespace
} // namespace Testing
