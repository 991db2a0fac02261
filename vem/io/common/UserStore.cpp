#include "io/common/UserStore.h"

#include "rules/common/Text.h"

#include <QSettings>
#include <QStringList>

namespace {

const char* const kOpstartschermKey = "Settings/Opstartscherm";
const char* const kGeometrie = "Venster/Geometrie";
const char* const kGemaximaliseerd = "Venster/Gemaximaliseerd";
const char* const kScheiding = "Venster/Scheiding";
const char* const kKolombreedtes = "Venster/Kolombreedtes";
const char* const kNiveaus = "Zoekopdracht/Niveaus";
const char* const kFilter = "Zoekopdracht/Filter";

QString List(const std::vector<double>& getallen) {
    QStringList delen;
    for (double getal : getallen)
        delen << QString::number(getal, 'g', 10);
    return delen.join(',');
}

std::string Text(const QSettings& store, const char* sleutel) {
    return FromQt(store.value(sleutel).toString());
}

} // namespace

Options ReadOptions() {
    const QSettings store("VEM", "VEM");
    Options opties;
    for (Option optie : kOpties)
        opties.Set(optie, IsOptionOn(FromQt(store.value(ToQt(OptionKey(optie))).toString())));
    return opties;
}

void StoreOption(Option optie, bool aan) {
    QSettings("VEM", "VEM").setValue(ToQt(OptionKey(optie)), aan ? QStringLiteral("1") : QStringLiteral("0"));
}

WindowState ReadWindowState() {
    const QSettings store("VEM", "VEM");
    WindowState stand;
    stand.geometrie = ReadGeometry(Text(store, kGeometrie));
    stand.gemaximaliseerd = !store.contains(kGemaximaliseerd) || IsOptionOn(Text(store, kGemaximaliseerd));
    if (const auto scheiding = ReadNumbers(Text(store, kScheiding)); scheiding && scheiding->size() == 1)
        stand.scheiding = scheiding->front();
    if (const auto breedtes = ReadNumbers(Text(store, kKolombreedtes)); breedtes && breedtes->size() == 5)
        stand.kolombreedtes = *breedtes;
    stand.niveaus = ReadLevels(Text(store, kNiveaus)).value_or(std::vector<int>{});
    stand.filter = store.value(kFilter).toString();
    return stand;
}

void StoreFrame(const QRect& geometrie, bool gemaximaliseerd) {
    QSettings store("VEM", "VEM");
    store.setValue(kGeometrie, QString("%1,%2,%3,%4")
                                   .arg(geometrie.x())
                                   .arg(geometrie.y())
                                   .arg(geometrie.width())
                                   .arg(geometrie.height()));
    store.setValue(kGemaximaliseerd, gemaximaliseerd ? QStringLiteral("1") : QStringLiteral("0"));
}

void StoreSearchWindow(double scheiding, const std::vector<double>& kolombreedtes, const std::vector<int>& niveaus,
                       const QString& filter) {
    QSettings store("VEM", "VEM");
    store.setValue(kScheiding, List({scheiding}));
    store.setValue(kKolombreedtes, List(kolombreedtes));
    store.setValue(kNiveaus, List(std::vector<double>(niveaus.begin(), niveaus.end())));
    store.setValue(kFilter, filter);
}

std::string ReadOpstartscherm() {
    return FromQt(QSettings("VEM", "VEM").value(kOpstartschermKey, QStringLiteral("0")).toString());
}

void StoreOpstartscherm(bool bTonen) {
    QSettings("VEM", "VEM").setValue(kOpstartschermKey, bTonen ? QStringLiteral("1") : QStringLiteral("0"));
}

