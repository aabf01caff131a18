#include "tests/fuzz/Targets.h"
#include "tests/support/Paths.h"
#include "tests/support/Testing.h"

#include <QDir>

using FuzzCases = testing::TestWithParam<const char*>;

TEST_P(FuzzCases, AreSurvived)
{
    // Content this broken may be reported in any way; what counts is that the target comes back.
    support::allowWarning("");
    const fuzz::Target target = fuzz::makeTarget(GetParam());
    const auto cases = QDir(support::sourcePath("tests/fuzz/cases/") + GetParam()).entryInfoList(QDir::Files);
    EXPECT_FALSE(cases.isEmpty());
    for (const QFileInfo& info : cases) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_NO_THROW(target(file.readAll())) << info.fileName().toStdString();
    }
}

/// The fuzzer's inputs are a few kilobytes, and some faults show only at the size of a real document.
TEST(FuzzCasesAtScale, AreSurvivedWithinBoundedMemory)
{
    support::allowWarning("");
    const QByteArray document = "<!DOCTYPE html [<!ENTITY e '" + QByteArray(4000, 'x') +
                                "'>]><html><body><p>" + QByteArray("&e;").repeated(1'000'000) +
                                "</p></body></html>";
    for (const char* name : {"xml", "exercise"}) {
        const fuzz::Target target = fuzz::makeTarget(name);
        const auto read = [&] { EXPECT_NO_THROW(target(document)) << name; };
        EXPECT_LT(support::peakMemoryGrowth(read), 64 << 20) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCases, testing::Values("amf", "xml", "css", "exercise"),
                         [](const auto& info) { return info.param; });
