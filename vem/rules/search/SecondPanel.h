#pragma once

#include <array>
#include <cstddef>
#include <string>

// Status panel 2 of the search window is wanted by several at once; it shows the text of
// the first source that has one, in the order of Source.
class SecondPanel {
public:
    enum class Source {
        Window,      // the window's own state (a level choice not applied yet)
        Pattern,     // a filter word of the last fill that is no valid pattern
        AfterFill,   // what a fill found to say ("Bedoelde u ...?")
        Saved,       // "Opgeslagen: ..."
        Conversions, // the current education's conversions, an old code's new code
        Hint,        // the first-fill hint
    };

    void Set(Source bron, std::string tekst) { mTeksten[static_cast<size_t>(bron)] = std::move(tekst); }
    const std::string& Text(Source bron) const { return mTeksten[static_cast<size_t>(bron)]; }
    // The text shown, and whether it is that source's.
    const std::string& Shown() const;
    bool Shows(Source bron) const;

private:
    std::array<std::string, 6> mTeksten;
};
