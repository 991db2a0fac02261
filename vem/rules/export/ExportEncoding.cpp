#include "rules/export/ExportEncoding.h"

#include "rules/text/Text.h"

#include <algorithm>

namespace ExportEncoding {

std::string Cp1252ToUtf8(std::string_view cp1252) {
    return ToQt(cp1252).toUtf8().toStdString();
}

Sink InEncoding(Encoding codering, const Sink& sink) {
    if (codering == Encoding::Windows1252)
        return sink;
    return [sink](std::string_view bytes) {
        sink(Cp1252ToUtf8(bytes));
    };
}

bool StartsWithBom(Encoding codering, ExportFormats::Format format) {
    return codering == Encoding::Utf8 && format == ExportFormats::Format::Csv;
}

// A streaming check of UTF-8: shortest forms only, no surrogates, nothing beyond U+10FFFF.
void Detector::Read(std::string_view bytes) {
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Compares the first three bytes with the mark one at a time, so the mark may be spread
        // over several pieces.
        if (mGelezen < kUtf8Bom.size())
            mBom = (mGelezen == 0 || mBom) && ch == kUtf8Bom[mGelezen];
        ++mGelezen;
        if (b >= 0x80)
            mBuitenAscii = true;
        if (mGeenUtf8)
            continue;
        if (mNogVervolg > 0) {
            bool goed = (b & 0xC0) == 0x80;
            // Only the second byte has a narrower range, depending on the first: E0 80 is refused
            // as an overlong form, E0 A0 is accepted.
            if (goed && mTweede) {
                goed = !(mEerste == 0xE0 && b < 0xA0) && !(mEerste == 0xED && b >= 0xA0) &&
                       !(mEerste == 0xF0 && b < 0x90) && !(mEerste == 0xF4 && b >= 0x90);
                mTweede = false;
            }
            mGeenUtf8 = !goed;
            --mNogVervolg;
            continue;
        }
        if (b < 0x80)
            continue;
        mEerste = b;
        mTweede = true;
        // C0 and C1 could only start overlong forms, and F5 and up lie beyond the last code point.
        if (b >= 0xC2 && b <= 0xDF)
            mNogVervolg = 1;
        else if (b >= 0xE0 && b <= 0xEF)
            mNogVervolg = 2;
        else if (b >= 0xF0 && b <= 0xF4)
            mNogVervolg = 3;
        else
            mGeenUtf8 = true;
    }
}

// A complete mark decides, whatever follows it. A character cut off at the end counts as invalid
// UTF-8, so a lone EB gives Windows1252.
Detected Detector::Verdict() const {
    if (mBom && mGelezen >= kUtf8Bom.size())
        return Detected::Utf8;
    if (!mBuitenAscii)
        return Detected::Unknown;
    return mGeenUtf8 || mNogVervolg > 0 ? Detected::Windows1252 : Detected::Utf8;
}

Detected DetectEncoding(std::string_view bytes) {
    Detector herkenner;
    herkenner.Read(bytes);
    return herkenner.Verdict();
}

Append AppendTo(Detected bestand, bool leeg, Encoding gekozen, ExportFormats::Format format) {
    switch (bestand) {
    case Detected::Utf8:
        return {Encoding::Utf8, false, false};
    case Detected::Windows1252:
        return {Encoding::Windows1252, false, false};
    case Detected::Unknown:
        break;
    }
    // Reached for ASCII only: an empty file may get a mark, a filled one only the notice.
    return {gekozen, leeg && StartsWithBom(gekozen, format), !leeg && gekozen == Encoding::Utf8};
}

} // namespace ExportEncoding
