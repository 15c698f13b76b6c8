#include "frm_einde.h"
#include "frm_gebruik.h"
#include "frm_help.h"
#include "frm_intro.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace zorrimo;

namespace {

// The palette a dark desktop scheme hands the application: light text on dark faces.
QPalette darkScheme()
{
    QPalette dark(QColor(0x29, 0x2c, 0x30), QColor(0x20, 0x23, 0x26));
    dark.setColor(QPalette::Base, QColor(0x14, 0x16, 0x18));
    return dark;
}

QImage drawn(const std::function<std::unique_ptr<QWidget>()>& make)
{
    const std::unique_ptr<QWidget> form = make();
    return form->grab().toImage();
}

struct FormCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

const std::vector<FormCase>& forms()
{
    static const std::vector<FormCase> all{
        {"frmIntro", [] { return std::make_unique<frmIntro>([] {}); }},
        {"frmHelp", [] { return std::make_unique<frmHelp>([] {}); }},
        {"frmGebruik", [] { return std::make_unique<frmGebruik>([] {}); }},
        {"frmEinde", [] { return std::make_unique<frmEinde>([] {}); }},
    };
    return all;
}

std::string styleName(const QStyle* style)
{
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->name().toLower().toStdString();
}

TEST(ColourScheme, FormsDrawTheSamePixelsUnderADarkScheme)
{
    const QPalette light = QApplication::palette();
    for (const FormCase& form : forms()) {
        SCOPED_TRACE(form.name);
        const QImage underLight = drawn(form.make);
        QApplication::setPalette(darkScheme());
        const QImage underDark = drawn(form.make);
        QApplication::setPalette(light);
        ASSERT_EQ(underDark.size(), underLight.size());
        EXPECT_TRUE(underDark == underLight) << "the form's pixels change with the desktop's scheme";
    }
}

// Every control of the forms, and the proxy styles some of them draw with, stand on Fusion, whatever
// style the desktop offers: CMakeLists.txt runs this once more with the desktop's style overridden.
TEST(ColourScheme, FormsDrawWithFusionWhateverTheDesktopsStyle)
{
    for (const FormCase& form : forms()) {
        SCOPED_TRACE(form.name);
        const std::unique_ptr<QWidget> made = form.make();
        QList<QWidget*> widgets = made->findChildren<QWidget*>();
        widgets.prepend(made.get());
        for (const QWidget* widget : std::as_const(widgets))
            EXPECT_EQ(styleName(widget->style()), "fusion")
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

} // namespace
