#include "platform_choice.h"

#include <QList>
#include <QtGlobal>

namespace zorrimo {

QByteArray preferredPlatform(const DesktopEnvironment& desktop)
{
    if (!desktop.chosenPlatform.isEmpty() || desktop.xDisplay.isEmpty())
        return {};
    for (const QByteArray& name : desktop.currentDesktop.split(':')) {
        if (name.compare("GNOME", Qt::CaseInsensitive) == 0)
            return "xcb";
    }
    return {};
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
