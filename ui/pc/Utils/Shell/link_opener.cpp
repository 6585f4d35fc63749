/*
 * Tries the desktop first and falls back to a message box that shows the address. Both open()
 * overloads end in the longer one, which keeps a single box in a static pointer: a repeated
 * request raises that box, a different one replaces it. showAddress() fills the box and also
 * serves boxes made elsewhere.
 */
#include "Utils/Shell/link_opener.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"
#include "application.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace Utils {

namespace {

QPointer<Dialogs::MessageWindow>& noProgramBoxRef()
{
    // A guarded pointer turns null when the box is destroyed, so no caller has to reset it.
    static QPointer<Dialogs::MessageWindow> box;
    return box;
}

// A file's path reads better to the user than its file URL.
QString shownAddress(const QUrl& url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
}

} // namespace

bool LinkOpener::open(const QUrl& url)
{
    QString text = tr("No program on this computer could open the link. Open this address in a browser:");
    if (url.isLocalFile())
        text = QFileInfo(url.toLocalFile()).isDir()
            ? tr("No program on this computer could open the folder. Open it yourself:")
            : tr("No program on this computer could open the file. Open it yourself:");
    return open(url, tr("Unable to Open Link"), text, false);
}

bool LinkOpener::open(const QUrl& url, const QString& title, const QString& text, bool wait)
{
    if (url.isEmpty()) {
        APP_LOG(2) << "No link to open";
        return false;
    }
    // An address that is not empty but invalid skips the desktop and still gets a box.
    if (url.isValid() && QDesktopServices::openUrl(url))
        return true;
    // The address may carry a login token: the log names the kind of address only.
    APP_LOG(2) << "No program opened a link of scheme " << url.scheme();
    QPointer<Dialogs::MessageWindow>& box = noProgramBoxRef();
    const QString address = shownAddress(url);
    // The address stored as custom data identifies the box; a request that differs only in its
    // text raises the old box unchanged.
    if (box && box->customData().toString() == address && box->windowTitle() == title) {
        box->raise();
        box->activateWindow();
    } else {
        // Closed before the pointer is overwritten, since nothing here could reach the old box
        // afterwards.
        if (box)
            box->acceptAndClose();
        const Application* app = Application::instance();
        box = Dialogs::MessageWindow::asynch_information(
            title, text, app && app->isWindowAlwaysOnTop(), 0, QDialogButtonBox::Ok);
        box->setCustomData(address);
        showAddress(box, text, address);
    }
    if (wait && box) {
        QEventLoop closing;
        // Either signal ends the wait: a box destroyed without being closed would otherwise leave
        // the loop running for good.
        CHECKED_CONNECT(box.data(), &Dialogs::MessageWindow::closed, &closing, &QEventLoop::quit);
        CHECKED_CONNECT(box.data(), &QObject::destroyed, &closing, &QEventLoop::quit);
        closing.exec();
    }
    return false;
}

Dialogs::MessageWindow* LinkOpener::noProgramBox()
{
    return noProgramBoxRef().data();
}

// Each call adds another copy button, so call it once for a box.
void LinkOpener::showAddress(
    Dialogs::MessageWindow* box, const QString& before, const QString& address, const QString& after)
{
    if (!box)
        return;
    QString text = before + QStringLiteral("\n\n") + address;
    if (!after.isEmpty())
        text += QStringLiteral("\n\n") + after;
    box->setText(text);
    // The address is copied whole, also where the box breaks its line.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("messageText"))) {
        // Plain text keeps characters such as "<" or "&" in an address from being read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    QPushButton* copy = box->addButton(tr("Copy Address"), QDialogButtonBox::ActionRole, false);
    copy->setObjectName(QStringLiteral("copyAddressButton"));
    // The lambda holds its own copy of the address, and with the box as context the connection
    // ends when the box does.
    CHECKED_CONNECT(copy, &QPushButton::clicked, box, [address] {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(address);
    });
    // The box was sized for the shorter text.
    box->adjustSize();
}

} // namespace Utils
