#include "colours.h"
#include "fingers.h"
#include "form_checks.h"
#include "frm_gebruik.h"
#include "twips.h"
#include "usage_agreement.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

using namespace zorrimo;

namespace {

TEST(InfoScreen, MakersDetails)
{
    frmGebruik form([] {});
    EXPECT_EQ(form.objectName(), "frmGebruik");
    EXPECT_EQ(form.windowTitle(), "KAVLUN - Uw partner in educatieve software");
    EXPECT_EQ(form.palette().color(QPalette::Window), colours::fromBgr(kGrey));
    expectNoControlBox(&form);
    EXPECT_TRUE(form.testAttribute(Qt::WA_DeleteOnClose));

    const QLabel* logo = onlyChild<QLabel>(&form, "imgKavlun");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->geometry(), twipsToRect(360, 240, 3240, 2220));
    EXPECT_TRUE(logo->hasScaledContents());
    EXPECT_FALSE(logo->pixmap().isNull());

    const LabelRow rows[] = {
        {"lblEmail", 3840, 240, 1095, 375, "E-mail : ", 0x00FF0000, kGrey, true, "Arial", 12, true, false},
        {"Label6", 5760, 240, 3255, 375, "info@kavlun.example", 0x00FF0000, kGrey, true, "Arial", 12, true,
         false},
        {"lblWebsite", 3840, 1680, 1455, 375, "Website : ", 0x00FF0000, kGrey, true, "Arial", 12, true,
         false},
        {"Label5", 5760, 1680, 3735, 375, "www.kavlun.example", 0x00FF0000, kGrey, true, "Arial", 12, true,
         false},
        {"lblGebruik", 360, 2760, 4455, 495, "GEBRUIKSOVEREENKOMST", 0x000000FF, kGrey, true, "Arial", 14.25,
         true, true},
    };
    for (const LabelRow& row : rows)
        expectLabel(&form, row);
}

TEST(InfoScreen, AgreementIsDutchParagraphsWithCrLfBreaks)
{
    const QString text = usageAgreement();
    EXPECT_GE(text.size(), 5000);
    EXPECT_LE(text.size(), 5400);
    EXPECT_EQ(text.count("\r\n"), text.count('\n')) << "every line break is CR LF";
    EXPECT_EQ(text.count("\r\n"), text.count('\r'));
    EXPECT_GE(text.count("\r\n\r\n"), 10) << "paragraphs";
    EXPECT_TRUE(text.contains("KAVLUN"));
    EXPECT_TRUE(text.contains("info@kavlun.example"));
    EXPECT_TRUE(text.contains("www.kavlun.example"));
    EXPECT_FALSE(text.contains(QRegularExpression("[ \\t]\\r\\n"))) << "no spaces left at a line end";
}

TEST(InfoScreen, AgreementBoxIsLockedAndScrollsToItsEnd)
{
    frmGebruik form([] {});
    form.show();
    QPlainTextEdit* box = onlyChild<QPlainTextEdit>(&form, "Text2");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), twipsToRect(360, 3360, 11535, 3735));
    EXPECT_EQ(box->palette().color(QPalette::Base), colours::fromBgr(0x00C0FFFF));
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(box->toPlainText(), QString(usageAgreement()).replace("\r\n", "\n"));

    box->setFocus();
    QTest::keyClicks(box, "xyz");
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->toPlainText(), QString(usageAgreement()).replace("\r\n", "\n"))
        << "the text cannot be changed";

    QScrollBar* bar = box->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0) << "the agreement is longer than the box";
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(box->textCursor().atEnd());

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->textCursor().selectedText().size(), box->toPlainText().size())
        << "the text can be selected";
}

TEST(InfoScreen, AgreeButton)
{
    frmGebruik form([] {});
    const QPushButton* button = onlyChild<QPushButton>(&form, "cmdSluit");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Ik heb de overeenkomst gelezen en ga &akkoord");
    EXPECT_EQ(button->geometry(), twipsToRect(4680, 7440, 3375, 615));
    expectFont(button, "Arial", 9.75, true);

    // The caption wraps inside the button rather than being cut off.
    const QString shown = QString(button->text()).remove('&');
    const QRect needed = button->fontMetrics().boundingRect(QRect(QPoint(), button->size() - QSize(8, 0)),
                                                            Qt::AlignCenter | Qt::TextWordWrap, shown);
    EXPECT_LE(needed.height(), button->height());
}

class InfoScreenClose : public testing::TestWithParam<const char*> {};

TEST_P(InfoScreenClose, ShowsTheGameScreenAndUnloadsTheInfo)
{
    CallCounter showGame;
    QPointer<frmGebruik> form = new frmGebruik(showGame.action());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));

    const std::string way = GetParam();
    if (way == "click")
        QTest::mouseClick(form->cmdSluit, Qt::LeftButton);
    else if (way == "tap")
        zorrimo::test::Fingers(form).tap(form->cmdSluit);
    else if (way == "Alt+A")
        QTest::keyClick(form->Text2, Qt::Key_A, Qt::AltModifier); // the button shows itself pressed a moment
    else if (way == "Enter" || way == "Space") {
        form->cmdSluit->setFocus();
        QTest::keyClick(form->cmdSluit, way == "Enter" ? Qt::Key_Return : Qt::Key_Space);
    } else
        closeFromWindowManager(form);
    EXPECT_TRUE(QTest::qWaitFor([&] { return showGame.calls > 0; }, 1000));
    EXPECT_EQ(showGame.calls, 1);
    deleteClosedWindows();
    EXPECT_TRUE(form.isNull());
    delete form;
}

INSTANTIATE_TEST_SUITE_P(Ways, InfoScreenClose,
                         testing::Values("click", "tap", "Alt+A", "Enter", "Space", "windowManager"),
                         [](const auto& info) {
                             return std::string(info.param == std::string("Alt+A") ? "AltA" : info.param);
                         });

} // namespace
