/*
 * Builds the menu bar of the game screen: two submenus of checkable items, for the difficulty and
 * the board size, and the plain commands under them. Items are kept in members, so the click
 * handlers and the methods that set check marks can reach them later. The items of a menu array
 * share one handler, which gets the index of the item. buildMenu has to run before a level is
 * chosen or the difficulty is shown, since both work on these items.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "board_layout.h"
#include "frm_puzzel5.h"

namespace zorrimo {

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* addSubmenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* submenu = parent->addMenu(caption);
    submenu->setObjectName(QString::fromLatin1(name));
    // The submenu and its action carry the same name, so a search by name needs the type, QMenu or
    // QAction, to tell them apart.
    submenu->menuAction()->setObjectName(QString::fromLatin1(name));
    return submenu->menuAction();
}

QAction* addSeparator(QMenu* menu, const char* name)
{
    QAction* line = menu->addSeparator();
    line->setObjectName(QString::fromLatin1(name));
    return line;
}

// A checkable item of a menu array. The click handler sets every check mark itself.
QAction* addArrayItem(QMenu* menu, const char* name, int index, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    // The index becomes part of the name: index 3 of mnuNiveau is named "mnuNiveau(3)".
    item->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
    // Qt flips the mark of a checkable item before triggered arrives. A click on the item that is
    // already checked therefore clears it, and the handler has to set it again.
    item->setCheckable(true);
    return item;
}

} // namespace

void frmPuzzel5::buildMenu()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // On a platform with a global menu bar a native one would leave the window; this keeps it
    // inside the game screen.
    menuBar->setNativeMenuBar(false);

    QMenu* menu = menuBar->addMenu(QStringLiteral("Menu : dit spel gebruiken"));
    menu->setObjectName(QStringLiteral("mnuMenu"));
    mnuMenu = menu->menuAction();
    mnuMenu->setObjectName(QStringLiteral("mnuMenu"));

    mnuMoeilijkheidsgraad = addSubmenu(menu, "mnuMoeilijkheidsgraad", QStringLiteral("Moeilijkheidsgraad"));
    const QStringList difficulties{QStringLiteral("Beginneling"), QStringLiteral("Voor experts")};
    for (int i = 0; i <= 1; ++i) {
        QAction* item = addArrayItem(mnuMoeilijkheidsgraad->menu(), "mnuMoeilijkheid", i, difficulties[i]);
        // The lambda copies i, because the loop variable is gone by the time an item is clicked.
        connect(item, &QAction::triggered, this, [this, i] { mnuMoeilijkheid_Click(i); });
        mnuMoeilijkheid.set(i, item);
    }
    // setChecked sends toggled, not triggered, so these first check marks run no click handler.
    mnuMoeilijkheid(0)->setChecked(true);

    mnuNiveau0 = addSubmenu(menu, "mnuNiveau0", QStringLiteral("Niveau"));
    for (int i = 1; i <= kLevelItems; ++i) {
        const int n = boardSizeOfLevel(i);
        // One arg fills both places of %1: n = 4 gives "4 x 4 vakjes".
        QAction* item =
            addArrayItem(mnuNiveau0->menu(), "mnuNiveau", i, QStringLiteral("%1 x %1 vakjes").arg(n));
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
