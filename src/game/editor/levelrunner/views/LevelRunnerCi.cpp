/*
 * Makes two HTTP requests to the CI server, one that posts a pipeline trigger as a form and one
 * that gets the repository's branches as JSON. Both are coroutines that read their settings at the
 * start, await a single request with a time limit, and turn a failed request into a log line and a
 * plain result, `false` or an empty list, so that the caller has just a value to test. No state is
 * kept between calls, so they may run in either order.
 */
#include "game/editor/levelrunner/views/LevelRunnerCi.h"

#include "engine/device/Http.h"
#include "engine/device/HttpForm.h"
#include "engine/device/Settings.h"
#include "hosted/ci/CiServer.h"

namespace Features::LevelRunner {
namespace {

/// Seconds that the screen waits for the server before it goes on without it.
constexpr double BranchesTimeout = 10;
constexpr double TriggerTimeout = 30;

Logger CiLogger()
{
    return LoggerCreator::ForChannel("LevelRunner");
}

std::string Url(std::string_view path)
{
    // No separator is put between the parts, so the project path has to end with a slash: the
    // callers pass `trigger/pipeline` without a leading one.
    return std::string(Hosted::Ci::Address) + std::string(Hosted::Ci::ProjectPath) + std::string(path);
}

/// The names of a JSON array of objects with a name member, matched in any case; none for anything else.
std::optional<std::vector<std::string>> ReadBranches(std::string_view body)
{
    const auto json = Json::TryParse(body);
    if (!json || !json->IsArray())
        return std::nullopt;
    std::vector<std::string> names;
    for (const Json& element : json->Elements()) {
        // One bad element gives up the whole list, so a caller never gets part of the branches as
        // if they were complete.
        if (!element.IsObject())
            return std::nullopt;
        const Json* name = element.FindIgnoreCase("name");
        if (!name || !name->IsString())
            return std::nullopt;
        names.push_back(name->AsString());
    }
    return names;
}

} // namespace

LevelRunnerCiSettings LevelRunnerCiSettings::Read()
{
    return {.ApiUrl = Settings::Get("CI_API_URL", Url("trigger/pipeline")),
        .Token = Settings::Get("CI_TOKEN", Hosted::Ci::TriggerToken),
        .BranchesApiUrl = Settings::Get("CI_BRANCHES_API_URL", Url("repository/branches")),
        .BranchesRequestToken = Settings::Get("CI_BRANCHES_TOKEN", Hosted::Ci::AccessToken)};
}

Task<bool> TriggerPipeline(std::string branchName, std::vector<std::pair<std::string, std::string>> variables)
{
    const LevelRunnerCiSettings settings = LevelRunnerCiSettings::Read();
    HttpForm::Fields form{{"token", settings.Token}, {"ref", branchName}};
    // A pair ("A", "1") becomes the field `variables[A]` with the value "1". The values are moved
    // out, which is fine because the coroutine owns its own copy of the list.
    for (auto& [key, value] : variables)
        form.emplace_back("variables[" + key + "]", std::move(value));
    const HttpResponse response = co_await Http::Send({.Method = HttpMethod::Post,
        .Url = settings.ApiUrl,
        .Headers = {{"Content-Type", std::string(HttpForm::ContentType)}},
        .Body = HttpForm::Encode(form),
        .Timeout = TriggerTimeout});
    if (!response.Succeeded()) {
        CiLogger().Error("The pipeline was not triggered: {0}", response.Error);
        co_return false;
    }
    CiLogger().Information("Pipeline triggered successfully!");
    co_return true;
}

Task<std::vector<std::string>> GetBranchesAsync()
{
    const LevelRunnerCiSettings settings = LevelRunnerCiSettings::Read();
    const HttpResponse response = co_await Http::Send({.Method = HttpMethod::Get,
        .Url = settings.BranchesApiUrl,
        .Headers = {{"PRIVATE-TOKEN", settings.BranchesRequestToken}},
        .Timeout = BranchesTimeout});
    // A status such as 404 is logged by its name. A response whose status is 0 or less has no name
    // to show, so it falls through to the next check, which logs the error text.
    if (response.Status > 0 && (response.Status < 200 || response.Status >= 300)) {
        CiLogger().Error("Error fetching branches: {0}", HttpForm::StatusName(response.Status));
        co_return {};
    }
    if (!response.Succeeded()) {
        CiLogger().Error("Error fetching branches: {0}", response.Error);
        co_return {};
    }
    auto branches = ReadBranches(response.Body);
    if (!branches) {
        CiLogger().Error("Error fetching branches: the answer is not a list of branches");
        co_return {};
    }
    co_return std::move(*branches);
}

} // namespace Features::LevelRunner
