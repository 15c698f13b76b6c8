#include "platform_choice.h"

#include <QGuiApplication>
#include <QList>
#include <QtGlobal>
#include <algorithm>

namespace zorrimo {

namespace {

bool isGnome(const QByteArray& currentDesktop)
{
    const QList<QByteArray> names = currentDesktop.split(':');
    return std::any_of(names.begin(), names.end(), [](const QByteArray& name) {
        return name.compare("GNOME", Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QByteArray preferredPlatform(const DesktopEnvironment& desktop)
{
    if (!desktop.chosenPlatform.isEmpty() || desktop.xDisplay.isEmpty())
        return {};
    return isGnome(desktop.currentDesktop) ? "xcb" : QByteArray();
}

bool qtDrawsTitleBar(const QString& platformName, const QByteArray& currentDesktop)
{
    return platformName.startsWith(QLatin1String("wayland")) && isGnome(currentDesktop);
}

bool qtDrawsTitleBar()
{
    return qtDrawsTitleBar(QGuiApplication::platformName(), qgetenv("XDG_CURRENT_DESKTOP"));
}

void choosePlatform()
{
    const QByteArray platform = preferredPlatform({.chosenPlatform = qgetenv("QT_QPA_PLATFORM"),
                                                   .currentDesktop = qgetenv("XDG_CURRENT_DESKTOP"),
                                                   .xDisplay = qgetenv("DISPLAY")});
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace zorrimo
