#include "opening/frmOpeningsScherm.h"

#include "io/settings/CReadIniFile.h"
#include "opening/Fonts.h"
#include "opening/LinkAccessible.h"
#include "opening/MFormMainActies_Documenten.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/text/Text.h"
#include "ui/Globals.h"
#include "ui/IMainFrame.h"
#include "ui/Pictures.h"
#include "ui/PlainText.h"
#include "ui/ReadableColours.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kSubkopItem = 16;      // "VEM": a sub-heading of the code lists, never highlighted
constexpr int kZoekvensterItem = 15; // brings up the search window

// The settings file key of the document each item opens; items 15 and 16 open none.
constexpr std::optional<CReadIniFile::KeyIndex> kDocumentKey[kOpeningsItems] = {
    CReadIniFile::kFilePublicatiePDF,
    CReadIniFile::kFileClassificatieSchema,
    CReadIniFile::kFileToelichting,
    CReadIniFile::kFileNiveau,
    CReadIniFile::kFileSubNiveau,
    CReadIniFile::kFileSector,
    CReadIniFile::kFileSubSector,
    CReadIniFile::kFileRubrieksGroep,
    CReadIniFile::kFileRubriek,
    CReadIniFile::kFileISCEDVariabelen,
    CReadIniFile::kFileTypeOpleiding,
    CReadIniFile::kFileWijzigingen,
    CReadIniFile::kFileISCED,
    CReadIniFile::kFileAggregatieschema,
    CReadIniFile::kFileRecordindelingen,
    std::nullopt,
    std::nullopt,
    CReadIniFile::kFilePublicatieWord,
};

// The classic desktop's colour of an active window border, the screen's background; its
// texts stay dark on it under any palette.
const QColor kActiveBorderColour = kClassicFace;
const QColor kPureBlue(0, 0, 255);

QPalette OnActiveBorderColour(const QPalette& palette) {
    return PaletteOnBackground(palette, kActiveBorderColour);
}

bool IsActionKey(const QKeyEvent& e) {
    const int key = e.key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
           !(e.modifiers() & ~Qt::KeypadModifier);
}

QString IndexedName(const char* name, int index) {
    return QString("%1_%2").arg(name).arg(index);
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    label->setPalette(palette);
}

void SetUnderline(QLabel* label, bool underline) {
    QFont font = label->font();
    font.setUnderline(underline);
    label->setFont(font);
}

void SetPicture(QLabel* label, const std::optional<QPixmap>& picture) {
    if (picture)
        label->setPixmap(*picture);
}

void SetAutoSizedText(QLabel* label, const std::string& text) {
    label->setText(ToQt(text));
    label->adjustSize();
}

TwipsSize SizeInTwips(const QWidget* widget) {
    return {PixelsToTwipsX(widget->width()), PixelsToTwipsY(widget->height())};
}

void PlaceLine(QFrame* line, const TwipsLine& twips) {
    line->setGeometry(TwipsToPixelsX(twips.x1), TwipsToPixelsY(twips.y),
                      std::max(1, TwipsToPixelsX(twips.x2) - TwipsToPixelsX(twips.x1)), 1);
}

} // namespace

frmOpeningsScherm::frmOpeningsScherm(IMainFrame& main)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , mMain(main) {
    setObjectName("frmOpeningsScherm");
    BuildControls();
    Form_Initialize();
}

frmOpeningsScherm::~frmOpeningsScherm() = default;

void frmOpeningsScherm::BuildControls() {
    setFont(DesignFont("MS Sans Serif", 8.25));
    setAutoFillBackground(true);
    FollowApplicationPalette(*this, OnActiveBorderColour);
    setMouseTracking(true);

    auto label = [this](const QString& name) {
        auto* l = NewPlainLabel(this);
        l->setObjectName(name);
        l->setMouseTracking(true);
        return l;
    };
    auto line = [this](const QString& name) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setAutoFillBackground(true);
        QPalette white = f->palette();
        white.setColor(QPalette::Window, Qt::white);
        f->setPalette(white);
        return f;
    };

    imgOpeningsScherm = label("imgOpeningsScherm");
    imgOpeningsScherm->setScaledContents(true);
    lblKop = label("lblKop");
    lblKop->setFont(DesignFont("Arial", 21.75, true));
    lblOnderschrift = label("lblOnderschrift");
    lblOnderschrift->setFont(DesignFont("Arial", 14.25, true));
    lblOnderschrift->setText("Editie 2004/05");
    for (int i = 0; i < kOpeningsKopjes; ++i) {
        lblKopje[i] = label(IndexedName("lblKopje", i));
        lblKopje[i]->setFont(DesignFont("MS Sans Serif", 8.25, true));
        Line2[i] = line(IndexedName("Line2", i));
    }
    for (int i = 0; i < kOpeningsItems; ++i) {
        lblItem[i] = label(IndexedName("lblItem", i));
        lblItem[i]->installEventFilter(this);
        imgAandachtspunt[i] = label(IndexedName("imgAandachtspunt", i));
        imgAandachtspunt[i]->setScaledContents(true);
        imgAandachtspunt[i]->resize(TwipsToPixelsX(105), TwipsToPixelsY(105));
        imgAandachtspunt[i]->installEventFilter(this);
    }
    chkNietWeergeven = new QCheckBox(this);
    chkNietWeergeven->setObjectName("chkNietWeergeven");
    connect(chkNietWeergeven, &QCheckBox::clicked, this, [this] { chkNietWeergeven_Click(); });
    Line1 = line("Line1");
    SetTabOrder();
}

