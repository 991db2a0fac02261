#include "rules/errors/FailureTexts.h"

#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace FailureTexts {

namespace {

struct Reason {
    int error;
    const char* dutch;
};
constexpr Reason kReasons[] = {
    {ENOENT, "het bestand of de map erheen bestaat niet"},
    {EACCES, "geen toegang"},
    {EPERM, "niet toegestaan"},
    {EROFS, "alleen-lezen bestandssysteem"},
    {ENOSPC, "de schijf is vol"},
    {EDQUOT, "de schijfruimte van de gebruiker is op"},
    {EISDIR, "het is een map"},
    {ENOTDIR, "een deel van het pad is geen map"},
    {ELOOP, "koppelingen die in een kring naar elkaar verwijzen"},
    {ENAMETOOLONG, "de naam is te lang"},
    {EMFILE, "te veel bestanden tegelijk geopend"},
    {ENFILE, "te veel bestanden tegelijk geopend"},
    {ENOMEM, "onvoldoende geheugen"},
    {EIO, "een lees- of schrijffout van het apparaat"},
    {EFBIG, "het bestand wordt te groot"},
    {ETXTBSY, "het bestand is in gebruik"},
    {EBUSY, "het bestand is bezet"},
    {EWOULDBLOCK, "het bestand is in gebruik door een ander programma"},
    {EEXIST, "het bestaat al"},
    {EXDEV, "het ligt op een ander bestandssysteem"},
    {EINVAL, "een ongeldige waarde"},
    {ENXIO, "het apparaat is er niet"},
    {ENODEV, "het apparaat is er niet"},
    {ESTALE, "de netwerkverbinding met het bestand is verbroken"},
};

constexpr const char* kNotRegular = "not a regular file";

// One fixed English form and its Dutch sentence. In the sentence \1, \2 stand for the
// pattern's groups, {R} for the reason: the group named reason in Dutch, or else the
// failure's number as the system's reason. A sentence starting with {T} is the first
// group's own sentence (its full stop left off) followed by the rest.
struct Form {
    const char* english;
    const char* dutch;
};
constexpr Form kForms[] = {
    {R"(^Out of memory$)", "Onvoldoende geheugen om dit uit te voeren."},
    {R"(^Unknown error$)", "Er is een onbekende fout opgetreden."},
    {R"(^Failed to open file: (.*) \(not a regular file\)$)", "Het bestand \\1 is geen gewoon bestand."},
    {R"(^Failed to open file: (.*) \((?<reason>[^()]*)\)$)", "Het bestand \\1 kan niet worden geopend: {R}."},
    {R"(^Failed to open file: (.*)$)", "Het bestand \\1 kan niet worden geopend: {R}."},
    {R"(^Failed to read file: (.*)$)", "Het bestand \\1 kan niet worden gelezen: {R}."},
    {R"(^No seperator in file: (.*)$)", "Het bestand \\1 heeft een regel zonder scheidingsteken."},
    {R"(^Line feed without carriage return in file: (.*)$)",
     "In het bestand \\1 eindigen de regels op alleen LF in plaats van CR LF."},
    {R"(^No educations in file: (.*)$)", "Het bestand \\1 bevat geen opleidingen."},
    {R"(^No levels in file: (.*)$)", "Het bestand \\1 bevat geen niveaus."},
    {R"(^File is being changed \(it changed while it was read, twice\): (.*)$)",
     "Het bestand \\1 wordt gewijzigd: het veranderde twee keer terwijl het werd gelezen."},
    {R"(^Type mismatch: subsector code '(.*)' is not a number$)", "De subsectorcode '\\1' is geen getal."},
    {R"(^Type mismatch: the subsector of VEM code '(.*)' is not a number$)",
     "De subsector van VEM-code '\\1' is geen getal."},
    {R"(^Node (.*) has no children$)", "Knoop \\1 heeft geen onderliggende knopen."},
    {R"(^(.*) is not in the tree$)", "\\1 staat niet in de boom."},
    {R"(^Key is not unique in the tree view: (.*)$)", "De sleutel \\1 staat meer dan eens in de boom."},
    {R"(^Duplicate key: (.*)$)", "De code \\1 staat meer dan eens in de lijst."},
    {R"(^No node with key: (.*)$)", "Er is geen knoop met de code \\1."},
    {R"(^Index out of range: (.*)$)", "Nummer \\1 ligt buiten de tabel."},
    {R"(^File already open: (.*)$)", "Het bestand \\1 is al geopend."},
    {R"(^Cannot create: (.*) \((?<reason>[^()]*)\)$)", "Het bestand \\1 kan niet worden gemaakt: {R}."},
    {R"(^Cannot write: (.*) \((?<reason>[^()]*)\)$)", "Het bestand \\1 kan niet worden geschreven: {R}."},
    {R"(^Cannot complete: (.*) \((?<reason>[^()]*)\)$)", "Het bestand \\1 kan niet worden voltooid: {R}."},
    {R"(^Cannot open for appending: (.*) \((?<reason>[^()]*)\)$)",
     "Aan het bestand \\1 kan niets worden toegevoegd: {R}."},
    {R"(^Cannot open: (.*) \((?<reason>[^()]*)\)$)", "Het bestand \\1 kan niet worden geopend: {R}."},
    {R"(^Cannot read: (.*) \((?<reason>[^()]*)\)$)", "Het bestand \\1 kan niet worden gelezen: {R}."},
    {R"(^File in use by another writer: (.*) \([^()]*\)$)",
     "Het bestand \\1 is in gebruik: een ander programma schrijft erin."},
    {R"(^File not found: (.*) \([^()]*\)$)", "Het bestand \\1 bestaat niet."},
    {R"(^Not following a link of another user in a folder everyone may write: (.*) \(chosen as (.*)\)$)",
     "Het bestand \\2 is niet gebruikt: \\1 is een koppeling van een andere gebruiker in een map waarin "
     "iedereen mag schrijven."},
    // What the loader adds to a failure it passes on.
    {R"(^(.*) in file: (.*)$)", "{T} (in het bestand \\2)."},
    {R"(^(.*) \(VEM-code (.*) in (.*)\)$)", "{T} (VEM-code \\2 in \\3)."},
};

const std::vector<std::pair<QRegularExpression, QString>>& CompiledForms() {
    static const auto forms = [] {
        std::vector<std::pair<QRegularExpression, QString>> compiled;
        for (const Form& form : kForms)
            compiled.emplace_back(QRegularExpression(QString::fromUtf8(form.english),
                                                     QRegularExpression::DotMatchesEverythingOption),
                                  QString::fromUtf8(form.dutch));
        return compiled;
    }();
    return forms;
}

QString WithoutFullStop(QString sentence) {
    if (sentence.endsWith('.'))
        sentence.chop(1);
    return sentence;
}

QString Fill(int32_t number, const QRegularExpressionMatch& match, QString sentence) {
    if (sentence.startsWith("{T}"))
        sentence.replace(0, 3, WithoutFullStop(Dutch(number, match.captured(1))));
    if (sentence.contains("{R}")) {
        const QString reason = match.captured("reason");
        sentence.replace("{R}", reason.isEmpty() ? SystemReason(number) : ReasonInDutch(reason));
    }
    for (int group = match.lastCapturedIndex(); group >= 1; --group)
        sentence.replace('\\' + QString::number(group), match.captured(group));
    return sentence;
}

} // namespace

QString SystemReason(int error) {
    for (const Reason& reason : kReasons)
        if (reason.error == error)
            return QString::fromUtf8(reason.dutch);
    return "systeemfout " + QString::number(error) + " (" + QString::fromLocal8Bit(std::strerror(error)) +
           ")";
}

QString ReasonInDutch(const QString& english) {
    if (english == QLatin1String(kNotRegular))
        return "geen gewoon bestand";
    for (const Reason& reason : kReasons)
        if (english == QString::fromLocal8Bit(std::strerror(reason.error)))
            return QString::fromUtf8(reason.dutch);
    return english;
}

QString FirstDescription(const QString& reported) {
    const qsizetype at = reported.indexOf(QStringLiteral("\r\nVEMAPP."));
    return at < 0 ? reported : reported.left(at);
}

QString Dutch(int32_t number, const QString& description) {
    const QString first = FirstDescription(description);
    for (const auto& [pattern, sentence] : CompiledForms())
        if (const QRegularExpressionMatch match = pattern.match(first); match.hasMatch())
            return Fill(number, match, sentence);
    return first;
}

} // namespace FailureTexts
