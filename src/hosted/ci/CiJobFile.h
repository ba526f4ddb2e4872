#pragma once

#include "engine/core/Core.h"

#include <filesystem>

/// A CI job file as the stand-in runs it: the stages in order, and jobs that run a script in a stage, on one machine
/// or, with `parallel`, on several, handing files to later jobs as artifacts. It reads the part of the file format
/// that the project's job files use (mappings, lists, flow lists, plain and quoted texts, comments) and refuses any
/// other key, so that nothing in a job file is silently left out.
namespace Hosted::Ci {

struct CiJob {
    std::string Name;
    std::string Stage;
    /// How many machines run the job, each with its own `CI_NODE_INDEX` from 1 and `CI_NODE_TOTAL`.
    int Parallel = 1;
    /// The jobs whose artifacts it starts with; none given means every job of the earlier stages.
    std::optional<std::vector<std::string>> Needs;
    OrderedMap<std::string, std::string> Variables;
    /// Shell commands run one after another in the job's working folder; the first that fails fails the job.
    std::vector<std::string> Script;
    /// Files and folders of the working folder that later jobs receive.
    std::vector<std::string> Artifacts;
};

struct CiJobFile {
    OrderedMap<std::string, std::string> Variables;
    std::vector<std::string> Stages;
    std::vector<CiJob> Jobs;

    /// The jobs of a stage, in the file's order.
    std::vector<const CiJob*> JobsOf(std::string_view stage) const;
};

/// Throws `FormatException` naming the line for what it can't read or does not know.
CiJobFile ParseJobFile(std::string_view text);

/// What a pipeline's machines get from the stand-in.
struct PipelineRun {
    /// The checkout that the jobs work in: each working folder sees its `tools/`.
    std::filesystem::path Checkout;
    std::filesystem::path Program;
    std::filesystem::path Hosted;
    /// How many jobs run at once.
    int Machines = 1;
};

/// The files that run a pipeline of the job file in its folder, by their place there. "job.sh" runs every stage in
/// turn, each job on its machines, at most `Machines` at a time, each in a fresh folder under jobs/ with the
/// artifacts of the jobs it needs and a log of its own, and writes "status": "running", then "success" or "failed".
/// scripts/JOB is a job's script and scripts/JOB.artifacts the list of what it hands on. The jobs read the values of
/// the named pipeline variables from the files of variables/, so that no text of a trigger becomes part of a command.
OrderedMap<std::string, std::string> PipelineFiles(
    const CiJobFile& file, const PipelineRun& run, const std::vector<std::string>& variables);

} // namespace Hosted::Ci
