#include "io/common/UserStore.h"

#include "io/common/RegularFile.h"
#include "rules/text/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

const char* const kOpstartschermKey = "Settings/Opstartscherm";
const char* const kGeometrie = "Venster/Geometrie";
const char* const kGemaximaliseerd = "Venster/Gemaximaliseerd";
const char* const kScheiding = "Venster/Scheiding";
const char* const kKolombreedtes = "Venster/Kolombreedtes";
const char* const kNiveaus = "Zoekopdracht/Niveaus";
const char* const kFilter = "Zoekopdracht/Filter";

// Up to 10 significant digits with a point as decimal sign, whatever the locale, so the comma can
// separate: {0.25, 120} gives "0.25,120".
QString List(const std::vector<double>& getallen) {
    QStringList delen;
    for (double getal : getallen)
        delen << QString::number(getal, 'g', 10);
    return delen.join(',');
}

std::string Text(const UserStore& store, const char* sleutel) {
    return FromQt(store.Value(sleutel).toString());
}

// True when nothing is at path yet, or a regular file (after following links).
bool AbsentOrRegularFile(const QString& path) {
    if (StampOfRegularFile(path))
        return true;
    const std::optional<ReadProblem> problem = ProblemReading(path);
    return problem && problem->kind == ReadProblem::Kind::Missing;
}

} // namespace

// The file alone is read: QSettings("VEM", "VEM") would also open the organisation's
// file beside the folder and the system's files, each of which could be a FIFO as well.
UserStore::UserStore() {
    const QString path = FilePath();
    // QSettings can be neither copied nor moved, so it is built inside the optional.
    if (AbsentOrRegularFile(path))
        mStore.emplace(path, QSettings::IniFormat);
}

QVariant UserStore::Value(const QString& key, const QVariant& defaultValue) const {
    return mStore ? mStore->value(key, defaultValue) : defaultValue;
}

bool UserStore::Contains(const QString& key) const {
    return mStore && mStore->contains(key);
}

void UserStore::SetValue(const QString& key, const QVariant& value) {
    if (mStore)
        mStore->setValue(key, value);
}

Options ReadOptions() {
    const UserStore store;
    Options opties;
    // An option that is not stored arrives as empty text, and IsOptionOn decides what that means.
    for (Option optie : kOpties)
        opties.Set(optie, IsOptionOn(FromQt(store.Value(ToQt(OptionKey(optie))).toString())));
    return opties;
}

void StoreOption(Option optie, bool aan) {
    UserStore().SetValue(ToQt(OptionKey(optie)), aan ? QStringLiteral("1") : QStringLiteral("0"));
}

WindowState ReadWindowState() {
    const UserStore store;
    WindowState stand;
    stand.geometrie = ReadGeometry(Text(store, kGeometrie));
    // Maximised when nothing is stored; Contains tells a missing key from a stored value that
    // reads as off.
    stand.gemaximaliseerd = !store.Contains(kGemaximaliseerd) || IsOptionOn(Text(store, kGemaximaliseerd));
    if (const auto scheiding = ReadNumbers(Text(store, kScheiding)); scheiding && scheiding->size() == 1)
        stand.scheiding = scheiding->front();
    // Exactly five widths are accepted. StoreSearchWindow writes as many as it is given, so a list
    // of four would leave the default in place at the next reading.
    if (const auto breedtes = ReadNumbers(Text(store, kKolombreedtes)); breedtes && breedtes->size() == 5)
        stand.kolombreedtes = *breedtes;
    stand.niveaus = ReadLevels(Text(store, kNiveaus)).value_or(std::vector<int>{});
    stand.filter = store.Value(kFilter).toString();
    return stand;
}

void StoreFrame(const QRect& geometrie, bool gemaximaliseerd) {
    UserStore store;
    // The order x, y, width, height is what ReadWindowState hands to ReadGeometry, so the two must
    // change together.
    store.SetValue(kGeometrie, QString("%1,%2,%3,%4")
                                   .arg(geometrie.x())
                                   .arg(geometrie.y())
                                   .arg(geometrie.width())
                                   .arg(geometrie.height()));
    store.SetValue(kGemaximaliseerd, gemaximaliseerd ? QStringLiteral("1") : QStringLiteral("0"));
}

void StoreSearchWindow(double scheiding, const std::vector<double>& kolombreedtes,
                       const std::vector<int>& niveaus, const QString& filter) {
    UserStore store;
    store.SetValue(kScheiding, List({scheiding}));
    store.SetValue(kKolombreedtes, List(kolombreedtes));
    store.SetValue(kNiveaus, List(std::vector<double>(niveaus.begin(), niveaus.end())));
    store.SetValue(kFilter, filter);
}

std::string ReadOpstartscherm() {
    return FromQt(UserStore().Value(kOpstartschermKey, QStringLiteral("0")).toString());
}

void StoreOpstartscherm(bool bTonen) {
    UserStore().SetValue(kOpstartschermKey, bTonen ? QStringLiteral("1") : QStringLiteral("0"));
}
