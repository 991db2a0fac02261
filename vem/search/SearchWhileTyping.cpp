#include "search/SearchWhileTyping.h"

#include "rules/common/MErrorHandler.h"

SearchWhileTyping::SearchWhileTyping(std::function<Answer(Request)> zoekOp, std::function<Request()> huidigeVraag,
                                       std::function<void(Answer)> toepassen, QObject* parent)
    : QObject(parent)
    , mZoekOp(std::move(zoekOp))
    , mHuidigeVraag(std::move(huidigeVraag))
    , mToepassen(std::move(toepassen)) {
    mPauze.setSingleShot(true);
    mPauze.setInterval(kPauzeMs);
    connect(&mPauze, &QTimer::timeout, this, [this] { PauseOver(); });
}

SearchWhileTyping::~SearchWhileTyping() {
    if (mDraad.joinable())
        mDraad.join();
}

void SearchWhileTyping::Typed() {
    // Restarts a running timer, so each key press puts the look-up off again.
    mPauze.start();
}

void SearchWhileTyping::Stop() {
    mPauze.stop();
    mNogEens = false;
}

SearchWhileTyping::Answer SearchWhileTyping::LookUp(const Classification& c, Request vraag) {
    Answer antwoord;
    WithQuietTrap("the fill asks again, and reports its failure", [&] {
        // succeeded is set only after Fill has returned.
        antwoord.fill = Fill(c, vraag.query);
        antwoord.succeeded = true;
    });
    antwoord.request = std::move(vraag);
    return antwoord;
}

void SearchWhileTyping::PauseOver() {
    if (mDraad.joinable()) {
        mNogEens = true;
        return;
    }
    mDraad = std::thread([this, vraag = mHuidigeVraag()]() mutable {
        Answer antwoord = mZoekOp(std::move(vraag));
        QMetaObject::invokeMethod(
            this, [this, antwoord = std::move(antwoord)]() mutable { Done(std::move(antwoord)); },
            Qt::QueuedConnection);
    });
}

void SearchWhileTyping::Done(Answer antwoord) {
    mDraad.join();
    if (mNogEens) {
        mNogEens = false;
        PauseOver();
        return;
    }
    mToepassen(std::move(antwoord));
}
