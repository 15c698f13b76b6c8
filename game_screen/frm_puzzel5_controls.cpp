#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "colours.h"
#include "control_colours.h"
#include "form_font.h"
#include "frm_puzzel5.h"
#include "light_palette.h"
#include "media_player.h"
#include "shuffle.h"
#include "spoken_notice.h"
#include "window_style.h"

namespace zorrimo {

namespace {

// The banner's text runs wider than the banner for the longer messages; it wraps onto a second
// line, and the banner is two lines high so that line is not cut off.
constexpr int kBannerHeight = 870;

template <typename Control> Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QAction* addItem(QMenu* menu, const char* name, const QString& caption)
{
    return named(menu->addAction(caption), name);
}

QAction* addSubmenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* submenu = named(parent->addMenu(caption), name);
    return named(submenu->menuAction(), name);
}

QAction* addSeparator(QMenu* menu, const char* name) { return named(menu->addSeparator(), name); }

// A checkable item of a menu array. The click handler sets every check mark itself.
QAction* addArrayItem(QMenu* menu, const char* name, int index, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
    item->setCheckable(true);
    return item;
}

} // namespace

frmPuzzel5::frmPuzzel5(Setup setup)
    : MediaPlayer1(std::move(setup.player)), random_(std::move(setup.random)), slideHold_(setup.slideHold),
      programFolder_(std::move(setup.programFolder)), saveFolder_(std::move(setup.saveFolder))
{
    setObjectName(QStringLiteral("frmPuzzel5"));
    setWindowTitle(QStringLiteral("PLIMOSA - ZORRIMO - CIJFERS IN DE JUISTE VOLGORDE"));
    setWindowIcon(QIcon(QStringLiteral(":/zorrimo/icon.png")));
    removeControlBox(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenu();
    layout->setMenuBar(menuBar);

    // Every position is counted from the top-left of the client area, below the menu bar. The
    // menu bar follows the desktop's colour scheme; the client area keeps the light palette.
    clientArea_ = named(new QWidget(this), "clientArea");
    keepLightPalette(clientArea_);
    setBackColour(clientArea_, colours::kPeach);
    clientArea_->setFont(formFont(QStringLiteral("Arial"), 12));
    layout->addWidget(clientArea_);
    buildControls(clientArea_);
    notice_ = new SpokenNotice(clientArea_);
    qApp->installEventFilter(this);
}

frmPuzzel5::~frmPuzzel5() = default;

void frmPuzzel5::buildControls(QWidget* clientArea)
{
    // Created back to front: a later sibling is drawn over an earlier one. The difficulty label
    // is never shown.
    lblMoeilijkheid = named(new TwipsLabel(clientArea), "lblMoeilijkheid");
    lblMoeilijkheid->setTwipsGeometry(3120, 1680, 375, 375);
    lblMoeilijkheid->setText(QStringLiteral("0"));
    lblMoeilijkheid->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMoeilijkheid->setVisible(false);

    shpSpel3 = new ShapeControl(
        QStringLiteral("shpSpel3"),
        {.backColour = std::nullopt, .fillColour = colours::kLightYellow, .borderColour = colours::kDarkBlue, .borderWidth = 5},
        clientArea);
    shpSpel3->setTwipsGeometry(360, 360, 1695, 1695);

    // Its orange fill colour has a transparent fill style: only the purple back shows.
    shpSpel2 = new ShapeControl(
        QStringLiteral("shpSpel2"),
        {.backColour = colours::kMagenta, .fillColour = std::nullopt, .borderColour = colours::kMagenta, .borderWidth = 1},
        clientArea);
    shpSpel2->setTwipsGeometry(360, 360, 1335, 1335);

    for (int i = CellLabelArray::kLowerBound; i <= CellLabelArray::kUpperBound; ++i) {
        auto* cell = new CellLabel(i, clientArea);
        cell->setPress([this](int index, TurnDirection direction, CellLabel::PressedBy by) {
            pressCell(index, direction, by);
        });
        lblVakje.set(i, cell);
    }

    lblGewonnen = named(new WonBanner(clientArea), "lblGewonnen");
    lblGewonnen->setTwipsGeometry(360, 7440, 11415, kBannerHeight);
    lblGewonnen->setText(QStringLiteral("Je bent de beginnelingen-kampioen. Probeer nu eens als expert."));
    setForeColour(lblGewonnen, colours::kRed);
    lblGewonnen->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblGewonnen->setWordWrap(true);
    lblGewonnen->setFont(formFont(QStringLiteral("Arial"), 18, kBold));
    lblGewonnen->setVisible(false);

    shpSpel = new ShapeControl(
        QStringLiteral("shpSpel"),
        {.backColour = std::nullopt, .fillColour = std::nullopt, .borderColour = colours::kNavy, .borderWidth = 5},
        clientArea);
    shpSpel->setTwipsGeometry(4920, 360, 4335, 7455);

    imgSpel = named(new StretchedPicture(clientArea), "imgSpel");
    imgSpel->setTwipsGeometry(4920, 360, 4335, 7485);

    Timer1 = named(new QTimer(this), "Timer1");
    connect(Timer1, &QTimer::timeout, this, &frmPuzzel5::Timer1_Timer);
}

void frmPuzzel5::buildMenu()
{
    menuBar = named(new QMenuBar(this), "menuBar");
    menuBar->setNativeMenuBar(false);

    QMenu* menu = named(menuBar->addMenu(QStringLiteral("Menu : dit spel gebruiken")), "mnuMenu");
    mnuMenu = named(menu->menuAction(), "mnuMenu");

    mnuMoeilijkheidsgraad = addSubmenu(menu, "mnuMoeilijkheidsgraad", QStringLiteral("Moeilijkheidsgraad"));
    const QStringList difficulties{QStringLiteral("Beginneling"), QStringLiteral("Voor experts")};
    for (int i = 0; i <= 1; ++i) {
        QAction* item = addArrayItem(mnuMoeilijkheidsgraad->menu(), "mnuMoeilijkheid", i, difficulties[i]);
        connect(item, &QAction::triggered, this, [this, i] { mnuMoeilijkheid_Click(i); });
        mnuMoeilijkheid.set(i, item);
    }
    mnuMoeilijkheid(0)->setChecked(true);

    mnuNiveau0 = addSubmenu(menu, "mnuNiveau0", QStringLiteral("Niveau"));
    for (int i = 1; i <= kLevelItems; ++i) {
        QAction* item = addArrayItem(mnuNiveau0->menu(), "mnuNiveau", i,
                                     QStringLiteral("%1 x %1 vakjes").arg(boardSizeOfLevel(i)));
        connect(item, &QAction::triggered, this, [this, i] { mnuNiveau_Click(i); });
        mnuNiveau.set(i, item);
    }
    mnuNiveau(1)->setChecked(true);

    tussenlijn2 = addSeparator(menu, "tussenlijn2");
    mnuOpslaan = addItem(menu, "mnuOpslaan", QStringLiteral("Dit spel bewaren"));
    mnuOpenen = addItem(menu, "mnuOpenen", QStringLiteral("Vorig spel openen"));
    tussenlijn3 = addSeparator(menu, "tussenlijn3");
    mnuHelp = addItem(menu, "mnuHelp", QStringLiteral("Hulp bij dit spel"));
    mnuMuziek = addItem(menu, "mnuMuziek", QStringLiteral("Muziek aan / uit"));
    tussenlijn4 = addSeparator(menu, "tussenlijn4");
    mnuIntro = addItem(menu, "mnuIntro", QStringLiteral("Intro"));
    mnuInfo = addItem(menu, "mnuInfo", QStringLiteral("Info KAVLUN"));
    tussenlijn5 = addSeparator(menu, "tussenlijn5");
    mnuStoppen = addItem(menu, "mnuStoppen", QStringLiteral("Stoppen"));

    connect(mnuOpslaan, &QAction::triggered, this, &frmPuzzel5::mnuOpslaan_Click);
    connect(mnuOpenen, &QAction::triggered, this, &frmPuzzel5::mnuOpenen_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmPuzzel5::mnuHelp_Click);
    connect(mnuMuziek, &QAction::triggered, this, &frmPuzzel5::mnuMuziek_Click);
    connect(mnuIntro, &QAction::triggered, this, &frmPuzzel5::mnuIntro_Click);
    connect(mnuInfo, &QAction::triggered, this, &frmPuzzel5::mnuInfo_Click);
    connect(mnuStoppen, &QAction::triggered, this, &frmPuzzel5::mnuStoppen_Click);

    // F10 opens the menu, as on the desktops the game runs on; the arrow keys, Enter and Escape
    // then work in it.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { menuBar->setActiveAction(mnuMenu); });
}

} // namespace zorrimo