// The links take the focus with Tab in reading order: the left column from the top, the
// pairs of the code lists row by row, then the right column, then the check box. A greyed
// link is passed over, as every disabled control is; the sub-heading takes no focus.
void frmOpeningsScherm::SetTabOrder() {
    static constexpr int kLeesvolgorde[] = {0, 17, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    QWidget* vorige = nullptr;
    for (int i : kLeesvolgorde) {
        lblItem[i]->setFocusPolicy(Qt::TabFocus);
        MarkAsLink(*lblItem[i]);
        if (vorige)
            QWidget::setTabOrder(vorige, lblItem[i]);
        vorige = lblItem[i];
    }
    QWidget::setTabOrder(vorige, chkNietWeergeven);
}

// ---- set-up ---------------------------------------------------------------------------

// Once per screen object: a new reader, the load-time set-up, the texts and pictures
// again and the custom mouse pointer.
void frmOpeningsScherm::Form_Initialize() {
    WithErrorTrap(ErrorRows::OpeningsschermInitialize, [&] {
        moIniFile = std::make_unique<CReadIniFile>();
        Form_Load();
        ApplyTexts();
        if (auto pointer = LoadCursor(PicturePath(Ini().CUROpeningsscherm())))
            mCustomPointer = pointer;
    });
}

// Each time the window is loaded: the controls in their design state, the texts and
// pictures, and the check box from the flag.
void frmOpeningsScherm::Form_Load() {
    WithErrorTrap(ErrorRows::OpeningsschermLoad, [&] {
        ResetToDesignState();
        ApplyTexts();
        SetCheckBoxFromFlag();
        mbGeladen = true;
        mbGeactiveerd = false;
    });
}

void frmOpeningsScherm::ResetToDesignState() {
    for (int i = 0; i < kOpeningsItems; ++i) {
        SetItemEnabled(i, true);
        SetItemState(i, false);
    }
}

void frmOpeningsScherm::ApplyTexts() {
    CReadIniFile& ini = Ini();
    SetPlainWindowTitle(this, ToQt(ini.OSCaption()));
    SetAutoSizedText(lblKop, ini.OSKoptekst());
    SetPicture(imgOpeningsScherm, LoadPictureFile(PicturePath(ini.OSPicture())));
    SetAutoSizedText(lblOnderschrift, ini.OSOnderschrift());
    for (int i = 0; i < kOpeningsKopjes; ++i)
        SetAutoSizedText(lblKopje[i], ini.Value(CReadIniFile::kOSLblKop0 + i));
    for (int i = 0; i < kOpeningsItems; ++i)
        SetAutoSizedText(lblItem[i], ini.Value(CReadIniFile::kOSLblItem0 + i));
    if (const std::string icon = ini.OSIcon(); !icon.empty()) {
        if (auto picture = LoadPictureFile(PicturePath(icon)))
            setWindowIcon(QIcon(*picture));
    }
    chkNietWeergeven->setText(ToQt(ini.OSCheckBoxCaption()));
    mAandachtspuntNormaal = LoadPictureFile(PicturePath(ini.OSImgAandachtspunt()));
    for (QLabel* bullet : imgAandachtspunt)
        SetPicture(bullet, mAandachtspuntNormaal);
    msAandachtspuntBlauw = PicturePath(ini.OSImgAandachtspunt_Blauw());
    mAandachtspuntBlauw = LoadPictureFile(msAandachtspuntBlauw);
    msAandachtspuntNormaal = PicturePath(ini.OSImgAandachtspunt());
}

CReadIniFile& frmOpeningsScherm::Ini() {
    if (!moIniFile)
        moIniFile = std::make_unique<CReadIniFile>();
    return *moIniFile;
}

QString frmOpeningsScherm::PicturePath(const std::string& fileValue) {
    return ProgramPath(Ini().PadProgBestanden(), fileValue);
}

// ---- the check box and the flag -------------------------------------------------------

void frmOpeningsScherm::SetCheckBoxFromFlag() {
    chkNietWeergeven->setChecked(!gbOpeningsschermTonen);
}

void frmOpeningsScherm::chkNietWeergeven_Click() {
    gbOpeningsschermTonen = !chkNietWeergeven->isChecked();
}

// ---- showing, activating, closing -----------------------------------------------------

void frmOpeningsScherm::Show() {
    if (!mbGeladen)
        Form_Load();
    if (!isVisible())
        PlaceControls();
    if (!mbGecentreerd) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        mbGecentreerd = true;
    }
    showNormal();
    raise();
    activateWindow();
}

