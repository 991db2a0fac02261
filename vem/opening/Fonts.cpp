#include "opening/Fonts.h"

#include <QString>
#include <QStringList>

namespace {

// Arial's stand-ins keep its width; MS Sans Serif is narrower, so a condensed face stands in.
QStringList Families(const QString& family) {
    if (family == "Arial")
        return {family, "Liberation Sans", "DejaVu Sans"};
    return {family, "Microsoft Sans Serif", "DejaVu Sans Condensed"};
}

} // namespace

QFont DesignFont(const char* family, double points, bool bold) {
    QFont font;
    font.setFamilies(Families(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
