/*
 * Answers HTTP requests for a project's branch list and pipeline trigger, and turns an accepted
 * trigger into a folder of files and a detached shell that works through them. Answer picks the
 * handler by the path, and Trigger hands a checked form to CreatePipeline, which must have the
 * whole folder written before it starts the shell. The disk holds the state: a pipeline is a
 * numbered folder, and Pipelines rebuilds the list from the folders' names and their "branch" and
 * "status" files. The shell outlives the call that started it, so its progress is seen through
 * these files alone.
 */
#include "hosted/ci/CiServer.h"

#include "hosted/ci/CiJobFile.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/HostedFiles.h"
#include "engine/device/Http.h"
#include "engine/device/HttpForm.h"

#include <QProcess>

#include <fstream>
#include <unistd.h>

namespace Hosted::Ci {
namespace {

constexpr std::string_view Channel = "CiServer";
constexpr std::string_view SettingsFile = "ci.json";

/// The job file that the pipelines run, in the checkout.
constexpr std::string_view JobFile = "tools/levels/run-queue.ci.yml";

HttpResponse JsonAnswer(int status, const Engine::Json& body)
{
    return {.Status = status, .Headers = {{"Content-Type", "application/json"}}, .Body = body.Dump()};
}

HttpResponse Message(int status, std::string_view message)
{
    Engine::Json body = Engine::Json::Object();
    body["message"] = std::string(message);
    return JsonAnswer(status, body);
}

// The link /proc/self/exe leads to the running program itself, so the neighbour is found whatever
// the working folder is.
std::filesystem::path ProgramPath(const CiSettings& settings)
{
    if (!settings.Program.empty())
        return settings.Program;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "wayfarer-dev";
}

// One above the highest number in use, so gaps stay open: folders 1 and 3 give 4, and no folder
// gives 1.
int NextId()
{
    int last = 0;
    for (const Pipeline& pipeline : Pipelines())
        last = std::max(last, pipeline.Id);
    return last + 1;
}

// Without a setting it climbs three levels from the running program: /work/build/release/game
// gives /work/build/release, then /work/build, then /work. A program built at another depth needs
// Checkout set.
std::filesystem::path CheckoutPath(const CiSettings& settings)
{
    if (!settings.Checkout.empty())
        return std::filesystem::absolute(settings.Checkout);
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

/// The job file of the checkout; throws `FormatException` for one that is missing or that the stand-in can't run.
CiJobFile ReadJobFile(const std::filesystem::path& checkout)
{
    const auto text = Files::Read(checkout / JobFile);
    if (!text)
        throw FormatException(Format("There is no job file {0} in {1}", JobFile, checkout.string()));
    return ParseJobFile(*text);
}

int CreatePipeline(const std::string& branch, const std::string& queue, const CiSettings& settings)
{
    const auto checkout = CheckoutPath(settings);
    // The job file is parsed before a number or folder is taken, so one that is refused leaves no
    // trace among the pipelines.
    const CiJobFile jobs = ReadJobFile(checkout);
    const int id = NextId();
    const auto folder = PipelinesFolder() / std::to_string(id);
    // create_directories returns false for a folder that is there already, so a number taken since
    // NextId looked ends here and does not overwrite that pipeline's files.
    if (!std::filesystem::create_directories(folder))
        throw IOException(Format("The pipeline's folder {0} exists already", folder.string()));
    // The file is named as the variable in the list given to PipelineFiles below; the two must
    // agree for the jobs to find the value.
    Files::Write(folder / "variables" / std::string(QueueVariable), queue);
    // The paths are made absolute because the shell works in the pipeline's folder, where a
    // relative one would lead elsewhere. A setting of 0 or fewer machines counts as 1.
    const PipelineRun run{.Checkout = checkout,
        .Program = std::filesystem::absolute(ProgramPath(settings)),
        .Hosted = std::filesystem::absolute(DataFolder::Hosted()),
        .Machines = std::max(1, settings.Machines)};
    for (const auto& [place, content] : PipelineFiles(jobs, run, {std::string(QueueVariable)}))
        Files::Write(folder / place, content);
    Files::Write(folder / "branch", branch);
    // Written before the shell starts, since job.sh writes the same file: done afterwards, it
    // could replace "running" or even the final result.
    Files::Write(folder / "status", "created\n");

    QProcess job;
    job.setProgram("/bin/bash");
    job.setArguments({"job.sh"});
    job.setWorkingDirectory(QString::fromStdString(folder.string()));
    // A script that reads its input gets the end of the file at once and does not wait on the
    // game's terminal.
    job.setStandardInputFile(QProcess::nullDevice());
    // Both streams open the same log, so both append; otherwise each would write from its own
    // position over the other's text.
    job.setStandardOutputFile(QString::fromStdString((folder / "log").string()), QIODevice::Append);
    job.setStandardErrorFile(QString::fromStdString((folder / "log").string()), QIODevice::Append);
    // True means that bash was started, not that the pipeline succeeds. On a failure the status is
    // set here, because no job.sh will move it on from "created".
    if (!job.startDetached()) {
        Files::Write(folder / "status", "failed\n");
        throw IOException("The pipeline's job did not start");
    }
    return id;
}

HttpResponse Branches(const HttpRequest& request, const CiSettings& settings)
{
    if (request.Method != HttpMethod::Get)
        return Message(405, "405 Method Not Allowed");
    // A missing header counts as an empty token and gets the same 401 as a wrong one.
    if (request.Header("PRIVATE-TOKEN").value_or("") != AccessToken)
        return Message(401, "401 Unauthorized");
    Engine::Json list = Engine::Json::Array();
    for (const std::string& branch : settings.Branches) {
        Engine::Json entry = Engine::Json::Object();
        entry["name"] = branch;
        entry["merged"] = false;
        entry["protected"] = branch == "main";
        list.Add(std::move(entry));
    }
    return JsonAnswer(200, list);
}

HttpResponse Trigger(const HttpRequest& request, const CiSettings& settings)
{
    if (request.Method != HttpMethod::Post)
        return Message(405, "405 Method Not Allowed");
    // Compares the lowercased start, so a type followed by parameters such as "; charset=utf-8"
    // passes too.
    if (!Strings::ToLower(request.Header("Content-Type").value_or("")).starts_with(HttpForm::ContentType))
        return Message(415, "415 Unsupported Media Type");
    const auto fields = HttpForm::Decode(request.Body);
    // Finds the first field of that name, so a repeated field counts with its first value.
    const auto field = [&fields](std::string_view name) -> std::optional<std::string> {
        const auto found = std::ranges::find(fields, name, &std::pair<std::string, std::string>::first);
        return found == fields.end() ? std::nullopt : std::optional(found->second);
    };
    // Checked before the branch, so a caller without the token gets this 404 whether or not the
    // branch exists.
    if (field("token").value_or("") != TriggerToken)
        return Message(404, "404 Not Found");
    const std::string branch = field("ref").value_or("");
    if (std::ranges::count(settings.Branches, branch) == 0)
        return Message(400, "Reference not found");
    // A missing queue becomes an empty text and still starts a pipeline.
    const std::string queue = field(Format("variables[{0}]", QueueVariable)).value_or("");
    int id = 0;
    try {
        id = CreatePipeline(branch, queue, settings);
    } catch (const FormatException& error) {
        LoggerCreator::ForChannel(std::string(Channel)).Warning("No pipeline on {0}: {1}", branch, error.what());
        return Message(400, error.what());
    }
    LoggerCreator::ForChannel(std::string(Channel)).Information("Pipeline {0} started on {1}", id, branch);
    Engine::Json answer = Engine::Json::Object();
    answer["id"] = id;
    answer["ref"] = branch;
    answer["status"] = "created";
    return JsonAnswer(201, answer);
}

HttpResponse Answer(const HttpRequest& request)
{
    const std::string prefix = std::string(Address) + std::string(ProjectPath);
    if (!request.Url.starts_with(prefix))
        return Message(404, "404 Project Not Found");
    // Cuts out what lies between the prefix and the query. The prefix has 47 characters, so for
    // "repository/branches?page=2" the question mark is at 66 and 19 characters remain. Without a
    // query, find gives npos; the count is then huge and substr stops at the end of the text.
    const std::string path = request.Url.substr(prefix.size(), request.Url.find('?') - prefix.size());
    const CiSettings settings = ReadSettings();
    if (path == "repository/branches")
        return Branches(request, settings);
    if (path == "trigger/pipeline")
        return Trigger(request, settings);
    return Message(404, "404 Not Found");
}

} // namespace

CiSettings ReadSettings()
{
    return HostedFiles::Read<CiSettings>(SettingsFile, Channel);
}

void Start()
{
    Http::Serve(std::string(Address), [](const HttpRequest& request) { return Answer(request); });
}

std::filesystem::path PipelinesFolder()
{
    return DataFolder::Hosted() / "ci";
}

std::vector<Pipeline> Pipelines()
{
    std::vector<Pipeline> pipelines;
    std::error_code error;
    // With the error code, a folder that does not exist yet gives an empty list, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(PipelinesFolder(), error)) {
        // Entries that are not folders with a number for a name are passed over.
        const auto id = Strings::TryParseInt(entry.path().filename().string());
        if (!id || !entry.is_directory())
            continue;
        pipelines.push_back({.Id = *id,
            .Branch = Files::Read(entry.path() / "branch").value_or(""),
            .Status = Strings::Trim(Files::Read(entry.path() / "status").value_or("unknown")),
            .Folder = entry.path()});
    }
    // Directory order is unspecified, and callers take the last element as the latest. Sorting by
    // number also puts 10 after 9, which sorting by name would not.
    std::ranges::sort(pipelines, {}, &Pipeline::Id);
    return pipelines;
}

void CiServerDebugOptions::Describe(Engine::DebugOptions& options)
{
    options.Category("CI server");
    const auto faults = [] {
        std::vector<std::string> names;
        for (const EnumMember& member : EnumTableOf<Http::Fault>())
            names.push_back(member.Name);
        return names;
    };
    // The lambdas hold this object, so it must live as long as the options that call them. A value
    // that names no fault sets None.
    options.Choice(
        "CI server fault", faults, [this] { return m_Fault; },
        [this](const std::string& value) {
            m_Fault = value;
            Http::SetFault(std::string(Address), TryParseEnum<Http::Fault>(value, true).value_or(Http::Fault::None));
        });
    options.Value("Pipelines", [] { return static_cast<int>(Pipelines().size()); });
    options.Value("Latest pipeline", [] {
        const auto pipelines = Pipelines();
        if (pipelines.empty())
            return std::string("none");
        const Pipeline& latest = pipelines.back();
        return Format("{0} on {1}: {2}", latest.Id, latest.Branch, latest.Status);
    });
    options.Action("Log the pipelines", [] {
        const Logger logger = LoggerCreator::ForChannel(std::string(Channel));
        for (const Pipeline& pipeline : Pipelines())
            logger.Information("Pipeline {0} on {1}: {2}, in {3}", pipeline.Id, pipeline.Branch, pipeline.Status,
                pipeline.Folder.string());
    });
}

} // namespace Hosted::Ci
