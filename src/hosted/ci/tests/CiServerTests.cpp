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

/// A stand-in for `wayfarer-dev` that notes each start's arguments, folder and display, and plays the batch steps'
/// files: the preload writes a data file per run, a run turns its data file into a result, the upload takes them.
constexpr std::string_view FakeProgram = R"fake(#!/bin/sh
note="$(pwd)|$*|$QT_QPA_PLATFORM"
printf '%s\n' "$note" >> "$NOTES"
case "$5" in
--MapBotPreloadData) mkdir -p RunsPreloadedData && : > RunsPreloadedData/data ;;
--MapBotLevelRunConfig) mkdir -p Results && printf '%s' "$6" > "Results/$(printf '%s' "$6" | tr -cd 'a-z0-9')" ;;
--UploadLevelRunResults) ls Results >> "$NOTES"; rm -f Results/* ;;
esac
[ "$6" != "fail" ]
)fake";

class CiServerTest : public RuleTest {
protected:
    CiServerTest()
    {
        Start();
        Files::Write(m_Program, FakeProgram);
        std::filesystem::permissions(m_Program, std::filesystem::perms::owner_all);
        setenv("NOTES", m_Notes.c_str(), 1);
        HostedFiles::Write("ci.json", CiSettings{.Branches = {"dev", "main"}, .Machines = 2, .Program = m_Program});
    }

    ~CiServerTest() override
    {
        unsetenv("NOTES");
        Http::SetFault(std::string(Address), Http::Fault::None);
    }

    HttpResponse Send(HttpRequest request)
    {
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

    std::vector<std::string> Notes() const
    {
        return Strings::Split(Strings::Trim(Files::Read(m_Notes).value_or("")), "\n");
    }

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
    EXPECT_EQ(Branches(std::string(TriggerToken)).Status, 401);
    EXPECT_EQ(Send({.Url = std::string(Address) + "api/v4/projects/18/repository/branches"}).Status, 404);

    Http::SetFault(std::string(Address), Http::Fault::Refuse);
    EXPECT_EQ(Branches(std::string(AccessToken)).Result, HttpResult::ConnectionError);
}

TEST_F(CiServerTest, ATriggerWithAWrongTokenOrBranchStartsNothing)
{
    const std::string queue = R"({"RunName":"a"})";
    EXPECT_EQ(Trigger({{"token", "wftt-guessed"}, {"ref", "dev"}, {"variables[TestLevelsQueue]", queue}}).Status, 404);
    EXPECT_EQ(Trigger({{"ref", "dev"}, {"variables[TestLevelsQueue]", queue}}).Status, 404);
    EXPECT_EQ(Trigger({{"token", std::string(TriggerToken)}, {"ref", "nope"}}).Status, 400);
    EXPECT_EQ(Send({.Method = HttpMethod::Post,
                       .Url = std::string(Address) + std::string(ProjectPath) + "trigger/pipeline",
                       .Body = HttpForm::Encode({{"token", std::string(TriggerToken)}, {"ref", "dev"}})})
                  .Status,
        415)
        << "a form without its type";
    EXPECT_TRUE(Pipelines().empty());
    EXPECT_FALSE(std::filesystem::exists(m_Notes));
}

TEST_F(CiServerTest, APipelineRunsPreloadThenTheRunsSpreadOverTheMachinesThenUpload)
{
    const std::string queue = R"({"RunName":"r0"}###{"RunName":"r1"} ### {"RunName":"r2"})";
    const auto answer =
        Trigger({{"token", std::string(TriggerToken)}, {"ref", "main"}, {"variables[TestLevelsQueue]", queue}});
    ASSERT_EQ(answer.Status, 201) << answer.Body;
    EXPECT_EQ(Json::Parse(answer.Body)["id"].AsInt(), 1);

    const Pipeline pipeline = Finished();
    EXPECT_EQ(pipeline.Status, "success") << Files::Read(pipeline.Folder / "log").value_or("");
    EXPECT_EQ(pipeline.Branch, "main");
    EXPECT_EQ(pipeline.Folder, DataFolder::Hosted() / "ci" / "1");

    const std::string hosted = std::filesystem::absolute(DataFolder::Hosted()).string();
    const std::string folder = pipeline.Folder.string();
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 8u) << Strings::Join("\n", notes);
    EXPECT_EQ(notes[0],
        folder + "|--data-dir data/preload --hosted-dir " + hosted + " --MapBotPreloadData " + queue + "|offscreen");
    // The machines run side by side: machine 0 takes the runs 0 and 2, machine 1 the run 1, each with the data.
    const std::vector<std::string> runs(notes.begin() + 1, notes.begin() + 4);
    const auto ran = [&](int machine, int run, const std::string& config) {
        return std::ranges::count(runs,
                   Format("{0}/machines/{1}|--data-dir data/{2} --hosted-dir {3} --MapBotLevelRunConfig {4}|offscreen",
                       folder, machine, run, hosted, config))
            == 1;
    };
    EXPECT_TRUE(ran(0, 0, R"({"RunName":"r0"})")) << Strings::Join("\n", runs);
    EXPECT_TRUE(ran(1, 1, R"({"RunName":"r1"})"));
    EXPECT_TRUE(ran(0, 2, R"({"RunName":"r2"})"));
    EXPECT_EQ(
        notes[4], folder + "|--data-dir data/upload --hosted-dir " + hosted + " --UploadLevelRunResults|offscreen");
    EXPECT_EQ(std::vector<std::string>(notes.begin() + 5, notes.end()),
        (std::vector<std::string>{"unamer0", "unamer1", "unamer2"}))
        << "the upload has every machine's results";
    EXPECT_TRUE(std::filesystem::exists(pipeline.Folder / "log"));
}

TEST_F(CiServerTest, AFailingMachineFailsThePipelineBeforeTheUpload)
{
    ASSERT_EQ(
        Trigger({{"token", std::string(TriggerToken)}, {"ref", "dev"}, {"variables[TestLevelsQueue]", "ok###fail"}})
            .Status,
        201);
    const Pipeline pipeline = Finished();
    EXPECT_EQ(pipeline.Status, "failed");
    EXPECT_FALSE(Strings::Contains(Strings::Join("\n", Notes()), "--UploadLevelRunResults"));

    ASSERT_EQ(Trigger({{"token", std::string(TriggerToken)}, {"ref", "dev"}}).Status, 201)
        << "an empty queue is a pipeline too";
    EXPECT_EQ(Finished().Id, 2) << "each pipeline has a folder of its own";
    EXPECT_EQ(Pipelines().size(), 2u);
}

} // namespace
} // namespace Testing
