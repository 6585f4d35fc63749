/*
 * Keeps the record of one file transfer: its name, size, direction, remote address, times and
 * state. It moves no data itself; whoever runs the transfer reports progress through the setters,
 * which emit only on a real change.
 */
#include <Orq/Data/FTAdapter.h>

#include "orqlog.h"

#include <QFileInfo>

namespace Orq {
namespace Data {

const qlonglong FTAdapter::KMaxFileSize = 100LL * 1024 * 1024;

FTAdapter::FTAdapter(const QString& id, const QString& fileName, qlonglong fileSize, int direction,
    const QString& remoteAddress, QObject* parent)
    : QObject(parent)
    , m_Id(id)
    , m_FileName(fileName)
    , m_FileSize(fileSize)
    , m_Direction(direction)
    , m_Remote(remoteAddress)
{
    setTime(QDateTime::currentDateTime());
}

QString FTAdapter::senderAddress() const
{
    return m_Direction == Incoming ? m_Remote : QString();
}

bool FTAdapter::checkFileExistence() const
{
    // isFile() is false for a directory, so a folder at the stored path counts as missing.
    return !m_LocalFilePath.isEmpty() && QFileInfo(m_LocalFilePath).isFile();
}

void FTAdapter::setTime(const QDateTime& localTime)
{
    m_LocalTime = localTime;
    m_UtcTime = localTime.toUTC();
}

void FTAdapter::setUnread(bool unread)
{
    if (unread == m_Unread)
        return;
    m_Unread = unread;
    emit unreadChanged();
}

bool FTAdapter::isFileSizeTooLarge(const Configuration::Config* config, qlonglong size, bool outgoing)
{
    // The limit itself still passes: 104857600 bytes is accepted, 104857601 is too large, whatever
    // the configuration or direction.
    Q_UNUSED(config)
    Q_UNUSED(outgoing)
    return size > KMaxFileSize;
}

void FTAdapter::setState(int state)
{
    if (state == m_State)
        return;
    ORQ_LOG(1) << "File transfer " << m_Id << " state " << m_State << " -> " << state;
    m_State = state;
    emit stateChanged();
}

void FTAdapter::reject(RejectReason reason)
{
    // The state changes first, so a listener to transferRejected already finds Rejected. A second
    // reject() repeats transferRejected but not stateChanged.
    setState(Rejected);
    emit transferRejected(reason);
}

void FTAdapter::finishPartially(PartialReason reason)
{
    setState(Partial);
    emit transferPartial(reason);
}

} // namespace Data
} // namespace Orq