// An activation that the window system delivers after the screen was closed finds it
// unloaded and leaves it closed.
bool frmOpeningsScherm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && mbGeladen)
        Form_Activate();
    return QWidget::event(e);
}

void frmOpeningsScherm::Form_Activate() {
    if (gbAfsluiten) {
        close();
        return;
    }
    show();
    setFocus();
    // The screen is activated again after every message box over it: only the first
    // activation after a load takes the box from the flag, later ones leave box and flag
    // as the user left them.
    if (mbGeactiveerd)
        return;
    mbGeactiveerd = true;
    SetCheckBoxFromFlag();
    // Until the box is clicked or the screen closed, the screen counts as wanted.
    gbOpeningsschermTonen = true;
}

void frmOpeningsScherm::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void frmOpeningsScherm::Form_Unload() {
    chkNietWeergeven_Click();
    moIniFile.reset();
    mbGeladen = false;
}

// ---- items ----------------------------------------------------------------------------

void frmOpeningsScherm::SetItemEnabled(int k, bool enabled) {
    lblItem.at(k)->setEnabled(enabled);
    imgAandachtspunt.at(k)->setEnabled(enabled);
}

bool frmOpeningsScherm::IsItemEnabled(int k) const {
    return lblItem.at(k)->isEnabled() && imgAandachtspunt.at(k)->isEnabled();
}

int frmOpeningsScherm::IndexOf(const QObject* control) const {
    for (int i = 0; i < kOpeningsItems; ++i)
        if (control == lblItem[i] || control == imgAandachtspunt[i])
            return i;
    return -1;
}

