#pragma once

#include "engine/console/IDebugService.h"
#include "engine/core/Core.h"

#include <filesystem>

/// The stand-in for the CI server that runs the level runner's pipelines. It answers, under `Address`, a project's
/// branch list and its pipeline trigger; a triggered pipeline runs the checkout's job file (tools/levels/
/// run-queue.ci.yml) in a folder of its own under "ci/" in the hosted folder, its jobs on machines that are detached
/// processes, so it goes on after the designer's game has closed. What it knows is in "ci.json" of the hosted folder:
/// the branches, the number of machines, the program they run and the checkout.
namespace Hosted::Ci {

inline constexpr std::string_view Address = "https://ci.wayfarer.invalid/";
inline constexpr std::string_view ProjectPath = "api/v4/projects/17/";
/// The tokens that the stand-in issued: one that starts pipelines, and a designer's own for reading the project.
inline constexpr std::string_view TriggerToken = "wftt-5c1e8f0a92d34b67c8e1f0a2b3d4c5e6f7a8b9c0";
inline constexpr std::string_view AccessToken = "wfpat-Vq7Lm2Xc9Rt4Kp8Zs3Nb";

/// The variable that carries the queue of runs to the pipeline.
inline constexpr std::string_view QueueVariable = "TestLevelsQueue";

struct CiSettings {
    std::vector<std::string> Branches{"dev", "main"};
    /// How many jobs run at once; a job that asks for more machines than that waits for free ones.
    int Machines = 3;
    /// The program that the machines run, as WAYFARER_DEV, whatever the job file names; `wayfarer-dev` beside the
    /// running one when empty.
    std::string Program;
    /// The checkout whose job file and tools the pipelines run; the one that the running program was built in when
    /// empty.
    std::string Checkout;
    RECORD(Branches, Machines, Program, Checkout)
};

CiSettings ReadSettings();

/// Answers at `Address` until the run ends.
void Start();

struct Pipeline {
    int Id = 0;
    std::string Branch;
    /// "created", "running", "success" or "failed".
    std::string Status;
    std::filesystem::path Folder;
};

/// The folder of every pipeline: "ci/" in the hosted folder.
std::filesystem::path PipelinesFolder();
/// Every pipeline that was triggered, the oldest first.
std::vector<Pipeline> Pipelines();

/// The page "CI server" of the console: its fault, its pipelines and their folder.
class CiServerDebugOptions final : public Engine::IOptionContainer {
public:
    void Describe(Engine::DebugOptions& options) override;

private:
    std::string m_Fault = "None";
};

} // namespace Hosted::Ci
