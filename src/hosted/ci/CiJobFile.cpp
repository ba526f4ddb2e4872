/*
 * Reads a CI job file, written in a small part of YAML, and turns it into bash scripts that run
 * its jobs. The text becomes numbered lines, the parser nests these by indentation into a tree of
 * nodes, and ParseJobFile checks the tree and fills a CiJobFile. PipelineFiles then writes one
 * script for each job and a job.sh that starts them stage by stage. What the reader does not
 * support is refused with a FormatException rather than skipped, apart from top-level names that
 * start with a dot.
 */
#include "hosted/ci/CiJobFile.h"

#include <regex>

namespace Hosted::Ci {
namespace {

/// A node of the file: a text, a list or a mapping, with the line it starts on.
struct Node {
    enum class Shape { Text, List, Mapping };
    // The default, an empty text, is also what a name or a list item without a value gets.
    Shape Is = Shape::Text;
    int Line = 0;
    std::string Text;
    /// A list's items, or a mapping's values by the place of their name in `Keys`.
    std::vector<Node> Items;
    std::vector<std::string> Keys;
};

// A line that holds something, without its indentation, comment and trailing blanks. The third
// line "  script: make  # all" becomes Number 3, Indent 2 and Text "script: make".
struct Line {
    int Number = 0;
    int Indent = 0;
    std::string Text;
};

// Ends the reading at the first problem. As it never returns, callers can go on as if their check
// had passed.
[[noreturn]] void Refuse(int line, std::string_view message)
{
    throw FormatException(Format("Line {0} of the job file: {1}", line, message));
}

/// The line without its comment: a "#" at its start or after a space, outside quotes.
std::string WithoutComment(std::string_view text)
{
    // Zero outside quotes, otherwise the quote character that has to close the text.
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            // A backslash escapes only in double quotes. The doubled quote of a single-quoted text
            // needs no case here: it closes the text and opens it again at once.
            if (c == '\\' && quote == '"')
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '#' && (i == 0 || text[i - 1] == ' ')) {
            // For echo "a # b" # c the first "#" is inside quotes and stays, and the cut comes at
            // the second.
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}

// Drops blank lines and those with only a comment, so that the parser sees nothing but content.
std::vector<Line> LinesOf(std::string_view text)
{
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& raw : Strings::Split(text, "\n")) {
        // Counted before any line is dropped, so that messages give the line's place in the real
        // file.
        ++number;
        std::string content = WithoutComment(raw);
        // Also removes the carriage return of files with Windows line ends.
        while (!content.empty() && (content.back() == ' ' || content.back() == '\r' || content.back() == '\t'))
            content.pop_back();
        const auto indent = content.find_first_not_of(' ');
        if (indent == std::string::npos)
            continue;
        if (content[indent] == '\t')
            Refuse(number, "a tab indents the line");
        // The document marker is accepted only before the first line of content.
        if (lines.empty() && content == "---")
            continue;
        lines.push_back({number, static_cast<int>(indent), content.substr(indent)});
    }
    return lines;
}

// The space is part of the mark, so "-x" and "---" are no list items.
bool IsListItem(std::string_view text)
{
    return text == "-" || text.starts_with("- ");
}

// Makes a node of a value that fits on its line: quotes are removed and their escapes resolved,
// and any other text is taken as it stands.
Node TextNode(int line, std::string_view text)
{
    Node node{.Is = Node::Shape::Text, .Line = line};
    if (text.empty())
        return node;
    if (text.front() == '\'' || text.front() == '"') {
        const char quote = text.front();
        // The size check catches a lone quote, which would otherwise count as both the opening and
        // the closing one.
        if (text.size() < 2 || text.back() != quote)
            Refuse(line, "a quoted text does not end where its line does");
        const std::string_view inner = text.substr(1, text.size() - 2);
        for (std::size_t i = 0; i < inner.size(); ++i) {
            // In single quotes only the doubled quote is special: 'it''s' gives it's.
            if (quote == '\'' && inner[i] == '\'' && i + 1 < inner.size() && inner[i + 1] == '\'') {
                node.Text += '\'';
                ++i;
            } else if (quote == '"' && inner[i] == '\\' && i + 1 < inner.size()) {
                const char escaped = inner[++i];
                node.Text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
            } else {
                node.Text += inner[i];
            }
        }
        return node;
    }
    // These characters start a special form in YAML. Quoted texts have returned above, so "*x" in
    // quotes is still a plain value.
    if (std::string_view("&*!|>%@`{").find(text.front()) != std::string_view::npos)
        Refuse(line, Format("the stand-in does not read values that start with \"{0}\"", text.front()));
    node.Text = std::string(text);
    return node;
}

// Descends through the lines by indentation. Each block method starts with the current line being
// the block's first and ends with m_Next at the first line that is not part of it.
class Parser {
public:
    explicit Parser(std::vector<Line> lines) : m_Lines(std::move(lines)) {}

