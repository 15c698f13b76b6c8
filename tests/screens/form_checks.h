#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

// The light grey of the help, info and intro screens, as a colour value (&H00BBGGRR).
constexpr std::uint32_t kGrey = 0x00E0E0E0;

// What a form's label must look like: its place in twips, caption, colours and font.
struct LabelRow {
    const char* name;
    int left, top, width, height;
    QString caption;
    std::uint32_t textColour;
    std::uint32_t backColour;
    bool opaque;
    const char* family;
    double points;
    bool bold;
    bool underline;
};

// Checks one label of `form` against its row, and that its whole caption fits inside it.
void expectLabel(const QWidget* form, const LabelRow& row);

// The one child of `form` with this object name and type; fails the test when there is not
// exactly one.
template <typename T> T* onlyChild(const QWidget* form, const QString& name)
{
    const auto found = form->findChildren<T*>(name);
    EXPECT_EQ(found.size(), 1) << "children named " << name.toStdString();
    return found.isEmpty() ? nullptr : found.first();
}

// The font a control asked for: family, points, bold, underline.
void expectFont(const QWidget* control, const char* family, double points, bool bold, bool underline = false);

// A maximised side screen carries no system menu and no minimise, maximise or close button.
void expectNoControlBox(const QWidget* form);

// Lets the widgets that closed themselves be deleted.
void deleteClosedWindows();

// A close asked for by the window manager, as the title bar's close button or Alt+F4 sends it.
void closeFromWindowManager(QWidget* window);

// Counts the calls of an injected action such as "show the game screen".
struct CallCounter {
    int calls = 0;
    std::function<void()> action()
    {
        return [this] { ++calls; };
    }
};
