#pragma once

#include <QString>
#include <QTemporaryFile>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The form of a data file's bytes, as far as the loader cares.
struct SourceForm {
    bool utf8 = false;          // starts with a UTF-8 byte-order mark, or is valid UTF-8 beyond ASCII
    bool kaleLineFeeds = false; // lines end in a bare LF throughout: it holds LF but no CR at all
};
SourceForm FormOf(std::string_view bytes);

// A data file made ready for the library's readers, which read Windows-1252 byte for
// byte: only a regular file is read (anything else fails as a file that cannot be
// opened), and a file in UTF-8 is read through a copy converted to Windows-1252 (its
// byte-order mark left out), which lives as long as this object.
class SourceFile {
public:
    // Raises VemError "Failed to open file: " for what is no readable regular file.
    explicit SourceFile(const QString& path);

    const QString& Path() const { return mPad; }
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
    SourceForm mVorm;
    size_t mEersteVerliesRegel = 0;
    std::unique_ptr<QTemporaryFile> mKopie;
};