    Node Document()
    {
        if (m_Lines.empty())
            Refuse(1, "the file holds no jobs");
        if (m_Lines[0].Indent != 0)
            Refuse(m_Lines[0].Number, "the file's first line is indented");
        Node root = Block();
        if (m_Next < m_Lines.size())
            Refuse(m_Lines[m_Next].Number, "the line is indented less than the one before and more than its parent");
        if (root.Is != Node::Shape::Mapping)
            Refuse(root.Line, "the file is no mapping of names");
        return root;
    }

private:
    // Valid only while m_Next is inside m_Lines; callers check this first.
    const Line& Current() const { return m_Lines[m_Next]; }
    bool HasLineAt(int indent) const { return m_Next < m_Lines.size() && Current().Indent == indent; }

    // The first line alone decides the kind of block, and its indentation is the one the whole
    // block must keep.
    Node Block() { return IsListItem(Current().Text) ? List(Current().Indent) : Mapping(Current().Indent); }

    // An item is either the text after its dash or, after a bare dash, the deeper block below. "-
    // echo a: b" stays one text and is not split into a name and a value, which script lines rely
    // on.
    Node List(int indent)
    {
        Node list{.Is = Node::Shape::List, .Line = Current().Number};
        while (HasLineAt(indent) && IsListItem(Current().Text)) {
            const Line& item = Current();
            const std::string text = Strings::Trim(std::string_view(item.Text).substr(1));
            // Moves on before a nested block is read, since Block starts at the current line. The
            // item reference stays valid because m_Lines doesn't change.
            ++m_Next;
            if (!text.empty())
                list.Items.push_back(TextNode(item.Number, text));
            else if (m_Next < m_Lines.size() && Current().Indent > indent)
                list.Items.push_back(Block());
            else
                list.Items.push_back(TextNode(item.Number, ""));
        }
        EndOfBlock(indent);
        return list;
    }

    // Reads the names at one indentation, each with a value on its line, a block below it or
    // nothing.
    Node Mapping(int indent)
    {
        Node mapping{.Is = Node::Shape::Mapping, .Line = Current().Number};
        while (HasLineAt(indent)) {
            const Line& line = Current();
            if (IsListItem(line.Text))
                Refuse(line.Number, "a list item stands among names");
            // The first colon followed by a space splits the line, so "run: echo a: b" has the
            // name "run" and the value "echo a: b". Without one, only a colon at the very end
            // counts; "a:b" is refused.
            std::size_t colon = line.Text.find(": ");
            if (colon == std::string::npos && line.Text.ends_with(':'))
                colon = line.Text.size() - 1;
            if (colon == std::string::npos || colon == 0)
                Refuse(line.Number, "the line is no \"name: value\"");
            const std::string key = line.Text.substr(0, colon);
            if (key.find_first_of("'\"{}[],") != std::string::npos)
                Refuse(line.Number, Format("the stand-in does not read the name \"{0}\"", key));
            // Refused here, so the code that reads the tree can take the names as unique.
            if (std::ranges::find(mapping.Keys, key) != mapping.Keys.end())
                Refuse(line.Number, Format("\"{0}\" is given twice", key));
            const std::string rest = Strings::Trim(std::string_view(line.Text).substr(colon + 1));
            ++m_Next;
            Node value;
            // A list may stand at the same indentation as its name, as "- make" directly under
            // "script:" often does. A mapping has to be deeper, because a name at the same
            // indentation is the next entry and leaves this value empty.
            if (!rest.empty())
                value = Inline(line.Number, rest);
            else if (m_Next < m_Lines.size()
                && (Current().Indent > indent || (Current().Indent == indent && IsListItem(Current().Text))))
                value = IsListItem(Current().Text) ? List(Current().Indent) : Mapping(Current().Indent);
            else
                value = TextNode(line.Number, "");
            // Key and value are added together, which keeps both vectors the same length; readers
            // use one index for both.
            mapping.Keys.push_back(key);
            mapping.Items.push_back(std::move(value));
        }
        EndOfBlock(indent);
        return mapping;
    }

