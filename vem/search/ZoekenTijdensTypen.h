#pragma once

#include "rules/search/Classificatie.h"
#include "rules/search/ZoekRegels.h"

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Search while typing: a pause in typing runs the filter as Enter does. The educations are
// looked up on a thread of their own over the read-only classification, so that a key press
// never waits for them; the window applies an answer only while it still matches what is
// typed and selected. One look-up runs at a time: text typed meanwhile is looked up when it
// ends, and only the last text is.
class ZoekenTijdensTypen final : public QObject {
    Q_OBJECT

public:
    static constexpr int kPauzeMs = 150;

    // What a look-up is for: the filter text in lower case (nothing when it holds a character
    // that no data file can hold), the level list and the options, and the window's count of
    // fills when it was asked, so that an answer overtaken by another fill is told apart.
    struct Vraag {
        std::optional<std::string> filterTekst;
        NiveauKeuze keuze;
        FilterOpties opties;
        uint64_t vullingen = 0;

        bool operator==(const Vraag& ander) const;
    };
    // The root's educations for the question; gelukt is false when the look-up failed (the
    // window then fills as Enter does, which reports the failure).
    struct Antwoord {
        Vraag vraag;
        std::vector<std::string> woorden;
        std::vector<int32_t> rijen;
        bool gelukt = false;
    };

    // zoekOp runs on the look-up thread (ZoekOp over the window's classification);
    // huidigeVraag and toepassen on the window's.
    ZoekenTijdensTypen(std::function<Antwoord(Vraag)> zoekOp, std::function<Vraag()> huidigeVraag,
                       std::function<void(Antwoord)> toepassen, QObject* parent = nullptr);
    ~ZoekenTijdensTypen() override; // waits for a look-up that runs

    // A key press changed the text: the pause starts again.
    void Getypt();
    // Drops the pause that runs (the option was turned off, the window closes).
    void Stop();
    bool IsPauzeBezig() const { return mPauze.isActive(); }
    bool IsZoekBezig() const { return mDraad.joinable(); }

    // The look-up itself, as the thread runs it.
    static Antwoord ZoekOp(const Classificatie& c, Vraag vraag);

private:
    void PauzeVoorbij();
    void Klaar(Antwoord antwoord);

    std::function<Antwoord(Vraag)> mZoekOp;
    std::function<Vraag()> mHuidigeVraag;
    std::function<void(Antwoord)> mToepassen;
    QTimer mPauze;
    std::thread mDraad;
    bool mNogEens = false; // the pause ended while a look-up ran
};
