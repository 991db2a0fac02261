/*
 * Turns bursts of key presses into single look-ups on a worker thread. Getypt restarts a one-shot
 * timer, whose timeout starts the thread; the answer returns as a queued call, so Klaar and
 * mToepassen run on this object's thread. mDraad stays joinable until Klaar joins it, which marks
 * a look-up as busy.
 */
#include "search/ZoekenTijdensTypen.h"

bool ZoekenTijdensTypen::Vraag::operator==(const Vraag& ander) const {
    return filterTekst == ander.filterTekst && keuze.entries == ander.keuze.entries &&
           keuze.geselecteerd == ander.keuze.geselecteerd && opties.accentenNegeren == ander.opties.accentenNegeren &&
           vullingen == ander.vullingen;
}

ZoekenTijdensTypen::ZoekenTijdensTypen(std::function<Antwoord(Vraag)> zoekOp, std::function<Vraag()> huidigeVraag,
                                       std::function<void(Antwoord)> toepassen, QObject* parent)
    : QObject(parent)
    , mZoekOp(std::move(zoekOp))
    , mHuidigeVraag(std::move(huidigeVraag))
    , mToepassen(std::move(toepassen)) {
    mPauze.setSingleShot(true);
    mPauze.setInterval(kPauzeMs);
    connect(&mPauze, &QTimer::timeout, this, [this] { PauzeVoorbij(); });
}

ZoekenTijdensTypen::~ZoekenTijdensTypen() {
    if (mDraad.joinable())
        mDraad.join();
}

void ZoekenTijdensTypen::Getypt() {
    // Starting a running QTimer restarts it: presses at 0, 100 and 200 ms give one timeout, at
    // about 350 ms.
    mPauze.start();
}

void ZoekenTijdensTypen::Stop() {
    mPauze.stop();
    mNogEens = false;
}

ZoekenTijdensTypen::Antwoord ZoekenTijdensTypen::ZoekOp(const Classificatie& c, Vraag vraag) {
    Antwoord antwoord;
    try {
        if (vraag.filterTekst) {
            antwoord.woorden = VullenFilterArray(*vraag.filterTekst);
            antwoord.rijen =
                VulLijst(c, NodeRegel{NodeRegel::Soort::Root, {}, {}}, vraag.keuze, antwoord.woorden, {}, vraag.opties);
        }
        // A question without filter text also counts as succeeded, with no rows.
        antwoord.gelukt = true;
    } catch (...) {
        antwoord.rijen.clear();
    }
    antwoord.vraag = std::move(vraag);
    return antwoord;
}

void ZoekenTijdensTypen::PauzeVoorbij() {
    if (mDraad.joinable()) {
        mNogEens = true;
        return;
    }
    // The capture calls mHuidigeVraag here, before the new thread starts.
    mDraad = std::thread([this, vraag = mHuidigeVraag()]() mutable {
        Antwoord antwoord = mZoekOp(std::move(vraag));
        QMetaObject::invokeMethod(
            this, [this, antwoord = std::move(antwoord)]() mutable { Klaar(std::move(antwoord)); },
            Qt::QueuedConnection);
    });
}

void ZoekenTijdensTypen::Klaar(Antwoord antwoord) {
    // Join first: PauzeVoorbij would otherwise still find the thread joinable and only set
    // mNogEens again.
    mDraad.join();
    if (mNogEens) {
        mNogEens = false;
        PauzeVoorbij();
        return;
    }
    mToepassen(std::move(antwoord));
}
