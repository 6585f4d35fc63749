#pragma once

// Links go to the programs of the user's desktop. Where no program takes one (no browser, no file
// manager), the user is told so, with the address to open by hand and a button that copies it.

#include <QCoreApplication>
#include <QString>

class QUrl;

namespace Dialogs {
class MessageWindow;
}

namespace Utils {

class LinkOpener
{
    Q_DECLARE_TR_FUNCTIONS(Utils::LinkOpener)
public:
    // Hands the address to the desktop; false when no program took it, and the user then has a box
    // with the address. One such box at a time: a newer address replaces the one shown. An empty
    // address opens nothing and says nothing.
    static bool open(const QUrl& url);
    // The same, the box having that title and the text before the address; with wait, it returns once
    // the user has closed the box (the program is about to quit).
    static bool open(const QUrl& url, const QString& title, const QString& text, bool wait);
    // The box open about an address no program took, or null.
    static Dialogs::MessageWindow* noProgramBox();

    // Shows the address in the box between the text before and after it, selectable as a whole, and
    // adds the button that copies it.
    static void showAddress(
        Dialogs::MessageWindow* box, const QString& before, const QString& address, const QString& after = QString());
};

} // namespace Utils
