#include "models/SearchWhileTyping.h"

#include "rules/errors/MErrorHandler.h"

SearchWhileTyping::SearchWhileTyping(std::function<Answer(Request)> zoekOp,
                                     std::function<Request()> huidigeVraag,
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
    mDraad.Wait();
}

void SearchWhileTyping::Typed() {
    mPauze.start();
}

void SearchWhileTyping::Stop() {
    mPauze.stop();
    mNogEens = false;
}

SearchWhileTyping::Answer SearchWhileTyping::LookUp(const Classification& c, Request vraag) {
    Answer antwoord;
    WithQuietTrap("the fill asks again, and reports its failure", [&] {
        antwoord.answer = AnswerTo(c, vraag.query);
        antwoord.succeeded = true;
    });
    antwoord.request = std::move(vraag);
    return antwoord;
}

void SearchWhileTyping::PauseOver() {
    if (mZoeken) {
        mNogEens = true;
        return;
    }
    mZoeken = true;
    const Request vraag = mHuidigeVraag();
    // A look-up that raised is one that did not succeed, as LookUp tells its own failures.
    mDraad = RunThen(
        *this, [this, vraag] { return mZoekOp(vraag); },
        [this](Answer antwoord) { Done(std::move(antwoord)); },
        [this, vraag](const std::exception_ptr&) {
            Done(Answer{vraag, {}, false});
        });
}

void SearchWhileTyping::Done(Answer antwoord) {
    mZoeken = false;
    if (mNogEens) {
        mNogEens = false;
        PauseOver();
        return;
    }
    mToepassen(std::move(antwoord));
}
