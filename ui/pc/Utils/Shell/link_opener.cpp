#include "Utils/Shell/link_opener.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"
#include "application.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace Utils {

namespace {

QPointer<Dialogs::MessageWindow>& noProgramBoxRef()
{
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
    if (url.isValid() && !url.isEmpty() && QDesktopServices::openUrl(url))
        return true;
    // The address may carry a login token: the log names the kind of address only.
    APP_LOG(2) << "No program opened a link of scheme " << url.scheme();
    QPointer<Dialogs::MessageWindow>& box = noProgramBoxRef();
    const QString address = shownAddress(url);
    if (box && box->customData().toString() == address) {
        box->raise();
        box->activateWindow();
        return false;
    }
    if (box)
        box->acceptAndClose();
    const Application* app = Application::instance();
    const bool folder = url.isLocalFile();
    box = Dialogs::MessageWindow::asynch_information(tr("Unable to Open Link"),
        folder ? tr("No program on this computer could open the folder. Open it yourself:")
               : tr("No program on this computer could open the link. Open this address in a browser:"),
        app && app->isWindowAlwaysOnTop(), 0, QDialogButtonBox::Ok);
    box->setCustomData(address);
    showAddress(box, box->text(), address);
    return false;
}

Dialogs::MessageWindow* LinkOpener::noProgramBox()
{
    return noProgramBoxRef().data();
}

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
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    QPushButton* copy = box->addButton(tr("Copy Address"), QDialogButtonBox::ActionRole, false);
    copy->setObjectName(QStringLiteral("copyAddressButton"));
    CHECKED_CONNECT(copy, &QPushButton::clicked, box, [address] {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(address);
    });
    // The box was sized for the shorter text.
    box->adjustSize();
}

} // namespace Utils
