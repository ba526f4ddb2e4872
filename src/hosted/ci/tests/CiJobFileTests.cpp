/*
 * Checks what the job file parser makes of the project's own job file, of a small text full of
 * special notations, and of texts that it must refuse with an exact reason. The parser takes text
 * and returns plain data, so no pipeline runs here.
 */
#include "engine/device/Files.h"
#include "hosted/ci/CiJobFile.h"
#include "support/SourceFolder.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Hosted::Ci;

TEST(CiJobFileTest, TheShippedJobFileHasThreeStagesTheRunsOnThreeMachines)
{
    const auto text = Files::Read(SourceFolder().parent_path() / "tools/levels/run-queue.ci.yml");
    ASSERT_TRUE(text);
    const CiJobFile file = ParseJobFile(*text);
    EXPECT_EQ(file.Stages, (std::vector<std::string>{"preload", "run", "upload"}));
    EXPECT_EQ(file.Variables.GetOr("WAYFARER_DEV", ""), "build/release/wayfarer-dev");
    ASSERT_EQ(file.Jobs.size(), 3u);

    const CiJob& preload = *file.JobsOf("preload").at(0);
    EXPECT_EQ(preload.Parallel, 1);
    // No "needs" key leaves the optional empty, which differs from the empty list that "needs: []"
    // gives in the next test.
    EXPECT_FALSE(preload.Needs);
    EXPECT_EQ(preload.Script.at(0), R"(printf '%s' "$TestLevelsQueue" > queue.txt)");
    EXPECT_EQ(preload.Artifacts, (std::vector<std::string>{"queue.txt", "RunsPreloadedData", "logs"}));

    const CiJob& run = *file.JobsOf("run").at(0);
    EXPECT_EQ(run.Parallel, 3);
    EXPECT_EQ(run.Needs, std::vector<std::string>{"preload"});
    // CI_NODE_INDEX counts from 1 and the machine number from 0, so the three machines pass 0, 1
    // and 2.
    EXPECT_TRUE(Strings::Contains(run.Script.at(0), "--machine $((CI_NODE_INDEX - 1))"));
    EXPECT_EQ(file.JobsOf("upload").at(0)->Needs, std::vector<std::string>{"run"});
}

TEST(CiJobFileTest, ReadsCommentsQuotesFlowListsAndListsUnderTheirName)
{
    const CiJobFile file = ParseJobFile(R"(# a comment
---
variables:
  QUOTED: 'it''s # no comment'
  DOUBLE: "a\"b"   # a comment
stages:
- build
.template:
  anything: at all
build:
  stage: build
  script:
  - echo "a: b" # the script's
  - 'true'
  needs: []
  parallel: 2
)");
    // Two single quotes inside a single-quoted text stand for one, and a # inside quotes starts no
    // comment.
    EXPECT_EQ(file.Variables.GetOr("QUOTED", ""), "it's # no comment");
    EXPECT_EQ(file.Variables.GetOr("DOUBLE", ""), "a\"b");
    EXPECT_EQ(file.Stages, std::vector<std::string>{"build"});
    ASSERT_EQ(file.Jobs.size(), 1u) << "a hidden job is no job";
    // The quotes in the first command are part of it, because they don't enclose the whole value;
    // those around 'true' do, and go. The colon inside the quotes makes no mapping of the item.
    EXPECT_EQ(file.Jobs[0].Script, (std::vector<std::string>{R"(echo "a: b")", "true"}));
    EXPECT_EQ(file.Jobs[0].Needs, std::vector<std::string>{});
    EXPECT_EQ(file.Jobs[0].Parallel, 2);
}

TEST(CiJobFileTest, WhatTheStandInCantRunIsRefusedWithItsLine)
{
    // Each row pairs a text with a part of the message it must cause. The row with the stage
    // "test" also shows that a job without a stage is put in "test".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "the file holds no jobs"},
        {"a:\n\tscript: [x]\n", "Line 2 of the job file: a tab indents the line"},
        {"a:\n  script: [x]\n  rules: [y]\n", "Line 3 of the job file: the job a has the key \"rules\""},
        {"include: other.yml\n", "Line 1 of the job file: the stand-in does not run \"include\""},
        {"a:\n  stage: test\n", "Line 2 of the job file: the job a has no script"},
        {"stages: [one]\na:\n  script: [x]\n", "The job a is in the stage \"test\", which \"stages\" does not list"},
        {"stages: [one, two]\na:\n  stage: one\n  needs: [b]\n  script: [x]\nb:\n  stage: two\n  script: [x]\n",
            "The job a needs \"b\", which is no job of an earlier stage"},
        {"a:\n  script: [x]\n  artifacts:\n    paths: [../up]\n", "the artifact \"../up\" does not name a place"},
        {"a:\n  script: [x]\n  parallel: 0\n", "\"parallel\" should be a number of machines from 1 to 200"},
        {"a/b:\n  script: [x]\n", "the stand-in can't run a job named \"a/b\""},
        {"a:\n  script: |\n    x\n", "the stand-in does not read values that start with \"|\""},
        {"a:\n  script: [x]\n    parallel: 2\n", "Line 3 of the job file: the line is indented more"},
        {"variables:\n  A-B: c\na:\n  script: [x]\n", "\"A-B\" can't name a variable"},
    };
    for (const auto& [text, message] : cases) {
        // The failure after the call is reached when nothing was thrown; it is recorded without
        // ending the loop, so the remaining rows still run.
        try {
            ParseJobFile(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const FormatException& error) {
            EXPECT_TRUE(Strings::Contains(error.what(), message)) << error.what() << "\nfor: " << text;
        }
    }
}

} // namespace
} // namespace Testing
