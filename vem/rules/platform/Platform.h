#pragma once

#include "rules/threads/WorkPool.h"

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the program asks of the platform that a test cannot answer by itself: message
// boxes, the save and open dialogs and opening a document. Texts are 8-bit (Windows-1252), but for a
// message's text, which may name a path that Windows-1252 cannot write, and for paths.
// The windows install the Qt implementation (InstallQtPlatform); until then, and in programs
// without windows, messages go to standard error and every dialog is declined. Tests put a
// recording stand-in in place (SetPlatform).

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

inline constexpr const char* kAppTitle = "VEMAPP";

struct SaveDialogRequest {
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters; // (description, pattern), first current
    std::string defaultExtension;                             // e.g. ".txt", for a type without one
    std::string initialFileName;
    QString initialFolder;
};

struct OpenDialogRequest {
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters; // (description, pattern), first current
    QString initialFolder;
};

struct FolderDialogRequest {
    std::string title;
    QString initialFolder;
};

// How many automatisch lines a sample check draws and from which seed: the dialog offers
// `size` (1 to `most`) and `seed`, and the user may change either.
struct SampleRequest {
    size_t most = 0;
    size_t size = 0;
    uint32_t seed = 0;
};
struct SampleChoice {
    size_t size = 0;
    uint32_t seed = 0;
};
// A table's columns, to choose the one that holds the answers.
struct AnswerColumnRequest {
    std::vector<QString> headers;     // each column's name ("kolom N" without a header)
    std::vector<QString> firstValues; // its value on the first line
    size_t offered = 0;               // the column chosen unless the user picks another
};

// Why the desktop did not show a document, as its opener tells it.
struct DocumentRefusal {
    enum class Cause {
        NoViewer, // no program for the document's type is installed
        NoOpener, // the desktop's opener itself is not there
        Failed,   // the opener, or the program it chose, failed
    };
    Cause cause = Cause::Failed;
    QString detail; // the opener's own words (its last line on standard error), when it gave any
};
using DocumentRefused = std::function<void(const DocumentRefusal&)>;

class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual MsgAnswer MessageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                 const std::string& title) = 0;
    // The full path chosen, exactly as chosen, or nothing when the user cancels. A name typed
    // without an extension takes the chosen file type's.
    virtual std::optional<QString> SaveFileName(const SaveDialogRequest& request) = 0;
    // The existing file chosen to open, or nothing when the user cancels (a platform without
    // dialogs declines).
    virtual std::optional<QString> OpenFileName(const OpenDialogRequest& request) {
        (void)request;
        return std::nullopt;
    }
    // Hands a local file to the desktop's registered application and returns at once;
    // refused runs when the desktop turns it down (it may run later).
    virtual void OpenDocument(const QString& path, DocumentRefused refused) = 0;
    // The folder chosen, or nothing when the user cancels (the default: every folder
    // dialog is declined).
    virtual std::optional<QString> FolderName(const FolderDialogRequest& request) {
        (void)request;
        return std::nullopt;
    }
    // The sample's size and seed, or nothing when the user cancels (the default: declined).
    virtual std::optional<SampleChoice> SampleChoiceFor(const SampleRequest& request) {
        (void)request;
        return std::nullopt;
    }
    // The column that holds the answers, or nothing when the user cancels (the default: declined).
    virtual std::optional<size_t> AnswerColumnFor(const AnswerColumnRequest& request) {
        (void)request;
        return std::nullopt;
    }
    // Waits for work on another thread; done(wait) tells whether it is done, waiting at most
    // `wait` for it. The windows keep painting meanwhile, with the wait pointer once it lasts;
    // without windows (the default) the caller just blocks.
    virtual void Wait(const std::function<bool(std::chrono::milliseconds wait)>& done) {
        while (!done(std::chrono::milliseconds(100))) {
        }
    }
};

// The path with the extension of the file type pattern ("*.csv": ".csv") added when its
// file name has none; a pattern without one adds defaultExtension.
QString WithTypeExtension(const QString& path, const std::string& pattern,
                          const std::string& defaultExtension);

IPlatform& Platform();
// Runs work on the worker pool while the platform waits for it (IPlatform::Wait), so that a
// long piece of work never freezes the windows; gives what work returns, or raises what it
// raised. What work reads must not change meanwhile: the windows take no input during the wait.
template <class Work> auto RunAndWait(Work&& work) {
    return WorkPool::RunWhileWaiting(std::forward<Work>(work),
                                     [](const auto& done) { Platform().Wait(done); });
}
// Replaces the platform (tests); nullptr puts the default back.
void SetPlatform(IPlatform* platform);
// Makes platform the default (and the current one); it must outlive every use.
void SetDefaultPlatform(IPlatform& platform);

// Shorthand: a message box titled "VEMAPP", its text in Windows-1252 or, where it names a
// path, as Unicode.
MsgAnswer ShowMessage(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None);
MsgAnswer ShowMessage(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);
