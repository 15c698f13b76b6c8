#include "colours.h"
#include "form_checks.h"
#include "frm_einde.h"
#include "phrase_label.h"
#include "twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace zorrimo;

namespace {

constexpr std::uint32_t kPeach = 0x00C0E0FF;

TEST(EndScreen, PictureAndGoodbye)
{
    frmEinde form([] {});
    EXPECT_EQ(form.objectName(), "frmEinde");
    EXPECT_EQ(form.windowTitle(), "PLIMOSA");
    EXPECT_EQ(form.palette().color(QPalette::Window), colours::fromBgr(kPeach));
    expectNoControlBox(&form);

    const QLabel* picture = onlyChild<QLabel>(&form, "imgKind");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), twipsToRect(2640, 0, 6375, 6015));
    EXPECT_TRUE(picture->hasScaledContents());

    const QString goodbye = "Vond je het de moeite waard ?" + QString(18, ' ') + "Fijn zo !" +
                            QString(16, ' ') + "Bedankt voor je moeite en ..." + QString(10, ' ') +
                            "tot een volgende keer !";
    const LabelRow rows[] = {
        {"Label2", 3960, 6120, 1455, 495, "Bedankt. ", 0x00800000, kPeach, true, "Arial", 15.75, true, false},
        {"Label1", 3960, 6600, 4815, 1455, goodbye, 0x00800000, kPeach, true, "Arial", 15.75, true, false},
    };
    for (const LabelRow& row : rows)
        expectLabel(&form, row);
}

// The runs of spaces were typed to give each phrase a line of its own, whatever the width of a
// space; the four lines fit the label (checked with the other captions).
TEST(EndScreen, GoodbyeShowsOnePhraseALine)
{
    frmEinde form([] {});
    const PhraseLabel* label = onlyChild<PhraseLabel>(&form, "Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->lines(), (QStringList{"Vond je het de moeite waard ?", "Fijn zo !",
                                           "Bedankt voor je moeite en ...", "tot een volgende keer !"}));
}

TEST(EndScreen, TickEndsTheProgram)
{
    CallCounter endProgram;
    frmEinde form(endProgram.action());
    form.show();
    EXPECT_EQ(form.Timer1->interval(), 3500);
    EXPECT_TRUE(form.Timer1->isActive());
    form.Timer1_Timer();
    EXPECT_EQ(endProgram.calls, 1);

    form.Timer1->setInterval(1000);
    form.Timer1_Timer();
    EXPECT_EQ(endProgram.calls, 1) << "a tick at another interval does nothing";
}

TEST(EndScreen, EndingTheProgramLeavesTheEventLoop)
{
    QEventLoop loop;
    QTimer::singleShot(0, [] { endProgram(); });
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 0);
}

TEST(EndScreen, RefusesTheWindowManagersClose)
{
    CallCounter endProgram;
    QPointer<frmEinde> form = new frmEinde(endProgram.action());
    form->show();
    closeFromWindowManager(form);
    deleteClosedWindows();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(endProgram.calls, 0);
    delete form;
}

// The clown is read from Beeld/ in the program's folder, whatever the current folder; without
// it the place stays empty and the program still ends on its tick. Both cases share the one
// program folder, so they run in turn in one test.
TEST(EndScreen, ClownComesFromTheProgramsFolder)
{
    const QString beeld = QCoreApplication::applicationDirPath() + "/Beeld";
    const QString clown = beeld + "/clown.gif";
    ASSERT_TRUE(QDir().mkpath(beeld));
    QFile::remove(clown);
    ASSERT_TRUE(QFile::copy(ZORRIMO_ASSETS_DIR "/Beeld/clown.gif", clown));

    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    {
        frmEinde form([] {});
        EXPECT_FALSE(form.imgKind->pixmap().isNull());
        EXPECT_EQ(form.imgKind->pixmap().size(), QSize(425, 401));
    }

    ASSERT_TRUE(QFile::remove(clown));
    CallCounter endProgram;
    frmEinde form(endProgram.action());
    EXPECT_TRUE(form.imgKind->pixmap().isNull());
    form.Timer1_Timer();
    EXPECT_EQ(endProgram.calls, 1);
    QDir::setCurrent(before);
}

} // namespace
