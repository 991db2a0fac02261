#include "ui/PlainText.h"

#include <QLabel>

QLabel* NewPlainLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void SetPlainWindowTitle(QWidget* window, const QString& title) {
    // Qt takes "[*]" for the place of the modified mark; "[*][*]" shows it as written.
    window->setWindowTitle(QString(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}
