#include "form_checks.h"

#include "colours.h"
#include "twips.h"

#include <QCoreApplication>
#include <QWindow>

using namespace zorrimo;

void expectFont(const QWidget* control, const char* family, double points, bool bold, bool underline)
{
    const QFont font = control->font();
    EXPECT_EQ(font.family(), QString(family)) << control->objectName().toStdString();
    EXPECT_DOUBLE_EQ(font.pointSizeF(), points) << control->objectName().toStdString();
    EXPECT_EQ(font.bold(), bold) << control->objectName().toStdString();
    EXPECT_EQ(font.underline(), underline) << control->objectName().toStdString();
}

void expectLabel(const QWidget* form, const LabelRow& row)
{
    SCOPED_TRACE(row.name);
    const QLabel* label = onlyChild<QLabel>(form, row.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), twipsToRect(row.left, row.top, row.width, row.height));
    EXPECT_EQ(label->text(), row.caption);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), colours::fromBgr(row.textColour));
    EXPECT_EQ(label->palette().color(QPalette::Window), colours::fromBgr(row.backColour));
    EXPECT_EQ(label->autoFillBackground(), row.opaque);
    expectFont(label, row.family, row.points, row.bold, row.underline);
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the caption is cut off";
}

void expectNoControlBox(const QWidget* form)
{
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_EQ(form->windowType(), Qt::Window);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void closeFromWindowManager(QWidget* window)
{
    ASSERT_NE(window->windowHandle(), nullptr) << "show the window first";
    // QWindow::close() takes the road of a close from the window system: through the platform
    // window to the widget's close handling, which hides and unloads the window when it agrees.
    window->windowHandle()->close();
}