    // A block may end at the end of the file, at a shallower line or, for a list under a name, at
    // the next name of equal indentation. A deeper line belongs to nothing and is refused.
    void EndOfBlock(int indent) const
    {
        if (m_Next < m_Lines.size() && Current().Indent > indent)
            Refuse(Current().Number, "the line is indented more than the one before");
    }

    // Reads a value on the name's own line: a text, or a list in brackets. The commas split before
    // quotes are looked at, so an item can't contain one: ["a,b"] is refused at its first piece,
    // "a, for lacking its closing quote.
    static Node Inline(int line, std::string_view text)
    {
        if (!text.starts_with('['))
            return TextNode(line, text);
        if (!text.ends_with(']'))
            Refuse(line, "a list in brackets does not end where its line does");
        Node list{.Is = Node::Shape::List, .Line = line};
        const std::string inner = Strings::Trim(text.substr(1, text.size() - 2));
        // Without this, "[]" would go on to the split and could come out as a list with one empty
        // text.
        if (inner.empty())
            return list;
        for (const std::string& item : Strings::Split(inner, ","))
            list.Items.push_back(TextNode(line, Strings::Trim(item)));
        return list;
    }

    std::vector<Line> m_Lines;
    // The first line not read yet; it only moves forward.
    std::size_t m_Next = 0;
};

// Hands the node back, so that a check and the use of its contents fit in one expression.
const Node& Expect(const Node& node, Node::Shape kind, std::string_view what)
{
    if (node.Is != kind)
        Refuse(node.Line,
            Format("{0} should be {1}", what,
                kind == Node::Shape::Text       ? "a value"
                    : kind == Node::Shape::List ? "a list"
                                                : "a mapping of names"));
    return node;
}

// Each item must itself be a text, so a nested list or mapping is refused with the item's own
// line.
std::vector<std::string> Texts(const Node& node, std::string_view what)
{
    std::vector<std::string> texts;
    for (const Node& item : Expect(node, Node::Shape::List, what).Items)
        texts.push_back(Expect(item, Node::Shape::Text, Format("An item of {0}", what)).Text);
    return texts;
}

// Names are checked strictly because PipelineFiles writes them unquoted into "export NAME=...";
// the values are quoted there and may hold anything.
OrderedMap<std::string, std::string> Variables(const Node& node)
{
    static const std::regex name("[A-Za-z_][A-Za-z0-9_]*");
    OrderedMap<std::string, std::string> variables;
    const Node& mapping = Expect(node, Node::Shape::Mapping, "\"variables\"");
    for (std::size_t i = 0; i < mapping.Keys.size(); ++i) {
        const std::string& key = mapping.Keys[i];
        const Node& value = mapping.Items[i];
        if (!std::regex_match(key, name))
            Refuse(value.Line, Format("\"{0}\" can't name a variable", key));
        variables.insert_or_assign(key, Expect(value, Node::Shape::Text, Format("The variable {0}", key)).Text);
    }
    return variables;
}

/// A name that the stand-in can give a folder.
bool IsPlainName(std::string_view name)
{
    static const std::regex plain("[A-Za-z0-9_][A-Za-z0-9_.-]*");
    return std::regex_match(name.begin(), name.end(), plain);
}

// Turns one top-level entry into a job, in the stage "test" unless it names another. A key that
// isn't handled here is refused, so a job never runs with part of its description left out.
CiJob Job(const std::string& name, const Node& node)
{
    // The name becomes part of paths such as scripts/NAME and jobs/NAME-INDEX, so a slash or a
    // leading dot can't be let in.
    if (!IsPlainName(name))
        Refuse(node.Line, Format("the stand-in can't run a job named \"{0}\"", name));
    CiJob job{.Name = name, .Stage = "test"};
    const Node& mapping = Expect(node, Node::Shape::Mapping, Format("The job {0}", name));
    for (std::size_t i = 0; i < mapping.Keys.size(); ++i) {
        const std::string& key = mapping.Keys[i];
        const Node& value = mapping.Items[i];
        if (key == "stage") {
            job.Stage = Expect(value, Node::Shape::Text, "\"stage\"").Text;
        } else if (key == "script") {
            // A script may be a single text instead of a list; it becomes a list of one command.
            job.Script = value.Is == Node::Shape::Text ? std::vector{value.Text} : Texts(value, "\"script\"");
        } else if (key == "parallel") {
            const auto count = Strings::TryParseInt(Expect(value, Node::Shape::Text, "\"parallel\"").Text);
            if (!count || *count < 1 || *count > 200)
                Refuse(value.Line, "\"parallel\" should be a number of machines from 1 to 200");
            job.Parallel = *count;
        } else if (key == "needs") {
            // An empty list is not the same as no "needs" at all: with "needs: []" the job gets no
            // artifacts, without the key it gets those of all earlier stages.
            job.Needs = Texts(value, "\"needs\"");
        } else if (key == "variables") {
            job.Variables = Variables(value);
        } else if (key == "artifacts") {
            const Node& artifacts = Expect(value, Node::Shape::Mapping, "\"artifacts\"");
            for (std::size_t a = 0; a < artifacts.Keys.size(); ++a) {
                const std::string& artifactKey = artifacts.Keys[a];
                const Node& paths = artifacts.Items[a];
                if (artifactKey != "paths")
                    Refuse(paths.Line, Format("the stand-in does not keep artifacts by \"{0}\"", artifactKey));
                for (std::string path : Texts(paths, "\"paths\"")) {
                    // "out/" and "out" name the same place. The size check leaves a lone "/" as it
                    // is, to be refused below as an absolute path.
                    while (path.size() > 1 && path.ends_with('/'))
                        path.pop_back();
                    // The path must stay inside the job's folder: "/x", "a//b" and "../x" are
                    // refused, and so are wildcards, since the script copies the path literally.
                    const auto segments = Strings::Split(path, "/");
                    if (path.empty() || path.starts_with('/')
                        || std::ranges::any_of(segments, [](const std::string& s) { return s.empty() || s == ".."; })
                        || path.find_first_of("*?[") != std::string::npos)
                        Refuse(
                            paths.Line, Format("the artifact \"{0}\" does not name a place in the job's folder", path));
                    job.Artifacts.push_back(path);
                }
            }
        } else {
            Refuse(value.Line, Format("the job {0} has the key \"{1}\", which the stand-in does not run", name, key));
        }
    }
    if (job.Script.empty())
        Refuse(node.Line, Format("the job {0} has no script", name));
    return job;
}

// Makes one literal word for bash. A quote inside closes the text, adds an escaped quote and opens
// it again: it's becomes 'it'\''s'.
std::string Quoted(std::string_view text)
{
    return "'" + Strings::Replace(text, "'", "'\\''") + "'";
}

// Must match the folder name that job() in the script builds as $name-$index, because end_stage
// looks for jobs/INSTANCE.status under it.
std::string InstanceName(const CiJob& job, int index)
{
    return Format("{0}-{1}", job.Name, index);
}

} // namespace

