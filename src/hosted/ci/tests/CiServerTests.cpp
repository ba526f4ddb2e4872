#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/HostedFiles.h"
#include "engine/device/Http.h"
#include "engine/device/HttpForm.h"
#include "hosted/ci/CiServer.h"
#include "support/LoopbackServer.h"
#include "support/RuleTest.h"

#include <filesystem>

namespace Testing {
namespace {

using namespace Hosted::Ci;

/// A stand-in for `wayfarer-dev` that notes each start's folder, hosted folder, key and value, machine and display,
/// and plays the batch steps' files: the preload writes a data file per run, a run turns its data file into a result,
/// the upload takes them. The job file's tools/levels/run-queue.sh starts it as it starts the game.
constexpr std::string_view FakeProgram = R"fake(#!/bin/sh
printf '%s|%s|%s|%s|%s|%s\n' "$(pwd)" "$4" "$5" "$6" "${CI_NODE_INDEX:-}" "$QT_QPA_PLATFORM" >> "$NOTES"
case "$5" in
--MapBotPreloadData) mkdir -p RunsPreloadedData && : > RunsPreloadedData/data ;;
--MapBotLevelRunConfig) [ -f RunsPreloadedData/data ] && mkdir -p Results && printf '%s' "$6" > "Results/$(printf '%s' "$6" | tr -cd 'a-z0-9')" ;;
--UploadLevelRunResults) ls Results >> "$NOTES"; rm -f Results/* ;;
esac
[ "$6" != "fail" ]
)fake";

class CiServerTest : public RuleTest {
protected:
    CiServerTest()
    {
        // The server must be up before a test sends anything; the settings may follow, as they are
        // read when a request arrives.
        Start();
        Files::Write(m_Program, FakeProgram);
        std::filesystem::permissions(m_Program, std::filesystem::perms::owner_all);
        // The fake program learns where to write from the environment, which the pipeline's shell
        // inherits from this process. It must therefore be set before a trigger.
        setenv("NOTES", m_Notes.c_str(), 1);
        // Two machines are fewer than the three that the job file's run stage asks for, so one of
        // its jobs has to wait for a free one.
        HostedFiles::Write("ci.json", CiSettings{.Branches = {"dev", "main"}, .Machines = 2, .Program = m_Program});
    }

    ~CiServerTest() override
    {
        unsetenv("NOTES");
        // The fault is held by Http and not by the fixture, so one left set would reach into the
        // next test.
        Http::SetFault(std::string(Address), Http::Fault::None);
    }

    HttpResponse Send(HttpRequest request)
    {
        // The answer arrives later, so the test keeps stepping until it is there.
        const auto response = Http::Send(std::move(request));
        StepUntil([&] { return response.IsCompleted(); });
        return response.Result();
    }

    HttpResponse Trigger(const HttpForm::Fields& form)
    {
        return Send({.Method = HttpMethod::Post,
            .Url = std::string(Address) + std::string(ProjectPath) + "trigger/pipeline",
            .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .Body = HttpForm::Encode(form)});
    }

    HttpResponse Branches(const std::string& token)
    {
        return Send({.Url = std::string(Address) + std::string(ProjectPath) + "repository/branches",
            .Headers = {{"PRIVATE-TOKEN", token}}});
    }

    /// Waits, in real time, for the last pipeline to end.
    Pipeline Finished()
    {
        // Looks at the newest pipeline alone, so an older one that has ended does not stop the
        // wait. "created", "running" and "unknown" all keep it waiting.
        std::optional<Pipeline> last;
        PumpUntil(
            [&last] {
                const auto pipelines = Pipelines();
                last = pipelines.empty() ? std::nullopt : std::optional(pipelines.back());
                return last && (last->Status == "success" || last->Status == "failed");
            },
            [] {});
        return *last;
    }

    // One line for each start of the fake program, in the order of writing, and after the upload's
    // line the names of the result files it found.
    std::vector<std::string> Notes() const
    {
        return Strings::Split(Strings::Trim(Files::Read(m_Notes).value_or("")), "\n");
    }

    // Members are set up in the order of declaration, so the folder has to stand before the two
    // paths built from it.
    Files::TemporaryFolder m_Folder;
    const std::filesystem::path m_Program = m_Folder.Path() / "wayfarer-dev";
    const std::filesystem::path m_Notes = m_Folder.Path() / "notes";
};

TEST_F(CiServerTest, BranchesComeFromItsSettingsForItsAccessTokenOnly)
{
    const auto listed = Branches(std::string(AccessToken));
    EXPECT_EQ(listed.Status, 200);
    const Json branches = Json::Parse(listed.Body);
    ASSERT_EQ(branches.Size(), 2u);
    EXPECT_EQ(branches.Elements()[0]["name"].AsString(), "dev");
    EXPECT_EQ(branches.Elements()[1]["name"].AsString(), "main");

    EXPECT_EQ(Branches("wfpat-guessed").Status, 401);
    // The two tokens are not interchangeable: the one that starts pipelines does not open the
    // branch list.
    EXPECT_EQ(Branches(std::string(TriggerToken)).Status, 401);
    // Project 18 does not match the address prefix, so the answer is 404 before any token is
    // looked at.
    EXPECT_EQ(Send({.Url = std::string(Address) + "api/v4/projects/18/repository/branches"}).Status, 404);

    Http::SetFault(std::string(Address), Http::Fault::Refuse);
    // The refused connection shows in Result, as no server answer comes back to carry a status.
    EXPECT_EQ(Branches(std::string(AccessToken)).Result, HttpResult::ConnectionError);
}

TEST_F(CiServerTest, ATriggerWithAWrongTokenOrBranchStartsNothing)
{
    const std::string queue = R"({"RunName":"a"})";
    EXPECT_EQ(Trigger({{"token", "wftt-guessed"}, {"ref", "dev"}, {"variables[TestLevelsQueue]", queue}}).Status, 404);
    // A missing token is answered just like a wrong one.
    EXPECT_EQ(Trigger({{"ref", "dev"}, {"variables[TestLevelsQueue]", queue}}).Status, 404);
    EXPECT_EQ(Trigger({{"token", std::string(TriggerToken)}, {"ref", "nope"}}).Status, 400);
    // Token and branch are right here, so the missing Content-Type is the one reason for the
    // refusal.
    EXPECT_EQ(Send({.Method = HttpMethod::Post,
                       .Url = std::string(Address) + std::string(ProjectPath) + "trigger/pipeline",
                       .Body = HttpForm::Encode({{"token", std::string(TriggerToken)}, {"ref", "dev"}})})
                  .Status,
        415)
        << "a form without its type";
    // No folder was made, and no notes file means that the fake program was never started.
    EXPECT_TRUE(Pipelines().empty());
    EXPECT_FALSE(std::filesystem::exists(m_Notes));
}

TEST_F(CiServerTest, ACheckoutWithoutAJobFileThatTheStandInCanRunStartsNothing)
{
    const Files::TemporaryFolder checkout;
    // Replaces the fixture's settings with an empty checkout. Branches keeps its default, which
    // lists "dev", so the request gets as far as the job file.
    HostedFiles::Write("ci.json", CiSettings{.Program = m_Program, .Checkout = checkout.Path().string()});
    const HttpForm::Fields form{{"token", std::string(TriggerToken)}, {"ref", "dev"}};
    const auto missing = Trigger(form);
    EXPECT_EQ(missing.Status, 400);
    EXPECT_TRUE(Strings::Contains(missing.Body, "There is no job file tools/levels/run-queue.ci.yml")) << missing.Body;

    Files::Write(
        checkout.Path() / "tools/levels/run-queue.ci.yml", "stages: [run]\nrun:\n  script: [true]\n  rules: []\n");
    // The same request now finds a job file, whose fourth line holds the key "rules" that the
    // parser refuses.
    const auto unknown = Trigger(form);
    EXPECT_EQ(unknown.Status, 400);
    EXPECT_TRUE(Strings::Contains(unknown.Body, "Line 4 of the job file")) << unknown.Body;
    EXPECT_TRUE(m_Log.Contains("No pipeline on dev"));
    EXPECT_TRUE(Pipelines().empty());
}

TEST_F(CiServerTest, APipelineRunsTheShippedJobFilePreloadThenTheRunsSpreadOverTheMachinesThenUpload)
{
    // The last run's text would run commands if it became part of one.
    const std::string queue =
        R"q({"RunName":"r0"}###{"RunName":"r1"}###{"RunName":"r2"}###{"RunName":"r3'$(touch x)"})q";
    const auto answer =
        Trigger({{"token", std::string(TriggerToken)}, {"ref", "main"}, {"variables[TestLevelsQueue]", queue}});
    ASSERT_EQ(answer.Status, 201) << answer.Body;
    // The first pipeline in an empty hosted folder gets the number 1.
    EXPECT_EQ(Json::Parse(answer.Body)["id"].AsInt(), 1);

    const Pipeline pipeline = Finished();
    const auto log = Files::Read(pipeline.Folder / "log").value_or("");
    EXPECT_EQ(pipeline.Status, "success") << log;
    EXPECT_EQ(pipeline.Branch, "main");
    EXPECT_EQ(pipeline.Folder, DataFolder::Hosted() / "ci" / "1");

    const std::string hosted = std::filesystem::absolute(DataFolder::Hosted()).string();
    const std::string jobs = pipeline.Folder.string() + "/jobs/";
    const auto notes = Notes();
    // One preload, four runs and one upload make six lines, and the upload adds the names of four
    // results: ten in all.
    ASSERT_EQ(notes.size(), 10u) << Strings::Join("\n", notes) << log;
    // The fields are the working folder, the hosted folder, the key, its value, the machine and
    // the display. The preload gets the whole queue, with its ### separators.
    EXPECT_EQ(notes[0], jobs + "preload-1|" + hosted + "|--MapBotPreloadData|" + queue + "|1|offscreen");
    // The job file's three machines run side by side, each with the preloaded data: machine 1 takes the runs 0 and 3,
    // machine 2 the run 1, machine 3 the run 2.
    const std::vector<std::string> runs(notes.begin() + 1, notes.begin() + 5);
    // Machines that run at once write their notes in no fixed order, so a line is counted wherever
    // it stands among the four. Exactly one also rules out a run done twice.
    const auto ran = [&](int machine, const std::string& config) {
        return std::ranges::count(runs,
                   Format("{0}run-{1}|{2}|--MapBotLevelRunConfig|{3}|{1}|offscreen", jobs, machine, hosted, config))
            == 1;
    };
    EXPECT_TRUE(ran(1, R"({"RunName":"r0"})")) << Strings::Join("\n", runs);
    EXPECT_TRUE(ran(2, R"({"RunName":"r1"})"));
    EXPECT_TRUE(ran(3, R"({"RunName":"r2"})"));
    EXPECT_TRUE(ran(1, R"q({"RunName":"r3'$(touch x)"})q"));
    // The upload key has no value, hence the empty field between two bars. Being the sixth line
    // shows that it came after every run.
    EXPECT_EQ(notes[5], jobs + "upload-1|" + hosted + "|--UploadLevelRunResults||1|offscreen");
    // The fake names a result by the small letters and digits of its text: {"RunName":"r0"} loses
    // R, N and the signs and becomes unamer0. The last run keeps the letters of "touch x" in the
    // same way.
    EXPECT_EQ(std::vector<std::string>(notes.begin() + 6, notes.end()),
        (std::vector<std::string>{"unamer0", "unamer1", "unamer2", "unamer3touchx"}))
        << "the upload has every machine's results";
    for (const std::string job : {"preload-1", "run-1", "run-2", "run-3", "upload-1"})
        EXPECT_TRUE(std::filesystem::exists(jobs + job + ".log")) << job;
    // Had the last run's text been executed, touch would have left a file x in the folder of the
    // shell that ran it.
    EXPECT_FALSE(std::filesystem::exists(jobs + "run-1/x"));
    EXPECT_FALSE(std::filesystem::exists(pipeline.Folder / "x"));
}

TEST_F(CiServerTest, AFailingMachineFailsThePipelineBeforeTheUpload)
{
    // Run 0, "ok", goes to machine 1 and run 1, "fail", to machine 2, where the fake program exits
    // with an error. The preload passes, since its value is the whole text "ok###fail".
    ASSERT_EQ(
        Trigger({{"token", std::string(TriggerToken)}, {"ref", "dev"}, {"variables[TestLevelsQueue]", "ok###fail"}})
            .Status,
        201);
    const Pipeline pipeline = Finished();
    EXPECT_EQ(pipeline.Status, "failed");
    EXPECT_FALSE(Strings::Contains(Strings::Join("\n", Notes()), "--UploadLevelRunResults"));
    EXPECT_TRUE(
        Strings::Contains(Files::Read(pipeline.Folder / "log").value_or(""), "Stage run failed in the job run-2"));

    ASSERT_EQ(Trigger({{"token", std::string(TriggerToken)}, {"ref", "dev"}}).Status, 201)
        << "an empty queue is a pipeline too";
    // The failed pipeline keeps folder 1, so the next number is 2.
    EXPECT_EQ(Finished().Id, 2) << "each pipeline has a folder of its own";
    EXPECT_EQ(Pipelines().size(), 2u);
}

} // namespace
} // namespace Testing
