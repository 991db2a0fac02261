#include "export/ExportCommands.h"

#include "io/common/RememberedFolders.h"

#include "io/export/ExportFile.h"
#include "io/export/FileEncoding.h"
#include "io/settings/CReadIniFile.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/export/ExportContent.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/platform/Platform.h"
#include "rules/settings/Options.h"
#include "rules/text/Text.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace ExportCommands {

namespace {

// AppendRecords leaves the switch for the shared last return, so the function returns on every
// path. Without a default label a compiler can still warn about a command added to the enum and
// not here.
const ErrorRow& ErrorRowOf(Command command) {
    switch (command) {
    case Command::SaveSelection:
        return ErrorRows::mnuOpslaanSelectie_Click;
    case Command::AppendSelection:
        return ErrorRows::mnuToevoegenSelectie_Click;
    case Command::SaveRecords:
        return ErrorRows::mnuOpslaanRecords_Click;
    case Command::AppendRecords:
        break;
    }
    return ErrorRows::mnuToevoegenRecords_Click;
}

SaveDialogRequest SaveDialog(const Texts& texts) {
    return {"Opslaan van geselecteerde records",
            {{"Text (*.txt)", "*.txt"}, {"CSV (*.csv)", "*.csv"}},
            ".txt",
            texts.saveFileName,
            StartFolderFor(DialogFolders::Kind::Export)};
}

// Yes goes on; No and Cancel leave the existing file alone.
bool MayOverwrite(const QString& path) {
    return ShowMessage(OverwriteQuestion(path), MsgButtons::YesNoCancel) == MsgAnswer::Yes;
}

// The command's lines in the encoding, after a byte-order mark when asked.
ExportFile::Producer Producer(Command command, ExportFormats::Format format, const IListRows& rows,
                              ExportEncoding::Encoding codering, bool bom) {
    // The callback outlives this call, so the plain values are copied; rows is held by reference
    // and must live until the writing ends. CreateOrOverwrite may run the callback again after a
    // failed attempt, so it keeps no state between runs.
    return [=, &rows](const ExportContent::Sink& sink) {
        // Goes straight to the sink, past the converter: the mark is already in its final bytes,
        // and converting it would encode each of its three bytes as a character of its own.
        if (bom)
            sink(ExportEncoding::kUtf8Bom);
        ExportContent::Write(command, format, rows, ExportEncoding::InEncoding(codering, sink));
    };
}

void Append(Command command, const QString& path, ExportFormats::Format format, const IListRows& rows,
            const Texts& texts, ExportEncoding::Encoding gekozen) {
    const ExportEncoding::FileEncoding bestand = ExportEncoding::DetectFile(path);
    const ExportEncoding::Append toevoegen =
        ExportEncoding::AppendTo(bestand.herkend, bestand.leeg, gekozen, format);
    RunAndWait([&] {
        ExportFile::AppendToExisting(path,
                                     Producer(command, format, rows, toevoegen.codering, toevoegen.bom));
    });
    if (toevoegen.melden)
        ShowMessage(ToQt(texts.coderingOnbekend) + "\r\n" + ShownPath(path), MsgButtons::Ok,
                    MsgIcon::Information);
}

// The list as shown, its selection read once on the window's thread: the rows are written
// on the worker pool, which reads no selection model.
class SelectionTaken final : public IListRows {
public:
    explicit SelectionTaken(const IListRows& rows)
        : mRows(rows)
        , mSelected(rows.SelectedRows()) {}

