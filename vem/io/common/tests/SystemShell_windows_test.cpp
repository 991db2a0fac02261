#include "io/common/SystemShell.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Opening a document that is not there is refused at once, so that the window tells it.
TEST(SystemShell, AMissingDocumentIsRefused) {
    QTemporaryDir folder;
    const std::optional<ShellOpening> opened = OpenWithSystemShell(folder.filePath("weg.pdf"), folder.path());
    ASSERT_TRUE(opened.has_value()) << "Windows opens documents through its shell";
    EXPECT_EQ(*opened, ShellOpening::Failed);
}

} // namespace
