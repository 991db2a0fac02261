#pragma once

#include "io/common/RegularFile.h"
#include "rules/text/Text.h"

#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Where the loader's failures to open or convert a data file are said to happen.
inline constexpr const char* kSourceFileWhere = "frmZoeken.BepalenTreeEnListInfo";

// The form of a data file's bytes, as far as the loader cares.
struct SourceForm {
    bool utf8 = false;          // valid UTF-8 that starts with a byte-order mark or goes beyond ASCII
    bool kaleLineFeeds = false; // lines end in a bare LF throughout: it holds LF but no CR at all
    bool utf8Mark = false;      // starts with a UTF-8 byte-order mark (before Windows-1252 when not utf8)
};
SourceForm FormOf(std::string_view bytes);

// The form of a file's bytes, told block by block; each block ends at a whole character
// (CutCharacterAtEnd tells what to carry over to the next).
class FormScan {
public:
    void Add(std::string_view block);
    // Takes in the scan of the bytes that follow this scan's, from a whole character on.
    void Join(const FormScan& next);
    SourceForm Form() const;

private:
    bool mBegonnen = false;
    bool mMerk = false;
    bool mLineFeed = false;
    bool mCarriageReturn = false;
    Utf8Facts mUtf8;
};
// The number of bytes at the end that begin a UTF-8 character the bytes do not complete.
size_t CutCharacterAtEnd(std::string_view bytes);

// The form of the bytes of the open file fd (at path), its parts of at least partBytes
// scanned side by side; the same form as one scan of every byte. Raises VemError "Failed to
// open file: " with the system's reason when the file cannot be read.
inline constexpr int64_t kFormPartBytes = int64_t{32} << 20;
SourceForm FormOfOpenFile(int fd, const QString& path, int64_t partBytes = kFormPartBytes);

// A file of the given bytes in the temporary folder (TMPDIR, else /tmp) that no name in any
// folder points to, so that nothing of it is left behind however the process ends; readers
// open it by Name() as long as this object lives. Raises VemError with what the copy is
// for (`wat`, of the file at `voor`) and the system's reason when it cannot be written.
class UnnamedFile {
public:
    UnnamedFile(std::string_view bytes, const std::string& wat, const QString& voor);
    ~UnnamedFile();
    UnnamedFile(const UnnamedFile&) = delete;
    UnnamedFile& operator=(const UnnamedFile&) = delete;

    const std::string& Name() const { return mNaam; }

private:
    int mFd = -1;
    std::string mNaam;
};

// A data file made ready for the library's readers, which read Windows-1252 byte for
// byte: only a regular file is read (anything else fails as a file that cannot be
// opened), and a file in UTF-8 is read through a copy converted to Windows-1252 (its
// byte-order mark left out), which lives as long as this object; so is a Windows-1252 file
// with a UTF-8 mark put in front (its mark left out). The copy has no name in
// any folder, so nothing of it is left behind however the process ends.
//
// The file is read with plain reads, never mapped: a file that shrinks meanwhile reads
// short instead of killing the process. Stamp() tells the file as it was opened, so that
// the caller can tell whether it changed while it was read.
class SourceFile {
public:
    // Raises VemError "Failed to open file: " for what is no readable regular file (the
    // system's reason after the path), and "Cannot convert the UTF-8 file ..." with the
    // system's reason when the copy cannot be written.
    explicit SourceFile(const QString& path);

    const QString& Path() const { return mPad; }
    const FileStamp& Stamp() const { return mStempel; }
    // The name to hand to a reader.
    const std::string& ReadName() const { return mLeesNaam; }
    const SourceForm& Form() const { return mVorm; }
    // The 1-based line of the first character Windows-1252 lacks (shown as "?"); 0: none.
    size_t FirstLossLine() const { return mEersteVerliesRegel; }
    // The description with the converted copy's name replaced by the file's own.
    std::string WithOwnName(std::string description) const;

private:
    QString mPad;
    std::string mLeesNaam;
    FileStamp mStempel;
    SourceForm mVorm;
    size_t mEersteVerliesRegel = 0;
    std::unique_ptr<UnnamedFile> mKopie; // the converted copy
};
