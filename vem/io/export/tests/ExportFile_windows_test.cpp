#include "io/common/RegularFile.h"
#include "io/common/WindowsPath.h"
#include "io/export/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vemkern/VemError.h>

#include <string>
#include <windows.h>

namespace {

ExportFile::Producer Bytes(const std::string& bytes) {
    return [bytes](const ExportContent::Sink& sink) {
        sink(bytes);
    };
}

QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot open)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The failure of `write`, as the user is told it; empty when it succeeds.
std::string FailureOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const vemkern::VemError& e) {
        return e.Description();
    }
    return {};
}

class WindowsExportFile : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return mFolder.filePath(name); }
    QTemporaryDir mFolder;
};

TEST_F(WindowsExportFile, NewOverwrittenAndAppendedContentIsWhatWasWritten) {
    const QString path = Path("lijst.csv");
    ASSERT_TRUE(ExportFile::CreateNew(path, Bytes("a\r\n")));
    EXPECT_FALSE(ExportFile::CreateNew(path, Bytes("b\r\n"))) << "an existing file is never replaced unasked";
    EXPECT_FALSE(ExportFile::CreateNew(Path("LIJST.CSV"), Bytes("b\r\n")))
        << "nor one whose name differs in case alone";
    EXPECT_TRUE(ExportFile::Overwrite(path, Bytes("c\r\n")));
    ExportFile::AppendToExisting(path, Bytes("d\r\n"));
    EXPECT_EQ(Content(path), "c\r\nd\r\n");
    EXPECT_EQ(QDir(mFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lijst.csv"})
        << "nothing is left beside the file";
}

// A spreadsheet keeps a .csv it shows open without sharing it.
TEST_F(WindowsExportFile, AFileHeldWithoutSharingIsSaidSoAndKeptIntact) {
    const QString path = Path("open.csv");
    Write(path, "oud\r\n");
    const HANDLE held = ::CreateFileW(WindowsPath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    for (const auto& write :
         {std::function<void()>([&] { ExportFile::Overwrite(path, Bytes("nieuw\r\n")); }),
          std::function<void()>([&] { ExportFile::AppendToExisting(path, Bytes("erbij\r\n")); })})
        EXPECT_NE(FailureOf(write).find("is geopend in een ander programma; sluit het en probeer opnieuw"),
                  std::string::npos);
    ::CloseHandle(held);
    EXPECT_EQ(Content(path), "oud\r\n");
    EXPECT_EQ(QDir(mFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"open.csv"});
}

TEST_F(WindowsExportFile, AReadOnlyFileIsSaidToBeReadOnlyAndKeptIntact) {
    const QString path = Path("vast.txt");
    Write(path, "oud\r\n");
    ASSERT_TRUE(::SetFileAttributesW(WindowsPath(path).c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string failure = FailureOf([&] { ExportFile::Overwrite(path, Bytes("nieuw\r\n")); });
    ::SetFileAttributesW(WindowsPath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_NE(failure.find("read-only"), std::string::npos) << failure;
    EXPECT_EQ(Content(path), "oud\r\n");
}

TEST_F(WindowsExportFile, NamesWindowsGivesNoFileAreRefusedBeforeAnythingIsWritten) {
    for (const char* name :
         {"CON", "nul.txt", "Com1.csv", "LPT9", "prn.", "a<b.txt", "vraag?.csv", "spatie "}) {
        SCOPED_TRACE(name);
        const std::string failure = FailureOf([&] { ExportFile::CreateNew(Path(name), Bytes("x")); });
        EXPECT_NE(failure.find("Cannot create"), std::string::npos) << failure;
    }
    EXPECT_TRUE(
        QDir(mFolder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(ExportFile::CreateNew(Path("console.txt"), Bytes("x")))
        << "a name that only begins like one is fine";
}

// Folders deeper than the 260 characters of a plain path.
TEST_F(WindowsExportFile, APathBeyond260CharactersIsWrittenAndReadBack) {
    QString folder = mFolder.path();
    while (folder.size() < 300) {
        folder += "/" + QString(40, 'm');
        ASSERT_TRUE(::CreateDirectoryW(WindowsPath(folder).c_str(), nullptr) ||
                    ::GetLastError() == ERROR_ALREADY_EXISTS);
    }
    const QString path = folder + "/lijst.txt";
    ASSERT_TRUE(ExportFile::CreateNew(path, Bytes("diep\r\n")));
    ExportFile::AppendToExisting(path, Bytes("dieper\r\n"));
    const auto read = ReadRegularFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bytes, "diep\r\ndieper\r\n");
    // The same file named in the system's own long form.
    const QString prefixed = "\\\\?\\" + QDir::toNativeSeparators(path);
    EXPECT_TRUE(ExportFile::Overwrite(prefixed, Bytes("lang\r\n")));
    EXPECT_EQ(ReadRegularFile(path)->bytes, "lang\r\n");
}

TEST(WindowsPaths, LongPathsTakeThePrefixOfTheirKind) {
    const QString deep = "/" + QString(300, 'd');
    EXPECT_EQ(WindowsPath("C:/VEM/VEM.ini"), L"C:\\VEM\\VEM.ini");
    EXPECT_EQ(WindowsPath("//server/share/VEM/VEM.ini"), L"\\\\server\\share\\VEM\\VEM.ini");
    EXPECT_EQ(WindowsPath("C:" + deep).substr(0, 7), L"\\\\?\\C:\\");
    EXPECT_EQ(WindowsPath("//server/share" + deep).substr(0, 21), L"\\\\?\\UNC\\server\\share\\");
}

TEST_F(WindowsExportFile, TheStampTellsANewVersionOfTheFile) {
    const QString path = Path("data.txt");
    ASSERT_TRUE(ExportFile::CreateNew(path, Bytes("abc")));
    const auto before = StampOfRegularFile(path);
    ASSERT_TRUE(before);
    EXPECT_EQ(StampOfRegularFile(path), before);
    EXPECT_EQ(before->size, 3);
    ASSERT_TRUE(ExportFile::Overwrite(path, Bytes("abcde")));
    const auto after = StampOfRegularFile(path);
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->size, 5);
    EXPECT_FALSE(StampOfRegularFile(mFolder.path())) << "a folder is no regular file";
    EXPECT_FALSE(StampOfRegularFile("NUL")) << "nor is a device";
}

} // namespace