// The pointers lead into Jobs and hold only while that vector is alive and unchanged. The order is
// that of the file.
std::vector<const CiJob*> CiJobFile::JobsOf(std::string_view stage) const
{
    std::vector<const CiJob*> jobs;
    for (const CiJob& job : Jobs) {
        if (job.Stage == stage)
            jobs.push_back(&job);
    }
    return jobs;
}

// Fills the job file from the tree, then checks how stages and needs fit together. Top-level names
// starting with a dot are passed over, though their lines still had to parse.
CiJobFile ParseJobFile(std::string_view text)
{
    const Node root = Parser(LinesOf(text)).Document();
    CiJobFile file;
    // Stays empty when the file has no "stages", which is when the default three apply; an empty
    // list that is given counts as given.
    std::optional<std::vector<std::string>> stages;
    for (std::size_t i = 0; i < root.Keys.size(); ++i) {
        const std::string& key = root.Keys[i];
        const Node& value = root.Items[i];
        if (key == "variables")
            file.Variables = Variables(value);
        else if (key == "stages")
            stages = Texts(value, "\"stages\"");
        else if (key == "default" || key == "include" || key == "workflow" || key == "image" || key == "services"
            || key == "before_script" || key == "after_script" || key == "cache")
            Refuse(value.Line, Format("the stand-in does not run \"{0}\"", key));
        else if (!key.starts_with('.'))
            file.Jobs.push_back(Job(key, value));
    }
    file.Stages = stages.value_or(std::vector<std::string>{"build", "test", "deploy"});
    if (file.Jobs.empty())
        Refuse(root.Line, "the file holds no jobs");

    // Done after all jobs are read, since a job may need one that stands further down in the file.
    for (const CiJob& job : file.Jobs) {
        const auto stage = std::ranges::find(file.Stages, job.Stage);
        if (stage == file.Stages.end())
            throw FormatException(
                Format("The job {0} is in the stage \"{1}\", which \"stages\" does not list", job.Name, job.Stage));
        for (const std::string& need : job.Needs.value_or(std::vector<std::string>{})) {
            // Stages compare by their place in the list. With build at 0 and test at 1, a test job
            // may need a build job, but not another test job, as 1 >= 1. A needed job's unlisted
            // stage is found at the end and refused too. Needs thus point backwards only and can't
            // form a circle.
            const auto needed = std::ranges::find(file.Jobs, need, &CiJob::Name);
            if (needed == file.Jobs.end() || std::ranges::find(file.Stages, needed->Stage) >= stage)
                throw FormatException(
                    Format("The job {0} needs \"{1}\", which is no job of an earlier stage", job.Name, need));
        }
    }
    return file;
}

