/*
 * Checks that a warning reaches the error stream once for each cause, with the program's name in
 * front. The reports go through warnOnce while stderr is captured, and the captured text is
 * compared whole, so order and line ends count too.
 */
#include "base/Warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kwibo {
namespace {

struct Report {
    const char* cause;
    const char* message;
};

// Captures stderr only around the reports, so the returned text is what this call wrote. What the
// Warnings object remembers stays with the caller and carries over to a next call.
std::string reportedBy(Warnings& warnings, const std::vector<Report>& reports)
{
    ::testing::internal::CaptureStderr();
    for (const Report& report : reports)
        warnings.warnOnce(report.cause, report.message);
    return ::testing::internal::GetCapturedStderr();
}

TEST(Warnings, EachCauseIsWrittenOnceWithTheProgramsName)
{
    // The cause decides, not the message: other words under a known cause stay unwritten. Causes
    // are compared in full, so "speech file 2" is new after "speech file".
    const struct {
        const char* what;
        std::vector<Report> reports;
        std::string written;
    } cases[] = {
        {"one report", {{"save scores", "cannot save"}}, "kwibo: cannot save\n"},
        {"the same cause again, with other words",
         {{"save scores", "cannot save"}, {"save scores", "still cannot save"}},
         "kwibo: cannot save\n"},
        {"two causes", {{"large picture a", "a is too large"}, {"large picture b", "b is too large"}},
         "kwibo: a is too large\nkwibo: b is too large\n"},
        {"causes that only start alike", {{"speech file", "one"}, {"speech file 2", "two"}, {"speech file", "three"}},
         "kwibo: one\nkwibo: two\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case is needed because "save scores" occurs in two of them.
        Warnings warnings;
        EXPECT_EQ(reportedBy(warnings, c.reports), c.written);
    }
}

TEST(Warnings, EachRunHasItsOwnWarnings)
{
    // The causes already seen belong to the object, not to the whole process, so the second still
    // writes what the first has written.
    Warnings first;
    Warnings second;
    EXPECT_EQ(reportedBy(first, {{"table lock", "cannot lock"}}), "kwibo: cannot lock\n");
    EXPECT_EQ(reportedBy(second, {{"table lock", "cannot lock"}}), "kwibo: cannot lock\n")
        << "a cause reported by another game's warnings is new to this one";
    EXPECT_EQ(reportedBy(first, {{"table lock", "cannot lock"}}), "");
}

}  // namespace
}  // namespace kwibo
