/*
 * Opens a single file dialog when the session's ui data asks for one and passes the picked files
 * back to that ui data as local file URLs. The dialog deletes itself on closing, which empties
 * m_Dialog, so choose() either builds a new dialog or brings the open one forward.
 */
#include "send_file_chooser.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communication_session_ui_data.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace Utils {

SendFileChooser::SendFileChooser(CommunicationSessionUiData* uiData)
    : QObject(uiData)
    , m_UiData(uiData)
{
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::openFileSelectionDialog, this, &SendFileChooser::choose);
}

SendFileChooser::~SendFileChooser()
{
    // The dialog has no parent to free it, so one still open is deleted here; after a close the
    // pointer is null and delete does nothing.
    delete m_Dialog;
}

QFileDialog* SendFileChooser::dialog() const
{
    return m_Dialog.data();
}

void SendFileChooser::choose()
{
    if (!m_Dialog) {
        m_Dialog = new QFileDialog(
            nullptr, tr("Send File"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        m_Dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_Dialog->setFileMode(QFileDialog::ExistingFiles);
        m_Dialog->setAcceptMode(QFileDialog::AcceptOpen);
        // The same look on every desktop, and one that a test can drive.
        m_Dialog->setOption(QFileDialog::DontUseNativeDialog);
        // The lambda holds its own guarded copy, which is null once the ui data is gone.
        const QPointer<CommunicationSessionUiData> uiData = m_UiData;
        CHECKED_CONNECT(m_Dialog.data(), &QFileDialog::filesSelected, this, [uiData](const QStringList& paths) {
            QList<QUrl> urls;
            for (const QString& path : paths)
                urls << QUrl::fromLocalFile(path);
            // Prohibited types are refused and the user told, as for dropped files.
            if (uiData)
                uiData->handleDroppedFiles(urls);
        });
    }
    m_Dialog->show();
    m_Dialog->raise();
    m_Dialog->activateWindow();
}

} // namespace Utils
