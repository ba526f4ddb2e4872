#pragma once

#include "engine/core/Core.h"

/// The runner screen's two calls to the CI server: the repository's branches and the pipeline trigger.
namespace Features::LevelRunner {

/// Where the CI server is and the tokens it gave the designers; settings, never logged.
struct LevelRunnerCiSettings {
    /// The pipeline trigger: the server, "/api/v4/projects/", the project and "/trigger/pipeline".
    std::string ApiUrl;
    /// The trigger token.
    std::string Token;
    /// The same server and project, with the path ending "/repository/branches".
    std::string BranchesApiUrl;
    /// A designer's access token, for reading the branches.
    std::string BranchesRequestToken;

    /// `WAYFARER_CI_API_URL`, `WAYFARER_CI_TOKEN`, `WAYFARER_CI_BRANCHES_API_URL`, `WAYFARER_CI_BRANCHES_TOKEN`, else
    /// the stand-in's.
    static LevelRunnerCiSettings Read();
};

/// Posts a trigger of a pipeline on the branch with the variables, as a form. Logs "Pipeline triggered
/// successfully!", or an error with the request's error text; true on success. Never throws for the server.
Task<bool> TriggerPipeline(std::string branchName, std::vector<std::pair<std::string, std::string>> variables);

/// The names of the repository's branches, in the server's order. A refusal, a failed request and an answer that is
/// not a list of branches are logged, and give none.
Task<std::vector<std::string>> GetBranchesAsync();

} // namespace Features::LevelRunner