    int32_t RowCount() const override { return mRows.RowCount(); }
    std::string_view Text(int32_t row, int column) const override { return mRows.Text(row, column); }
    void Columns(int32_t row, std::span<std::string_view> columns) const override {
        mRows.Columns(row, columns);
    }
    // The search needs mSelected in ascending order. With rows 0 and 2 selected it finds 2 and not
    // 1, in a logarithmic number of steps per row.
    bool IsSelected(int32_t row) const override {
        return std::binary_search(mSelected.begin(), mSelected.end(), row);
    }
    void Prefetch(int32_t row) const override { mRows.Prefetch(row); }
    std::vector<int32_t> SelectedRows() const override { return mSelected; }
    std::string HeaderText(int column) const override { return mRows.HeaderText(column); }
    bool IsNoResult() const override { return mRows.IsNoResult(); }

private:
    // Held by reference, so the shown list must outlive this object and stay unchanged while the
    // worker reads its texts.
    const IListRows& mRows;
    const std::vector<int32_t> mSelected; // ascending, as SelectedRows gives them
};

std::optional<Written> RunCommand(Command command, const IListRows& shown, const Texts& texts,
                                  ExportEncoding::Encoding codering) {
    if (shown.IsNoResult()) {
        ShowMessage(NoResultMessage(), MsgButtons::Ok, MsgIcon::Exclamation);
        return std::nullopt;
    }
    const auto path = Platform().SaveFileName(SaveDialog(texts));
    if (!path) {
        ShowMessage(texts.annuleerOpslaan);
        return std::nullopt;
    }
    RememberFolderOf(DialogFolders::Kind::Export, *path);
    const auto format = ExportFormats::FormatOfPath(FromQt(*path)); // by its last three characters
    if (!format) {
        ShowMessage(UnknownExtensionMessage(*path), MsgButtons::Ok, MsgIcon::Exclamation);
        return std::nullopt;
    }
    if (const QString link = ExportFile::DestinationOf(*path).refusedLink; !link.isEmpty()) {
        ShowMessage(RefusedLinkMessage(*path, link), MsgButtons::Ok, MsgIcon::Exclamation);
        return std::nullopt;
    }
    const SelectionTaken rows(shown);
    const Written written{ExportContent::RecordCount(command, rows), *path};
    if (!ExportContent::CreatesFile(command)) {
        Append(command, *path, *format, rows, texts, codering);
        return written;
    }
    if (!CreateOrOverwrite(*path, Producer(command, *format, rows, codering,
                                           ExportEncoding::StartsWithBom(codering, *format))))
        return std::nullopt;
    return written;
}

} // namespace

std::optional<Written> Run(Command command, const IListRows& rows, const CReadIniFile& ini,
                           ExportEncoding::Encoding codering) {
    return Run(command, rows,
               Texts{ini.MDISaveFileName(), ini.AnnuleerOpslaan(),
                     TextOrBuiltIn(ini.OptCoderingOnbekend(), kIngebouwdCoderingOnbekend)},
               codering);
}

std::optional<Written> Run(Command command, const IListRows& rows, const Texts& texts,
                           ExportEncoding::Encoding codering) {
    // Filled from inside the trap by reference; it stays empty when RunCommand refuses or is
    // cancelled.
    std::optional<Written> written;
    WithErrorTrap(ErrorRowOf(command), [&] { written = RunCommand(command, rows, texts, codering); });
    return written;
}

bool CreateOrOverwrite(const QString& path, const ExportFile::Producer& produce) {
    bool exists = ExportFile::Exists(path);
    for (;;) {
        if (exists && !MayOverwrite(path))
            return false;
        if (RunAndWait([&] {
                return exists ? ExportFile::Overwrite(path, produce) : ExportFile::CreateNew(path, produce);
            }))
            return true;
        exists = !exists;
    }
}

QString OverwriteQuestion(const QString& path) {
    const ExportFile::Destination destination = ExportFile::DestinationOf(path);
    if (destination.viaLink)
        return "Het bestand " + ShownPath(path) + " verwijst naar " + ShownPath(destination.file) +
               ", dat al bestaat. \r\nWilt u " + ShownPath(destination.file) + " overschrijven ?";
    return "Het bestand " + ShownPath(path) + " bestaat al. \r\nWilt u dit bestand overschrijven ?";
}

QString RefusedLinkMessage(const QString& path, const QString& link) {
    const QString which =
        link == path ? QStringLiteral("het") : "de weg erheen loopt via " + ShownPath(link) + " en dat";
    return "Het bestand " + ShownPath(path) + " is niet opgeslagen: " + which +
           " is een koppeling van een andere gebruiker in een map waarin iedereen mag schrijven. "
           "Zo'n koppeling kan naar elk bestand wijzen en wordt daarom niet gevolgd.\r\n"
           "Er is geen bestand gemaakt of gewijzigd.";
}

QString NoResultMessage() {
    return QStringLiteral("Er is niets opgeslagen: de lijst bevat geen opleidingen.\r\n"
                          "Er is geen bestand gemaakt of gewijzigd.");
}

QString UnknownExtensionMessage(const QString& path) {
    return "Het bestand " + ShownPath(path) +
           " is niet opgeslagen: de naam moet eindigen op .txt (tekst) of .csv (puntkomma-gescheiden).\r\n"
           "Er is geen bestand gemaakt of gewijzigd.";
}

} // namespace ExportCommands
