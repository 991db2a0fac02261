#include "rules/platform/Platform.h"
#include "rules/text/Text.h"

#include "rules/text/Text.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// Without windows: tells the message on standard error and declines every dialog.
class ConsolePlatform final : public IPlatform {
public:
    MsgAnswer MessageBox(const QString& text, MsgButtons buttons, MsgIcon,
                         const std::string& title) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.toLocal8Bit().constData());
        switch (buttons) {
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Cancel;
        case MsgButtons::Ok:
            break;
        }
        return MsgAnswer::Ok;
    }
    std::optional<QString> SaveFileName(const SaveDialogRequest&) override { return std::nullopt; }
    void OpenDocument(const QString&, DocumentRefused refused) override {
        if (refused)
            refused({DocumentRefusal::Cause::NoOpener, {}});
    }
};

ConsolePlatform gConsolePlatform;
IPlatform* gDefaultPlatform = &gConsolePlatform;
IPlatform* gPlatform = gDefaultPlatform;

} // namespace

QString WithTypeExtension(const QString& path, const std::string& pattern,
                          const std::string& defaultExtension) {
    if (QFileInfo(path).fileName().contains('.'))
        return path;
    return path + ToQt(pattern.starts_with("*.") ? pattern.substr(1) : defaultExtension);
}

IPlatform& Platform() {
    return *gPlatform;
}

void SetPlatform(IPlatform* platform) {
    gPlatform = platform ? platform : gDefaultPlatform;
}

void SetDefaultPlatform(IPlatform& platform) {
    gDefaultPlatform = &platform;
    gPlatform = &platform;
}

MsgAnswer ShowMessage(const std::string& text, MsgButtons buttons, MsgIcon icon) {
    return ShowMessage(ToQt(text), buttons, icon);
}

MsgAnswer ShowMessage(const QString& text, MsgButtons buttons, MsgIcon icon) {
    return Platform().MessageBox(text, buttons, icon, kAppTitle);
}