// Gives the content of each file by its path within the pipeline's folder. The given variables are
// names only: the scripts read the values from files at run time, so the values never appear in
// the scripts.
OrderedMap<std::string, std::string> PipelineFiles(
    const CiJobFile& file, const PipelineRun& run, const std::vector<std::string>& variables)
{
    OrderedMap<std::string, std::string> files;
    for (const CiJob& job : file.Jobs) {
        std::string script = "# The job " + job.Name + " of the job file, run by bash in its working folder.\n";
        // The job's own variables come second, so that they win over the file's of the same name.
        // The exports that follow win over both.
        for (const auto* set : {&file.Variables, &job.Variables}) {
            for (const auto& [name, value] : *set)
                script += "export " + name + "=" + Quoted(value) + "\n";
        }
        script += "export CI=true CI_JOB_NAME=" + Quoted(job.Name) + " QT_QPA_PLATFORM=offscreen WAYFARER_DEV="
            + Quoted(run.Program.string()) + " WAYFARER_HOSTED_DIR=" + Quoted(run.Hosted.string()) + "\n";
        for (const std::string& name : variables)
            script += "export " + name + "=\"$(cat \"$CI_PIPELINE_DIR/variables/" + name + "\")\"\n";
        // Set after the exports, so that the job ends at its first failing command, with that
        // command's exit code.
        script += "set -e\n" + Strings::Join("\n", job.Script) + "\n";
        files.insert_or_assign("scripts/" + job.Name, std::move(script));
        // Written even without artifacts, because job() reads from it after each success. The last
        // line needs its line break: the shell's read loop would skip a final line without one.
        files.insert_or_assign("scripts/" + job.Name + ".artifacts",
            job.Artifacts.empty() ? "" : Strings::Join("\n", job.Artifacts) + "\n");
    }

    // The fixed part of the driver. Each machine's run leaves its exit code in a status file, and
    // end_stage takes a missing file for a failure. The pipeline's state is written to a second
    // file and renamed, so a reader never sees half of it. A failed pipeline still exits with 0;
    // the result is in the status file. At least one machine is kept, because start() would
    // otherwise wait forever for a free one.
    std::string script = R"sh(#!/usr/bin/env bash
# A pipeline of the CI server's stand-in, made from the job file. Each job runs on its machines in a folder of its
# own under jobs/, which sees the checkout's tools/, starts with the artifacts of the jobs it needs and logs into
# jobs/JOB-INDEX.log; at most )sh"
        + std::to_string(run.Machines) + R"sh( jobs run at once.
set -u
pipeline=$(pwd)
machines=)sh"
        + std::to_string(std::max(1, run.Machines)) + R"sh(
