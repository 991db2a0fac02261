#include "ui/QtPlatform.h"

#include "rules/paths/ProgramFolder.h"
#include "rules/platform/Platform.h"
#include "rules/text/Text.h"
#include "ui/DesktopOpener.h"
#include "ui/PaintedWait.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    // There is no default label, so a compiler that checks enum switches can point out a new
    // MsgIcon value; until it has a case, such a value shows no icon.
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MsgAnswer FromQtButton(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    // Covers the box with only an OK button, and whatever else exec() may return.
    default:
        return MsgAnswer::Ok;
    }
}

// The program's texts end their lines in CR LF; a label breaks lines at LF only.
QString ShownText(const QString& text) {
    // The pairs go first: replacing lone CRs before them would turn "a\r\nb" into "a\n\nb", an
    // extra empty line.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    return shown;
}

// "Text (*.txt);;CSV (*.csv)" from the (description, pattern) pairs.
QString FilterText(const std::vector<std::pair<std::string, std::string>>& paren) {
    QStringList filters;
    // A description may already carry its pattern, so that is taken out before it is added: "Text
    // (*.txt)" with "*.txt" becomes "Text" and then "Text (*.txt)" again, not a doubled pattern.
    // The filters keep the order of the pairs, on which SaveFileName relies.
    for (const auto& [description, pattern] : paren)
        filters << ToQt(description).remove(QStringLiteral(" (") + ToQt(pattern) + ')') + " (" +
                       ToQt(pattern) + ')';
    return filters.join(QStringLiteral(";;"));
}

class QtPlatform final : public IPlatform {
public:
    MsgAnswer MessageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override {
        QMessageBox box(ToQtIcon(icon), ToQt(title), ShownText(text), ToQtButtons(buttons),
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText); // a path or a setting is never markup
        return FromQtButton(box.exec());
    }

    std::optional<QString> SaveFileName(const SaveDialogRequest& request) override {
        QFileDialog dialog(QApplication::activeWindow(), ToQt(request.title), request.initialFolder,
                           FilterText(request.filters));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The caller asks about an existing file itself, with its own question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // Puts the proposed name in the dialog; the user may replace it.
        dialog.selectFile(ToQt(request.initialFileName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // The dialog's own default suffix would be one for every type.
        const qsizetype type = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
        // The filter's position in the dialog is its position in request.filters, because
        // FilterText writes one filter for each pair. A filter that is not found gives -1 and so
        // an empty pattern, with which WithTypeExtension falls back on the default extension.
        const std::string pattern = type >= 0 && type < static_cast<qsizetype>(request.filters.size())
                                        ? request.filters[static_cast<size_t>(type)].second
                                        : std::string();
        return WithTypeExtension(dialog.selectedFiles().constFirst(), pattern, request.defaultExtension);
    }

    std::optional<QString> OpenFileName(const OpenDialogRequest& request) override {
        QFileDialog dialog(QApplication::activeWindow(), ToQt(request.title), request.initialFolder,
                           FilterText(request.filters));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Limits the choice to one file that exists, so the first selected file is the whole
        // answer.
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    void OpenDocument(const QString& path, DocumentRefused refused) override {
        DesktopOpener().Open(path, ProgramFolder(), std::move(refused));
    }

    // Qt's own dialog, which the program's Dutch translation reaches.
    std::optional<QString> FolderName(const FolderDialogRequest& request) override {
        QFileDialog dialog(QApplication::activeWindow(), ToQt(request.title), request.initialFolder);
        dialog.setFileMode(QFileDialog::Directory);
        // setOptions replaces the whole set of options, so both are given together. ShowDirsOnly
        // works only in the Directory mode chosen above.
        dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::optional<SampleChoice> SampleChoiceFor(const SampleRequest& request) override {
        QDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(QStringLiteral("Steekproef controleren"));
        auto* size = new QSpinBox(&dialog);
        size->setObjectName(QStringLiteral("spnSteekproefAantal"));
        size->setRange(1, static_cast<int>(std::min<size_t>(request.most, std::numeric_limits<int>::max())));
        size->setValue(static_cast<int>(std::min<size_t>(request.size, std::numeric_limits<int>::max())));
        auto* seed = new QSpinBox(&dialog);
        seed->setObjectName(QStringLiteral("spnSteekproefZaad"));
        seed->setRange(0, std::numeric_limits<int>::max());
        seed->setValue(static_cast<int>(std::min<uint32_t>(request.seed, std::numeric_limits<int>::max())));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto* form = new QFormLayout(&dialog);
        form->addRow(QStringLiteral("Aantal regels (van %1):").arg(request.most), size);
        form->addRow(QStringLiteral("Zaad:"), seed);
        form->addRow(buttons);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return SampleChoice{static_cast<size_t>(size->value()), static_cast<uint32_t>(seed->value())};
    }

    std::optional<size_t> AnswerColumnFor(const AnswerColumnRequest& request) override {
        QDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(QStringLiteral("Kolom met antwoorden"));
        auto* columns = new QTreeWidget(&dialog);
        columns->setObjectName(QStringLiteral("lstAntwoordKolommen"));
        columns->setHeaderLabels({QStringLiteral("Kolom"), QStringLiteral("Eerste regel")});
        columns->setRootIsDecorated(false);
        for (size_t i = 0; i < request.headers.size(); ++i)
            columns->addTopLevelItem(new QTreeWidgetItem(
                {request.headers[i], i < request.firstValues.size() ? request.firstValues[i] : QString()}));
        columns->setCurrentItem(columns->topLevelItem(
            static_cast<int>(std::min(request.offered, std::max<size_t>(request.headers.size(), 1) - 1))));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        QObject::connect(columns, &QTreeWidget::itemDoubleClicked, &dialog, &QDialog::accept);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Welke kolom bevat de antwoorden?"), &dialog));
        layout->addWidget(columns);
        layout->addWidget(buttons);
        if (dialog.exec() != QDialog::Accepted || !columns->currentItem())
            return std::nullopt;
        return static_cast<size_t>(columns->indexOfTopLevelItem(columns->currentItem()));
    }

    void Wait(const std::function<bool(std::chrono::milliseconds wait)>& done) override {
        WaitPaintedOnActiveWindow(done);
    }
};

} // namespace

void InstallQtPlatform() {
    // The static object lives until the program ends, so the reference handed over outlasts its
    // users' windows; a second call hands over the same object.
    static QtPlatform platform;
    SetDefaultPlatform(platform);
}
