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

INSTANTIATE_TEST_SUITE_P(, FuzzCases, testing::Values("amf", "xml", "css", "exercise"),
                         [](const auto& info) { return info.param; });