// A disabled item or bullet receives no mouse events: they go on to the window itself.
// A link with the focus looks hovered, and Enter or Space on it runs its action.
bool frmOpeningsScherm::eventFilter(QObject* watched, QEvent* e) {
    const int index = IndexOf(watched);
    if (index < 0 || !static_cast<QWidget*>(watched)->isEnabled())
        return QWidget::eventFilter(watched, e);
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        ShowMarker(e->type() == QEvent::FocusIn ? index : -1);
        return false;
    }
    if (e->type() == QEvent::KeyPress && IsActionKey(*static_cast<QKeyEvent*>(e))) {
        MErrorHandler::AtEventEdge([&] { LabelItemActies(index); });
        return true;
    }
    if (e->type() == QEvent::MouseMove) {
        ItemMouseMove(index, watched == imgAandachtspunt[index]);
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        MErrorHandler::AtEventEdge([&] { LabelItemActies(index); });
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void frmOpeningsScherm::ItemMouseMove(int index, bool onBullet) {
    const ErrorRow& row = onBullet ? ErrorRows::imgAandachtspunt_MouseMove : ErrorRows::lblItem_MouseMove;
    MErrorHandler::AtEventEdge([&] {
        WithErrorTrap(
            row, [&] { Highlight(index); }, [&] { unsetCursor(); });
    });
}

// The window background: the default pointer and every item in its normal state.
void frmOpeningsScherm::mouseMoveEvent(QMouseEvent* e) {
    unsetCursor();
    Highlight(-1);
    QWidget::mouseMoveEvent(e);
}

void frmOpeningsScherm::Highlight(int h) {
    if (h >= 0 && h < kOpeningsItems && h != kSubkopItem)
        setCursor(mCustomPointer.value_or(QCursor()));
    ShowMarker(h);
}

void frmOpeningsScherm::ShowMarker(int h) {
    for (int i = 0; i < kOpeningsItems; ++i)
        SetItemState(i, i == h && h != kSubkopItem);
}

void frmOpeningsScherm::SetItemState(int i, bool highlighted) {
    SetUnderline(lblItem[i], highlighted);
    SetTextColour(lblItem[i], highlighted ? kPureBlue : QColor(Qt::black));
    SetPicture(imgAandachtspunt[i], highlighted ? mAandachtspuntBlauw : mAandachtspuntNormaal);
}

void frmOpeningsScherm::LabelItemActies(int index) {
    if (index == kZoekvensterItem)
        OpenSearchWindow();
    else if (index >= 0 && index < kOpeningsItems && kDocumentKey[index])
        OpenDocumentItem(index);
}

void frmOpeningsScherm::OpenDocumentItem(int index) {
    QString path;
    try {
        path = ProgramPath(Ini().PADTekstBestanden(), Ini().Value(*kDocumentKey[index]));
        MFormMainActies::OpenOfMeldBestand(path, FromQt(lblItem[index]->text()));
        unsetCursor();
    } catch (...) {
        const auto caught = MErrorHandler::Caught(std::current_exception());
        unsetCursor();
        const ErrorRow& row = ErrorRows::LabelItemActiesBestand;
        MErrorHandler::RaiseError(caught.number, caught.description, row.moduleText, row.procedureText,
                                  row.message + std::string("\r\n") + FromQt(ShownPath(path)));
    }
}

// Before the menu command "Zoekvenster tonen" was ever used, the search window takes
// the place of this screen; afterwards it only comes to the front.
void frmOpeningsScherm::OpenSearchWindow() {
    WithErrorTrap(
        ErrorRows::LabelItemActiesZoekscherm,
        [&] {
            if (!gbZoekvensterViaMenu)
                setCursor(Qt::WaitCursor);
            ShowSearchWindowMaximised();
            unsetCursor();
            if (!gbZoekvensterViaMenu)
                close();
        },
        [&] { unsetCursor(); });
}

void frmOpeningsScherm::ShowSearchWindowMaximised() {
    QWidget& zoeken = mMain.LoadSearchWindow();
    if (QWidget* frame = zoeken.parentWidget())
        frame->showMaximized();
    zoeken.setEnabled(true);
    mMain.FrameWidget().raise();
    mMain.FrameWidget().activateWindow();
}

// ---- layout ---------------------------------------------------------------------------

void frmOpeningsScherm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmOpeningsScherm::Form_Resize() {
    lblKop->setText(ToQt(Ini().OSKoptekst()));
    if (isMinimized())
        return;
    if (mVorigeGrootte.Matches(std::lround(PixelsToTwipsX(width())), std::lround(PixelsToTwipsY(height()))))
        return;
    PlaceControls();
}

OpeningSizes frmOpeningsScherm::Measure() const {
    OpeningSizes maten;
    maten.lblKop = SizeInTwips(lblKop);
    maten.lblOnderschrift = SizeInTwips(lblOnderschrift);
    for (int i = 0; i < kOpeningsKopjes; ++i)
        maten.lblKopje[i] = SizeInTwips(lblKopje[i]);
    for (int i = 0; i < kOpeningsItems; ++i)
        maten.lblItem[i] = SizeInTwips(lblItem[i]);
    maten.imgAandachtspunt = SizeInTwips(imgAandachtspunt[0]);
    // The design width, or the caption's when this platform's font needs more.
    maten.chkNietWeergeven.width =
        std::max(maten.chkNietWeergeven.width, PixelsToTwipsX(chkNietWeergeven->sizeHint().width()));
    return maten;
}

// The computed width and height are the window's inner size.
void frmOpeningsScherm::PlaceControls() {
    const OpeningLayout layout = ComputeOpeningLayout(Measure());
    imgOpeningsScherm->setGeometry(TwipsToPixels(layout.imgOpeningsScherm));
    lblKop->setGeometry(TwipsToPixels(layout.lblKop));
    lblOnderschrift->setGeometry(TwipsToPixels(layout.lblOnderschrift));
    PlaceLine(Line1, layout.Line1);
    for (int i = 0; i < kOpeningsKopjes; ++i) {
        lblKopje[i]->setGeometry(TwipsToPixels(layout.lblKopje[i]));
        PlaceLine(Line2[i], layout.Line2[i]);
    }
    for (int i = 0; i < kOpeningsItems; ++i) {
        lblItem[i]->setGeometry(TwipsToPixels(layout.lblItem[i]));
        imgAandachtspunt[i]->setGeometry(TwipsToPixels(layout.imgAandachtspunt[i]));
    }
    chkNietWeergeven->setGeometry(TwipsToPixels(layout.chkNietWeergeven));
    const QSize size(TwipsToPixelsX(layout.width), TwipsToPixelsY(layout.height));
    // Remembered first, so that the resize this causes finds nothing to do.
    mVorigeGrootte.Remember(PixelsToTwipsX(size.width()), PixelsToTwipsY(size.height()));
    setFixedSize(size);
}