checkout=)sh"
        + Quoted(run.Checkout.string()) + R"sh(
say() { printf '%s %s\n' "$(date -u +%H:%M:%S)" "$*"; }
mark() { printf '%s\n' "$1" >status.new && mv status.new status; }
finish() {
    mark "$1"
    say "Pipeline $1"
    exit 0
}

# job NAME INDEX TOTAL NEEDED...: one machine's run of a job; its exit code goes into jobs/NAME-INDEX.status
job() {
    local name=$1 index=$2 total=$3 folder need artifact path code
    shift 3
    folder=$pipeline/jobs/$name-$index
    mkdir -p "$folder" && ln -s "$checkout/tools" "$folder/tools" || { echo 1 >"$folder.status"; return; }
    for need in "$@"; do
        for artifact in "$pipeline/artifacts/$need"/*/; do
            if [ -d "$artifact" ]; then cp -R "$artifact." "$folder/"; fi
        done
    done
    say "Job $name $index/$total started"
    (cd "$folder" && CI_PIPELINE_DIR=$pipeline CI_NODE_INDEX=$index CI_NODE_TOTAL=$total exec bash "$pipeline/scripts/$name") \
        >"$folder.log" 2>&1
    code=$?
    if ((code == 0)); then
        while IFS= read -r path; do
            if [ -n "$path" ] && [ -e "$folder/$path" ]; then
                mkdir -p "$pipeline/artifacts/$name/$index/$(dirname "$path")"
                cp -R "$folder/$path" "$pipeline/artifacts/$name/$index/$(dirname "$path")/"
            fi
        done <"$pipeline/scripts/$name.artifacts"
    fi
    say "Job $name $index/$total ended with exit code $code"
    echo "$code" >"$folder.status"
}

# start JOB...: the job on the next free machine
start() {
    while (($(jobs -rp | wc -l) >= machines)); do wait -n; done
    job "$@" &
}

# end_stage STAGE INSTANCE...: waits for the stage; a job that failed fails the pipeline
end_stage() {
    local stage=$1 instance
    shift
    wait
    for instance in "$@"; do
        if [ "$(cat "$pipeline/jobs/$instance.status" 2>/dev/null)" != 0 ]; then
            say "Stage $stage failed in the job $instance; its log is jobs/$instance.log"
            finish failed
        fi
    done
}

mark running
)sh";
    // The jobs of the stages already written, which a job without "needs" takes its artifacts
    // from.
    std::vector<std::string> earlier;
    for (const std::string& stage : file.Stages) {
        const auto jobs = file.JobsOf(stage);
        if (jobs.empty())
            continue;
        script += "say " + Quoted("Stage " + stage) + "\n";
        std::vector<std::string> instances;
        for (const CiJob* job : jobs) {
            std::string needed;
            for (const std::string& need : job->Needs.value_or(earlier))
                needed += " " + Quoted(need);
            // Indexes start at 1. A job unit with parallel 2 that needs build gives start 'unit' 1
            // 2 'build' and start 'unit' 2 2 'build', and the instances 'unit-1' and 'unit-2' for
            // end_stage.
            for (int index = 1; index <= job->Parallel; ++index) {
                script += Format("start {0} {1} {2}{3}\n", Quoted(job->Name), index, job->Parallel, needed);
                instances.push_back(Quoted(InstanceName(*job, index)));
            }
        }
        // Holds the next stage back until this one is done, so the artifacts it copies are
        // complete. The stage's jobs join the earlier ones only after this.
        script += "end_stage " + Quoted(stage) + " " + Strings::Join(" ", instances) + "\n";
        for (const CiJob* job : jobs)
            earlier.push_back(job->Name);
    }
    // Reached only when no stage failed, since end_stage exits the script through finish.
    script += "finish success\n";
    files.insert_or_assign("job.sh", std::move(script));
    return files;
}

} // namespace Hosted::Ci
