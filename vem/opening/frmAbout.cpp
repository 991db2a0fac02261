#include "opening/frmAbout.h"

#include "io/settings/CReadIniFile.h"
#include "opening/Fonts.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/text/Text.h"
#include "ui/Pictures.h"
#include "ui/PlainText.h"
#include "ui/ReadableColours.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

// Becomes null by itself when the closed box is deleted, which is how Show knows it must create a
// new one.
QPointer<frmAbout> gAbout;

// Shares its order with kRowKeys and the rows array: index 1 is lblVersion here and has no key
// there. Change them together.
constexpr const char* kRowNames[kAboutRows] = {"lbl1", "lblVersion", "lbl2", "lbl3",
                                               "lbl5", "lbl6",       "lbl7", "lbl8"};
// The settings key of each text row; "Versie" is fixed.
constexpr std::optional<CReadIniFile::KeyIndex> kRowKeys[kAboutRows] = {
    CReadIniFile::kISLbl1, std::nullopt,          CReadIniFile::kISLbl2, CReadIniFile::kISLbl3,
    CReadIniFile::kISLbl5, CReadIniFile::kISLbl6, CReadIniFile::kISLbl7, CReadIniFile::kISLbl8};

QFrame* Rule(QWidget* parent, const char* name, const QColor& colour) {
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    // The frame has no shape of its own to draw; filling its background with the Window colour is
    // what makes the line visible.
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, colour);
    rule->setPalette(palette);
    return rule;
}

// The disclaimers are black: the box keeps a background they read on.
QPalette ForBlackDisclaimers(const QPalette& palette) {
    return PaletteForText(palette, Qt::black);
}

QRect UnitsToPixels(const TwipsRect& units) {
    return TwipsToPixels(AboutUnitsToTwips(units));
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmAbout");
    // Qt deletes the box once a close is accepted, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    BuildControls();
    moIniFile = std::make_unique<CReadIniFile>();
    ApplyTexts(*moIniFile);
}

// Defined here because unique_ptr needs the complete CReadIniFile to delete it; the header only
// declares that class.
frmAbout::~frmAbout() = default;

void frmAbout::BuildControls() {
    setFont(DesignFont("MS Sans Serif", 8.25));
    FollowApplicationPalette(*this, ForBlackDisclaimers);
    imgInfo = new QLabel(this);
    imgInfo->setObjectName("imgInfo");
    imgInfo->setScaledContents(true);
    for (int row = 0; row < kAboutRows; ++row) {
        rows[row] = NewPlainLabel(this);
        rows[row]->setObjectName(kRowNames[row]);
    }
    // This row has no settings key, so ApplyTexts leaves the text alone.
    rows[kLblVersion]->setText("Versie");
    for (int i = 0; i < 3; ++i) {
        lblDisclaimer[i] = NewPlainLabel(this);
        lblDisclaimer[i]->setObjectName(QString("lblDisclaimer%1").arg(i + 1));
        QPalette black = lblDisclaimer[i]->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        lblDisclaimer[i]->setPalette(black);
    }
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    // An etched rule: the white line two pixels wide, the grey one drawn inside it.
    Line1[0] = Rule(this, "Line1_0", Qt::white);
    // Created after the white line, so it is stacked above it and stays visible where the two
    // overlap.
    Line1[1] = Rule(this, "Line1_1", QColor(128, 128, 128));
}

void frmAbout::ApplyTexts(const CReadIniFile& ini) {
    SetPlainWindowTitle(this, ToQt(ini.ISCaption()));
    if (auto picture = LoadPictureFile(ProgramPath(ini.PadProgBestanden(), ini.ISPicture())))
        imgInfo->setPixmap(*picture);
    for (int row = 0; row < kAboutRows; ++row)
        if (kRowKeys[row])
            rows[row]->setText(ToQt(ini.Value(*kRowKeys[row])));
    // Relies on the three disclaimer keys being consecutive, starting at kISLblDisclaimer1.
    for (int i = 0; i < 3; ++i)
        lblDisclaimer[i]->setText(ToQt(ini.Value(CReadIniFile::kISLblDisclaimer1 + i)));
    // Comes last because the label widths are measured from the texts just set.
    PlaceControls();
}

// Labels keep the width of their text; the rest is the box's fixed design.
void frmAbout::PlaceControls() {
    const auto textWidth = [](const QLabel* label) {
        return PixelsToTwipsX(label->sizeHint().width()) / kAboutTwipsPerUnitX;
    };
    std::array<double, kAboutRows> widths{};
    for (int row = 0; row < kAboutRows; ++row)
        widths[row] = textWidth(rows[row]);
    std::array<double, 3> disclaimerWidths{};
    for (int i = 0; i < 3; ++i)
        disclaimerWidths[i] = textWidth(lblDisclaimer[i]);
    const AboutLayout layout = ComputeAboutLayout(widths, disclaimerWidths);
    imgInfo->setGeometry(UnitsToPixels(layout.imgInfo));
    for (int row = 0; row < kAboutRows; ++row)
        rows[row]->setGeometry(UnitsToPixels(layout.rows[row]));
    for (int i = 0; i < 3; ++i)
        lblDisclaimer[i]->setGeometry(UnitsToPixels(layout.lblDisclaimer[i]));
    cmdOK->setGeometry(UnitsToPixels(layout.cmdOK));
    picIcon->setGeometry(UnitsToPixels(layout.picIcon));
    // Only left, top and width are used from this rectangle; the heights are set in pixels below.
    const QRect rule = UnitsToPixels({layout.ruleX1, layout.ruleY, layout.ruleX2 - layout.ruleX1, 0});
    Line1[0]->setGeometry(rule.left(), rule.top(), rule.width(), 2);
    // With a top of 100, grey covers pixel row 100 and white remains visible on row 101.
    Line1[1]->setGeometry(rule.left(), rule.top(), rule.width(), 1);
    setFixedSize(TwipsToPixelsX(kAboutWidthTwips), TwipsToPixelsY(kAboutHeightTwips));
}

void frmAbout::Show(QWidget* owner) {
    // Only a new box is centred; one that is still open stays where the user moved it. Its size is
    // already fixed by the constructor, so the centre is right before it is first shown.
    if (!gAbout) {
        gAbout = new frmAbout(owner);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            gAbout->move(screen->availableGeometry().center() - gAbout->rect().center());
    }
    gAbout->show();
    gAbout->raise();
    gAbout->activateWindow();
}

bool frmAbout::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(e);
}

// A fresh reader at every activation, released again once the texts are applied.
void frmAbout::Form_Activate() {
    moIniFile = std::make_unique<CReadIniFile>();
    ApplyTexts(*moIniFile);
    moIniFile.reset();
}

// Goes through close() so that Escape reaches closeEvent too. That handler does not call QDialog's
// own version, which would call reject() again.
void frmAbout::reject() {
    close();
}

// Closing (by OK, Escape or the close box) releases the reader and unloads the box.
void frmAbout::closeEvent(QCloseEvent* e) {
    moIniFile.reset();
    e->accept();
}
